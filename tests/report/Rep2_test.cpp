// The report filled from the main window: what each block copies, and the blocks and
// sections that are left out.
#include "report/Rep2.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "analysis/number_notation.h"
#include "energy/energy_labels.h"
#include "report/report_design.h"
#include "ui/translation_table.h"
#include "report_fixture.h"

namespace wattora {
namespace {

using testing::ReportWindow;
using Lines = std::vector<std::string>;

// One entry for each chart place from 1 to kChartPlaceCount, holding the source of the picture
// placed there; an empty string marks a place left unused.
std::vector<std::string> ChartSources(const ReportModel& report) {
  std::vector<std::string> sources;
  for (int place = 1; place <= kChartPlaceCount; ++place) {
    sources.push_back(report.charts.Picture(ChartPlaceName(place)).source);
  }
  return sources;
}

TEST(FillReport, TheExampleFanCopiesItsFiguresAsTheResultsPagesShowThem) {
  ReportWindow w;
  w.ToReportStep();
  const ReportModel report = w.Filled();

  EXPECT_EQ(report.Text("ApplicationLine").lines, Lines{"Fan Application"});
  EXPECT_EQ(report.Text("ProjectName").lines, Lines{"Office Tower AHU-3"});
  EXPECT_EQ(report.Text("DateText").lines, Lines{"12/11/26"});
  // Each system data value is the form's text followed by its unit, in wg for pressures and HP for
  // power.
  EXPECT_EQ(report.Text("SystemDataValues").lines,
            (Lines{w.state.form.Text("A120") + " in wg", w.state.form.Text("A121") + " in wg",
                   w.state.form.Text("A122") + " HP", w.state.form.Text("A123") + " in wg"}));
  EXPECT_EQ(report.Text("DriveDataCaptions").lines, (Lines{"Drive Power:", "Drive Efficiency:", "Drive Cost:"}));
  EXPECT_EQ(report.Text("DriveDataValues").lines.back(), "$ 21,500");
  EXPECT_EQ(report.Text("ElectricityValues").lines, (Lines{"$ " + w.state.form.Text("A104"), "$/HP " + w.state.form.Text("A108")}));

  // One row per step with a share, from 100 % down, each figure as its label shows it.
  Lines flow, hours, comparison, drive;
  for (int row = 0; row < kDutySteps; ++row) {
    // The share of row r is in NumericFieldName(10 + r), and rows with a share of zero or less are
    // skipped; the flow is 100 - 10 * r, so row 0 is 100 % and row 1 is 90 %.
    if (ParseDisplayNumber(w.state.units, w.state.form.Text(NumericFieldName(10 + row))) <= 0) continue;
    flow.push_back(std::to_string(100 - 10 * row) + "%");
    hours.push_back(w.Label(kStepHoursLabels[row]));
    comparison.push_back(w.Label(kComparisonEnergyLabels[row]));
    drive.push_back(w.Label(kDriveEnergyLabels[row]));
  }
  // The example has no share at 100 % or below 30 %, so its seven rows start at 90 %.
  EXPECT_EQ(flow, (Lines{"90%", "80%", "70%", "60%", "50%", "40%", "30%"}));
  EXPECT_EQ(report.Text("FlowColumn").lines, flow);
  EXPECT_EQ(report.Text("HoursColumn").lines, hours);
  EXPECT_EQ(report.Text("ComparisonEnergyColumn").lines, comparison);
  EXPECT_EQ(report.Text("DriveEnergyColumn").lines, drive);

  EXPECT_EQ(report.Text("ComparisonName").lines, Lines{"Inlet Guide Vane System"});
  EXPECT_EQ(report.Text("TotalHours").lines, Lines{w.Label("SYSTEMFLOWTOTAL")});
  EXPECT_EQ(report.Text("ComparisonTotal").lines, Lines{w.Label("COMPARETOTALKWHR")});
  EXPECT_EQ(report.Text("DriveTotal").lines, Lines{w.Label("DRIVETOTALKWHR")});
  EXPECT_EQ(report.Text("CostSavingsValue").lines, Lines{w.Label("ENERGYCOSTSAVINGS")});
  // 185,501 - 111,557, the two totals as printed above it.
  EXPECT_EQ(report.Text("EnergySavingsValue").lines, Lines{"73,944"});

  // With a drive cost, the savings box frame is light grey; the test without a drive cost expects
  // white.
  EXPECT_EQ(report.title.Frame("SavingsBoxFrame").color, kReportLightGrey);
  EXPECT_EQ(report.Text("NetSavingsValues").lines,
            (Lines{w.Label("INITIALCOSTSAVINGS"), w.Label("UTILITYINCENTIVE"), w.Label("ENERGYCOSTSAVINGS"),
                   w.Label("ANNUALCOSTSAVINGS")}));
  EXPECT_EQ(report.Text("PaybackValue").lines, Lines{"3.05 Years"});

  EXPECT_EQ(ChartSources(report),
            (std::vector<std::string>{"DutyChart3", "ControlChart2", "PowerChart1", "PowerChart2", "PayBackChart1"}));
  EXPECT_EQ(report.PageCount(), 3);
}

// All ten shares are cleared first, so only the three shares set below make rows; they come out as
// 80 %, 60 % and 40 %, in step order, with the entered shares beside them.
TEST(FillReport, DutyRowsOnlyForStepsWithAShareInTheirOrder) {
  ReportWindow w;
  for (int number = 10; number <= 19; ++number) w.Set(NumericFieldName(number), "0");
  w.Set("A112", "30");
  w.Set("A114", "40");
  w.Set("A116", "30");
  w.ToReportStep();
  const ReportModel report = w.Filled();
  EXPECT_EQ(report.Text("FlowColumn").lines, (Lines{"80%", "60%", "40%"}));
  EXPECT_EQ(report.Text("ShareColumn").lines, (Lines{"30", "40", "30"}));
  EXPECT_EQ(report.Text("DriveEnergyColumn").lines.size(), 3u);
}

TEST(FillReport, WithoutADriveCostTheSavingsBoxIsEmptyAndThePaybackChartStaysOut) {
  ReportWindow w;
  w.Set("A109", "0");
  w.ToReportStep();
  // G5 must still be checked, so the empty payback chart place comes from the zero drive cost and
  // not from an unchecked box.
  ASSERT_TRUE(w.state.form.Checked("G5"));
  const ReportModel report = w.Filled();

  for (std::string_view title : {"SavingsBoxTitle", "IndividualCostsTitle", "CostComparisonTitle", "NetSavingsTitle",
                                 "PaybackTitle", "DriveBoxTitle", "ComparisonBoxTitle"}) {
    EXPECT_TRUE(report.Text(title).Blank()) << title;
  }
  for (std::string_view block : {"ComparisonBoxValues", "DriveBoxCaptions", "NetSavingsValues", "PaybackValue"}) {
    // These blocks are set to a single space, while the titles above are expected to be blank.
    EXPECT_EQ(report.Text(block).lines, Lines{" "}) << block;
  }
  EXPECT_EQ(report.title.Frame("SavingsBoxFrame").color, kReportWhite);
  // The Drive Cost caption is dropped, and only the first two captions remain.
  EXPECT_EQ(report.Text("DriveDataCaptions").lines, (Lines{"Drive Power:", "Drive Efficiency:"}));
  EXPECT_EQ(ChartSources(report),
            (std::vector<std::string>{"DutyChart3", "ControlChart2", "PowerChart1", "PowerChart2", ""}));
}

TEST(FillReport, WithoutAnyCostTheCostDetailsAreLeftOut) {
  ReportWindow w;
  // Fields 26 to 43 are all set to zero, which leaves no cost at all.
  for (int number = 26; number <= 43; ++number) w.Set(NumericFieldName(number), "0");
  w.ToReportStep();
  const ReportModel report = w.Filled();
  EXPECT_FALSE(report.costDetails.Printed());
  EXPECT_EQ(report.costDetails.Text("NotDefinedNote").lines, Lines{"Not Defined"});
  // With cost details left out, the layout holds two sections, and the charts are the second one,
  // placed on page 1.
  const std::vector<PlacedSection> layout = report.Layout();
  ASSERT_EQ(layout.size(), 2u);
  EXPECT_EQ(layout[1].section, &report.charts);
  EXPECT_EQ(layout[1].page, 1);
}

TEST(FillReport, ChartsTakeTheNextFreePlaceInTheOrderOfTheirBoxes) {
  struct Case {
    std::vector<std::string_view> checked;
    std::vector<std::string> places;
    int pages;
  } cases[] = {
      {{"G3", "G4"}, {"PowerChart1", "PowerChart2", "", "", ""}, 3},
      {{"G2", "G5"}, {"ControlChart2", "PayBackChart1", "", "", ""}, 3},
      {{}, {"", "", "", "", ""}, 2},
  };
  for (const Case& c : cases) {
    ReportWindow w;
    // All graph boxes are cleared first, so only the boxes of the case decide which charts are
    // placed; with none checked, no charts are printed and the page count drops to 2.
    for (std::string_view box : kReportGraphChoices) w.state.form.SetChecked(box, false);
    for (std::string_view box : c.checked) w.state.form.SetChecked(box, true);
    w.ToReportStep();
    const ReportModel report = w.Filled();
    EXPECT_EQ(ChartSources(report), c.places);
    EXPECT_EQ(report.charts.Printed(), !c.checked.empty());
    EXPECT_EQ(report.PageCount(), c.pages);
  }
}

TEST(FillReport, EmptyBlocksLeaveTheirCaptionsEmpty) {
  ReportWindow w;
  for (std::string_view field : kCustomerFields) w.Set(field, "");
  w.Set("QNUM1", "");
  w.ToReportStep();
  // Captions become empty strings while line blocks become a single space, and the empty company
  // address block is 93 high.
  ReportModel report = w.Filled(ReportKind::Preview, "");
  EXPECT_EQ(report.Text("CustomerCaption").lines, Lines{""});
  EXPECT_EQ(report.Text("CustomerLines").lines, Lines{" "});
  EXPECT_EQ(report.Text("PreparedByCaption").lines, Lines{""});
  EXPECT_EQ(report.Text("CompanyAddress").lines, Lines{""});
  EXPECT_EQ(report.Text("CompanyAddress").box.height, 93);
  EXPECT_EQ(report.Text("ProjectCaption").lines, Lines{""});
  EXPECT_EQ(report.Text("DateCaption").lines, Lines{""});

  // The options are changed after the first fill, and Filled reads them again, so the captions
  // come back and the address block with three lines is 97 high.
  w.state.options.PreparedBy = {"Sam Ortiz", "Application Engineer"};
  w.state.options.CompanyInfo = {"", "Norvane Drives", ""};
  report = w.Filled();
  EXPECT_EQ(report.Text("PreparedByCaption").lines, Lines{"Prepared by:"});
  EXPECT_EQ(report.Text("PreparedByLines").lines, (Lines{"Sam Ortiz", "Application Engineer"}));
  EXPECT_EQ(report.Text("CompanyAddress").box.height, 97);
  EXPECT_EQ(report.Text("CompanyAddress").lines, (Lines{"", "Norvane Drives", ""}));
  EXPECT_EQ(report.Text("DateCaption").lines, Lines{"Date:"});
}

TEST(FillReport, BlocksOfAFixedHeightShowOnlyTheLinesThatFit) {
  ReportWindow w;
  w.ToReportStep();
  w.state.options.PreparedBy.assign(14, "a line");
  const ReportModel report = w.Filled();
  EXPECT_EQ(report.Text("PreparedByLines").lines.size(), 14u);
  // All 14 lines are kept in the block, but only those that fit its fixed height count as visible.
  EXPECT_EQ(report.Text("PreparedByLines").VisibleLines(), 10u);  // 150 high, 15 a line
  // Blocks that grow with their lines show them all.
  EXPECT_EQ(report.Text("SystemDataCaptions").VisibleLines(), 4u);
}

TEST(FillReport, TheCustomerBlockListsTheCustomerLinesEachWithASpace) {
  ReportWindow w;
  w.ToReportStep();
  const ReportModel report = w.Filled();
  EXPECT_EQ(report.Text("CustomerCaption").lines, Lines{"To:"});
  const Lines& lines = report.Text("CustomerLines").lines;
  // Nine customer lines, each one ending with a trailing space.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines.front(), "Dana Whitfield, Facilities Manager ");
  EXPECT_EQ(lines.back(), "E-Mail: d.whitfield@harborpoint.example ");
}

TEST(FillReport, CostListsSkipFieldsOfExactlyZeroAndKeepTheOrder) {
  ReportWindow w;
  w.Set("A131", "500");
  w.Set("A132", "0");
  w.Set("A133", "250");
  w.Set("A134", "0");
  w.Set("OTHER2_INI_C", "Ducting");
  w.Set("A135", "75");
  w.Set("A108", "50");
  w.ToReportStep();
  const ReportModel report = w.Filled();
  const ReportSection& costs = report.costDetails;
  EXPECT_EQ(costs.Text("ComparisonInitialTitle").lines, Lines{"Initial Cost, Comparison System"});
  // Amounts of exactly zero drop their name and their amount together, the order of the others is
  // kept, and the OTHER2_INI_C text gets a colon like the built-in names.
  EXPECT_EQ(costs.Text("ComparisonInitialNames").lines, (Lines{"Installation:", "Equipment:", "Ducting:"}));
  EXPECT_EQ(costs.Text("ComparisonInitialAmounts").lines,
            (Lines{"$ " + w.state.form.Text("A131"), "$ " + w.state.form.Text("A133"), "$ " + w.state.form.Text("A135")}));
  EXPECT_EQ(costs.Text("ComparisonInitialTotal").lines, Lines{w.Label("TOTAL_INI_COST_COMPARE")});
  EXPECT_EQ(costs.Text("ComparisonInitialTotalCaption").lines, Lines{"Total:"});
  // The annual lists of the example hold nothing: their blocks are emptied.
  EXPECT_EQ(costs.Text("ComparisonAnnualTitle").lines, Lines{""});
  EXPECT_EQ(costs.Text("ComparisonAnnualRule").lines, Lines{""});
  EXPECT_EQ(costs.Text("ComparisonAnnualNames").lines, Lines{" "});
  EXPECT_EQ(costs.Text("NotDefinedNote").lines, Lines{""});
  EXPECT_TRUE(costs.Printed());
  // The incentive: rate per power unit, the motor's power, and the total.
  EXPECT_EQ(costs.Text("IncentiveCaption").lines, Lines{"Utility Incentive:"});
  // The rate reads "$ " + value + "/HP", and the motor line reads "X" + value + "HP", with no
  // spaces.
  EXPECT_EQ(costs.Text("IncentiveRate").lines, Lines{"$ " + w.state.form.Text("A108") + "/HP"});
  EXPECT_EQ(costs.Text("IncentiveMotor").lines, Lines{"X" + w.state.form.Text("A105") + "HP"});
  EXPECT_EQ(costs.Text("IncentiveTotal").lines, Lines{w.Label("UTILITYINCENTIVE")});
}

// The rate applies per HP of motor power also when power is entered in kW (15 per HP times
// 45 kW = 60.32 HP gives 905): every caption of the rate says so, in both languages.
TEST(FillReport, TheIncentiveRateReadsPerHorsepowerAsItIsComputed) {
  struct Case {
    int language;
    const char* perHorsepower;
    const char* motorLine;
  };
  const std::string euro = "\xE2\x82\xAC";
  // Language 0 expects "/HP" and language 1 expects "/PS", and both sides give the same total of
  // 905.
  for (const Case& c : {Case{0, "/HP", "X45.0kW (60.32HP)"}, Case{1, "/PS", "X45.0kW (60.32PS)"}}) {
    SCOPED_TRACE(c.language);
    SetActiveLanguage(c.language);
    ReportWindow w("pump_chilled_water_metric.DMC");
    // The motor line's kW figure and its converted HP value depend on the power unit of this
    // sample being 1.
    ASSERT_EQ(w.state.units.PowerUnit, 1);
    w.Set("A122", "40");  // the shaft power stays below the motor's
    w.Set("A105", "45");
    w.Set("A108", "15");
    w.ToReportStep();
    const ReportModel report = w.Filled();
    // The language is reset right after filling; the labels checked afterwards still show the unit
    // of the case, so they were written during the fill.
    SetActiveLanguage(0);
    EXPECT_EQ(w.Label("A108_UNIT"), euro + c.perHorsepower);
    EXPECT_EQ(w.Label("UTILITYINCENTIVE"), euro + " 905");
    EXPECT_EQ(report.Text("ElectricityValues").lines.back(), euro + c.perHorsepower + " 15");
    EXPECT_EQ(report.costDetails.Text("IncentiveRate").lines, Lines{euro + " 15" + c.perHorsepower});
    EXPECT_EQ(report.costDetails.Text("IncentiveMotor").lines, Lines{c.motorLine});
    EXPECT_EQ(report.costDetails.Text("IncentiveTotal").lines, Lines{euro + " 905"});
  }
}

TEST(FillReport, TheRtfExportAloneDropsTheCostDetailsFrame) {
  ReportWindow w;
  w.ToReportStep();
  // Only the Rtf kind drops the cost frame; Preview, Pdf and Xls all keep it.
  EXPECT_FALSE(w.Filled(ReportKind::Rtf).costDetails.Frame("CostFrame").present);
  for (ReportKind kind : {ReportKind::Preview, ReportKind::Pdf, ReportKind::Xls}) {
    EXPECT_TRUE(w.Filled(kind).costDetails.Frame("CostFrame").present);
  }
}

TEST(FillReport, TheLogoPlaceCollapsesWithoutAFile) {
  ReportWindow w;
  w.ToReportStep();
  w.state.options.LogoFileName = "/nonexistent/logo.png";
  // A logo path that does not exist gives the picture place a width of 0.
  EXPECT_EQ(w.Filled().title.Picture("CompanyLogo").box.width, 0);

  const std::filesystem::path logo = std::filesystem::temp_directory_path() / "wattora-fill-report-logo.png";
  // The file's content is not an image; only its existence and path are used, and the file is
  // removed at the end.
  std::ofstream(logo) << "not checked here";
  w.state.options.LogoFileName = PathToUtf8(logo);
  const ReportModel report = w.Filled();
  const ReportPicture& place = report.title.Picture("CompanyLogo");
  EXPECT_EQ(place.box.width, 250);
  EXPECT_EQ(place.source, PathToUtf8(logo));
  std::filesystem::remove(logo);
}

TEST(FillReport, TheLimitNoteOfTheResultsPageReplacesTheDesignNote) {
  ReportWindow w;
  w.ToReportStep();
  w.state.form.SetCaption("SurgeLabel", "");
  w.state.form.SetCaption("SurgeLabel2", "");
  // With both surge captions empty, the default design note is used; SurgeLabel replaces it, and a
  // non-empty SurgeLabel2 in turn replaces SurgeLabel.
  EXPECT_EQ(w.Filled().Text("LimitNote").lines, Lines{"* = Design System Limit"});
  w.state.form.SetCaption("SurgeLabel", " * = System Design Limits");
  EXPECT_EQ(w.Filled().Text("LimitNote").lines, Lines{" * = System Design Limits"});
  w.state.form.SetCaption("SurgeLabel2", "drive note");
  EXPECT_EQ(w.Filled().Text("LimitNote").lines, Lines{"drive note"});
}

TEST(FillReport, TheReportFollowsTheProgramsLanguage) {
  ReportWindow w;
  w.ToReportStep();
  SetActiveLanguage(1);
  const ReportModel report = w.Filled();
  // The language is reset before the expectations run, and the report keeps the German text it was
  // filled with.
  SetActiveLanguage(0);
  EXPECT_EQ(report.caption, "KRA\xC2\xAE Wattora");
  EXPECT_EQ(report.Text("ReportTitle").lines, Lines{"KRA Wattora Bericht"});
  EXPECT_EQ(report.Text("SystemDataTitle").lines, Lines{"Systemdaten"});
  EXPECT_EQ(report.Text("SystemDataCaptions").lines.front(), "Auslegungsdruck:");
  EXPECT_EQ(report.Text("ApplicationLine").lines, Lines{"Ventilatoranwendung"});
  EXPECT_EQ(report.costDetails.Text("DriveInitialTitle").lines, Lines{"Anschaffung, Umrichtersystem"});
  EXPECT_EQ(report.costDetails.Text("DriveInitialNames").lines.front(), "Montage:");
}

TEST(FillReport, APumpUsesThePumpCaptionsAndItsCurrency) {
  ReportWindow w("pump_chilled_water_metric.DMC");
  w.ToReportStep();
  // The pump sample gives pump captions, throttling valve as the comparison system, its own
  // currency and pressures in m wg.
  const ReportModel report = w.Filled();
  EXPECT_EQ(report.Text("ApplicationLine").lines, Lines{"Pump Application"});
  EXPECT_EQ(report.Text("ComparisonName").lines, Lines{"Throttling Valve System"});
  EXPECT_EQ(report.Text("ElectricityValues").lines.front(), "\xE2\x82\xAC " + w.state.form.Text("A104"));
  EXPECT_EQ(report.Text("SystemDataValues").lines.front(), w.state.form.Text("A120") + " m wg");
}

}  // namespace
}  // namespace wattora
