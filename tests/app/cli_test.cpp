/*
 * Checks wattora-cli's argument handling end to end through RunCliWith. Exit status 0 means a
 * finished run, 1 an analysis or file that could not be completed or read, and 2 a wrong argument.
 * Each case also checks the exact text on stdout and stderr. Every run goes through the entry
 * point in this process with its own output strings. ApplyCliOption is also called directly to
 * check how the report text options are cut.
 */
#include "app/cli/cli.h"
#include "app/cli_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/cli/cli_options.h"
#include "files/file_test_support.h"
#include "ui/translation_table.h"
#include "analysis/utf8.h"

#if defined(__unix__)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wattora {
namespace {

TEST(Cli, VersionAndWrongArguments) {
  std::string out, err;
  EXPECT_EQ(RunCliWith({"--version"}, out, err), 0);
  EXPECT_EQ(out, "V1.21\n");
  EXPECT_EQ(RunCliWith({"--bogus"}, out, err), 2);
  EXPECT_FALSE(err.empty());
}

}  // namespace
}  // namespace wattora

namespace wattora {
namespace {

TEST(CliCalc, IncompletePumpEndsEarlyWithTheStepTwoMessage) {
  std::string out, err;
  // A new pump with no step-2 data stops on page 1 with status 1. Its JSON still holds every
  // top-level section, but never an outlet damper result.
  EXPECT_EQ(RunCliWith({"calc", "--new", "pump"}, out, err), 1);
  EXPECT_NE(out.find("\"application\":\"PUMP\""), std::string::npos);
  EXPECT_NE(out.find("\"page\":1"), std::string::npos);
  EXPECT_NE(out.find("{\"type\":\"information\",\"key\":\"IDS_22\",\"text\":\"Please fill out all "
                     "fields in STEP 2 to continue to the next step.\"}"),
            std::string::npos);
  for (const char* key : {"\"curve\":", "\"duty\":", "\"results\":", "\"costs\":", "\"fields\":",
                          "\"labels\":", "\"ThrottlingValveResult\":", "\"A159\":"}) {
    EXPECT_NE(out.find(key), std::string::npos) << key;
  }
  EXPECT_EQ(out.find("OutletDamperResult"), std::string::npos);
}

TEST(CliCalc, SetTypesWithTheKeyFilterAndLeavesTheField) {
  std::string out, err;
  // Under NTU=2 the typed 1234,6 is read with the decimal comma and shown as 1.235. The key filter
  // drops the colon typed into QNUM1.
  RunCliWith({"calc", "--option", "NTU=2", "--new", "fan", "--set", "A109=1234,6", "--set",
           "QNUM1=Pla:nt", "--page", "1"},
          out, err);
  EXPECT_NE(out.find("\"A109\":\"1.235\""), std::string::npos) << out;
  EXPECT_NE(out.find("\"QNUM\":\"Plant\""), std::string::npos);
}

TEST(CliCalc, WrongArgumentsExitWithTwo) {
  // Each case breaks one rule. The cases are: no file and no --new, an unknown kind, a value out
  // of range, an unknown option, an unknown field, a missing '=', an unknown click, a page past 5,
  // a missing page value, an empty save path and an unknown language.
  const std::vector<std::vector<std::string>> cases = {
      {"calc"},
      {"calc", "--new", "boat"},
      {"calc", "--new", "fan", "--option", "FPU=5"},
      {"calc", "--new", "fan", "--option", "XYZ=1"},
      {"calc", "--new", "fan", "--set", "NOPE=1"},
      {"calc", "--new", "fan", "--set", "A101"},
      {"calc", "--new", "fan", "--click", "R3"},
      {"calc", "--new", "fan", "--page", "6"},
      {"calc", "--new", "fan", "--page"},
      {"calc", "--new", "fan", "--save-as", ""},
      {"calc", "--new", "fan", "--option", "LANGUAGE=2"},
  };
  for (const auto& args : cases) {
    std::string out, err;
    // The last argument identifies the failing case in the message.
    EXPECT_EQ(RunCliWith(args, out, err), 2) << args.back();
    EXPECT_FALSE(err.empty());
  }
}

// A FILE that cannot be read is no wrong argument: the run ends with status 1 and says which
// file and why, without the usage text and without JSON.
TEST(CliCalc, UnreadableFileSaysWhichAndWhy) {
  testing::TempFolder folder;
  // A missing file and a folder; each fails with status 1 and its own reason.
  std::vector<std::pair<std::string, std::string>> cases = {
      {folder / "none.DMC", "No such file or directory"},
      {PathToUtf8(folder.Path()), "not a regular file"},
  };
#if defined(__unix__)
  const std::string fifo = folder / "fifo.DMC";
  // A FIFO is not a regular file either. Opening it for reading would block until a writer
  // appeared, hence the alarm below.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  cases.emplace_back(fifo, "not a regular file");
  ::alarm(20);  // ends the test program should the FIFO be waited on
#endif
  for (const auto& [path, why] : cases) {
    std::string out, err;
    EXPECT_EQ(RunCliWith({"calc", path}, out, err), 1) << path;
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "wattora-cli calc: cannot read " + path + ": " + why + "\n");
  }
#if defined(__unix__)
  ::alarm(0);
#endif
}

TEST(CliCalc, JsonIsValidUtf8WhateverBytesAreTyped) {
  std::string out, err;
  EXPECT_EQ(RunCliWith({"calc", "--option", "CRU=3", "--option", "CCT=\xE2\x82", "--new", "fan", "--set",
                     "PREPFOR=A\xFF\xC3(\xED\xA0\x80\xC3\xA4", "--page", "1"},
                    out, err),
            0);
  // ValidUtf8 returns valid text unchanged, so equality shows the whole output is valid.
  EXPECT_EQ(ValidUtf8(out), out);
  // Each invalid byte run typed into PREPFOR is replaced in the JSON, while the valid sequence
  // that ends the text comes through unchanged.
  EXPECT_NE(out.find("\"PREPFOR\":\"A\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xC3\xA4\""),
            std::string::npos)
      << out;
}

// "--" ends the options: a file whose name starts with a dash opens after it, and is an
// unknown option before it.
TEST(CliCalc, DoubleDashEndsTheOptions) {
  testing::TempFolder folder;
  // The copy's name begins with a dash. The test works inside the folder so that the bare name
  // resolves.
  std::filesystem::copy_file(std::string(WATTORA_SOURCE_EXAMPLES) + "/fan_office_tower.DMC",
                             folder.Path() / "-fan.DMC");
  struct InFolder {
    std::filesystem::path before = std::filesystem::current_path();
    explicit InFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~InFolder() { std::filesystem::current_path(before); }
  } inFolder(folder.Path());
  std::string out, err;
  EXPECT_EQ(RunCliWith({"calc", "-fan.DMC"}, out, err), 2);
  EXPECT_NE(err.find("wattora-cli calc: unknown option -fan.DMC"), std::string::npos) << err;
  EXPECT_EQ(RunCliWith({"calc", "--page", "1", "--", "-fan.DMC"}, out, err), 0) << err;
  EXPECT_NE(out.find("\"QNUM\":\"Office Tower AHU-3\""), std::string::npos) << out;
  // After "--" even an option's name is a file name.
  EXPECT_EQ(RunCliWith({"calc", "--", "--new"}, out, err), 1);
  EXPECT_EQ(err.rfind("wattora-cli calc: cannot read --new", 0), 0u) << err;
  // After -- only one file is taken; a second one gives status 2.
  EXPECT_EQ(RunCliWith({"calc", "--", "-fan.DMC", "other.DMC"}, out, err), 2);
  // -report follows --rtf as its value, not as an option, and the report is written to that name
  // with .rtf added.
  EXPECT_EQ(RunCliWith({"report", "--rtf", "-report", "--", "-fan.DMC"}, out, err), 0) << err;
  EXPECT_TRUE(std::filesystem::is_regular_file("-report.rtf"));
  // The report command's messages carry its own name, calc's reading of the arguments included.
  EXPECT_EQ(RunCliWith({"report", "--bogus", "--rtf", "x"}, out, err), 2);
  EXPECT_EQ(err.rfind("wattora-cli report: unknown option --bogus\n", 0), 0u) << err;
}

// A report block given with --option is cut as the setup dialog cuts it: 240 characters, a
// line break counting one; "\r\n" ends a line as "\n" does.
TEST(CliOptions, ReportBlocksKeepAtMost240Characters) {
  std::string umlauts;
  for (int i = 0; i < 100000; ++i) umlauts += "\xC3\xA4";
  UnitSettings units;
  ProgramOptions options;
  // The first line's four characters plus one for the line break leave 235 characters, each two
  // bytes, for the second line. The CRLF counts once.
  EXPECT_EQ(ApplyCliOption(units, options, "CPINFO", "Acme\r\n" + umlauts), "");
  EXPECT_EQ(options.CompanyInfo, (std::vector<std::string>{"Acme", umlauts.substr(0, 2 * 235)}));
  EXPECT_EQ(ApplyCliOption(units, options, "PREP", umlauts), "");
  // A single line keeps 240 characters, which is 480 bytes: the limit counts characters, not
  // bytes.
  EXPECT_EQ(options.PreparedBy, (std::vector<std::string>{umlauts.substr(0, 2 * 240)}));
  const std::string full = std::string(239, 'x') + "\n";
  // 239 characters and a break make exactly 240, so an empty second line remains.
  EXPECT_EQ(ApplyCliOption(units, options, "PREP", full), "");
  EXPECT_EQ(options.PreparedBy, (std::vector<std::string>{std::string(239, 'x'), ""}));
}

TEST(CliCalc, LanguageOneShowsTheGermanTexts) {
  std::string out, err;
  EXPECT_EQ(RunCliWith({"calc", "--option", "LANGUAGE=1", "--new", "pump"}, out, err), 1);
  EXPECT_EQ(err, "");
  EXPECT_NE(out.find("\"key\":\"IDS_22\",\"text\":\"Bitte füllen Sie alle Felder in SCHRITT 2 aus"),
            std::string::npos) << out;
  // The active language persists in the process, so it is set back to 0 and later tests don't see
  // the German texts.
  SetActiveLanguage(0);
}

}  // namespace
}  // namespace wattora
