// "Import Measured Data...": what the dialog shows for a file, what OK types where, and that
// Cancel (or a file that gives nothing) leaves the analysis as it was.
#include "app/measured_data_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/analysis_commands.h"
#include "app/events.h"
#include "app/measured_duty_cycle.h"
#include "files/file_test_support.h"
#include "test_support.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

// The fan example is opened in place by every DutyPage and, in the last test, offered to a dialog
// that never appears.
const std::string kFan = std::string(WATTORA_SOURCE_EXAMPLES) + "/fan_office_tower.DMC";

// Four quarter hours: 95.5 % (100 % step), 44.9 % and 45 % (40 % and 50 %), one reading off.
constexpr std::string_view kTimedLog =
    "Zeit;Durchfluss %\r\n01.03.2024 00:00;95,5\r\n01.03.2024 00:15;44,9\r\n"
    "01.03.2024 00:30;45\r\n01.03.2024 00:45;4,9\r\n";

// The ten share fields in the order the import writes them, A110 holding 100 % flow and each next
// field 10 % less, so A115 is 50 % and A116 is 40 %.
const std::vector<std::string> kShareFields = {"A110", "A111", "A112", "A113", "A114",
                                               "A115", "A116", "A117", "A118", "A119"};

// The fan example on its duty-cycle page.
struct DutyPage : testing::TestWindow {
  // Holds the logs the tests write, so each page has its own files.
  testing::TempFolder folder;

  // Opens the example, moves to step 2 and shows the duty-cycle page, then clears the scripted
  // interface so the requests and beeps a test checks are only its own.
  DutyPage() {
    EXPECT_EQ(OpenNamedAnalysis(state, state.mainWindowStore, kFan), OpenOutcome::Loaded);
    Dispatch(state, TabEvent("CalcPanel", 1));
    Dispatch(state, ClickEvent("DUTYCYCLE"));
    EXPECT_TRUE(state.form.Visible("DutyCyclePanel"));
    ui.Clear();
  }
  // Written in binary so the "\r\n" line ends of kTimedLog reach the reader unchanged.
  std::string Write(const std::string& name, std::string_view bytes) {
    const std::string path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The text of every field by name, compared before and after a dialog that must change nothing.
  std::map<std::string, std::string> Fields() const {
    std::map<std::string, std::string> texts;
    state.form.ForEachComponent([&](const std::string& name, ComponentKind kind, const Component& c) {
      if (kind == ComponentKind::Field) texts[name] = static_cast<const TextField&>(c).Text();
    });
    return texts;
  }
};

// Shares of 10, 20, 30 and 40 in the first four fields and zero in the rest; only the two hour
// counts vary between cases.
DutyImportResult Timed(double operatingHours, double coveredHours) {
  DutyImportResult result;
  result.timed = true;
  result.operatingHours = operatingHours;
  result.coveredHours = coveredHours;
  result.shares = {10, 20, 30, 40, 0, 0, 0, 0, 0, 0};
  return result;
}

TEST(MeasuredDataFields, HoursPerDayAreTheLogsRateOverAYearWithTheFieldsDecimalsAndLimits) {
  DutyPage page;
  struct Case {
    double operating, covered;
    const char* hours;  // 24 h x operating / covered, whole hours (parameter 1), within 1 ... 24
  };
  const Case cases[] = {
      {8736, 8736, "24"},  // a year always on: 8,736 h / 364
      {4368, 8736, "12"},  // a year half on
      {201.6, 336, "14"},  // two weeks, 60 % on: 14.4
      {0.75, 1, "18"},     // one hour, three quarters on
      {0.3, 1, "7"},       // 7.2
      {0.1, 100, "1"},     // 0.024 h: held at the least the field takes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    const std::vector<FieldText> texts = DutyImportFieldTexts(page.state, Timed(c.operating, c.covered), true);
    // With the operating time asked for and a timed result, three texts follow the ten shares:
    // hours per day, days per week, weeks per year.
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts[10], (FieldText{"A101A", c.hours}));
    EXPECT_EQ(texts[11], (FieldText{"A102A", "7.0"}));  // days per week keep their one decimal
    EXPECT_EQ(texts[12], (FieldText{"A103A", "52"}));
  }
  // The shares go first, 100 % flow into A110.
  const std::vector<FieldText> texts = DutyImportFieldTexts(page.state, Timed(1, 2), false);
  // With the operating time not asked for, only the ten shares are returned.
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts[0], (FieldText{"A110", "10"}));
  EXPECT_EQ(texts[3], (FieldText{"A113", "40"}));
  EXPECT_EQ(texts[9], (FieldText{"A119", "0"}));
  // Without times there is no operating time to set.
  DutyImportResult untimed = Timed(1, 2);
  untimed.timed = false;
  // An untimed result returns the ten shares even when the operating time is asked for.
  EXPECT_EQ(DutyImportFieldTexts(page.state, untimed, true).size(), 10u);
  // Off the duty-cycle page the operating time goes into step 2's own fields.
  Dispatch(page.state, ClickEvent("GOBACKSTEP2"));
  ASSERT_FALSE(page.state.form.Visible("DutyCyclePanel"));
  // Timed(1, 2) gives 24 × 1 / 2 = 12 hours per day, now written to A101 instead of A101A.
  const std::vector<FieldText> step2 = DutyImportFieldTexts(page.state, Timed(1, 2), true);
  EXPECT_EQ(step2[10], (FieldText{"A101", "12"}));
  EXPECT_EQ(step2[11].field, "A102");
  EXPECT_EQ(step2[12].field, "A103");
}

TEST(MeasuredDataPreview, ShowsTheColumnsFiguresSharesAndOperatingTimeOfAFile) {
  DutyPage page;
  const std::string log = page.Write("log.csv", kTimedLog);
  // In the log, three quarter hours are at or above 5 % and one is not, so operating hours are
  // 0.75 (shown as 0.8) of 1.0 covered, and 24 × 0.75 / 1 = 18 hours per day.
  const MeasuredDataPreview preview = PreviewMeasuredData(page.state, {log, 0, false, false});
  EXPECT_TRUE(preview.valid);
  EXPECT_TRUE(preview.timed);
  // "Automatic" always comes first, then one entry per header of the file.
  EXPECT_EQ(preview.columns, (std::vector<std::string>{"Automatic", "Column 1: Zeit", "Column 2: Durchfluss %"}));
  EXPECT_EQ(preview.flowCaption, "Fl&ow in cfm");
  EXPECT_EQ(preview.figures, (std::vector<std::string>{"Rows: 4", "Used: 4", "Ignored: 0", "Gaps: 0",
                                                      "Operating hours: 0.8", "Hours covered: 1.0"}));
  EXPECT_EQ(preview.operatingTime, "18 hours per day, 7 days per week, 52 weeks per year");
  // The chart is the duty-cycle page's, with the file's shares: a zero bar, then 10 % ... 100 %.
  const Chart& page2 = page.state.charts.Named("DutyCycleChart");
  EXPECT_EQ(preview.chart.Title, page2.Title);
  EXPECT_EQ(preview.chart.Bottom, page2.Bottom);
  EXPECT_EQ(preview.chart.Left, page2.Left);
  // Eleven bars, index i at i × 10 % flow; the three counted readings give 33, 33 and 34, adding
  // up to 100.
  const std::vector<ChartPoint>& bars = preview.chart.SeriesNamed("DutySeries2").Points();
  ASSERT_EQ(bars.size(), 11u);
  EXPECT_EQ(bars[4], (ChartPoint{40, 33}));
  EXPECT_EQ(bars[5], (ChartPoint{50, 33}));
  EXPECT_EQ(bars[10], (ChartPoint{100, 34}));

  // A row that is no reading is counted and named by its line.
  const std::string junk = page.Write("junk.csv", "flow\n50\nbroken\n60\n");
  // The header line is not counted as a row, so "broken" is the second of three rows but is named
  // by its file line, 3.
  const MeasuredDataPreview counted = PreviewMeasuredData(page.state, {junk, 0, false, false});
  EXPECT_FALSE(counted.timed);
  EXPECT_TRUE(counted.operatingTime.empty());
  EXPECT_EQ(counted.figures, (std::vector<std::string>{"Rows: 3", "Used: 2", "Ignored: 1 (first at line 3)",
                                                      "Without times every reading counts the same."}));
  EXPECT_EQ(counted.columns, (std::vector<std::string>{"Automatic", "Column 1: flow"}));
}

TEST(MeasuredDataPreview, SaysWhyAFileGivesNoDutyCycleAndOffersNoOk) {
  DutyPage page;
  const std::string off = page.Write("off.csv", "1\n2\n3\n");
  const std::string log = page.Write("log.csv", kTimedLog);
  const std::string words = page.Write("words.csv", "name;note\nx;y\nz;w\n");
  struct Case {
    MeasuredDataChoices choices;
    const char* english;
    const char* german;
  };
  // The message is the only figure; with column 1 the time column is read as readings and gives
  // none; the system's error text stays English in both languages.
  const Case cases[] = {
      {{"", 0, false, false}, "Choose a file of measured data.", "Wählen Sie eine Datei mit Messdaten."},
      {{off, 0, false, false}, "The file has no reading at 5 % of design flow or above.",
       "Die Datei hat keinen Messwert bei 5 % des Auslegungsvolumenstroms oder darüber."},
      {{words, 0, false, false}, "The file has no column of numbers.", "Die Datei hat keine Spalte mit Zahlen."},
      // The time column holds no readings.
      {{log, 1, false, false}, "The file has fewer than two usable readings.",
       "Die Datei hat weniger als zwei brauchbare Messwerte."},
      {{page.folder / "missing.csv", 0, false, false}, "The file cannot be read: No such file or directory",
       "Die Datei kann nicht gelesen werden: No such file or directory"},
  };
  // Each case runs in English and in German; the language is set back to English afterwards so
  // later tests start from it.
  for (int language : {0, 1}) {
    SetActiveLanguage(language);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.english);
      const MeasuredDataPreview preview = PreviewMeasuredData(page.state, c.choices);
      EXPECT_FALSE(preview.valid);
      EXPECT_FALSE(preview.timed);
      EXPECT_EQ(preview.figures, std::vector<std::string>{language == 1 ? c.german : c.english});
      // Even an invalid preview carries the page's chart with its last bar at 100 % and zero.
      EXPECT_EQ(preview.chart.SeriesNamed("DutySeries2").Points().back(), (ChartPoint{100, 0}));
    }
  }
  SetActiveLanguage(0);
}

TEST(ImportMeasuredData, OkTypesTheSharesAndTheOperatingTimeThroughTheFieldRules) {
  DutyPage page;
  const std::string log = page.Write("log.csv", kTimedLog);
  // The last flag of the queued choices asks for the operating time as well as the shares.
  page.ui.QueueMeasuredDataChoices(MeasuredDataChoices{log, 0, false, true});
  EXPECT_EQ(Dispatch(page.state, ClickEvent("IMPORTDUTY")), "");
  EXPECT_EQ(page.ui.Requests(), std::vector<std::string>{"measured data dialog"});
  const MeasuredDataDialogRequest& asked = page.ui.MeasuredDataDialogs().at(0);
  EXPECT_EQ(asked.helpTopic, "Measured_Data");
  EXPECT_EQ(asked.browse.title, "Import Measured Data");
  EXPECT_EQ(asked.browse.filter, "Measured data (*.csv *.CSV *.txt *.TXT *.tsv *.TSV);;All files (*)");
  const std::vector<std::string> shares = {"34", "0", "0", "0", "0", "33", "33", "0", "0", "0"};
  // 95.5 % goes to A110 with 34, 45 % to A115 and 44.9 % to A116 with 33 each; 4.9 % is off and
  // counts nowhere.
  for (std::size_t i = 0; i < kShareFields.size(); ++i) EXPECT_EQ(page.state.form.Text(kShareFields[i]), shares[i]);
  EXPECT_EQ(page.state.form.Text("A101A"), "18");
  EXPECT_EQ(page.state.form.Text("A102A"), "7.0");
  EXPECT_EQ(page.state.form.Text("A103A"), "52");
  // The duty cycle and the operating hours follow at once.
  EXPECT_EQ(page.state.energy.Duty.DutyTotal, 100);
  // 18 × 7 × 52 = 6,552 operating hours, computed as soon as the fields are typed.
  EXPECT_EQ(page.state.energy.Duty.OperatingHours, 18 * 7 * 52);
  EXPECT_TRUE(page.state.record.Modified);

  // Without the option the operating time stays as it was.
  Dispatch(page.state, EditEvent("A101A", "10"));
  Dispatch(page.state, LeaveEvent("A101A"));
  page.ui.QueueMeasuredDataChoices(MeasuredDataChoices{log, 0, false, false});
  Dispatch(page.state, ClickEvent("IMPORTDUTY"));
  EXPECT_EQ(page.state.form.Text("A101A"), "10");
  // The same log gives the same shares, so A110 still reads 34.
  EXPECT_EQ(page.state.form.Text("A110"), "34");
}

TEST(ImportMeasuredData, CancelOrAFileThatGivesNothingChangesNothing) {
  DutyPage page;
  // Both readings of this file are below 5 % of design flow, so its preview offers no OK.
  const std::string off = page.Write("off.csv", "flow\n1\n2\n");
  const auto before = page.Fields();
  const bool modified = page.state.record.Modified;
  // The first import gets Cancel and the second the file without an OK; both still open the
  // dialog.
  page.ui.QueueMeasuredDataChoices(std::nullopt);                               // Cancel
  page.ui.QueueMeasuredDataChoices(MeasuredDataChoices{off, 0, false, true});  // OK not offered
  Dispatch(page.state, ClickEvent("IMPORTDUTY"));
  Dispatch(page.state, ClickEvent("IMPORTDUTY"));
  EXPECT_EQ(page.ui.Requests(), (std::vector<std::string>{"measured data dialog", "measured data dialog"}));
  EXPECT_EQ(page.Fields(), before);
  EXPECT_EQ(page.state.record.Modified, modified);
  EXPECT_EQ(page.ui.Beeps(), 0);
}

TEST(ImportMeasuredData, WithoutAnAnalysisThereIsNothingToImportInto) {
  // A window without an analysis: the queued choice is never used, no dialog is requested and the
  // click only beeps once.
  testing::TestWindow window;
  window.ui.QueueMeasuredDataChoices(MeasuredDataChoices{kFan, 0, false, false});
  Dispatch(window.state, ClickEvent("IMPORTDUTY"));
  EXPECT_TRUE(window.ui.Requests().empty());
  EXPECT_EQ(window.ui.Beeps(), 1);
}

}  // namespace
}  // namespace wattora
