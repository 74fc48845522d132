// wattora-cli calc --duty-from: measured data sets the duty cycle before the step change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli_runner.h"
#include "files/file_test_support.h"

namespace wattora {
namespace {

const std::string kFan = std::string(WATTORA_SOURCE_EXAMPLES) + "/fan_office_tower.DMC";

std::string Write(const testing::TempFolder& folder, const std::string& name, const std::string& bytes) {
  const std::string path = folder / name;
  // The temporary stream is flushed and closed at the end of this statement, before the path is
  // returned and the file read.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(CliDutyImport, SharesGoIntoTheDutyCycleAndTheJsonSaysWhatTheFileGave) {
  testing::TempFolder folder;
  // Four quarter hours: 100 %, 40 %, 50 %, one reading off (see the importer's table).
  const std::string csv = Write(folder, "log.csv",
                                "Zeit;Durchfluss %\r\n01.03.2024 00:00;95,5\r\n01.03.2024 00:15;44,9\r\n"
                                "01.03.2024 00:30;45\r\n01.03.2024 00:45;4,9\r\n");
  std::string out, err;
  ASSERT_EQ(RunCliWith({"calc", kFan, "--duty-from", csv}, out, err), 0) << err;
  // Three of the four quarter hours count as operating, giving 0.75 of 1 covered hour. Their three
  // readings split 100 into 34, 33 and 33.
  EXPECT_NE(out.find("\"duty_import\":{\"rows\":4,\"used_rows\":4,\"ignored_rows\":0,"
                     "\"first_ignored_lines\":[],\"gaps\":0,\"operating_hours\":0.75,"
                     "\"covered_hours\":1,\"shares\":[34,0,0,0,0,33,33,0,0,0]}"),
            std::string::npos)
      << out;
  // DutyShare holds the same shares in reverse order and totals 100.
  EXPECT_NE(out.find("\"DutyShare\":[0,0,0,33,33,0,0,0,0,34],\"DutyTotal\":100"), std::string::npos) << out;
  // The step change's own figures follow: 10 % flow first there.
  EXPECT_NE(out.find("\"A110\":\"34\""), std::string::npos);
  EXPECT_NE(out.find("\"A116\":\"33\""), std::string::npos);

  // Without measured data the object is as before: no "duty_import".
  ASSERT_EQ(RunCliWith({"calc", kFan}, out, err), 0) << err;
  EXPECT_EQ(out.find("duty_import"), std::string::npos);
}

TEST(CliDutyImport, FlowsAreReadInTheAnalysisFlowUnit) {
  testing::TempFolder folder;
  // The example shows a design flow of 74,506.09 CFM: half of it is 50 %, all of it 100 %.
  const std::string csv = Write(folder, "flows.csv", "cfm\n37253.045\n74506.09\n37253.045\n");
  std::string out, err;
  ASSERT_EQ(RunCliWith({"calc", kFan, "--duty-from", csv, "--duty-unit", "flow"}, out, err), 0) << err;
  EXPECT_NE(out.find("\"operating_hours\":null,\"covered_hours\":null,\"shares\":[33,0,0,0,0,67,0,0,0,0]"),
            std::string::npos)
      << out;
}

TEST(CliDutyImport, AFileThatGivesNoDutyCycleChangesNothing) {
  testing::TempFolder folder;
  const std::string off = Write(folder, "off.csv", "flow\n1\n2\n");
  const std::string saved = folder / "saved.DMC";
  std::string out, err;
  // Status 1, nothing on stdout and no saved file: the failed import stops the run before anything
  // is written.
  EXPECT_EQ(RunCliWith({"calc", kFan, "--duty-from", off, "--save-as", saved}, out, err), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "wattora-cli calc: " + off + ": has no reading at 5 % of design flow or above\n");
  EXPECT_FALSE(std::filesystem::exists(saved));

  const std::string missing = folder / "missing.csv";
  EXPECT_EQ(RunCliWith({"calc", kFan, "--duty-from", missing}, out, err), 1);
  // An unreadable file also ends with status 1, and the message gives the system's reason.
  EXPECT_EQ(err, "wattora-cli calc: " + missing + ": cannot be read: No such file or directory\n");

  // --duty-column without --duty-from is a wrong argument, and so is an unknown --duty-unit.
  EXPECT_EQ(RunCliWith({"calc", kFan, "--duty-column", "2"}, out, err), 2);
  EXPECT_NE(err.find("--duty-column and --duty-unit need --duty-from"), std::string::npos) << err;
  EXPECT_EQ(RunCliWith({"calc", kFan, "--duty-from", off, "--duty-unit", "litres"}, out, err), 2);
}

}  // namespace
}  // namespace wattora
