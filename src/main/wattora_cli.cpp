// The headless program: drives the same core as the desktop program.
//
// wattora-cli links only the core. Its report command hands over to wattora-report beside it,
// which adds the PDF and XLSX writers and the program options of the settings store; without
// it, the core writes RTF and XLS itself.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/cli/cli.h"

namespace {

std::filesystem::path ReportProgramBeside() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path() / "wattora-report";
}

// Returns only when wattora-report is missing or cannot be started.
void HandOverReport(int argc, char** argv) {
  const std::filesystem::path program = ReportProgramBeside();
  if (program.empty() || ::access(program.c_str(), X_OK) != 0) return;
  // argv[0] names the caller in wattora-report's messages; "report" is not passed on.
  std::string caller = "wattora-cli";
  std::vector<char*> arguments{caller.data()};
  for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
  arguments.push_back(nullptr);
  ::execv(program.c_str(), arguments.data());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "report") HandOverReport(argc, argv);
  return wattora::RunCli(argc, argv, std::cout, std::cerr);
}
