// "Portfolio Summary...": which file kind a name asks for, what the progress window says, and
// the command run through the event path with a scripted dialog: written and handed over, a
// cancelled run leaving the user's files as they were, and what is said when something failed.
#include "app/portfolio_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/analysis_commands.h"
#include "app/events.h"
#include "files/file_test_support.h"
#include "test_support.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

namespace fs = std::filesystem;
// The tests below expect this folder to hold three analyses, with fan_office_tower.DMC the first
// one found.
const std::string kExamples = WATTORA_SOURCE_EXAMPLES;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Splits on '\n' only, so a final line ending adds no empty line, and the CSV's "\r\n" lines keep
// their '\r', which the starts_with checks below don't reach.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LanguageGuard {
 public:
  explicit LanguageGuard(int language) { SetActiveLanguage(language); }
  ~LanguageGuard() { SetActiveLanguage(0); }
};

// A known ending counts whatever its case ("SITES.XLSX", "Sites.Json") and is kept as typed.
// Blanks and tabs around the name are trimmed. Any other name gets ".csv" appended instead of its
// ending replaced, so "sites.txt" becomes "sites.txt.csv". An empty or blank name gives no format
// and an empty path.
TEST(PortfolioSummaryChoices, FileKindComesFromTheNamesEnding) {
  struct Case {
    std::string typed;
    std::optional<PortfolioFormat> format;  // of the name as typed
    std::string output;                     // the file written
  };
  const Case cases[] = {
      {"/tmp/sites.csv", PortfolioFormat::Csv, "/tmp/sites.csv"},
      {"/tmp/SITES.XLSX", PortfolioFormat::Xlsx, "/tmp/SITES.XLSX"},
      {"relative/Sites.Json", PortfolioFormat::Json, "relative/Sites.Json"},
      {"  /tmp/blank.csv\t", PortfolioFormat::Csv, "/tmp/blank.csv"},
      {"/tmp/sites", std::nullopt, "/tmp/sites.csv"},
      {"/tmp/sites.txt", std::nullopt, "/tmp/sites.txt.csv"},
      {"/tmp/sites.xls", std::nullopt, "/tmp/sites.xls.csv"},
      {"/tmp/csv", std::nullopt, "/tmp/csv.csv"},
      {"/tmp/.csv", std::nullopt, "/tmp/.csv.csv"},          // only an ending names no file
      {"/tmp/a.csv/sites", std::nullopt, "/tmp/a.csv/sites.csv"},  // the folder's ending is not the file's
      {"", std::nullopt, ""},
      {"   ", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(PortfolioFormatOf(c.typed), c.format);
    EXPECT_EQ(PortfolioOutputPath(c.typed), c.output);
    // Every non-empty output path must itself name a known kind, so the file written always has an
    // ending that says its format.
    if (!c.output.empty()) {
      EXPECT_TRUE(PortfolioFormatOf(c.output).has_value());
    }
  }
}

TEST(PortfolioSummaryChoices, InputsKeepTheirOrderOnceEachAndOkNeedsInputsAndAFile) {
  std::vector<std::string> inputs;
  // The second call adds only "/c/two.RUX": paths already held and the empty string are skipped,
  // and the rest keep the order in which they first appeared.
  AddPortfolioInputs(inputs, std::vector<std::string>{"/b/folder", "/a/one.DMC"});
  AddPortfolioInputs(inputs, std::vector<std::string>{"/a/one.DMC", "", "/c/two.RUX", "/b/folder"});
  EXPECT_EQ(inputs, (std::vector<std::string>{"/b/folder", "/a/one.DMC", "/c/two.RUX"}));

  // The output name needs no ending, since one is appended later, but it must not be blank; at
  // least one input is also required.
  EXPECT_TRUE(PortfolioChoicesComplete({inputs, "/tmp/out"}));
  EXPECT_FALSE(PortfolioChoicesComplete({{}, "/tmp/out.csv"}));
  EXPECT_FALSE(PortfolioChoicesComplete({inputs, " "}));
}

// Texts are looked up in the active language on each call. After switching to language 1 the
// titles and progress text are German, while the filters still list the same file kinds and
// outputPath keeps the ".csv" rule.
TEST(PortfolioSummaryChoices, ProgressAndDialogTextsInTheActiveLanguage) {
  EXPECT_EQ(PortfolioProgressText(3, 12), "3 of 12 files");
  EXPECT_EQ(PortfolioDialogRequestFor().output.title, "Save Portfolio Summary");
  EXPECT_EQ(PortfolioDialogRequestFor().helpTopic, "Portfolio_Summary");
  const LanguageGuard german(1);
  EXPECT_EQ(PortfolioProgressText(0, 1), "0 von 1 Dateien");
  const PortfolioDialogRequest request = PortfolioDialogRequestFor();
  EXPECT_EQ(request.files.title, "Analysedateien hinzufügen");
  EXPECT_NE(request.files.filter.find("*.DMC *.RUX"), std::string::npos);
  EXPECT_NE(request.output.filter.find("(*.xlsx)"), std::string::npos);
  EXPECT_EQ(request.outputPath("x"), "x.csv");
}

// The main window with a scripted port; the summary goes into a folder of the test's own.
struct PortfolioWindow : testing::TestWindow {
  // Each window writes into its own temporary folder, so one test's summaries can't show up in
  // another's folder listing.
  testing::TempFolder folder;

  std::string Output(const std::string& name) const { return folder / name; }
  std::string Run(const std::vector<std::string>& inputs, const std::string& output) {
    ui.QueuePortfolioChoices(PortfolioChoices{inputs, output});
    return Dispatch(state, ClickEvent("PORTFOLIO"));
  }
  std::vector<std::string> MessageKeys() const {
    std::vector<std::string> keys;
    for (const MessageRequest& message : ui.Messages()) keys.push_back(message.key);
    return keys;
  }
  // Files in the folder apart from those named.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    // Sorted so the comparison doesn't depend on the order the directory gives its entries.
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(PortfolioSummaryCommand, FolderOfExamplesIsSummedUpWrittenAndOpened) {
  PortfolioWindow w;
  // The name has a space and no ending, so ".csv" is appended and the summary is written under
  // "examples summary.csv".
  const std::string output = w.Output("examples summary");
  EXPECT_EQ(w.Run({kExamples}, output), "");
  const std::string written = output + ".csv";
  const std::vector<std::string> lines = Lines(Read(written));
  ASSERT_EQ(lines.size(), 5u);  // header, three examples, TOTAL
  EXPECT_TRUE(lines[0].starts_with("file,application,project,"));
  EXPECT_TRUE(lines[1].starts_with(kExamples + "/fan_office_tower.DMC,FAN,"));
  EXPECT_TRUE(lines[4].starts_with("TOTAL,"));
  // The calls come in this order: the dialog, then the progress window, then opening the file that
  // was actually written, with its appended ending.
  EXPECT_EQ(w.ui.Requests(), (std::vector<std::string>{"portfolio dialog", "progress Portfolio Summary", "open " + written}));
  // Progress is reported once before any file and once after each file, so three files give four
  // texts.
  EXPECT_EQ(w.ui.ProgressTexts(),
            (std::vector<std::string>{"0 of 3 files", "1 of 3 files", "2 of 3 files", "3 of 3 files"}));
  EXPECT_TRUE(w.ui.Messages().empty());
  // The dialog was offered the program's file kinds and its help.
  ASSERT_EQ(w.ui.PortfolioDialogs().size(), 1u);
  EXPECT_EQ(w.ui.PortfolioDialogs()[0].helpTopic, "Portfolio_Summary");
}

TEST(PortfolioSummaryCommand, EachKindIsWrittenAsItsEndingSays) {
  PortfolioWindow w;
  const std::string fan = kExamples + "/fan_office_tower.DMC";
  w.Run({fan}, w.Output("s.JSON"));
  w.Run({fan}, w.Output("s.xlsx"));
  EXPECT_EQ(Read(w.Output("s.JSON")).substr(0, 1), "[");
  EXPECT_EQ(Read(w.Output("s.xlsx")).substr(0, 2), "PK");
}

TEST(PortfolioSummaryCommand, CancelWritesNothingAndLeavesTheUsersFileAsItWas) {
  PortfolioWindow w;
  const std::string kept = w.Output("kept.csv");
  std::ofstream(kept, std::ios::binary) << "the user's own";
  // For each cancel value, one run targets an existing file and one a new name. The folder carries
  // over between loop passes, so the second pass also proves that nothing was left by the first.
  for (const int after : {0, 1}) {
    SCOPED_TRACE(after);
    w.ui.Clear();
    w.ui.QueueProgressCancel(after);
    w.Run({kExamples}, kept);
    w.ui.QueueProgressCancel(after);
    w.Run({kExamples}, w.Output("new.csv"));
    EXPECT_EQ(Read(kept), "the user's own");
    // No summary, no temporary file left behind, nothing opened and nothing said.
    EXPECT_EQ(w.FolderNames(), std::vector<std::string>{"kept.csv"});
    // Only "open " requests are counted; the dialog and progress requests still happen.
    EXPECT_EQ(std::count_if(w.ui.Requests().begin(), w.ui.Requests().end(),
                            [](const std::string& r) { return r.starts_with("open "); }),
              0);
    EXPECT_TRUE(w.ui.Messages().empty());
  }
}

TEST(PortfolioSummaryCommand, DialogCancelledRunsNothing) {
  PortfolioWindow w;
  // A missing answer stands for the dialog being dismissed: no progress window, no file and no
  // message follow.
  w.ui.QueuePortfolioChoices(std::nullopt);
  Dispatch(w.state, ClickEvent("PORTFOLIO"));
  EXPECT_EQ(w.ui.Requests(), std::vector<std::string>{"portfolio dialog"});
}

TEST(PortfolioSummaryCommand, WhatWentWrongIsSaid) {
  PortfolioWindow w;
  const fs::path inputs = w.folder.Path() / "inputs";
  fs::create_directory(inputs);
  std::ofstream(inputs / "notes.txt") << "not an analysis";
  // Nothing to sum up: said, nothing written.
  w.Run({inputs.string()}, w.Output("none.csv"));
  EXPECT_EQ(w.MessageKeys(), std::vector<std::string>{"IDS_20"});
  EXPECT_FALSE(fs::exists(w.Output("none.csv")));

  // A damaged file: its row says why, the summary is still written and opened.
  std::ofstream(inputs / "damaged.DMC", std::ios::binary) << "\x01\x02 not an analysis";
  w.ui.Clear();
  // The folder now adds damaged.DMC next to notes.txt, and only the .DMC counts. With the fan
  // example that makes two files, one of which fails, hence "1 of 2".
  w.Run({inputs.string(), kExamples + "/fan_office_tower.DMC"}, w.Output("some.csv"));
  EXPECT_EQ(w.MessageKeys(), std::vector<std::string>{"IDS_22"});
  EXPECT_EQ(w.ui.Messages()[0].type, MessageType::Warning);
  EXPECT_TRUE(w.ui.Messages()[0].text.starts_with("1 of 2 files could not be summed up"));
  EXPECT_NE(Read(w.Output("some.csv")).find(",error,"), std::string::npos);
  EXPECT_EQ(w.ui.Requests().back(), "open " + w.Output("some.csv"));

  // A file that cannot be written, and a desktop without a program for it.
  w.ui.Clear();
  // The "missing" subfolder is never created, so writing fails and IDS_21 names the full path.
  const std::string nowhere = w.folder / "missing/s.csv";
  w.Run({kExamples + "/fan_office_tower.DMC"}, nowhere);
  ASSERT_EQ(w.MessageKeys(), std::vector<std::string>{"IDS_21"});
  EXPECT_EQ(w.ui.Messages()[0].text, "The summary could not be written to this file: " + nowhere);
  w.ui.Clear();
  // The summary is written first; only the opening fails, and that gives IDS_23 while the file
  // stays.
  w.ui.SetDocumentOpens(false);
  w.Run({kExamples + "/fan_office_tower.DMC"}, w.Output("unopened.csv"));
  EXPECT_EQ(w.MessageKeys(), std::vector<std::string>{"IDS_23"});
  EXPECT_TRUE(fs::exists(w.Output("unopened.csv")));
}

TEST(PortfolioSummaryCommand, AnalysisInTheWindowAndTheLanguageStayAsTheyWere) {
  PortfolioWindow w;
  const std::string fan = kExamples + "/fan_office_tower.DMC";
  // Loads an analysis into the window first; a run over other files must leave its form text and
  // the active language unchanged.
  ASSERT_EQ(OpenNamedAnalysis(w.state, w.state.mainWindowStore, fan), OpenOutcome::Loaded);
  const LanguageGuard german(1);
  const std::string project = w.state.form.Text("QNUM");
  ASSERT_FALSE(project.empty());
  w.Run({kExamples}, w.Output("de.csv"));
  EXPECT_EQ(ActiveLanguage(), 1);
  EXPECT_EQ(w.state.form.Text("QNUM"), project);
  // The progress texts follow the language that was active during the run.
  EXPECT_EQ(w.ui.ProgressTexts().back(), "3 von 3 Dateien");
  EXPECT_TRUE(fs::exists(w.Output("de.csv")));
}

}  // namespace
}  // namespace wattora
