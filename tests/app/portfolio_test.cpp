/*
 * These tests check the batch portfolio code and its outputs. FindPortfolioInputs turns the given
 * paths into an ordered list of analysis files. ComputePortfolio, and a PortfolioRowMaker reused
 * across files, turn each file into a PortfolioRow whose figures must equal bit for bit what the
 * calc command computes for that file. PortfolioTotalRow adds up only the ok rows, and
 * PortfolioCsv, PortfolioJson and PortfolioXlsx render the result, the xlsx being checked by
 * reading its stored ZIP entries back. The CLI "batch" command is run end to end for exit codes 0,
 * 1 and 2, for identical bytes at one and four jobs, and for unwritable targets. A cancel flag set
 * partway makes SavePortfolioSummary write nothing.
 */
#include "app/batch/portfolio.h"
#include "app/batch/portfolio_output.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>

#include "app/cli/calc_command.h"
#include "app/cli_runner.h"
#include "app/analysis_generator.h"
#include "energy/costs.h"
#include "files/file_test_support.h"
#include "report/xlsx_package.h"

#if defined(__unix__)
#include <sys/stat.h>
#endif

namespace wattora {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

const std::string kExamples = WATTORA_SOURCE_EXAMPLES;

// What `calc` computes for the file, as the row should show it.
struct CalcFigures {
  CalcOutcome outcome;
  double driveKwh, comparisonKwh, energyCostSavings, otherAnnualSavings, netInvestment;
  // Empty when calc reports kNeverPaysBack, matching a row that shows no payback.
  std::optional<double> payback;
};

// Runs the calc command on the file in a fresh scripted window with the portfolio's own options
// and reads the figures off that window's energy state; the problem text is not looked at.
CalcFigures CalcOf(const std::string& path, const PortfolioSettings& settings) {
  CalcRequest request;
  request.file = path;
  request.options = settings.options;
  ScriptedUserInterface ui;
  MainWindow state(ui);
  std::string problem;
  const CalcOutcome outcome = ExecuteCalcRequest(request, state, problem);
  const CostValues& c = state.energy.Costs;
  // Net investment is the negated year-0 cumulative saving, so a cumulative value of -120 at year
  // 0 means an investment of 120.
  return {outcome,
          state.energy.Results.DriveResult.AnnualEnergy,
          c.ComparisonAnnualEnergy,
          c.EnergyCostSavings,
          c.OtherAnnualSavings,
          -c.CumulativeSavings[0],  // year 0: the incentive less what the drive costs more
          c.PaybackYears == kNeverPaysBack ? std::nullopt : std::optional(c.PaybackYears)};
}

void ExpectRowIsCalcs(const PortfolioRow& row, const PortfolioSettings& settings) {
  SCOPED_TRACE(row.file);
  const CalcFigures calc = CalcOf(row.file, settings);
  const double co2KgPerKwh = settings.economics.Co2KgPerKwh;
  // ASSERT, so the figure checks below never run on a row of the wrong kind. An error row must
  // carry a message and no figures.
  ASSERT_EQ(row.status, calc.outcome == CalcOutcome::Completed ? "ok" : "error") << row.message;
  if (row.Failed()) {
    EXPECT_FALSE(row.message.empty());
    EXPECT_FALSE(row.driveKwh);
    return;
  }
  // Bit for bit.
  EXPECT_EQ(row.driveKwh, calc.driveKwh);
  EXPECT_EQ(row.comparisonKwh, calc.comparisonKwh);
  EXPECT_EQ(row.kwhSavings, calc.comparisonKwh - calc.driveKwh);
  EXPECT_EQ(row.energyCostSavings, calc.energyCostSavings);
  EXPECT_EQ(row.otherAnnualSavings, calc.otherAnnualSavings);
  EXPECT_EQ(row.netInvestment, calc.netInvestment);
  EXPECT_EQ(row.paybackYears, calc.payback);
  // Tonnes of CO2 are kWh saved times kg per kWh, divided by 1000. For example, 1000 kWh saved at
  // 0.55 gives 0.55 t.
  EXPECT_EQ(row.co2SavingsT, (calc.comparisonKwh - calc.driveKwh) * co2KgPerKwh / 1000);
  EXPECT_TRUE(row.application == "FAN" || row.application == "PUMP");
  EXPECT_FALSE(row.comparisonSystem.empty());
}

// Random analyses saved as files, beside the examples.
void SaveRandomAnalyses(const std::string& folder, unsigned seed, int count) {
  // A fixed seed gives the same analyses on every run. saveAs makes calc write each one out, and
  // every third name ends in lower-case ".dmc" to exercise case-insensitive matching.
  testing::AnalysisGenerator generator(seed);
  for (int n = 0; n < count; ++n) {
    CalcRequest request = generator.Next();
    request.saveAs = folder + "/random" + std::to_string(n) + (n % 3 == 0 ? ".dmc" : ".DMC");
    ScriptedUserInterface ui;
    MainWindow state(ui);
    std::string problem;
    ExecuteCalcRequest(request, state, problem);
  }
}

TEST(Portfolio, RowsAreCalcsFiguresForTheExamplesAndRandomFiles) {
  testing::TerminateHookGuard hook;
  TempFolder folder;
  fs::create_directory(folder.Path() / "nested");
  // The random files sit one folder below the given path, so they are only found by searching
  // subfolders.
  SaveRandomAnalyses(folder / "nested", 777, 40);
  const std::vector<std::string> paths = {kExamples, folder / "nested"};
  const std::vector<PortfolioInput> inputs = FindPortfolioInputs(paths);
  ASSERT_GE(inputs.size(), 3u + 20u);
  PortfolioSettings settings;
  settings.economics.Co2KgPerKwh = 0.55;
  // Two jobs plus options such as LANGUAGE=1 make each file's session run on its own thread. The
  // rows must still come back in input order and match a single-threaded calc run.
  settings.jobs = 2;
  // Options as calc takes them, set by each file's session on its own thread.
  settings.options = {{"NTU", "2"}, {"LANGUAGE", "1"}, {"CRU", "2"}};
  const PortfolioResult result = ComputePortfolio(inputs, settings);
  ASSERT_EQ(result.rows.size(), inputs.size());
  int ok = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(result.rows[i].file, inputs[i].path);
    ExpectRowIsCalcs(result.rows[i], settings);
    ok += result.rows[i].status == "ok";
  }
  EXPECT_GT(ok, 20);
  EXPECT_EQ(result.rows[0].file, kExamples + "/fan_office_tower.DMC");
}

// Bit for bit: -0 is not 0, and a NaN equals the same NaN.
bool SameBits(const std::optional<double>& a, const std::optional<double>& b) {
  // Two empty figures match; an empty one never matches a value.
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  std::uint64_t x = 0, y = 0;
  // Compares the stored bits: EXPECT_EQ would call 0.0 and -0.0 equal and would never call a NaN
  // equal to itself.
  std::memcpy(&x, &*a, sizeof x);
  std::memcpy(&y, &*b, sizeof y);
  return x == y;
}

void ExpectSameRow(const PortfolioRow& reused, const PortfolioRow& fresh) {
  SCOPED_TRACE(fresh.file);
  EXPECT_EQ(std::tie(reused.file, reused.application, reused.project, reused.company, reused.comparisonSystem,
                     reused.status, reused.message),
            std::tie(fresh.file, fresh.application, fresh.project, fresh.company, fresh.comparisonSystem,
                     fresh.status, fresh.message));
  // The eight figures are gathered into an array so that a failure can name the figure's index; -1
  // stands for an empty figure in the failure text.
  const auto figures = [](const PortfolioRow& row) {
    return std::array{row.driveKwh, row.comparisonKwh, row.kwhSavings, row.energyCostSavings,
                      row.otherAnnualSavings, row.netInvestment, row.paybackYears, row.co2SavingsT};
  };
  const auto a = figures(reused), b = figures(fresh);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_TRUE(SameBits(a[i], b[i])) << "figure " << i << ": " << a[i].value_or(-1) << " " << b[i].value_or(-1);
  }
}

// One session brought back before each file gives, in any order and after any failure, the rows
// a new session per file gives.
TEST(Portfolio, AReusedSessionGivesTheRowsOfANewSessionPerFile) {
  testing::TerminateHookGuard hook;
  TempFolder folder;
  SaveRandomAnalyses(folder.Path().string(), 4242, 60);
  // The damaged bytes contain a NUL, so their length of 24 is passed explicitly. Together with the
  // empty file, the header-only file and gone.DMC, which doesn't exist, this gives four inputs
  // that must fail.
  testing::WriteBytes(folder / "empty.DMC", "");
  testing::WriteBytes(folder / "damaged.DMC", std::string("\x00\xff[FILE INFO]\r\nrubbish\r\n\x01", 24));
  testing::WriteBytes(folder / "broken.DMC", "[FILE INFO]\r\n");
  fs::copy_file(kExamples + "/legacy_cooling_pump.RUX", folder.Path() / "legacy.RUX");
  const std::vector<std::string> paths = {kExamples, folder.Path().string(), folder / "gone.DMC"};
  std::vector<PortfolioInput> inputs = FindPortfolioInputs(paths);
  ASSERT_GT(inputs.size(), 40u);
  // Every file once forwards and once backwards: each follows files of the other kind.
  std::vector<std::string> files;
  for (const PortfolioInput& input : inputs) files.push_back(input.path);
  files.insert(files.end(), files.rbegin(), files.rend());
  PortfolioSettings metric;
  metric.options = {{"NTU", "2"}, {"CRU", "2"}};
  metric.economics.Co2KgPerKwh = 0.3;
  // One maker per settings, reused for every file in both passes; each of its rows is compared
  // with ComputePortfolioRow's fresh session for the same file.
  for (const PortfolioSettings& settings : {PortfolioSettings{}, metric}) {
    PortfolioRowMaker maker(settings);
    int ok = 0, failed = 0;
    for (const std::string& file : files) {
      const PortfolioRow row = maker.Row(file);
      ExpectSameRow(row, ComputePortfolioRow(file, settings));
      ok += row.status == "ok";
      failed += row.Failed();
    }
    EXPECT_GT(ok, 60);
    // Each of the four failing inputs is seen twice, once forwards and once backwards.
    EXPECT_GE(failed, 2 * 4);  // empty, damaged, broken, gone
  }
}

TEST(Portfolio, FindsAnalysisFilesByNameInPathOrderAndSkipsTheRest) {
  TempFolder folder;
  fs::create_directories(folder.Path() / "b" / "deeper");
  for (const char* name : {"b/z.DMC", "a.rux", "b/deeper/x.Dmc", "notes.txt", "b.DMC.bak", "c.DMC"}) {
    testing::WriteBytes(folder / name, "x");
  }
  // If this link were followed, b's files would be listed a second time under "loop".
  fs::create_directory_symlink(folder.Path() / "b", folder.Path() / "loop");  // not followed
  // The paths are handled in the order given. c.DMC named directly comes first and comes back
  // again when the folder is searched. A folder's files are listed sorted by their full path below
  // it, so "/b/deeper/x.Dmc" comes before "/b/z.DMC". Only .DMC and .RUX endings in any case
  // count: notes.txt is dropped even when named directly, and "b.DMC.bak" is skipped. A named file
  // that doesn't exist is kept, carrying a problem.
  const std::vector<std::string> paths = {folder / "c.DMC", folder.Path().string(), folder / "notes.txt",
                                          folder / "missing.DMC"};
  const std::vector<PortfolioInput> inputs = FindPortfolioInputs(paths);
  std::vector<std::string> found;
  for (const PortfolioInput& input : inputs) found.push_back(input.path.substr(folder.Path().string().size()));
  EXPECT_EQ(found, (std::vector<std::string>{"/c.DMC", "/a.rux", "/b/deeper/x.Dmc", "/b/z.DMC", "/c.DMC",
                                              "/missing.DMC"}));
  EXPECT_FALSE(inputs.back().problem.empty());
  EXPECT_TRUE(inputs.front().problem.empty());
}

TEST(Portfolio, BadFilesGetErrorRowsAndTheRunGoesOn) {
  testing::TerminateHookGuard hook;
  TempFolder folder;
  testing::WriteBytes(folder / "1_empty.DMC", "");
  testing::WriteBytes(folder / "2_damaged.DMC", std::string("\x00\xff[FILE INFO]\r\nrubbish\r\n\x01", 24));
  fs::copy_file(kExamples + "/legacy_cooling_pump.RUX", folder.Path() / "3_legacy.RUX");
  fs::copy_file(kExamples + "/fan_office_tower.DMC", folder.Path() / "4_fan.DMC");
  testing::WriteBytes(folder / "5_readme.txt", "not an analysis");
  // The link's target is never created, so the link names a file that can't be read.
  fs::create_symlink(folder.Path() / "gone", folder.Path() / "6_dangling.DMC");
#if defined(__unix__)
  ASSERT_EQ(::mkfifo((folder / "7_pipe.DMC").c_str(), 0600), 0);  // never read: no hang
#endif
  const std::vector<std::string> paths = {folder.Path().string()};
  const PortfolioResult result = ComputePortfolio(FindPortfolioInputs(paths), {});
  std::vector<std::string> statuses;
  for (const PortfolioRow& row : result.rows) {
    statuses.push_back(fs::path(row.file).filename().string() + " " + row.status);
    if (row.Failed()) {
      EXPECT_FALSE(row.message.empty()) << row.file;
    }
  }
  // Rows keep the name order set by the numeric prefixes. readme.txt is absent because it was
  // never an input, and every other bad file still gets an error row.
  std::vector<std::string> expected = {"1_empty.DMC error", "2_damaged.DMC error", "3_legacy.RUX ok",
                                       "4_fan.DMC ok", "6_dangling.DMC error"};
#if defined(__unix__)
  expected.push_back("7_pipe.DMC error");
#endif
  EXPECT_EQ(statuses, expected);
  EXPECT_TRUE(result.AnyFailed());
  // The totals are those of the ok rows only.
  EXPECT_EQ(result.total.driveKwh, *result.rows[2].driveKwh + *result.rows[3].driveKwh);
}

PortfolioRow OkRow(double drive, double compared, double energySavings, double other, double invest) {
  PortfolioRow row;
  row.status = "ok";
  row.driveKwh = drive;
  row.comparisonKwh = compared;
  row.kwhSavings = compared - drive;
  row.energyCostSavings = energySavings;
  row.otherAnnualSavings = other;
  row.netInvestment = invest;
  row.co2SavingsT = (compared - drive) * 0.4 / 1000;
  return row;
}

TEST(Portfolio, TotalsAddTheOkRowsAndPayBackOnTheSums) {
  struct Case {
    const char* what;
    std::vector<PortfolioRow> rows;
    double driveKwh;
    std::optional<double> payback;
  };
  // The error row carries huge figures, so adding any of them to the totals would show.
  PortfolioRow failed = OkRow(1e9, 1e9, 1e9, 1e9, 1e9);
  failed.status = "error";
  // Two rows: drive 100+200=300, and payback is the summed net investment over the summed annual
  // savings, (120+60)/(50+10+20+0)=2.25 years. With the error row left out, 120/60=2. When savings
  // add up to 0, there is no payback.
  const Case cases[] = {
      {"two rows", {OkRow(100, 300, 50, 10, 120), OkRow(200, 250, 20, 0, 60)}, 300, 180.0 / 80},
      {"an error row does not count", {OkRow(100, 300, 50, 10, 120), failed}, 100, 2.0},
      {"savings that cancel out: no payback", {OkRow(100, 300, 50, 0, 10), OkRow(100, 50, -50, 0, 10)}, 200,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PortfolioRow total = PortfolioTotalRow(c.rows);
    EXPECT_EQ(total.file, "TOTAL");
    EXPECT_EQ(total.driveKwh, c.driveKwh);
    ASSERT_EQ(total.paybackYears.has_value(), c.payback.has_value());
    if (c.payback) {
      EXPECT_DOUBLE_EQ(*total.paybackYears, *c.payback);
    }
  }
  // With no rows, the totals have no figures at all rather than zeros.
  EXPECT_FALSE(PortfolioTotalRow({}).driveKwh);
}

TEST(PortfolioOutput, CsvQuotesTextsAndWritesNumbersInFullWithAPoint) {
  PortfolioResult result;
  PortfolioRow row = OkRow(1234567.125, 2000000, 0.1, -3, 1e-7);
  row.file = "a,b.DMC";
  row.project = "Hall \"East\"\nwing";
  row.company = "Müller";
  result.rows.push_back(row);
  PortfolioRow failed;
  failed.file = "bad.DMC";
  failed.status = "error";
  failed.message = "FILE ERROR !";
  result.rows.push_back(failed);
  result.total = PortfolioTotalRow(result.rows);
  const std::string csv = PortfolioCsv(result);
  // Lines end in CRLF. Texts holding a comma, quote or newline are quoted with inner quotes
  // doubled. Numbers use a point and no exponent (1e-7 becomes 0.0000001), and empty figures are
  // empty fields. The CO2 value is 765432.875 × 0.4 / 1000 = 306.17315. The totals row leaves
  // status and message empty.
  EXPECT_EQ(csv,
            "file,application,project,company,comparison_system,drive_kwh,comparison_kwh,kwh_savings,"
            "energy_cost_savings,other_annual_savings,net_investment,payback_years,co2_savings_t,status,message\r\n"
            "\"a,b.DMC\",,\"Hall \"\"East\"\"\nwing\",Müller,,1234567.125,2000000,765432.875,0.1,-3,0.0000001,,"
            "306.17315,ok,\r\n"
            "bad.DMC,,,,,,,,,,,,,error,FILE ERROR !\r\n"
            "TOTAL,,,,,1234567.125,2000000,765432.875,0.1,-3,0.0000001,,306.17315,,\r\n");
  const std::string json = PortfolioJson(result);
  // In JSON an empty figure is written as null and an empty text as "".
  EXPECT_NE(json.find("{\"file\":\"bad.DMC\",\"application\":\"\",\"project\":\"\",\"company\":\"\","
                      "\"comparison_system\":\"\",\"drive_kwh\":null"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"payback_years\":null,\"co2_savings_t\":306.17315,\"status\":\"ok\""), std::string::npos);
}

// The stored parts of a ZIP file written by StoredZipBytes, by name.
std::map<std::string, std::string> StoredParts(const std::string& zip) {
  std::map<std::string, std::string> parts;
  // Reads 2 or 4 bytes at the given offset as a little-endian number; at() throws if they run past
  // the end.
  const auto little = [&](std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(zip.at(at + i));
    return v;
  };
  std::size_t at = 0;
  // Walks the local file headers (signature 0x04034b50): the CRC is at offset 14, the size at 18
  // and the name length at 26, with the data right after the name. The extra-field length at 28 is
  // not read, so this only works for entries stored without compression or extra fields.
  while (little(at, 4) == 0x04034b50) {
    const std::uint32_t crc = little(at + 14, 4), size = little(at + 18, 4), nameLength = little(at + 26, 2);
    const std::string name = zip.substr(at + 30, nameLength);
    parts[name] = zip.substr(at + 30 + nameLength, size);
    EXPECT_EQ(ZipCrc32(parts[name]), crc) << name;
    at += 30 + nameLength + size;
  }
  // With no archive comment, the end record is the last 22 bytes, and its total entry count at
  // offset 10 must equal the number of entries found.
  EXPECT_EQ(little(zip.size() - 22, 4), 0x06054b50u);
  EXPECT_EQ(little(zip.size() - 22 + 10, 2), parts.size());
  return parts;
}

TEST(PortfolioOutput, XlsxHoldsNumbersWithFormatsAndABoldTotalsRow) {
  // This is the standard CRC-32 check value for "123456789".
  EXPECT_EQ(ZipCrc32("123456789"), 0xCBF43926u);
  PortfolioResult result;
  result.rows.push_back(OkRow(100.5, 300, 50, 10, 120));
  result.rows[0].file = "x<y&.DMC";
  result.total = PortfolioTotalRow(result.rows);
  const auto parts = StoredParts(PortfolioXlsx(result));
  for (const char* name : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                           "xl/worksheets/sheet1.xml", "xl/styles.xml"}) {
    EXPECT_TRUE(parts.contains(name)) << name;
  }
  const std::string& sheet = parts.at("xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<t xml:space=\"preserve\">x&lt;y&amp;.DMC</t>"), std::string::npos);
  // Header and totals share the bold text style; the totals' kWh is a bold number.
  const auto styleOf = [&](const std::string& cell) {
    const std::size_t at = sheet.find("<c r=\"" + cell + "\" s=\"");
    EXPECT_NE(at, std::string::npos) << cell;
    return std::stoi(sheet.substr(at + cell.size() + 11));
  };
  // Row 1 is the header, row 2 the data row and row 3 the totals; column F is drive_kwh.
  EXPECT_EQ(styleOf("A1"), styleOf("A3"));
  EXPECT_NE(styleOf("F2"), styleOf("F3"));
  EXPECT_NE(sheet.find("<c r=\"F3\" s=\"" + std::to_string(styleOf("F3")) + "\"><v>100.5</v></c>"), std::string::npos);
  const std::string& styles = parts.at("xl/styles.xml");
  EXPECT_NE(styles.find("formatCode=\"#,##0\""), std::string::npos);
  EXPECT_NE(styles.find("formatCode=\"#,##0.00\""), std::string::npos);
  EXPECT_NE(styles.find("<b/>"), std::string::npos);
}

TEST(PortfolioCli, OneJobAndFourGiveTheSameBytes) {
  testing::TerminateHookGuard hook;
  TempFolder folder;
  SaveRandomAnalyses(folder.Path().string(), 31, 16);
  testing::WriteBytes(folder / "broken.DMC", "[FILE INFO]\r\n");
  for (const char* format : {"--csv", "--xlsx", "--json"}) {
    std::string out, err;
    // Exit code 1 because broken.DMC fails, yet a summary is still written. The output of one job
    // and of four must be identical in every format, so threading changes neither row order nor
    // content.
    EXPECT_EQ(RunCliWith({"batch", "--jobs", "1", format, folder / "one.out", kExamples, folder.Path().string()},
                         out, err), 1) << err;
    EXPECT_EQ(RunCliWith({"batch", "--jobs", "4", format, folder / "four.out", kExamples, folder.Path().string()},
                         out, err), 1) << err;
    const std::string one = testing::ReadBytes(folder / "one.out");
    EXPECT_GT(one.size(), 1000u) << format;
    EXPECT_EQ(one, testing::ReadBytes(folder / "four.out")) << format;
    EXPECT_NE(err.find("broken.DMC"), std::string::npos);
  }
}

TEST(PortfolioCli, AllOkExitsWithZeroAndTheCo2FactorIsApplied) {
  testing::TerminateHookGuard hook;
  TempFolder folder;
  const std::string fan = kExamples + "/fan_office_tower.DMC";
  const PortfolioRow row = ComputePortfolioRow(fan, {});
  ASSERT_EQ(row.status, "ok") << row.message;
  EXPECT_EQ(row.co2SavingsT, *row.kwhSavings * 0.4 / 1000);  // the default factor
  std::string out, err;
  // co2=1 replaces the default 0.4 kg per kWh. The CO2 column then becomes kWh saved / 1000,
  // printed in to_chars' shortest form like the CSV, and it is found just before ",ok," on the
  // only data row, which is followed by TOTAL. A full success exits with 0 and prints the written
  // path.
  ASSERT_EQ(RunCliWith({"batch", "--economics", "co2=1", "--csv", folder / "s.csv", fan}, out, err), 0) << err;
  EXPECT_EQ(out, folder / "s.csv" + "\n");
  const std::string csv = testing::ReadBytes(folder / "s.csv");
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), *row.kwhSavings / 1000).ptr;
  EXPECT_NE(csv.find("," + std::string(text.data(), end) + ",ok,\r\nTOTAL,"), std::string::npos) << csv;
}

TEST(PortfolioCli, WrongArgumentsExitWithTwoAndWriteNothing) {
  TempFolder folder;
  const std::string out = folder / "s.csv";
  // Each case is a usage error: no output, no inputs, two formats, zero or non-numeric jobs,
  // years=0, an unknown economics key, option NTU=7, an unknown flag, or a format with no file.
  // Each exits with 2, prints the usage text and leaves no file.
  const std::vector<std::vector<std::string>> cases = {
      {"batch", kExamples},
      {"batch", "--csv", out},
      {"batch", "--csv", out, "--json", out, kExamples},
      {"batch", "--jobs", "0", "--csv", out, kExamples},
      {"batch", "--jobs", "2x", "--csv", out, kExamples},
      {"batch", "--economics", "years=0", "--csv", out, kExamples},
      {"batch", "--economics", "colour=red", "--csv", out, kExamples},
      {"batch", "--option", "NTU=7", "--csv", out, kExamples},
      {"batch", "--bogus", "--csv", out, kExamples},
      {"batch", "--csv"},
  };
  for (const auto& args : cases) {
    std::string stdoutText, err;
    EXPECT_EQ(RunCliWith(args, stdoutText, err), 2) << args.size();
    EXPECT_NE(err.find("usage:"), std::string::npos);
    EXPECT_FALSE(fs::exists(out));
  }
  std::string stdoutText, err;
  // The error text must name the key it rejected.
  RunCliWith({"batch", "--economics", "colour=red", "--csv", out, kExamples}, stdoutText, err);
  EXPECT_NE(err.find("colour"), std::string::npos) << err;
}

TEST(PortfolioCli, AnUnwritableSummaryIsAnErrorAndLeavesNoFile) {
  TempFolder folder;
  std::string out, err;
  // A write failure is exit 1, not a usage error, and no folder on the way is created.
  EXPECT_EQ(RunCliWith({"batch", "--csv", folder / "no/such/folder/s.csv", kExamples}, out, err), 1);
  EXPECT_NE(err.find("cannot write"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder.Path() / "no"));
}

TEST(Portfolio, CancelStopsStartingFilesAndLeavesNoFile) {
  testing::TerminateHookGuard hook;
  TempFolder folder;
  for (int n = 0; n < 12; ++n) {
    fs::copy_file(kExamples + "/fan_office_tower.DMC", folder.Path() / ("f" + std::to_string(n) + ".DMC"));
  }
  const std::vector<std::string> paths = {folder.Path().string()};
  const std::vector<PortfolioInput> inputs = FindPortfolioInputs(paths);
  for (unsigned jobs : {1u, 3u}) {
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
    PortfolioSettings settings;
    settings.jobs = jobs;
    // The callback counts calls and sets the flag on the second one, so with either job count the
    // run must report cancelled before all 12 calls. SavePortfolioSummary then returns false and
    // creates no file.
    const PortfolioResult result = ComputePortfolio(inputs, settings, &cancel, [&] {
      if (++done == 2) cancel = true;
    });
    EXPECT_TRUE(result.cancelled);
    EXPECT_LT(done.load(), 12);
    const std::string out = folder / "summary.csv";
    EXPECT_FALSE(SavePortfolioSummary(result, PortfolioFormat::Csv, out));
    EXPECT_FALSE(fs::exists(out));
  }
}

}  // namespace
}  // namespace wattora
