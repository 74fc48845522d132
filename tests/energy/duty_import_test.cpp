#include "energy/duty_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace wattora {
namespace {

using Shares = std::array<int, kDutyImportSteps>;  // 100 % flow first

class DutyImportFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("wattora-duty-import-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  DutyImportResult Import(const std::string& bytes, DutyImportRequest request = {}) {
    const std::string path = (folder_ / "log.csv").string();
    std::ofstream(path, std::ios::binary) << bytes;
    return ImportDutyCycle(path, request);
  }

  std::filesystem::path folder_;
};

// Where each expected figure comes from is worked out beside the case.
struct RuleCase {
  const char* name;
  std::string bytes;
  std::string column;
  Shares shares;
  long long rows, used, ignored, gaps;
  std::vector<long long> ignoredLines;
  bool timed;
  double operatingHours, coveredHours;
};

class DutyImportRule : public DutyImportFile, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(DutyImportRule, BinsTheReadingsAsTheRuleSays) {
  const RuleCase& c = GetParam();
  DutyImportRequest request;
  request.column = c.column;
  const DutyImportResult r = Import(c.bytes, request);
  ASSERT_EQ(r.problem, DutyImportProblem::None) << r.detail;
  EXPECT_EQ(r.shares, c.shares);
  EXPECT_EQ(r.rows, c.rows);
  EXPECT_EQ(r.usedRows, c.used);
  EXPECT_EQ(r.ignoredRows, c.ignored);
  EXPECT_EQ(r.gaps, c.gaps);
  EXPECT_EQ(r.firstIgnoredLines, c.ignoredLines);
  EXPECT_EQ(r.timed, c.timed);
  EXPECT_DOUBLE_EQ(r.operatingHours, c.operatingHours);
  EXPECT_DOUBLE_EQ(r.coveredHours, c.coveredHours);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DutyImportRule,
    ::testing::Values(
        // Rows 100, 50, 50 on, 0 and 3 off: 33.3 % and 66.7 %; the left-over percent goes to the
        // larger remainder (200 mod 3 = 2 against 100 mod 3 = 1), so 33 and 67.
        RuleCase{"comma_header_no_times", "flow\n100\n50\n50\n0\n3\n", "",
                 {33, 0, 0, 0, 0, 67, 0, 0, 0, 0}, 5, 5, 0, 0, {}, false, 0, 0},
        // Decimal commas, "DD.MM.YYYY HH:MM": 95,5 -> 100 %, 44,9 -> 40 %, 45 -> 50 %, 4,9 off.
        // Every row lasts the median 900 s; three equal thirds, the tie goes to the higher flow.
        // On 2700 s = 0.75 h of 3600 s = 1 h covered.
        RuleCase{"semicolon_decimal_comma_german_dates",
                 "Zeit;Durchfluss %\n01.03.2024 00:00;95,5\n01.03.2024 00:15;44,9\n"
                 "01.03.2024 00:30;45\n01.03.2024 00:45;4,9\n",
                 "", {34, 0, 0, 0, 0, 33, 33, 0, 0, 0}, 4, 4, 0, 0, {}, true, 0.75, 1.0},
        // BOM, CR LF, tab, "T" times. Line 4 goes back in time and line 5 is junk: ignored; line
        // 6 is empty. Used at 0, 600, 1200, 7200, 7800 s: intervals 600, 600, 6000, 600, median
        // (lower middle of four) 600; 6000 > 3 x 600 is a gap, the row keeps 600 s. Weights:
        // 80 % 1200 s, 60 % 1200 s, 20 % 600 s of 3000 s -> 40, 40, 20; 3000 s = 5/6 h.
        RuleCase{"tab_bom_crlf_gap_out_of_order_junk",
                 "\xEF\xBB\xBFtime\tflow\r\n2024-01-01T00:00\t80\r\n2024-01-01T00:10\t80\r\n"
                 "2024-01-01T00:05\t10\r\njunk\r\n\r\n2024-01-01T00:20\t60\r\n"
                 "2024-01-01T02:00\t60\r\n2024-01-01T02:10\t20\r\n",
                 "", {0, 0, 40, 0, 40, 0, 0, 0, 20, 0}, 7, 5, 2, 1, {4, 5}, true, 3000.0 / 3600,
                 3000.0 / 3600},
        // No header, seconds, a leap day; 2023-02-29 does not exist (ignored). The value column
        // is the first number after the time column (12.5 -> 10 %, 30 -> 30 %).
        RuleCase{"iso_space_seconds_no_header",
                 "2024-02-29 23:59:30,12.5,70\n2024-03-01 00:00:30,30,70\n2023-02-29 00:00:00,30,70\n",
                 "", {0, 0, 0, 0, 0, 0, 0, 50, 0, 50}, 3, 2, 1, 0, {3}, true, 120.0 / 3600,
                 120.0 / 3600},
        // The same with the third column asked for by number: 70 % twice.
        RuleCase{"column_by_number",
                 "2024-02-29 23:59:30,12.5,70\n2024-03-01 00:00:30,30,70\n", "3",
                 {0, 0, 0, 100, 0, 0, 0, 0, 0, 0}, 2, 2, 0, 0, {}, true, 120.0 / 3600,
                 120.0 / 3600},
        // A named column; a quoted header and a quoted reading.
        RuleCase{"column_by_name", "\"time\",\"temp\",\"flow\"\n1,20,\"90\"\n2,21,100\n", "flow",
                 {50, 50, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 2, 0, 0, {}, false, 0, 0},
        // Step edges: 4.999 off, 5 -> 10 %, 14.999 -> 10 %, 15 -> 20 %, 250 kept at 100 %:
        // 10 % has two of four rows on, 20 % and 100 % one each.
        RuleCase{"step_edges", "4.999\n5\n14.999\n15\n250\n", "",
                 {25, 0, 0, 0, 0, 0, 0, 0, 25, 50}, 5, 5, 0, 0, {}, false, 0, 0},
        // Six equal sixths (16.67 %): 96 given, the four left go to the four higher flows.
        RuleCase{"exact_remainder_ties", "100\n90\n80\n70\n60\n50\n", "",
                 {17, 17, 17, 17, 16, 16, 0, 0, 0, 0}, 6, 6, 0, 0, {}, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DutyImportFile, FlowsAreDividedByTheDesignFlow) {
  DutyImportRequest request;
  request.valuesAreFlows = true;
  request.designFlow = 2000;
  const DutyImportResult r = Import("cfm\n1000\n2000\n1000\n", request);  // 50 %, 100 %, 50 %
  ASSERT_EQ(r.problem, DutyImportProblem::None);
  EXPECT_EQ(r.shares, (Shares{33, 0, 0, 0, 0, 67, 0, 0, 0, 0}));

  request.designFlow = 0;
  EXPECT_EQ(Import("1000\n2000\n", request).problem, DutyImportProblem::NoDesignFlow);
}

TEST_F(DutyImportFile, FilesThatGiveNoDutyCycleSayWhy) {
  struct Case {
    const char* bytes;
    const char* column;
    DutyImportProblem problem;
  } const cases[] = {
      {"", "", DutyImportProblem::TooFewRows},
      {"flow\n", "", DutyImportProblem::TooFewRows},
      {"flow\n80\n", "", DutyImportProblem::TooFewRows},
      {"80\nx\ny\n", "", DutyImportProblem::TooFewRows},
      {"a,b\nc,d\n", "", DutyImportProblem::NoNumberColumn},
      {"time,flow\n1,2\n3,4\n", "speed", DutyImportProblem::NoSuchColumn},
      {"1\n2\n3\n4\n", "", DutyImportProblem::NothingOn},
      {"2024-01-01 00:00,0\n2024-01-01 00:01,1\n", "", DutyImportProblem::NothingOn},
  };
  for (const Case& c : cases) {
    DutyImportRequest request;
    request.column = c.column;
    EXPECT_EQ(Import(c.bytes, request).problem, c.problem) << c.bytes;
  }
  EXPECT_EQ(ImportDutyCycle((folder_ / "missing.csv").string(), {}).problem,
            DutyImportProblem::Unreadable);
  EXPECT_EQ(ImportDutyCycle(folder_.string(), {}).problem, DutyImportProblem::Unreadable);
}

TEST_F(DutyImportFile, OnlyTheFirstFiveIgnoredLinesAreNamed) {
  const DutyImportResult r = Import("50\nx\nx\n\nx\nx\nx\nx\n60\n");
  ASSERT_EQ(r.problem, DutyImportProblem::None);
  EXPECT_EQ(r.ignoredRows, 6);
  EXPECT_EQ(r.firstIgnoredLines, (std::vector<long long>{2, 3, 5, 6, 7}));
}

TEST_F(DutyImportFile, ColumnNamesComeFromAHeaderAndCountTheLongerOfTheFirstTwoLines) {
  struct Case {
    const char* bytes;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF\r\nZeit;\"Durchfluss %\"\r\n01.03.2024 00:00;95,5\r\n", {"Zeit", "Durchfluss %"}},
      {"time\tflow\tspare\n2024-01-01T00:00\t50\n", {"time", "flow", "spare"}},
      // A first line with a time or a number is data: no names, as many columns as it has.
      {"2024-01-01 00:00,50\n2024-01-01 00:15,60,7\n", {"", "", ""}},
      {"50\n", {""}},
      {"\n\n", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const std::string path = (folder_ / "log.csv").string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_EQ(ReadDutyColumnNames(path), c.names) << c.bytes;
  }
  EXPECT_TRUE(ReadDutyColumnNames((folder_ / "missing.csv").string()).empty());
  EXPECT_TRUE(ReadDutyColumnNames(folder_.string()).empty());
}

TEST(DutyTimestamp, ReadsTheThreeFormsOnly) {
  EXPECT_EQ(*ReadDutyTimestamp("0001-01-02 00:00"), 86400);
  EXPECT_EQ(ReadDutyTimestamp("2024-03-01T10:20:30"), ReadDutyTimestamp("01.03.2024 10:20:30"));
  EXPECT_EQ(*ReadDutyTimestamp("2024-03-01 00:00") - *ReadDutyTimestamp("2024-02-28 00:00"),
            2 * 86400);  // 2024 is a leap year
  for (const char* bad : {"2024-13-01 00:00", "2024-01-01 24:00", "2024/01/01 00:00",
                          "2024-01-01", "01.01.2024T00:00", "2024-01-01 00:00:0", "x"}) {
    EXPECT_FALSE(ReadDutyTimestamp(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace wattora
