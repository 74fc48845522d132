/*
 * Builds what the measured-data dialog shows for the person's choices and applies the choices on
 * OK. RequestFor turns the choices into an import request, and the design flow comes from A149 as
 * it is currently shown. PreviewMeasuredData imports the file into a result without changing the
 * analysis and turns it into a column list, a chart, figure lines and the operating time.
 * ApplyMeasuredData imports the file again and types the resulting texts into the fields through
 * the event path. ImportMeasuredDataCommand hands the dialog a callback for the preview.
 */
#include "app/measured_data_dialog.h"

#include <array>
#include <string>
#include <vector>

#include "analysis/number_notation.h"
#include "analysis/unit_labels.h"
#include "app/measured_duty_cycle.h"
#include "charts/result_charts.h"
#include "energy/duty_import.h"
#include "ui/messages.h"

namespace wattora {
namespace {

constexpr int kFigureDecimals = 1;  // hours in the figures

// Looks the key up in the measured-data text table.
std::string Text(std::string_view key) { return std::string(Message(TextTable::MeasuredData, key)); }

// Counts are shown in the units' number notation with no decimals.
std::string Whole(const MainWindowState& state, long long value) {
  return FormatDisplayNumber(state.units, static_cast<double>(value), 0);
}

DutyImportRequest RequestFor(const MainWindowState& state, const MeasuredDataChoices& choices) {
  DutyImportRequest request;
  // Column 0, the first list entry, leaves the request's column as it is. Column n is passed as
  // the text of n, which matches entry n as ColumnEntries numbers them.
  if (choices.column > 0) request.column = std::to_string(choices.column);
  request.valuesAreFlows = choices.valuesAreFlows;
  if (choices.valuesAreFlows) request.designFlow = ShownDesignFlow(state);
  return request;
}

std::vector<std::string> ColumnEntries(const std::string& path) {
  // The fixed first entry comes before the columns. Each column is numbered from 1, and its name
  // is added when the file gives one. For example, names {"", "Flow"} give the fixed entry, then
  // the IDS_2 text followed by 1, then the IDS_2 text followed by "2: Flow".
  std::vector<std::string> entries = {Text("IDS_1")};
  // An empty path reads no file, so only the fixed entry is listed.
  const std::vector<std::string> names = path.empty() ? std::vector<std::string>() : ReadDutyColumnNames(path);
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string entry = Text("IDS_2") + std::to_string(i + 1);
    if (!names[i].empty()) entry += ": " + names[i];
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string ProblemText(const DutyImportResult& result) {
  switch (result.problem) {
    case DutyImportProblem::None: break;
    case DutyImportProblem::Unreadable: return Text("IDS_20") + result.detail;
    case DutyImportProblem::NoNumberColumn: return Text("IDS_21");
    case DutyImportProblem::NoSuchColumn: return Text("IDS_22") + result.detail;
    case DutyImportProblem::NoDesignFlow: return Text("IDS_23");
    case DutyImportProblem::TooFewRows: return Text("IDS_24");
    case DutyImportProblem::NothingOn: return Text("IDS_25");
  }
  return {};
}

std::vector<std::string> Figures(const MainWindowState& state, const DutyImportResult& result) {
  std::vector<std::string> lines = {Text("IDS_4") + Whole(state, result.rows),
                                    Text("IDS_5") + Whole(state, result.usedRows)};
  std::string ignored = Text("IDS_6") + Whole(state, result.ignoredRows);
  // Only the first ignored line's number is shown, in parentheses after the count.
  if (!result.firstIgnoredLines.empty()) {
    ignored += Text("IDS_7") + Whole(state, result.firstIgnoredLines.front()) + ")";
  }
  lines.push_back(std::move(ignored));
  // A file without times gives the three count lines and the IDS_11 line. It gets no gap or hour
  // lines.
  if (!result.timed) {
    lines.push_back(Text("IDS_11"));
    return lines;
  }
  lines.push_back(Text("IDS_8") + Whole(state, result.gaps));
  lines.push_back(Text("IDS_9") + FormatDisplayNumber(state.units, result.operatingHours, kFigureDecimals));
  lines.push_back(Text("IDS_10") + FormatDisplayNumber(state.units, result.coveredHours, kFigureDecimals));
  return lines;
}

// The shares as the duty cycle keeps them: 10 % flow first.
std::array<double, kDutySteps> DutyOrder(const DutyImportResult& result) {
  std::array<double, kDutySteps> shares{};
  // The importer lists the shares starting at 100 % flow, so the order is reversed. Step 0 takes
  // the importer's last share.
  for (int step = 0; step < kDutySteps; ++step) shares[step] = result.shares[kDutyImportSteps - 1 - step];
  return shares;
}

}  // namespace

MeasuredDataPreview PreviewMeasuredData(const MainWindowState& state, const MeasuredDataChoices& choices) {
  MeasuredDataPreview preview;
  preview.columns = ColumnEntries(choices.path);
  preview.flowCaption = Text("IDS_3") + state.form.LabelNamed(UnitLabelName("A149")).Caption();
  // With no file there is an empty chart and one line; valid is not set.
  if (choices.path.empty()) {
    preview.chart = DutySharesChart(state, {});
    preview.figures = {Text("IDS_13")};
    return preview;
  }
  const DutyImportResult result = ImportDutyCycle(choices.path, RequestFor(state, choices));
  // On a problem the chart is empty and the figures are the single problem text.
  if (result.problem != DutyImportProblem::None) {
    preview.chart = DutySharesChart(state, {});
    preview.figures = {ProblemText(result)};
    return preview;
  }
  preview.valid = true;
  preview.chart = DutySharesChart(state, DutyOrder(result));
  preview.figures = Figures(state, result);
  preview.timed = result.timed;
  if (result.timed) {
    // With the operating time requested and a timed file, the texts are the ten shares followed by
    // the three time fields. Index kDutyImportSteps is therefore the hours per day, formatted as
    // its field shows it.
    const std::vector<FieldText> texts = DutyImportFieldTexts(state, result, true);
    preview.operatingTime = texts[kDutyImportSteps].text + Text("IDS_12");
  }
  return preview;
}

bool ApplyMeasuredData(MainWindow& window, const MeasuredDataChoices& choices) {
  // The file is read again rather than taken from the preview, so OK applies the file as it is at
  // that moment.
  const DutyImportResult result = ImportDutyCycle(choices.path, RequestFor(window, choices));
  if (result.problem != DutyImportProblem::None) return false;
  // setOperatingTime decides whether the operating-time fields are typed along with the shares.
  TypeFieldTexts(window, DutyImportFieldTexts(window, result, choices.setOperatingTime));
  return true;
}

void ImportMeasuredDataCommand(MainWindow& window) {
  // Without an analysis no dialog opens; the command only beeps.
  if (window.record.Application == ApplicationKind::None) {
    window.ui.Beep();
    return;
  }
  MeasuredDataDialogRequest request;
  // The dialog gets a title only when the translation table has one.
  if (const auto title = Translate(TextTable::MeasuredData, TextSection::Captions, "MeasuredDataDialog")) {
    request.browse.title = std::string(*title);
  }
  request.browse.filter = Text("IDS_30");
  request.helpTopic = std::string(kMeasuredDataHelpTopic);
  const MainWindowState& state = window;
  // The callback holds the window's state by reference. It is used only while
  // ShowMeasuredDataDialog runs, which ends before this function returns.
  request.preview = [&state](const MeasuredDataChoices& choices) { return PreviewMeasuredData(state, choices); };
  const std::optional<MeasuredDataChoices> chosen = window.ui.ShowMeasuredDataDialog(request);
  // A file that gives no duty cycle changes nothing, so the result is not checked.
  if (chosen) ApplyMeasuredData(window, *chosen);
}

}  // namespace wattora
