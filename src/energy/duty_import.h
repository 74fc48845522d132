#pragma once
// Measured data into the duty cycle: a logger or building-management export (CSV, one reading
// a row, with or without time stamps) binned into the ten duty-cycle steps. The file is read
// line by line; only one small record per used row is kept.
//
// The rule, so that the same file always gives the same shares:
// - Separator: a tab if the first non-empty line has one, else a semicolon if it has one, else
//   a comma. In tab- and semicolon-separated files a comma inside a number is its decimal point.
// - The first line is a header when its value column is not a number. The first column holds
//   times when the first data row reads "YYYY-MM-DD HH:MM[:SS]", "YYYY-MM-DDTHH:MM[:SS]" or
//   "DD.MM.YYYY HH:MM[:SS]" there. The value column is the one asked for, else the first
//   column after the time column (or the first column) whose first data row is a number.
// - A row without a time (in a file with times) or a number, or whose time is not later than
//   the previous used row's, is ignored.
// - Weights in whole seconds: a row lasts until the next used row, the last one the median
//   interval (the lower middle one of an even count); an interval longer than three median
//   intervals is a gap, of which the row keeps one median interval. Without times every row
//   weighs one.
// - Below 5 % a row is off (covered time, no share); otherwise it goes to the step
//   floor(q / 10 + 1/2) x 10 %, kept between 10 % and 100 %.
// - Shares are whole percents by the largest remainder, totalling 100; equal remainders go to
//   the higher flow first.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wattora {

inline constexpr int kDutyImportSteps = 10;       // 100 % flow first, as the duty-cycle fields
inline constexpr std::size_t kReportedIgnoredLines = 5;

struct DutyImportRequest {
  // Empty: the automatic choice; digits only: a 1-based column number; else a header name.
  std::string column;
  // The values are flows in the analysis's flow unit; they are divided by designFlow.
  bool valuesAreFlows = false;
  double designFlow = 0;
};

enum class DutyImportProblem {
  None,
  Unreadable,       // the file cannot be opened or read
  NoNumberColumn,   // no column of the first data row is a number (or the one asked for is not)
  NoSuchColumn,     // the header names no such column, or the number is beyond the columns
  NoDesignFlow,     // flows were given but the analysis shows no design flow
  TooFewRows,       // fewer than two used rows
  NothingOn,        // every used row is below 5 %
};

struct DutyImportResult {
  DutyImportProblem problem = DutyImportProblem::None;
  std::string detail;  // what the problem concerns: the column asked for, the system's reason
  long long rows = 0;          // non-empty rows after the header
  long long usedRows = 0;
  long long ignoredRows = 0;
  std::vector<long long> firstIgnoredLines;  // line numbers (1-based), at most five
  long long gaps = 0;
  bool timed = false;          // the file has a time column; the hours below are meaningful
  double operatingHours = 0;   // weight of the rows on
  double coveredHours = 0;     // weight of every used row
  std::array<int, kDutyImportSteps> shares{};  // percent, 100 % flow first
};

// Builds the result from the lines of one file, given in order.
class DutyImporter {
 public:
  explicit DutyImporter(DutyImportRequest request);

  // One line without its line end ("\n" or "\r\n").
  void AddLine(std::string_view line);
  DutyImportResult Finish();

 private:
  struct UsedRow {
    std::int64_t seconds;  // since 0001-01-01, or the row number without times
    std::int8_t step;      // index into the shares, or -1 when off
  };

  bool ChooseColumns(const std::vector<std::string_view>& fields, bool mayBeHeader);
  void TakeRow(const std::vector<std::string_view>& fields);
  void Ignore();

  DutyImportRequest request_;
  DutyImportResult result_;
  long long lineNumber_ = 0;
  bool sawFirstLine_ = false;
  bool columnsChosen_ = false;
  char separator_ = ',';
  int valueColumn_ = -1;
  std::vector<UsedRow> used_;
  std::vector<std::string_view> fields_;
  std::string header_;  // kept only while a named column is looked for
};

// Reads the file at `path` (UTF-8) through a DutyImporter without holding it in memory.
DutyImportResult ImportDutyCycle(const std::string& path, const DutyImportRequest& request);

// The columns of the file as a choice offers them, from its first two non-empty lines: the
// header's names when the first line is a header (none of its fields is a number or a time),
// else empty names; as many as the longer of the two lines has fields. Empty when the file
// cannot be read or has no line.
std::vector<std::string> ReadDutyColumnNames(const std::string& path);

// Exposed for tests: a time stamp of one of the three forms, in seconds since 0001-01-01.
std::optional<std::int64_t> ReadDutyTimestamp(std::string_view text);

}  // namespace wattora
