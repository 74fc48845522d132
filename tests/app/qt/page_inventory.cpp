/*
 * Lists each page class with a function that builds it and the component names it must hold,
 * taking most names from the core's own name tables. Pages returns a static vector built on first
 * call and shared by the step page tests, the layout tests and the page shot tool. Each entry's
 * make returns a new, unparented page after calling its Build. ComponentsOutsideThePages names
 * what the main window holds itself, so the lists together can be checked to place every component
 * of the form exactly once.
 */
#include "page_inventory.h"

#include <initializer_list>
#include <string_view>

#include "analysis/analysis_record.h"
#include "analysis/unit_labels.h"
#include "app/qt/pages/ComparisonCostsPage.h"
#include "app/qt/pages/CustomerPage.h"
#include "app/qt/pages/EnergyCalculationsPage.h"
#include "app/qt/pages/EnergySavingsPage.h"
#include "app/qt/pages/GraphsPage.h"
#include "app/qt/pages/ReportStepPage.h"
#include "app/qt/pages/SystemDataPage.h"
#include "charts/application_words.h"
#include "charts/chart_names.h"
#include "app/curve_components.h"
#include "energy/energy_labels.h"

namespace wattora {
namespace {

using Names = std::vector<std::string>;

// There are two overloads: the template takes any range whose elements build a std::string, and
// the other takes a brace list of string_views, which a template parameter cannot be deduced from.
template <typename Range>
void Add(Names& names, const Range& range) {
  for (const auto& name : range) names.emplace_back(name);
}

void Add(Names& names, std::initializer_list<std::string_view> list) {
  for (std::string_view name : list) names.emplace_back(name);
}

// A numeric field and the unit label beside it.
void AddFields(Names& names, int first, int last) {
  // Both ends are inclusive and number 24 is skipped. For example, AddFields(names, 20, 25) adds
  // 20 to 23 and 25, each field followed by its unit label, ten names in all.
  for (int number = first; number <= last; ++number) {
    if (number == 24) continue;
    const std::string field = NumericFieldName(number);
    names.push_back(field);
    names.push_back(UnitLabelName(field));
  }
}

// The hidden labels that carry the words of a fan or a pump analysis for the curve panel.
void AddCurveWords(Names& names, const ApplicationWords& words) {
  // Adds seven word labels per application, so the fan and pump calls together add fourteen names.
  for (const WordLabel& word : {words.mainTitle, words.curveData, words.curve, words.series,
                                words.point1, words.point2, words.horizontal}) {
    names.emplace_back(word.name);
  }
}

Names CustomerComponents() {
  Names names;
  Add(names, kCustomerFields);
  Add(names, {"QNUM1", "PREPFORMEMO"});
  return names;
}

Names SystemDataComponents() {
  Names names;
  // The four stacked panels come first, then Panel35, the inner frame of the advanced panel.
  Add(names, {"Step2", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH", "Panel35"});
  AddFields(names, 1, 9);    // operating time, electricity, motor and drive data
  AddFields(names, 10, 19);  // duty cycle
  AddFields(names, 20, 25);  // system data and drive power
  AddFields(names, 44, 59);  // advanced curve data
  Add(names, kMirrorFields);
  Add(names, {"TOTHOURS", "TOTHOURS2", "DUTYTOTAL", "NOTE1", "NOTE2", "BEVELNOTE"});
  Add(names, kNormalizedPointLabels);
  Add(names, {kAdvancedHeadingLabel, kEfficiencyHeadingLabel, kPoint1RowLabel, kPoint2RowLabel,
              kFlowColumnLabel});
  Add(names, {"HORIZ", "LOCKA144", "LOCKA149"});
  AddCurveWords(names, kFanWords);
  AddCurveWords(names, kPumpWords);
  Add(names, {kStep2CurveChart.chart, kAdvancedCurveChart.chart, kZoomedCurveChart.chart,
              kStep2DutyChart.chart, kDutyPanelChart.chart});
  return names;
}

Names ComparisonCostsComponents() {
  Names names;
  Add(names, kComparisonButtons);
  // Adds fields 26 to 43 with their unit labels, 36 names; 24 lies outside this range, so none is
  // skipped.
  AddFields(names, 26, 43);
  Add(names, kCostNameFields);
  Add(names, {"COSTMEMO", kFanWords.damperOrValve.name, kPumpWords.damperOrValve.name,
              kInletGuideVaneWord.name});
  Add(names, {"TOTAL_INI_COST_DRIVE", "TOTAL_INI_COST_COMPARE", "TOTAL_ANU_COST_DRIVE",
              "TOTAL_ANU_COST_COMPARE"});
  return names;
}

Names EnergyCalculationsComponents() {
  Names names;
  // Each step label table is added whole, for the drive, the comparison and the step hours and
  // shares.
  for (const StepLabels* table :
       {&kDrivePowerLabels, &kDriveEnergyLabels, &kDriveMarkLabels, &kComparisonPowerLabels,
        &kComparisonEnergyLabels, &kComparisonMarkLabels, &kStepHoursLabels, &kStepShareLabels}) {
    Add(names, *table);
  }
  Add(names, {"SYSTEMFLOWTOTAL", "DRIVETOTALKWHR", "COMPARETOTALKWHR", kSystemNameLabel,
              "SurgeLabel", "SurgeLabel2"});
  Add(names, {kDesignLimitsLegendLabel, kConstantVolumeNameLabel, kCyclingNameLabel,
              kOutletDamperNameLabel, kThrottlingValveNameLabel, kInletGuideVaneNameLabel});
  return names;
}

Names EnergySavingsComponents() {
  Names names;
  Add(names, {"Step6Panel", "SystemCompareLabel2", "ENERGYCOSTCOMPARE", "ENERGYCOSTDRIVE",
              "OTHERCOSTCOMPARE", "INITCOSTCOMPARE", "OTHERCOSTDRIVE", "INITCOSTDRIVE", "DRIVEPR",
              "INITIALCOSTSAVINGS", "ANNUALCOSTSAVINGS", "ENERGYCOSTSAVINGS", "UTILITYINCENTIVE",
              "PAYBACKLABEL"});
  return names;
}

Names ReportStepComponents() {
  Names names;
  Add(names, kReportGraphChoices);
  return names;
}

Names GraphsComponents() {
  Names names;
  Add(names, {"GraphPanel", "GraphControl", "YearsCombo", kPowerChart, kEnergyChart, kPaybackChart,
              kGraphPageDutyChart.chart, kGraphPageCurveChart.chart});
  Add(names, {kFlowWordLabel, kTimeWordLabel, kSavingsWordLabel});
  // The graph tab captions, which the tabs of GraphControl show.
  Add(names, kGraphTabLabels);
  return names;
}

// The page's Build runs before the page is returned, so its widgets exist when the caller looks
// for them; the caller owns the result.
template <typename Page>
std::function<QWidget*()> Maker() {
  return [] {
    auto* page = new Page();
    page->Build();
    return page;
  };
}

}  // namespace

// Built once on first call; this order sets the order of the parameterised test cases.
const std::vector<PageInventory>& Pages() {
  static const std::vector<PageInventory> pages = {
      {"CustomerPage", Maker<CustomerPage>(), CustomerComponents()},
      {"SystemDataPage", Maker<SystemDataPage>(), SystemDataComponents()},
      {"ComparisonCostsPage", Maker<ComparisonCostsPage>(), ComparisonCostsComponents()},
      {"EnergyCalculationsPage", Maker<EnergyCalculationsPage>(), EnergyCalculationsComponents()},
      {"EnergySavingsPage", Maker<EnergySavingsPage>(), EnergySavingsComponents()},
      {"ReportStepPage", Maker<ReportStepPage>(), ReportStepComponents()},
      {"GraphsPage", Maker<GraphsPage>(), GraphsComponents()},
  };
  return pages;
}

// Returns a new vector on each call; EveryComponentOfTheFormHasOnePlace counts these names
// together with the pages' lists.
std::vector<std::string> ComponentsOutsideThePages() {
  return {"MainMenuScreen", "GuideScreen", "StepsScreen", "GraphsScreen", "CalcPanel", "QNUM", "ShowIntroCheck"};
}

}  // namespace wattora
