// wattora-cli report: the analysis run as calc runs it, then the report written through the
// export path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/cli/cli.h"
#include "report_fixture.h"

namespace wattora {
namespace {

namespace fs = std::filesystem;

// Result of one CLI run: the exit status plus everything written to the output and error streams.
struct CliRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Takes the arguments by value so that data() yields writable char pointers into strings that live
// until RunCli returns; the program name goes first as argv[0], and the output and error text is
// captured in string streams.
CliRun RunCliWith(std::vector<std::string> args) {
  std::vector<char*> argv;
  std::string program = "wattora-cli";
  argv.push_back(program.data());
  for (std::string& a : args) argv.push_back(a.data());
  std::ostringstream out, err;
  CliRun run;
  run.status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Reads the file as binary, so the bytes compared in the tests are the bytes written; an
// unopenable file yields an empty string.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A scratch folder for one test, emptied when built and removed when destroyed; operator/ gives a
// child path as a UTF-8 string for use as a CLI argument.
struct Folder {
  // Named after the running test, so a Folder can only be built inside a test body.
  fs::path path = fs::temp_directory_path() /
                  ("wattora-cli-report-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  Folder() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  std::string operator/(const char* name) const { return PathToUtf8(path / name); }
};

TEST(CliReport, WritesRtfAndXlsOfAnAnalysisWithTheOptionsGiven) {
  Folder folder;
  const std::string fan = testing::ExamplePath("fan_office_tower.DMC");
  CliRun run = RunCliWith({"report", "--option", "CPINFO=Norvane Drives\nHarbor Road 1", "--option", "PREP=Sam Ortiz", fan,
                    "--rtf", folder / "fan"});
  EXPECT_EQ(run.status, 0) << run.err;
  // An --rtf path without an extension gets .rtf appended, and the path written is echoed on its
  // own line.
  EXPECT_EQ(run.out, folder / "fan.rtf" + "\n");
  const std::string rtf = Contents(folder / "fan.rtf");
  // The line break inside the CPINFO value has to reach the RTF as a \line control word.
  for (const char* text : {"Norvane Drives\\line Harbor Road 1", "Sam Ortiz", "Office Tower AHU-3", "185,501", "3.05 Years"}) {
    EXPECT_NE(rtf.find(text), std::string::npos) << text;
  }

  run = RunCliWith({"report", fan, "--xls", folder / "fan.txt"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The output was asked for as fan.txt, yet the run succeeds, reports IDS_133 and writes fan.xls.
  EXPECT_NE(run.err.find("IDS_133"), std::string::npos);
  EXPECT_EQ(Contents(folder / "fan.xls").rfind("\xD0\xCF\x11\xE0", 0), 0u);

  // Over an existing file: the replace question is answered Yes.
  run = RunCliWith({"report", fan, "--set", "QNUM1=Second run", "--xls", folder / "fan.xls"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The length 12 is passed because the literal holds zero bytes, which would end a plain C string
  // at the first one.
  EXPECT_NE(Contents(folder / "fan.xls").find(std::string("S\0e\0c\0o\0n\0d\0", 12)), std::string::npos);
}

TEST(CliReport, WrongRequestsAndUnfinishedAnalyses) {
  Folder folder;
  const std::string fan = testing::ExamplePath("fan_office_tower.DMC");
  const std::vector<std::vector<std::string>> wrong = {
      {"report", fan},
      {"report", fan, "--rtf"},
      {"report", fan, "--rtf", folder / "a", "--xls", folder / "b"},
      {"report", "--rtf", folder / "a"},
      {"report", fan, "--option", "RE1=2", "--rtf", folder / "a"},
      // PDF and XLSX need the desktop toolkit: wattora-report writes them.
      {"report", fan, "--pdf", folder / "a"},
      {"report", fan, "--xlsx", folder / "a"},
  };
  for (const auto& args : wrong) {
    const CliRun run = RunCliWith(args);
    // Status 2 marks a request that is wrong in itself; the last argument names the failing case.
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_FALSE(run.err.empty());
  }
  EXPECT_NE(RunCliWith({"report", fan, "--pdf", folder / "a"}).err.find("wattora-report"), std::string::npos);

  const CliRun unreadable = RunCliWith({"report", folder / "missing.DMC", "--rtf", folder / "missing"});
  // Status 1 marks a run that fails after the request is accepted, and no report file is left
  // behind.
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_NE(unreadable.err.find("cannot read"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "missing.rtf"));

  const CliRun unfinished = RunCliWith({"report", "--new", "pump", "--rtf", folder / "pump"});
  EXPECT_EQ(unfinished.status, 1);
  EXPECT_NE(unfinished.err.find("IDS_22"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "pump.rtf"));
}

}  // namespace
}  // namespace wattora
