/*
 * Creates the hidden word labels, the graph tab labels, the payback years combo box and every
 * chart with its axes and styled series. All of these start with English captions. The fan's words
 * are the initial visible captions, and the pump's words are present as hidden labels. The titles
 * code later looks these labels up by name as fallbacks for missing translations. Labels are added
 * before charts.
 */
#include "charts/chart_components.h"

#include <string>

#include "charts/application_words.h"
#include "charts/chart_names.h"
#include "charts/chart_style.h"


namespace wattora {
namespace {

constexpr std::string_view kFlowPercentTitle = "Flow (%)";
constexpr std::string_view kTimePercentTitle = "Time (%)";
constexpr std::string_view kSavingsTitle = "Savings";

// Hidden labels whose captions serve only as untranslated words for chart titles.
constexpr WordLabel kHiddenWords[] = {
    {kFlowWordLabel, kFlowPercentTitle},
    {kTimeWordLabel, kTimePercentTitle},
    {kSavingsWordLabel, kSavingsTitle},
    kInletGuideVaneWord,
};

// The entries are read by the same tab indices as kGraphTabLabels; AddLabels takes one caption per
// tab label.
constexpr std::array<std::string_view, 5> kGraphTabCaptions = {
    "Power Required", "Annual Energy Required", "Payback", "Duty Cycle", "Fan and Control Curve"};

void AddHiddenWords(Form& form, const ApplicationWords& words) {
  for (const WordLabel& word : {words.mainTitle, words.curveData, words.curve, words.series,
                                words.damperOrValve, words.point1, words.point2, words.horizontal}) {
    form.AddLabel(std::string(word.name), word.caption).SetVisible(false);
  }
}

void AddLabels(Form& form) {
  for (const WordLabel& word : kHiddenWords) {
    form.AddLabel(std::string(word.name), word.caption).SetVisible(false);
  }
  AddHiddenWords(form, kFanWords);
  AddHiddenWords(form, kPumpWords);
  // Unlike the word labels, the tab labels stay visible.
  for (std::size_t tab = 0; tab < kGraphTabLabels.size(); ++tab) {
    form.AddLabel(std::string(kGraphTabLabels[tab]), kGraphTabCaptions[tab]);
  }
  form.AddLabel(std::string(kFlowColumnLabel), "Flow");
  form.AddLabel(std::string(kAdvancedHeadingLabel), kFanWords.curveData.caption);
  form.AddLabel(std::string(kEfficiencyHeadingLabel), kFanWords.curve.caption);
  form.AddLabel(std::string(kPoint1RowLabel), kFanWords.point1.caption);
  form.AddLabel(std::string(kPoint2RowLabel), kFanWords.point2.caption);
  // The HORIZ, R4 and R5 choices must already exist on the form; they start with the fan's
  // captions.
  form.ChoiceNamed("HORIZ").SetCaption(kFanWords.horizontal.caption);
  form.ChoiceNamed("R4").SetCaption(kFanWords.damperOrValve.caption);
  form.ChoiceNamed("R5").SetCaption(kInletGuideVaneWord.caption);
}

// Only the minimum is fixed, at 0; the maximum stays automatic.
ChartAxis FromZero(std::string_view title = {}) {
  ChartAxis axis;
  axis.Title = title;
  axis.AutomaticMinimum = false;
  axis.Minimum = 0;
  return axis;
}

// Both ends are fixed. An increment of 0 is the default.
ChartAxis Fixed(double minimum, double maximum, std::string_view title, double increment = 0) {
  ChartAxis axis = FromZero(title);
  axis.Minimum = minimum;
  axis.AutomaticMaximum = false;
  axis.Maximum = maximum;
  axis.Increment = increment;
  return axis;
}

ChartSeries& AddStyled(Chart& chart, std::string_view name, SeriesKind kind, std::string_view title,
                       std::uint32_t color, int width) {
  ChartSeries& series = chart.AddSeries(std::string(name), kind);
  series.SetTitle(title);
  series.SetColor(color);
  series.SetWidth(width);
  return series;
}

// The surge series is added but inactive. Only charts with percentFlow get "Flow (%)" on the
// bottom axis, and the left axis starts untitled.
void AddCurveCharts(ChartSet& charts) {
  for (const CurveChartNames& names : kCurveCharts) {
    Chart& chart = charts.Add(std::string(names.chart));
    chart.Title = kFanWords.mainTitle.caption;
    chart.Bottom = FromZero(names.percentFlow ? kFlowPercentTitle : std::string_view());
    chart.Left = FromZero();
    AddStyled(chart, names.control, SeriesKind::Line, kControlSeriesTitle, kControlCurveColor,
              kCurveLineWidth);
    AddStyled(chart, names.fan, SeriesKind::Line, kFanWords.series.caption, kFanCurveColor,
              kCurveLineWidth);
    AddStyled(chart, names.surge, SeriesKind::Line, SurgeSeriesTitle(names), kSurgeLineColor,
              kCurveLineWidth)
        .SetActive(false);
  }
}

// Duty charts are bar charts without a legend, with a fixed flow range from 0 to kDutyAxisEnd.
void AddDutyCharts(ChartSet& charts) {
  for (const ChartSeriesName& names : kDutyCharts) {
    Chart& chart = charts.Add(std::string(names.chart));
    chart.Title = kGraphTabCaptions[kDutyTab];
    chart.Bottom = Fixed(0, kDutyAxisEnd, kFlowPercentTitle);
    chart.Left = FromZero(kTimePercentTitle);
    chart.Legend = false;
    AddStyled(chart, names.series, SeriesKind::Bar, kGraphTabCaptions[kDutyTab], kDutyCompleteColor, 1);
  }
}

void AddResultCharts(ChartSet& charts) {
  Chart& power = charts.Add(std::string(kPowerChart));
  power.Title = kGraphTabCaptions[kPowerTab];
  // The power chart's bottom axis starts at kPowerAxisStart and keeps an automatic maximum. The
  // comparison series starts with an empty title.
  power.Bottom = FromZero(kFlowPercentTitle);
  power.Bottom.Minimum = kPowerAxisStart;
  power.Left.Title = "kW";
  power.Left.ValueFormat = "###,###,##0.00";
  AddStyled(power, kPowerCompareSeries, SeriesKind::Line, "", kComparisonColor, kCurveLineWidth);
  AddStyled(power, kPowerDriveSeries, SeriesKind::Line, kDriveSeriesTitle, kDriveColor, kCurveLineWidth);

  Chart& energy = charts.Add(std::string(kEnergyChart));
  energy.Title = kGraphTabCaptions[kEnergyTab];
  // The energy chart's bottom range is fixed, with tick spacing kBarSpacing.
  energy.Bottom = Fixed(kPowerAxisStart, kDutyAxisEnd, kFlowPercentTitle, kBarSpacing);
  energy.Left.Title = "kWh";
  energy.Left.ValueFormat = "###,###,##0";
  AddStyled(energy, kEnergyCompareSeries, SeriesKind::Bar, "", kComparisonColor, 1);
  AddStyled(energy, kEnergyDriveSeries, SeriesKind::Bar, kDriveSeriesTitle, kDriveColor, 1);

  Chart& payback = charts.Add(std::string(kPaybackChart));
  payback.Title = kGraphTabCaptions[kPaybackTab];
  payback.Bottom = Fixed(0, kPaybackYears, "Years", 1);  // whole years
  payback.Left.Title = kSavingsTitle;
  payback.Left.ValueFormat = "###,###,##0";
  payback.Legend = false;
  AddStyled(payback, kPaybackSeries, SeriesKind::Line, kSavingsTitle, kDriveColor, kCurveLineWidth);
  // The zero series is a black line one pixel wide.
  AddStyled(payback, kPaybackZeroSeries, SeriesKind::Line, "", kBlack, 1);

}

}  // namespace

void AddChartComponents(Form& form, ChartSet& charts) {
  AddLabels(form);
  // The initial index is kPaybackYears − 1, so the selection matches the payback axis end; with
  // kPaybackYears of 5, index 4 selects "5 Years".
  form.AddComboBox(std::string(kYearsCombo), {"1 Year", "2 Years", "3 Years", "4 Years", "5 Years"},
                   kPaybackYears - 1)
      .SetHint("Select maximum range");
  AddCurveCharts(charts);
  AddDutyCharts(charts);
  AddResultCharts(charts);
}

}  // namespace wattora
