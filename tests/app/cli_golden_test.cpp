// The JSON of wattora-cli calc on the examples and on a few new analyses, compared with the
// output recorded in tests/app/golden/. A change of any figure, label, field, message or
// chart value shows here. After a deliberate change of results, record them again with
//   WATTORA_UPDATE_GOLDEN=1 build/bin/wattora_tests --gtest_filter='CliGolden*'
// and review the difference in git before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "files/file_test_support.h"

namespace wattora {
namespace {

struct GoldenRun {
  const char* name;  // the file tests/app/golden/<name>.json
  std::vector<std::string> args;
  // The expected exit status; the two incomplete new analyses end with 1.
  int status;
};

// Lets gtest name a run in its failure messages.
std::ostream& operator<<(std::ostream& os, const GoldenRun& r) { return os << r.name; }

// An empty value counts as unset, so setting WATTORA_UPDATE_GOLDEN to nothing never rewrites the
// recorded files.
const char* EnvOrNull(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// "$EX/" stands for the examples folder, "$TMP/" for a private temporary folder.
std::string Expand(const std::string& arg, const std::string& examples, const std::string& temp) {
  // rfind with position 0 is a prefix test; 4 and 5 are the lengths of the two prefixes.
  if (arg.rfind("$EX/", 0) == 0) return examples + "/" + arg.substr(4);
  if (arg.rfind("$TMP/", 0) == 0) return temp + "/" + arg.substr(5);
  return arg;
}

const std::vector<std::string> kFanStep2 = {"--set", "A104=0.1", "--set", "A105=50", "--set", "A122=50",
                                            "--set", "A125=50",  "--set", "A109=15000"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each name is both the test's name and the recorded file's name. The two saving runs write into
// $TMP, so their JSON covers the save path too.
const std::vector<GoldenRun> kRuns = {
    {"fan_office_tower", {"calc", "$EX/fan_office_tower.DMC"}, 0},
    {"pump_chilled_water_metric", {"calc", "$EX/pump_chilled_water_metric.DMC"}, 0},
    {"legacy_cooling_pump", {"calc", "$EX/legacy_cooling_pump.RUX"}, 0},
    {"fan_office_tower_saved_as",
     {"calc", "$EX/fan_office_tower.DMC", "--set", "QNUM1=Copy", "--save-as", "$TMP/copy.DMC"}, 0},
    {"legacy_saved_as_dmc", {"calc", "$EX/legacy_cooling_pump.RUX", "--save-as", "$TMP/legacy"}, 0},
    {"new_fan_incomplete", {"calc", "--new", "fan"}, 1},
    {"new_pump_incomplete", {"calc", "--new", "pump"}, 1},
    {"new_fan_step2", Join({"calc", "--new", "fan"}, kFanStep2), 0},
    {"new_fan_guide_vanes_comma_notation",
     Join({"calc", "--option", "NTU=2", "--option", "FPU=2", "--option", "FFU=2", "--option", "PWU=1",
           "--option", "CRU=2", "--new", "fan"},
          {"--set", "A104=0,12", "--set", "A105=75", "--set", "A122=60", "--set", "A125=75", "--set",
           "A109=25000", "--set", "A106=93,5", "--click", "R5", "--set", "A126=1200", "--set",
           "A137=300"}),
     0},
    {"new_fan_duty_and_advanced",
     Join(Join({"calc", "--new", "fan"}, kFanStep2),
          {"--click", "DUTYCYCLE", "--set", "A110=10", "--set", "A113=11", "--click", "GOBACKSTEP2",
           "--click", "ADVANCED", "--click", "HORIZ", "--set", "A145=80", "--click", "GOBACKSTEP2",
           "--click", "R2"}),
     0},
    {"new_pump_valve",
     {"calc", "--option", "PPU=2", "--option", "PFU=2", "--new", "pump", "--set", "A104=0.08", "--set",
      "A105=30", "--set", "A122=25", "--set", "A125=30", "--set", "A109=12000", "--set", "A120=40",
      "--set", "A121=10", "--set", "A123=2", "--click", "R4", "--page", "5"},
     0},
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CliGolden : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(CliGolden, JsonIsAsRecorded) {
  const std::string examples = WATTORA_SOURCE_EXAMPLES_DIR;
  const std::string goldenDir = WATTORA_GOLDEN_DIR;
  const GoldenRun& run = GetParam();
  testing::TempFolder temp;
  std::vector<std::string> args = {"wattora-cli"};
  // Each run gets a fresh temporary folder, so files saved by one run never meet those of another.
  for (const std::string& arg : run.args) args.push_back(Expand(arg, examples, PathToUtf8(temp.Path())));
  std::vector<char*> argv;
  // argv points into the strings of args, so args must outlive the RunCli call.
  for (std::string& arg : args) argv.push_back(arg.data());
  std::ostringstream out, err;
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  EXPECT_EQ(status, run.status) << err.str();

  const std::string path = goldenDir + "/" + run.name + ".json";
  // In update mode the output is written and the comparison skipped, so the run passes whatever it
  // prints. Only the status check above still applies.
  if (EnvOrNull("WATTORA_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << out.str();
    return;
  }
  const std::string expected = ReadText(path);
  // A missing or empty recorded file fails here with its path, rather than the comparison
  // reporting a difference against nothing.
  ASSERT_FALSE(expected.empty()) << "no recorded output in " << path;
  EXPECT_EQ(out.str(), expected);
}

// Names each test after its run, for example Runs/CliGolden.JsonIsAsRecorded/new_fan_step2.
INSTANTIATE_TEST_SUITE_P(Runs, CliGolden, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wattora
