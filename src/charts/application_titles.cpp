// The titles and captions that differ between a fan and a pump analysis.
#include <optional>
#include <string>

#include "charts/application_words.h"
#include "charts/chart_names.h"
#include "charts/chart_style.h"
#include "charts/result_charts.h"
#include "ui/messages.h"

namespace wattora {
namespace {

// The word a hidden label carries, in the active language.
std::string_view Caption(const Form& form, std::string_view label) {
  // The translation table is tried first; otherwise the caption of the form's hidden label of that
  // name is used.
  return Translate(TextTable::MainWindow, TextSection::Captions, label)
      .value_or(form.LabelNamed(label).Caption());
}

// The caption of the selected pressure (fan) or head (pump) unit. A fan pressure index
// outside the unit list shows the first unit; a pump head index outside it shows nothing.
std::optional<std::string_view> PressureUnitCaption(const UnitSettings& units, UnitKind kind) {
  const bool fan = kind == UnitKind::FanPressure;
  const int index = fan ? units.FanPressureUnit : units.PumpPressureUnit;
  const int count = fan ? kFanPressureUnitCount : kPumpPressureUnitCount;
  // A fan index of 7 with a list of, say, 5 units shows unit 0. A pump index out of range returns
  // nullopt, and SetTitles then leaves the left axis title as it was.
  if (index >= 0 && index < count) return UnitCaptionAt(kind, index);
  if (fan) return UnitCaptionAt(kind, 0);
  return std::nullopt;
}

void SetCurveChartTitles(MainWindowState& state, const ApplicationWords& words) {
  const Form& form = state.form;
  ChartSet& charts = state.charts;
  const std::string_view mainTitle = Caption(form, words.mainTitle.name);
  for (const CurveChartNames& names : {kStep2CurveChart, kAdvancedCurveChart, kZoomedCurveChart}) {
    charts.Named(names.chart).SetTitle(mainTitle);
  }
  // The pressure title is copied from the step-2 chart's left axis, which SetTitles sets just
  // before calling this. The other curve charts therefore follow it.
  const std::string pressureTitle = charts.Named(kStep2CurveChart.chart).Left.Title;
  for (const CurveChartNames& names : {kAdvancedCurveChart, kGraphPageCurveChart, kZoomedCurveChart}) {
    charts.Named(names.chart).SetAxisTitle(&Chart::Left, pressureTitle);
  }
  charts.Named(kGraphPageCurveChart.chart).SetTitle(mainTitle);
  // The curve tab of the graph page takes the same main title.
  state.form.SetCaption(kGraphTabLabels[kCurveTab], mainTitle);
  const std::string_view seriesTitle = Caption(form, words.series.name);
  // Each series word falls back to the built-in English title when no translation exists.
  const std::string_view controlTitle =
      Translate(TextTable::MainWindow, TextSection::Captions, "Control_Word").value_or(kControlSeriesTitle);
  const std::string_view surgeWord =
      Translate(TextTable::MainWindow, TextSection::Captions, "Surge_Word").value_or(kSurgeSeriesTitle);
  // Every curve chart's three series are retitled. The surge title is built from the chart's names
  // and the surge word.
  for (const CurveChartNames& names : kCurveCharts) {
    charts.SeriesOf(names.chart, names.fan).SetTitle(seriesTitle);
    charts.SeriesOf(names.chart, names.control).SetTitle(controlTitle);
    charts.SeriesOf(names.chart, names.surge).SetTitle(SurgeSeriesTitle(names, surgeWord));
  }
}

void SetTitles(MainWindowState& state, const ApplicationWords& words, UnitKind pressureKind) {
  Form& form = state.form;
  ChartSet& charts = state.charts;
  // The step-2 chart's left axis changes only when a unit caption exists.
  if (const auto unit = PressureUnitCaption(state.units, pressureKind)) {
    charts.Named(kStep2CurveChart.chart).SetAxisTitle(&Chart::Left, *unit);
  }
  const std::string_view flowTitle = Caption(form, kFlowWordLabel);
  // These five charts share the translated flow word on their bottom axis.
  for (std::string_view chart : {kStep2CurveChart.chart, kPowerChart, kEnergyChart,
                                 kGraphPageDutyChart.chart, kGraphPageCurveChart.chart}) {
    charts.Named(chart).SetAxisTitle(&Chart::Bottom, flowTitle);
  }
  const std::string_view driveTitle =
      Translate(TextTable::MainWindow, TextSection::Captions, "Drive_Word").value_or(kDriveSeriesTitle);
  charts.SeriesOf(kPowerChart, kPowerDriveSeries).SetTitle(driveTitle);
  charts.SeriesOf(kEnergyChart, kEnergyDriveSeries).SetTitle(driveTitle);
  charts.Named(kPowerChart).SetTitle(Caption(form, kGraphTabLabels[kPowerTab]));
  charts.Named(kEnergyChart).SetTitle(Caption(form, kGraphTabLabels[kEnergyTab]));
  charts.Named(kPaybackChart).SetTitle(Caption(form, kGraphTabLabels[kPaybackTab]));
  charts.Named(kGraphPageDutyChart.chart).SetTitle(Caption(form, kGraphTabLabels[kDutyTab]));

  // Each duty chart uses the duty tab caption for both the chart and its bar series.
  for (const ChartSeriesName& duty : kDutyCharts) {
    charts.Named(duty.chart).SetTitle(Caption(form, kGraphTabLabels[kDutyTab]));
    charts.SeriesOf(duty.chart, duty.series).SetTitle(Caption(form, kGraphTabLabels[kDutyTab]));
  }
  charts.SeriesOf(kPaybackChart, kPaybackSeries).SetTitle(Caption(form, kSavingsWordLabel));
  // Gives, for example, "Savings ($)" when the currency symbol is "$".
  std::string savingsTitle(Caption(form, kSavingsWordLabel));
  savingsTitle += " (";
  savingsTitle += state.units.CurrencySymbol;
  savingsTitle += ")";
  charts.Named(kPaybackChart).SetAxisTitle(&Chart::Left, savingsTitle);

  // This must come after the step-2 left axis is set above, because SetCurveChartTitles copies
  // that title.
  SetCurveChartTitles(state, words);
  form.SetCaption(kAdvancedHeadingLabel, Caption(form, words.curveData.name));
  form.SetCaption(kEfficiencyHeadingLabel, Caption(form, words.curve.name));
  form.ChoiceNamed("R4").SetCaption(Caption(form, words.damperOrValve.name));
  // The R4 choice is moved to the vertical position given by the application's words.
  form.ChoiceNamed("R4").SetTop(words.r4Top);
  form.SetCaption(kPoint1RowLabel, Caption(form, words.point1.name));
  form.SetCaption(kPoint2RowLabel, Caption(form, words.point2.name));
  form.ChoiceNamed("HORIZ").SetCaption(Caption(form, words.horizontal.name));
}

}  // namespace

void SetFanTitles(MainWindowState& state) {
  SetTitles(state, kFanWords, UnitKind::FanPressure);
  // For a fan, the payback bottom axis is always set to the translated IDS_89 message.
  state.charts.Named(kPaybackChart).SetAxisTitle(&Chart::Bottom, Message(TextTable::MainWindow, "IDS_89"));
  Form& form = state.form;
  form.ChoiceNamed("R5").SetVisible(true);
  form.ChoiceNamed("R5").SetCaption(Caption(form, kInletGuideVaneWord.name));
}

void SetPumpTitles(MainWindowState& state) {
  // A pump analysis keeps whatever bottom-axis title the payback chart had; the designed word
  // ("Years") reads in the active language.
  SetTitles(state, kPumpWords, UnitKind::PumpHead);
  Chart& payback = state.charts.Named(kPaybackChart);
  // The title is replaced only when it equals IDS_89 in the English or German column. The loop
  // stops at the first match.
  for (int column : {kEnglishColumn, kGermanColumn}) {
    if (payback.Bottom.Title == TranslateIn(TextTable::MainWindow, TextSection::Strings, "IDS_89", column)) {
      payback.SetAxisTitle(&Chart::Bottom, Message(TextTable::MainWindow, "IDS_89"));
      break;
    }
  }
  // R5 is hidden for pumps, and the record's comparison is limited to pump systems.
  state.form.ChoiceNamed("R5").SetVisible(false);
  state.record.RestrictComparisonToPump();
}

}  // namespace wattora
