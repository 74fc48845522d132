/*
 * Fills a ReportModel's title, body, cost details, charts and all-systems page from the main
 * window's state. It copies the texts the form's fields and result labels already show rather than
 * computing values again. FillReportTop fills the page head from the options and the form, and
 * PrepareReportBody clears the list blocks and sets the application line. FillReport then fills
 * the data blocks, duty cycle, totals, savings box, cost details and charts. Whether the drive
 * cost input is above zero decides which cost parts are filled or blanked. The cost-details and
 * chart sections get a printed height of 0 when nothing in them is filled.
 */
#include "report/Rep2.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/number_notation.h"
#include "analysis/unit_labels.h"
#include "energy/energy_labels.h"
#include "files/file_io.h"
#include "report/report_design.h"
#include "report/report_texts.h"

namespace wattora {
namespace {

// Most customer lines printed from the memo; empty memo lines are not counted.
constexpr std::size_t kCustomerLineLimit = 10;
// Height given to the company address box when the "Prepared by" block is printed beside it.
constexpr double kAddressHeightBesidePreparedBy = 97;
// Printed heights of the cost-details and chart sections when they have content; otherwise 0 is
// used.
constexpr double kCostSectionPrintedHeight = 723;
constexpr double kChartSectionPrintedHeight = 700;

using Lines = std::vector<std::string>;

// False for an empty list and for a list of only empty lines, so a block of blank lines counts as
// missing.
bool AnyNonEmpty(const Lines& lines) {
  for (const std::string& line : lines) {
    if (!line.empty()) return true;
  }
  return false;
}

const std::string& LabelText(const MainWindowState& state, std::string_view label) {
  return state.form.LabelNamed(label).Caption();
}

const std::string& FieldText(const MainWindowState& state, std::string_view field) {
  return state.form.Text(field);
}

// A field's unit caption is the text of the label that UnitLabelName gives for it.
const std::string& UnitOf(const MainWindowState& state, std::string_view field) {
  return state.form.LabelNamed(UnitLabelName(field)).Caption();
}

// A field's text, a space and its unit caption ("4 in. wg").
std::string WithUnit(const MainWindowState& state, std::string_view field) {
  return FieldText(state, field) + " " + UnitOf(state, field);
}

// The main window caption named after the field plus "Caption": "A105" looks up "A105Caption".
std::string FieldCaption(std::string_view field) {
  return std::string(MainWindowCaption(std::string(field) + "Caption"));
}

// A cost's name as its caption reads without the colon ("Installation").
std::string CostName(std::string_view field) {
  std::string name = FieldCaption(field);
  while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
  return name;
}

double DriveCost(const MainWindowState& state) {
  // The drive cost input read through the units; a missing value counts as 0, so no drive cost
  // parts are shown.
  return state.record.Input(state.units, "A109").value_or(0);
}

// The amount text a result label shows for nothing: the currency symbol and " 0".
bool ShowsNothing(const MainWindowState& state, std::string_view label) {
  return LabelText(state, label) == state.units.CurrencySymbol + " 0";
}

// A limit mark as the report prints it: "*" or nothing.
std::string_view Mark(const MainWindowState& state, std::string_view label) {
  const std::string& mark = LabelText(state, label);
  // An empty caption or one of only spaces prints as nothing; any other caption is returned as it
  // stands.
  return mark.find_first_not_of(' ') == std::string::npos ? std::string_view() : std::string_view(mark);
}

void FillDataBlocks(ReportModel& report, const MainWindowState& state, bool driveCostShown) {
  Lines captions, values;
  for (std::string_view field : {"A120", "A121", "A122", "A123"}) {
    captions.push_back(FieldCaption(field));
    values.push_back(WithUnit(state, field));
  }
  report.Text("SystemDataCaptions").lines = captions;
  report.Text("SystemDataValues").lines = values;

  report.Text("MotorDataCaptions").lines = {FieldCaption("A105"), FieldCaption("A106")};
  report.Text("MotorDataValues").lines = {WithUnit(state, "A105"), WithUnit(state, "A106")};

  captions = {FieldCaption("A125"), FieldCaption("A107")};
  values = {WithUnit(state, "A125"), WithUnit(state, "A107")};
  // The drive cost row comes last and only when that cost is above zero; its value is formatted
  // with no decimals after the unit.
  if (driveCostShown) {
    captions.push_back(FieldCaption("A109"));
    values.push_back(UnitOf(state, "A109") + " " + FormatDisplayNumber(state.units, DriveCost(state), 0));
  }
  report.Text("DriveDataCaptions").lines = captions;
  report.Text("DriveDataValues").lines = values;

  report.Text("ElectricityCaptions").lines = {FieldCaption("A104"), FieldCaption("A108")};
  // Electricity rows print the unit caption before the field text, as the drive cost row does.
  report.Text("ElectricityValues").lines = {UnitOf(state, "A104") + " " + FieldText(state, "A104"),
                                            UnitOf(state, "A108") + " " + FieldText(state, "A108")};
}

void FillDutyCycle(ReportModel& report, const MainWindowState& state) {
  Lines flow, share, hours, comparison, drive;
  for (int row = 0; row < kDutySteps; ++row) {
    const std::string shareField = NumericFieldName(10 + row);  // A110 is 100 % flow
    // A row whose share is not above zero, or is missing, is left out of all five columns, so the
    // columns stay aligned line for line.
    if (!(state.record.Input(state.units, shareField).value_or(0) > 0)) continue;
    flow.push_back(std::to_string(FlowPercentOfRow(row)) + "%");
    share.push_back(LabelText(state, kStepShareLabels[row]));
    hours.push_back(LabelText(state, kStepHoursLabels[row]));
    comparison.push_back(LabelText(state, kComparisonEnergyLabels[row]) +
                         std::string(Mark(state, kComparisonMarkLabels[row])));
    drive.push_back(LabelText(state, kDriveEnergyLabels[row]) + std::string(Mark(state, kDriveMarkLabels[row])));
  }
  report.Text("FlowColumn").lines = flow;
  report.Text("ShareColumn").lines = share;
  report.Text("HoursColumn").lines = hours;
  report.Text("ComparisonEnergyColumn").lines = comparison;
  report.Text("DriveEnergyColumn").lines = drive;
}

void FillTotals(ReportModel& report, const MainWindowState& state) {
  const std::string& comparisonTotal = LabelText(state, "COMPARETOTALKWHR");
  const std::string& driveTotal = LabelText(state, "DRIVETOTALKWHR");
  report.Text("TotalHours").SetText(LabelText(state, "SYSTEMFLOWTOTAL"));
  report.Text("ComparisonTotal").SetText(comparisonTotal);
  report.Text("DriveTotal").SetText(driveTotal);
  report.Text("CostSavingsValue").SetText(LabelText(state, "ENERGYCOSTSAVINGS"));
  // The difference of the two totals as printed, so that the page adds up.
  const double savings =
      ParseDisplayNumber(state.units, comparisonTotal) - ParseDisplayNumber(state.units, driveTotal);
  // With totals printed as 12000 and 9500, this line reads 2500, formatted with no decimals.
  report.Text("EnergySavingsValue").SetText(FormatDisplayNumber(state.units, savings, 0));
}

void FillSavingsBox(ReportModel& report, const MainWindowState& state, bool driveCostShown) {
  ReportSection& title = report.title;
  static constexpr std::array<std::string_view, 9> kLines = {
      "ComparisonBoxCaptions", "ComparisonBoxValues", "DriveBoxCaptions", "DriveBoxValues", "NetSavingsCaptions",
      "NetSavingsValues",      "InitialCostNote",     "PaybackCaption",   "PaybackValue"};
  // Without a drive cost the box is emptied. Its titles become empty, each line block becomes
  // single-space lines (as many as it had, or one if none), and the frame turns white.
  if (!driveCostShown) {
    for (std::string_view name : {"SavingsBoxTitle", "IndividualCostsTitle", "CostComparisonTitle",
                                  "NetSavingsTitle", "PaybackTitle", "DriveBoxTitle", "ComparisonBoxTitle"}) {
      title.Text(name).SetText("");
    }
    for (std::string_view name : kLines) {
      ReportText& text = title.Text(name);
      text.lines.assign(text.lines.empty() ? 1 : text.lines.size(), " ");
    }
    title.Frame("SavingsBoxFrame").color = kReportWhite;
    return;
  }
  title.Frame("SavingsBoxFrame").color = kReportLightGrey;
  title.Text("ComparisonBoxTitle").SetText(LabelText(state, "SystemName"));
  // Fills a captions block and a values block with one line per row: the main window caption, and
  // the text of the paired result label.
  auto fill = [&](std::string_view captions, std::string_view values,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
    Lines c, v;
    for (const auto& [caption, label] : rows) {
      c.emplace_back(MainWindowCaption(caption));
      v.push_back(LabelText(state, label));
    }
    title.Text(captions).lines = c;
    title.Text(values).lines = v;
  };
  fill("ComparisonBoxCaptions", "ComparisonBoxValues",
       {{"ComparisonInitialCostCaption", "INITCOSTCOMPARE"},
        {"ComparisonEnergyCostCaption", "ENERGYCOSTCOMPARE"},
        {"ComparisonOtherCostCaption", "OTHERCOSTCOMPARE"}});
  fill("DriveBoxCaptions", "DriveBoxValues",
       {{"DriveCostCaption", "DRIVEPR"},
        {"DriveInitialCostCaption", "INITCOSTDRIVE"},
        {"DriveEnergyCostCaption", "ENERGYCOSTDRIVE"},
        {"DriveOtherCostCaption", "OTHERCOSTDRIVE"}});
  fill("NetSavingsCaptions", "NetSavingsValues",
       {{"InitialCostSavingsCaption", "INITIALCOSTSAVINGS"},
        {"UtilityIncentiveCaption", "UTILITYINCENTIVE"},
        {"EnergyCostSavingsCaption", "ENERGYCOSTSAVINGS"},
        {"AnnualCostSavingsCaption", "ANNUALCOSTSAVINGS"}});
  title.Text("InitialCostNote").SetText(MainWindowCaption("InitialCostNote"));
  title.Text("PaybackCaption").SetText(MainWindowCaption("PaybackCaption"));
  title.Text("PaybackValue").SetText(LabelText(state, "PAYBACKLABEL"));
}

// One cost of a list: the input field holding the amount, and where its printed name comes from.
struct CostItem {
  std::string_view field;
  std::string_view nameField;  // the field holding the name; empty: the caption of `field`
};

struct CostList {
  std::string_view prefix;       // of the report's blocks
  std::string_view titleCaption;  // the main window's caption of the list
  std::string_view totalLabel;
  std::array<CostItem, 5> items;
  // How many of the five items are used; the annual lists use four.
  std::size_t count;
};

// The report's four cost lists, with their items in print order; `prefix` starts the names of the
// blocks that FillCostList fills.
constexpr CostList kCostLists[] = {
    {"ComparisonInitial",
     "ComparisonInitialCosts",
     "TOTAL_INI_COST_COMPARE",
     {{{"A131", {}}, {"A132", {}}, {"A133", {}}, {"A134", "OTHER1_INI_C"}, {"A135", "OTHER2_INI_C"}}},
     5},
    {"DriveInitial",
     "DriveInitialCosts",
     "TOTAL_INI_COST_DRIVE",
     {{{"A126", {}}, {"A127", {}}, {"A128", {}}, {"A129", "OTHER1_INI_D"}, {"A130", "OTHER2_INI_D"}}},
     5},
    {"ComparisonAnnual",
     "ComparisonAnnualCosts",
     "TOTAL_ANU_COST_COMPARE",
     {{{"A140", {}}, {"A141", "OTHER1_ANU_C"}, {"A142", "OTHER2_ANU_C"}, {"A143", "OTHER3_ANU_C"}}},
     4},
    {"DriveAnnual",
     "DriveAnnualCosts",
     "TOTAL_ANU_COST_DRIVE",
     {{{"A136", {}}, {"A137", "OTHER1_ANU_D"}, {"A138", "OTHER2_ANU_D"}, {"A139", "OTHER3_ANU_D"}}},
     4},
};

// Fills one list; returns whether its total is defined.
bool FillCostList(ReportSection& section, const MainWindowState& state, const CostList& list) {
  const std::string prefix(list.prefix);
  Lines names, amounts;
  for (std::size_t i = 0; i < list.count; ++i) {
    const CostItem& item = list.items[i];
    const std::string& text = FieldText(state, item.field);
    // An amount whose text is exactly "0" is left out of the list.
    if (text == "0") continue;
    const std::string name = item.nameField.empty() ? CostName(item.field) : FieldText(state, item.nameField);
    names.push_back(name + ":");
    amounts.push_back(UnitOf(state, item.field) + " " + text);
  }
  section.Text(prefix + "Title").SetText(MainWindowCaption(list.titleCaption));
  // A total showing only the currency symbol and " 0" blanks the whole list, title included, and
  // leaves a single space in the names and amounts blocks.
  if (ShowsNothing(state, list.totalLabel)) {
    for (std::string_view part : {"Title", "Total", "Rule", "TotalCaption"}) section.Text(prefix + std::string(part)).SetText("");
    section.Text(prefix + "Names").SetText(" ");
    section.Text(prefix + "Amounts").SetText(" ");
    return false;
  }
  section.Text(prefix + "Names").lines = names;
  section.Text(prefix + "Amounts").lines = amounts;
  section.Text(prefix + "Total").SetText(LabelText(state, list.totalLabel));
  section.Text(prefix + "TotalCaption").SetText(MainWindowCaption("ComparisonInitialTotalCaption"));
  return true;
}

// The factor the incentive's rate is multiplied by: "X" and the motor power with its unit
// ("X50HP"). The rate is per HP, so a motor power in kW is followed by its horsepower, which
// is what the total is computed from ("X45.0kW (60.32HP)").
std::string IncentiveMotorLine(const MainWindowState& state) {
  std::string line = "X" + FieldText(state, "A105") + std::string(UnitCaption(state.units, UnitKind::Power));
  // With PowerUnit 0 the motor power prints alone, with no horsepower after it.
  if (state.units.PowerUnit == 0) return line;
  const double kilowatts = state.record.Input(state.units, "A105").value_or(0);
  // ToCalculation turns the input kilowatts into the horsepower the incentive total is computed
  // from; it prints with two decimals.
  const double horsepower = ToCalculation(state.units, UnitKind::Power, kilowatts);
  return line + " (" + FormatDisplayNumber(state.units, horsepower, 2) +
         std::string(UnitCaptionAt(UnitKind::Power, 0)) + ")";
}

void FillCostDetails(ReportModel& report, const MainWindowState& state) {
  ReportSection& costs = report.costDetails;
  for (const CostList& list : kCostLists) {
    // NotDefinedNote is cleared as soon as any of the four lists has a defined total; FillReport
    // reads it afterwards to set the section's height.
    if (FillCostList(costs, state, list)) costs.Text("NotDefinedNote").SetText("");
  }
  // The drive cost and incentive rows print only when their result labels show more than a zero
  // amount; otherwise each of their blocks is emptied.
  if (!ShowsNothing(state, "DRIVEPR")) {
    costs.Text("DriveCostCaption").SetText(FieldCaption("A109"));
    costs.Text("DriveCostAmount").SetText(LabelText(state, "DRIVEPR"));
  } else {
    costs.Text("DriveCostCaption").SetText("");
    costs.Text("DriveCostAmount").SetText("");
  }
  if (!ShowsNothing(state, "UTILITYINCENTIVE")) {
    costs.Text("IncentiveCaption").SetText(FieldCaption("A108"));
    costs.Text("IncentiveRate").SetText(state.units.CurrencySymbol + " " + FieldText(state, "A108") + "/" +
                                        std::string(UnitCaptionAt(UnitKind::Power, 0)));
    costs.Text("IncentiveMotor").SetText(IncentiveMotorLine(state));
    costs.Text("IncentiveTotal").SetText(LabelText(state, "UTILITYINCENTIVE"));
  } else {
    for (std::string_view name : {"IncentiveCaption", "IncentiveRate", "IncentiveMotor", "IncentiveRule", "IncentiveTotal"}) {
      costs.Text(name).SetText("");
    }
  }
}

void PlaceCharts(ReportModel& report, const MainWindowState& state, bool driveCostShown) {
  struct ChartChoice {
    std::string_view box;
    std::string_view chart;
  };
  // The graph page's charts: duty cycle, fan (or pump) and control curve, power required,
  // energy consumption, simple payback.
  static constexpr ChartChoice kChoices[] = {
      {"G1", "DutyChart3"}, {"G2", "ControlChart2"}, {"G3", "PowerChart1"}, {"G4", "PowerChart2"}, {"G5", "PayBackChart1"}};
  // Checked charts take consecutive places from 1, so unchecked boxes leave no gaps on the page:
  // with G1 and G3 checked, they go to places 1 and 2.
  int place = 0;
  for (const ChartChoice& choice : kChoices) {
    if (!state.form.Checked(choice.box)) continue;
    // The payback chart is skipped without a drive cost, as the savings box is.
    if (choice.box == "G5" && !driveCostShown) continue;
    report.charts.Picture(ChartPlaceName(++place)).source = std::string(choice.chart);
  }
  report.charts.printedHeight = place > 0 ? kChartSectionPrintedHeight : 0;
}

}  // namespace

void FillReportTop(ReportModel& report, const MainWindowState& state, std::string_view date) {
  ReportSection& title = report.title;
  // An empty date blanks its caption; the date text is set either way.
  if (date.empty()) title.Text("DateCaption").SetText("");
  title.Text("DateText").SetText(date);

  const std::string& project = FieldText(state, "QNUM");
  title.Text("ProjectName").SetText(project);
  if (project.empty()) title.Text("ProjectCaption").SetText("");

  const ProgramOptions& options = state.options;
  // A company block of only empty lines prints as one empty line.
  title.Text("CompanyAddress").lines = AnyNonEmpty(options.CompanyInfo) ? options.CompanyInfo : Lines{""};

  Lines customer;
  // Only non-empty memo lines are taken, each with a space appended, up to kCustomerLineLimit of
  // them.
  for (const std::string& line : state.form.MemoNamed("PREPFORMEMO").Lines()) {
    if (!line.empty() && customer.size() < kCustomerLineLimit) customer.push_back(line + " ");
  }
  // The caption "To:" stays when there is a customer.
  if (!customer.empty()) {
    title.Text("CustomerLines").lines = customer;
  } else {
    title.Text("CustomerCaption").SetText("");
    title.Text("CustomerLines").SetText(" ");
  }

  if (AnyNonEmpty(options.PreparedBy)) {
    title.Text("PreparedByLines").lines = options.PreparedBy;
    title.Text("PreparedByCaption").SetText(SetupCaption("PreparedByLabel"));
    // The address box is resized only when a "Prepared by" block is printed.
    title.Text("CompanyAddress").box.height = kAddressHeightBesidePreparedBy;
  } else {
    title.Text("PreparedByLines").SetText("");
    title.Text("PreparedByCaption").SetText("");
  }

  ReportPicture& logo = title.Picture("CompanyLogo");
  // The logo prints only when its file name is set and RegularFileExists finds the file; otherwise
  // the source is empty and the width is 0.
  const bool logoFound = !options.LogoFileName.empty() && RegularFileExists(options.LogoFileName);
  logo.source = logoFound ? options.LogoFileName : std::string();
  logo.box.width = logoFound ? 250 : 0;
}

void PrepareReportBody(ReportModel& report, const MainWindowState& state) {
  for (std::string_view name : {"SystemDataCaptions", "SystemDataValues", "FlowColumn", "ShareColumn", "HoursColumn",
                                "ComparisonEnergyColumn", "DriveEnergyColumn"}) {
    // Clears the data and duty-cycle list blocks; the application line is then set from whether
    // the record is a pump or a fan.
    report.Text(name).lines.clear();
  }
  const bool pump = state.record.Application == ApplicationKind::Pump;
  report.Text("ApplicationLine").SetText(MainWindowCaption(pump ? "PumpApplicationLink" : "FanApplicationLink"));
}

void FillReport(ReportModel& report, const MainWindowState& state, ReportKind lastExportKind) {
  const std::string& driveNote = LabelText(state, "SurgeLabel2");
  const std::string& comparisonNote = LabelText(state, "SurgeLabel");
  // The drive's note takes precedence; when both labels are empty, LimitNote keeps whatever it
  // held.
  if (!driveNote.empty()) report.Text("LimitNote").SetText(driveNote);
  else if (!comparisonNote.empty()) report.Text("LimitNote").SetText(comparisonNote);

  // The single test for whether the drive cost parts are shown: the A109 input above zero.
  const bool driveCostShown = DriveCost(state) > 0;
  FillDataBlocks(report, state, driveCostShown);
  report.Text("ComparisonName").SetText(LabelText(state, "SystemName"));
  FillDutyCycle(report, state);
  FillTotals(report, state);
  FillSavingsBox(report, state, driveCostShown);
  FillCostDetails(report, state);
  // For an RTF export the cost frame is left out of the cost section.
  if (lastExportKind == ReportKind::Rtf) report.costDetails.Frame("CostFrame").present = false;
  PlaceCharts(report, state, driveCostShown);
  // Runs after FillCostDetails, which clears NotDefinedNote when any cost list is defined; a note
  // still showing means no costs, and the cost section gets height 0.
  const bool noCosts = !report.costDetails.Text("NotDefinedNote").Blank();
  report.costDetails.printedHeight = noCosts ? 0 : kCostSectionPrintedHeight;
}

void FillAllSystemsPage(ReportModel& report, const AllSystemsPage& page) {
  ReportSection& section = report.allSystems;
  section.Text("AllSystemsEconomics").SetText(page.economics);
  section.Text("AllSystemsChartTitle").SetText(page.chartTitle);
  // At most kAllSystemsRows rows are filled; the rest of the grid stays empty.
  const int rows = static_cast<int>(std::min<std::size_t>(page.rows.size(), kAllSystemsRows));
  for (int row = 0; row < kAllSystemsRows; ++row) {
    for (int column = 0; column < kAllSystemsColumns; ++column) {
      ReportText& cell = section.Text(AllSystemsCellName(row, column));
      // Every cell is emptied first, so cells beyond the rows, or beyond a row's cells, print
      // nothing.
      cell.SetText("");
      if (row >= rows) continue;
      const AllSystemsPage::Row& filled = page.rows[static_cast<std::size_t>(row)];
      const std::size_t c = static_cast<std::size_t>(column);
      cell.SetText(c < filled.cells.size() ? filled.cells[c] : std::string());
      // Boldness comes from the row and applies to every cell in it.
      cell.bold = filled.bold;
    }
  }
  ReportFrame& frame = section.Frame("AllSystemsFrame");
  // The frame ends at the bottom of the last filled row, measured from the frame's own top.
  frame.box.height = AllSystemsTableBottom(rows) - frame.box.top;
  // The section prints at its full design height however many rows are filled.
  section.printedHeight = section.designHeight;
}

}  // namespace wattora
