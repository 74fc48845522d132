/*
 * Dispatches the command-line arguments to calc, compare, report or batch by the first word after
 * the program name, and hands each the remaining arguments. The subcommands print their own output
 * and problems. This function only chooses one and adds the usage text on err when a subcommand
 * returns 2 (wrong arguments), or when the command is missing or unknown. "--version" alone prints
 * the version text and returns 0.
 */
#include "app/cli/cli.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/cli/batch_command.h"
#include "app/cli/calc_command.h"
#include "app/cli/compare_command.h"
#include "app/cli/report_command.h"

namespace wattora {
namespace {

// calc, compare and report read the analysis from the same options (`ParseCalcRequest`).
constexpr std::string_view kUsage =
    "usage: wattora-cli --version\n"
    "       wattora-cli calc ANALYSIS [--duty-from CSV [--duty-column NAME|N] [--duty-unit percent|flow]]\n"
    "                        [--save-as PATH] [--page N]\n"
    "       wattora-cli compare ANALYSIS\n"
    "                        [--economics years=N|discount=P|escalation=P|co2=F]... [--save-as PATH]\n"
    "       wattora-cli report ANALYSIS [--save-as PATH] [--page N] (--pdf | --rtf | --xls | --xlsx) OUT\n"
    "       wattora-cli batch [--option KEY=VALUE]... [--economics KEY=VALUE]... [--jobs N]\n"
    "                        (--csv | --xlsx | --json) OUT PATH...\n"
    "ANALYSIS: [--option KEY=VALUE]... (--new fan|--new pump | FILE)\n"
    "          [--set NAME=TEXT]... [--click NAME]... [--menu NAME]... [--tab N]...\n";

}  // namespace

int RunCli(int argc, char** argv, std::ostream& out, std::ostream& err) {
  // argv[0], the program name, is skipped. The views point into argv's strings, which live for the
  // whole program.
  std::vector<std::string_view> args(argv + 1, argv + argc);
  // Only the exact single argument matches; "--version" with anything after it falls through to
  // the usage text and status 2.
  if (args.size() == 1 && args[0] == "--version") {
    out << WATTORA_VERSION_TEXT << '\n';
    return 0;
  }
  if (!args.empty() && args[0] == "calc") {
    const int status = RunCalcCommand(std::span(args).subspan(1), out, err);
    // Status 1 (unreadable file, early end) gets no usage text; only status 2, wrong arguments,
    // does.
    if (status == 2) err << kUsage;
    return status;
  }
  if (!args.empty() && args[0] == "compare") {
    const int status = RunCompareCommand(std::span(args).subspan(1), out, err);
    if (status == 2) err << kUsage;
    return status;
  }
  if (!args.empty() && args[0] == "report") {
    // Default ports have no device maker, so --pdf and --xlsx end with status 2 here, and only
    // --option gives program options.
    const int status = RunReportCommand(std::span(args).subspan(1), out, err, ReportCommandPorts{});
    if (status == 2) err << kUsage;
    return status;
  }
  if (!args.empty() && args[0] == "batch") {
    const int status = RunBatchCommand(std::span(args).subspan(1), out, err);
    if (status == 2) err << kUsage;
    return status;
  }
  // No arguments, or a first word that names no command.
  err << kUsage;
  return 2;
}

}  // namespace wattora
