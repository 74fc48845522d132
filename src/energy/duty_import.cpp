/*
 * Turns a CSV export of readings into whole-percent duty-cycle shares. ImportDutyCycle checks and
 * opens the file, cuts its bytes into lines, hands each to one DutyImporter through AddLine, then
 * calls Finish once. The first non-empty line fixes the separator and, through ChooseColumns,
 * whether it is a header and which column holds values. TakeRow turns each later row into a time
 * and a step index kept in used_, and Finish weighs those records and splits the on-weight into
 * percents. ReadDutyColumnNames reads only the first two non-empty lines on its own and shares the
 * field, number and time parsers.
 */
#include "energy/duty_import.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <utility>

#if defined(_WIN32)
#include <filesystem>
#endif

namespace wattora {
namespace {

// Readings under this percent count as off: they add covered time but no share.
constexpr double kOffBelowPercent = 5;
// An interval more than this many medians long counts as a gap and is weighed as one median.
constexpr int kGapMedianIntervals = 3;
constexpr double kSecondsPerHour = 3600;
// Longer lines are not readings; the rest of such a line is skipped unread into memory.
constexpr std::size_t kLongestLine = 1 << 20;
// Bytes per fread; a line may span any number of chunks.
constexpr std::size_t kReadChunk = 1 << 16;
// The UTF-8 byte order mark, removed from the first line only.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Paths are UTF-8 text; Windows takes them in their wide form, elsewhere they are used as
// they are.
#if defined(_WIN32)
using FileStatus = struct _stat64;
// Going through char8_t makes std::filesystem take the bytes as UTF-8 rather than the local code
// page.
std::wstring NativePath(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end())).wstring();
}
int StatusOf(const std::string& path, FileStatus& info) { return ::_wstat64(NativePath(path).c_str(), &info); }
std::FILE* OpenToRead(const std::string& path) { return ::_wfopen(NativePath(path).c_str(), L"rb"); }
#else
using FileStatus = struct stat;
int StatusOf(const std::string& path, FileStatus& info) { return ::stat(path.c_str(), &info); }
std::FILE* OpenToRead(const std::string& path) { return std::fopen(path.c_str(), "rb"); }
#endif

// Removes spaces and tabs at both ends but a carriage return only at the end; the result is a view
// into the same text.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// A field without its surrounding blanks and quotes.
std::string_view Unquoted(std::string_view field) {
  field = Trimmed(field);
  // Only a pair of quotes enclosing the whole trimmed field is removed; a lone quote at one end
  // stays in the field.
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
    field = Trimmed(field.substr(1, field.size() - 2));
  }
  return field;
}

// Splits at the separator outside double quotes.
void SplitFields(std::string_view line, char separator, std::vector<std::string_view>& fields) {
  // The views point into `line`, so the fields are valid only while that text lives; an empty line
  // still yields one empty field.
  fields.clear();
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Each quote flips the state, so a separator between a pair of quotes stays inside its field.
    if (line[i] == '"') quoted = !quoted;
    else if (line[i] == separator && !quoted) {
      fields.push_back(Unquoted(line.substr(start, i - start)));
      start = i + 1;
    }
  }
  // The text after the last separator is always a field, so n separators give n + 1 fields.
  fields.push_back(Unquoted(line.substr(start)));
}

// A finite decimal number; with `commaIsPoint` one comma stands for the decimal point.
bool ReadReading(std::string_view text, bool commaIsPoint, double& value) {
  // The plus is dropped here because from_chars does not accept one.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // The 64-character limit keeps the copy within the buffer.
  if (text.empty() || text.size() > 64) return false;
  char buffer[64];
  std::size_t size = 0;
  for (char c : text) {
    // With commaIsPoint, "1,5" becomes "1.5" and reads 1.5; without it the comma fails the
    // character check below.
    if (c == ',' && commaIsPoint) c = '.';
    // Only digits, point, minus and exponent letters pass, which keeps words such as inf and nan
    // out before parsing.
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E')) return false;
    buffer[size++] = c;
  }
  const auto [end, ec] = std::from_chars(buffer, buffer + size, value, std::chars_format::general);
  // The whole text must be consumed, so "1.2.3" fails after reading 1.2; a value out of double's
  // range fails through ec.
  return ec == std::errc() && end == buffer + size && std::isfinite(value);
}

// Reads exactly `count` decimal digits from `from`; a sign or blank fails, and a text too short
// fails instead of reading past its end.
bool Digits(std::string_view text, std::size_t from, std::size_t count, int& value) {
  if (from + count > text.size()) return false;
  value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must already lie in 1 to 12; ReadDutyTimestamp checks that before calling.
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 to the date (proleptic Gregorian calendar).
std::int64_t DaysSinceYearOne(int year, int month, int day) {
  // Leap days of the whole years before `year` come from the 4/100/400 counts; earlier months are
  // added one by one. Example: year 1, month 3, day 1 gives 0 + 31 + 28 + 0 = 59.
  const std::int64_t y = year - 1;
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  return days + day - 1;
}

// "HH:MM" or "HH:MM:SS" from `from` to the end of the text.
std::optional<std::int64_t> ReadClock(std::string_view text, std::size_t from) {
  // The caller keeps from <= size; only the two exact lengths pass, so any trailing text after the
  // clock fails.
  const std::size_t length = text.size() - from;
  if (length != 5 && length != 8) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  if (!Digits(text, from, 2, hour) || text[from + 2] != ':' || !Digits(text, from + 3, 2, minute)) {
    return std::nullopt;
  }
  if (length == 8 && (text[from + 5] != ':' || !Digits(text, from + 6, 2, second))) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  // Example: "09:30" gives 9 × 3600 + 30 × 60 = 34200.
  return hour * 3600 + minute * 60 + second;
}

}  // namespace

std::optional<std::int64_t> ReadDutyTimestamp(std::string_view text) {
  text = Trimmed(text);
  int year = 0, month = 0, day = 0;
  // Sixteen characters is the shortest accepted form, so the fixed positions tested below are all
  // in range.
  if (text.size() < 16) return std::nullopt;
  // The separators pick the layout: year first with a space or T, else day.month.year with a space
  // only.
  if (text[4] == '-' && text[7] == '-' && (text[10] == ' ' || text[10] == 'T')) {
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day)) {
      return std::nullopt;
    }
  } else if (text[2] == '.' && text[5] == '.' && text[10] == ' ') {
    if (!Digits(text, 0, 2, day) || !Digits(text, 3, 2, month) || !Digits(text, 6, 4, year)) {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  // A day beyond its month, such as 31 in a 30-day month or 29 in February of a common year, is
  // rejected.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> clock = ReadClock(text, 11);
  if (!clock) return std::nullopt;
  // Within this file only differences and order of these values are used, so the epoch itself does
  // not matter.
  return DaysSinceYearOne(year, month, day) * 86400 + *clock;
}

DutyImporter::DutyImporter(DutyImportRequest request) : request_(std::move(request)) {}

// Every ignored row is counted, but only the first kReportedIgnoredLines line numbers are kept, in
// file order.
void DutyImporter::Ignore() {
  ++result_.ignoredRows;
  if (result_.firstIgnoredLines.size() < kReportedIgnoredLines) {
    result_.firstIgnoredLines.push_back(lineNumber_);
  }
}

// Returns true when the columns are fixed and this line is data; false when the line is a header
// or when result_.problem was set.
bool DutyImporter::ChooseColumns(const std::vector<std::string_view>& fields, bool mayBeHeader) {
  // The same rule as the separator choice: in tab and semicolon files a comma is the decimal
  // point.
  const bool commaIsPoint = separator_ != ',';
  double number = 0;
  const std::string_view asked = request_.column;
  const bool byNumber = !asked.empty() && std::all_of(asked.begin(), asked.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  // With a name, the first line is always the header; a miss sets NoSuchColumn, which makes
  // AddLine drop every later line. A hit only fixes the index; the time check waits for the next
  // line.
  if (!asked.empty() && !byNumber && valueColumn_ < 0) {
    // A named column: this first line is the header that names it.
    const auto named = std::find(fields.begin(), fields.end(), asked);
    if (named == fields.end()) {
      result_.problem = DutyImportProblem::NoSuchColumn;
      result_.detail = request_.column;
    } else {
      valueColumn_ = static_cast<int>(named - fields.begin());
    }
    return false;
  }
  // Column numbers are 1-based, so "3" gives index 2; 0 or more than 4096 is rejected.
  if (byNumber && valueColumn_ < 0) {
    int column = 0;
    const auto [end, ec] = std::from_chars(asked.data(), asked.data() + asked.size(), column);
    if (ec != std::errc() || column < 1 || column > 4096) {
      result_.problem = DutyImportProblem::NoSuchColumn;
      result_.detail = request_.column;
      return false;
    }
    valueColumn_ = column - 1;
    // On the first line a missing or non-numeric field at that index marks the line as a header;
    // on later lines the index stands and bad rows are ignored in TakeRow.
    if (mayBeHeader && (static_cast<std::size_t>(valueColumn_) >= fields.size() ||
                        !ReadReading(fields[valueColumn_], commaIsPoint, number))) {
      return false;
    }
  }
  // Times are used only when the first field reads as a time and the value is not itself in column
  // 0.
  result_.timed = ReadDutyTimestamp(fields.front()).has_value() && valueColumn_ != 0;
  if (valueColumn_ < 0) {
    // Automatic choice: the first numeric field after the time column. No numeric field means a
    // header on the first line and NoNumberColumn on the next.
    for (std::size_t i = result_.timed ? 1 : 0; i < fields.size(); ++i) {
      if (ReadReading(fields[i], commaIsPoint, number)) {
        valueColumn_ = static_cast<int>(i);
        break;
      }
    }
    if (valueColumn_ < 0) {
      if (!mayBeHeader) result_.problem = DutyImportProblem::NoNumberColumn;
      return false;
    }
  }
  // Set only here; after it AddLine never calls ChooseColumns again.
  columnsChosen_ = true;
  return true;
}

void DutyImporter::TakeRow(const std::vector<std::string_view>& fields) {
  ++result_.rows;
  // Without times the count of used rows so far is stored as the seconds, and Finish does not read
  // it then.
  std::int64_t seconds = result_.usedRows;
  if (result_.timed) {
    const std::optional<std::int64_t> time = ReadDutyTimestamp(fields.front());
    // Times must rise strictly; a repeated or earlier time is ignored rather than reordered.
    if (!time || (!used_.empty() && *time <= used_.back().seconds)) return Ignore();
    seconds = *time;
  }
  double value = 0;
  if (static_cast<std::size_t>(valueColumn_) >= fields.size() ||
      !ReadReading(fields[valueColumn_], separator_ != ',', value)) {
    return Ignore();
  }
  // Flows become percent of design flow, checked positive on the first line. Example: 30 of a
  // design flow of 80 gives 37.5 %.
  const double percent = request_.valuesAreFlows ? value / request_.designFlow * 100 : value;
  std::int8_t step = -1;
  if (percent >= kOffBelowPercent) {
    // Rounds to the nearest ten and keeps 1 to 10 tens; index 0 is 100 %. Example: 37.5 % gives
    // floor(4.25) = 4 tens, step 6 (40 %); 5 % gives step 9; 130 % is clamped to step 0.
    const double tens = std::clamp(std::floor(percent / 10 + 0.5), 1.0, 10.0);
    step = static_cast<std::int8_t>(kDutyImportSteps - static_cast<int>(tens));
  }
  used_.push_back({seconds, step});
  ++result_.usedRows;
}

void DutyImporter::AddLine(std::string_view line) {
  ++lineNumber_;
  if (result_.problem != DutyImportProblem::None) return;
  // lineNumber_ counts every line, empty ones too, so reported numbers match the file.
  if (lineNumber_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  if (Trimmed(line).empty()) return;
  if (!sawFirstLine_) {
    sawFirstLine_ = true;
    // Tab beats semicolon beats comma, judged on this line alone; every later line is split the
    // same way.
    separator_ = line.find('\t') != std::string_view::npos  ? '\t'
                 : line.find(';') != std::string_view::npos ? ';'
                                                            : ',';
    if (request_.valuesAreFlows && !(request_.designFlow > 0)) {
      result_.problem = DutyImportProblem::NoDesignFlow;
      return;
    }
    SplitFields(line, separator_, fields_);
    // When the first line is data it goes straight on to TakeRow.
    if (!ChooseColumns(fields_, true)) return;  // a header, or a problem
    return TakeRow(fields_);
  }
  SplitFields(line, separator_, fields_);
  // After a header, the next non-empty line chooses the columns and is also taken as a row.
  if (!columnsChosen_ && !ChooseColumns(fields_, false)) return;
  TakeRow(fields_);
}

DutyImportResult DutyImporter::Finish() {
  // An earlier problem wins and the shares stay zero.
  if (result_.problem != DutyImportProblem::None) return std::move(result_);
  // Fewer than two used rows give no interval to weigh.
  if (used_.size() < 2) {
    result_.problem = DutyImportProblem::TooFewRows;
    return std::move(result_);
  }
  std::array<std::int64_t, kDutyImportSteps> stepWeight{};
  std::int64_t onWeight = 0, coveredWeight = 0;
  // Every weight counts as covered; only rows with a step add to their step and to onWeight.
  auto weigh = [&](const UsedRow& row, std::int64_t weight) {
    coveredWeight += weight;
    if (row.step < 0) return;
    stepWeight[row.step] += weight;
    onWeight += weight;
  };
  if (result_.timed) {
    std::vector<std::int64_t> intervals(used_.size() - 1);
    for (std::size_t i = 0; i + 1 < used_.size(); ++i) intervals[i] = used_[i + 1].seconds - used_[i].seconds;
    std::vector<std::int64_t> sorted = intervals;
    // The lower middle for an even count. Example: times 0, 60, 120, 600 give intervals 60, 60,
    // 480 and median 60; 480 > 180 is a gap, so the third row weighs 60.
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>((sorted.size() - 1) / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    const std::int64_t median = *middle;
    for (std::size_t i = 0; i < intervals.size(); ++i) {
      if (intervals[i] > kGapMedianIntervals * median) {
        ++result_.gaps;
        weigh(used_[i], median);
      } else {
        weigh(used_[i], intervals[i]);
      }
    }
    // The last row has no next time, so it weighs one median.
    weigh(used_.back(), median);
    result_.operatingHours = static_cast<double>(onWeight) / kSecondsPerHour;
    result_.coveredHours = static_cast<double>(coveredWeight) / kSecondsPerHour;
  } else {
    // Without times the hours stay zero and each row weighs one.
    for (const UsedRow& row : used_) weigh(row, 1);
  }
  // All-off data leaves nothing to share.
  if (onWeight == 0) {
    result_.problem = DutyImportProblem::NothingOn;
    return std::move(result_);
  }
  // Whole percents by the largest remainder, in exact integers: 100 w = share W + remainder.
  using Wide = unsigned __int128;
  std::array<std::int64_t, kDutyImportSteps> remainder{};
  int given = 0;
  for (int s = 0; s < kDutyImportSteps; ++s) {
    // The product is taken in 128 bits so a weight times 100 cannot overflow.
    const Wide scaled = static_cast<Wide>(stepWeight[s]) * 100u;
    result_.shares[s] = static_cast<int>(scaled / static_cast<Wide>(onWeight));
    remainder[s] = static_cast<std::int64_t>(scaled % static_cast<Wide>(onWeight));
    given += result_.shares[s];
  }
  std::array<int, kDutyImportSteps> order{};
  for (int s = 0; s < kDutyImportSteps; ++s) order[s] = s;
  // Stable: of equal remainders the higher flow (the lower index) comes first.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return remainder[a] > remainder[b]; });
  // Each step's floor loses less than one percent, so fewer than ten increments are needed and i
  // stays within order. Example: three equal steps get 33 each with remainder 1; the lowest index
  // of them gets 34.
  for (int i = 0; given < 100; ++i, ++given) ++result_.shares[order[i]];
  return std::move(result_);
}

DutyImportResult ImportDutyCycle(const std::string& path, const DutyImportRequest& request) {
  // Every early return carries Unreadable with the system's reason in detail.
  DutyImportResult failed;
  failed.problem = DutyImportProblem::Unreadable;
  FileStatus info{};
  // stat comes first so directories and devices are refused before opening.
  if (StatusOf(path, info) != 0) {
    failed.detail = std::strerror(errno);
    return failed;
  }
  if (!S_ISREG(info.st_mode)) {
    failed.detail = "not a regular file";
    return failed;
  }
  // fclose runs on every return path.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenToRead(path), &std::fclose);
  if (!file) {
    failed.detail = std::strerror(errno);
    return failed;
  }
  DutyImporter importer(request);
  std::string line;
  bool overlong = false;
  std::vector<char> chunk(kReadChunk);
  for (;;) {
    const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get());
    std::size_t start = 0;
    // Each newline ends a line that may have begun in earlier chunks.
    for (std::size_t i = 0; i < got; ++i) {
      if (chunk[i] != '\n') continue;
      if (!overlong) line.append(chunk.data() + start, i - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // A line that grew past kLongestLine is passed as a one-byte line that no field parser
      // accepts, so it keeps its line number but never yields a reading.
      importer.AddLine(overlong ? std::string_view("\x01") : std::string_view(line));
      line.clear();
      overlong = false;
      start = i + 1;
    }
    // The unfinished tail carries into the next chunk; once past the limit its bytes are dropped
    // until the next newline.
    if (!overlong) line.append(chunk.data() + start, got - start);
    if (line.size() > kLongestLine) {
      overlong = true;
      line.clear();
    }
    // A short read means end of file or an error; ferror tells which.
    if (got < chunk.size()) break;
  }
  if (std::ferror(file.get())) {
    failed.detail = std::strerror(EIO);
    return failed;
  }
  // A last line without a newline is still handed to the importer.
  if (overlong) importer.AddLine("\x01");
  else if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    importer.AddLine(line);
  }
  return importer.Finish();
}

std::vector<std::string> ReadDutyColumnNames(const std::string& path) {
  struct stat info {};
  // Reads byte by byte and stops after two non-empty lines, so a large file is not read to its
  // end; longer lines are cut at kLongestLine.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return {};
  std::vector<std::string> lines;
  std::string line;
  bool first = true;
  auto take = [&] {
    // The mark is removed from the first line only, even when that line is empty.
    if (first && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    first = false;
    if (!Trimmed(line).empty()) lines.push_back(line);
    line.clear();
  };
  for (int c = 0; lines.size() < 2 && (c = std::getc(file.get())) != EOF;) {
    if (c == '\n') take();
    else if (line.size() < kLongestLine) line += static_cast<char>(c);
  }
  if (lines.size() < 2 && !line.empty()) take();
  if (lines.empty()) return {};
  const std::string_view head = lines.front();
  const char separator = head.find('\t') != std::string_view::npos  ? '\t'
                         : head.find(';') != std::string_view::npos ? ';'
                                                                     : ',';
  std::vector<std::string_view> fields;
  SplitFields(head, separator, fields);
  double number = 0;
  // Unlike the importer, which tests only the value column, every field here must be neither a
  // number nor a time.
  const bool header = std::none_of(fields.begin(), fields.end(), [&](std::string_view field) {
    return ReadReading(field, separator != ',', number) || ReadDutyTimestamp(field).has_value();
  });
  std::vector<std::string> names(fields.size());
  if (header) std::copy(fields.begin(), fields.end(), names.begin());
  if (lines.size() > 1) {
    SplitFields(lines[1], separator, fields);
    // Example: header "a;b" and data "1;2;3" give names a, b and an empty third.
    if (fields.size() > names.size()) names.resize(fields.size());
  }
  return names;
}

}  // namespace wattora
