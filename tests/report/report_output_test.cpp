// The report actions through the main window's event path: preview, print, the export
// dialog with its save dialog, extension rules and replace question, and the e-mail dialog.
#include "report/report_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/events.h"
#include "app/main_window_commands.h"
#include "app/systems_comparison.h"
#include "options/setup_settings.h"
#include "report/rtf_writer.h"
#include "report/spreadsheet_layout.h"
#include "recording_ports.h"
#include "report_fixture.h"

namespace wattora {
namespace {

namespace fs = std::filesystem;
using testing::RecordingDevice;
using testing::RecordingMail;
using testing::ReportWindow;

// The example fan on the report step, outputting through recording ports, and a fresh folder
// for the exported files.
struct Output : ReportWindow {
  // Takes the window's state by reference to sample ReportBusy during each output; the base class
  // is constructed before this member, so that state already exists.
  RecordingDevice device{state};
  RecordingMail mail;
  fs::path folder;

  explicit Output(std::string_view example = "fan_office_tower.DMC") : ReportWindow(example) {
    state.report.device = &device;
    state.report.mail = &mail;
    // The ports are installed before the step change, so the step change already meets the
    // recording doubles. The UI log is cleared afterwards, so each test sees only what its own
    // clicks request.
    ToReportStep();
    ui.Clear();
    // The name joins gtest's random seed with the running test's name, so each test in a run gets
    // its own folder; any folder left under that name is removed first.
    folder = fs::temp_directory_path() / ("wattora-report-output-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Temporary report files, such as the mail attachment, go under folder/user, so the
    // destructor's remove_all clears them too.
    state.report.tempFolder.UseBase(PathToUtf8(folder / "user"));
  }
  ~Output() { fs::remove_all(folder); }

  // Dispatch returns an empty string on success; any other text fails the test and names the
  // command.
  void Click(std::string_view command) { EXPECT_EQ(Dispatch(state, ClickEvent(command)), "") << command; }

  // The export dialog's choice and the save dialog's path, then "GO!".
  void Export(ReportKind kind, const fs::path& chosen) {
    // The queued answers are taken by the dialogs REPORTEXPORT opens: the export dialog takes the
    // format's index, then the save dialog takes the chosen path.
    ui.QueueExportChoice(ExportChoice{static_cast<int>(kind), false});
    ui.QueueFileChoice(PathToUtf8(chosen));
    Click("REPORTEXPORT");
  }

  // The message keys in the order the UI was asked to show them, so messages can be compared
  // without their full texts.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const MessageRequest& m : ui.Messages()) keys.push_back(m.key);
    return keys;
  }
};

// Reads the whole file as bytes; a missing file gives an empty string.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ReportOutput, ExportExtensionsAreReplacedByTheKindsOwn) {
  // chosen is what the save dialog returns, written is where the PDF must land, and warned says
  // whether IDS_133 is shown. Per the cases, .pdf in all lower or all upper case is kept silently,
  // while mixed case .Pdf warns like any other extension. Only the last extension is replaced, so
  // plant.rtf.doc becomes plant.rtf.pdf.
  struct Case {
    const char* chosen;
    const char* written;
    bool warned;
  } cases[] = {
      {"plant.pdf", "plant.pdf", false},
      {"plant.PDF", "plant.pdf", false},
      {"plant", "plant.pdf", false},
      {"plant.txt", "plant.pdf", true},
      {"plant.Pdf", "plant.pdf", true},
      {"plant.rtf.doc", "plant.rtf.pdf", true},
      // A dot in a folder's name is not the file's extension.
      {"v1.2/plant", "v1.2/plant.pdf", false},
  };
  for (const Case& c : cases) {
    // A fresh window for each case, so the message log and the device calls hold that case alone.
    Output o;
    // For the v1.2 case: the save path goes into an existing folder whose name contains a dot.
    fs::create_directories(o.folder / "v1.2");
    o.Export(ReportKind::Pdf, o.folder / c.chosen);
    EXPECT_EQ(o.device.calls, std::vector<std::string>{"pdf"}) << c.chosen;
    EXPECT_EQ(o.Keys(), c.warned ? std::vector<std::string>{"IDS_133"} : std::vector<std::string>{}) << c.chosen;
    EXPECT_EQ(Contents(o.folder / c.written), "%PDF-1.4 recorded\n") << c.chosen;
  }
}

TEST(ReportOutput, EachFormatHasItsSaveDialogAndWriter) {
  Output o;
  // One window and one base name for all four exports; each kind adds its own extension, so the
  // four files sit side by side.
  for (ReportKind kind : {ReportKind::Pdf, ReportKind::Rtf, ReportKind::Xls, ReportKind::Xlsx}) o.Export(kind, o.folder / "r");
  const std::vector<FileDialogRequest>& dialogs = o.ui.FileDialogs();
  ASSERT_EQ(dialogs.size(), 4u);
  EXPECT_EQ(dialogs[0].title, "Export Report to a PDF File");
  EXPECT_EQ(dialogs[0].filter, "PDF Files (*.PDF *.pdf)");
  EXPECT_EQ(dialogs[1].title, "Export Report to a RTF File");
  EXPECT_EQ(dialogs[2].title, "Export Report to a XLS File");
  EXPECT_EQ(dialogs[2].filter, "XLS Files (*.XLS *.xls)");
  EXPECT_EQ(dialogs[3].title, "Export Report to a XLSX File");
  // rfind with position 0 is a starts-with test. The core-written RTF and XLS are checked only by
  // their leading bytes.
  EXPECT_EQ(Contents(o.folder / "r.rtf").rfind("{\\rtf1", 0), 0u);
  EXPECT_EQ(Contents(o.folder / "r.xls").rfind("\xD0\xCF\x11\xE0", 0), 0u);
  // The PDF and the XLSX come from the device; the RTF and XLS from core.
  EXPECT_EQ(Contents(o.folder / "r.pdf"), "%PDF-1.4 recorded\n");
  EXPECT_FALSE(Contents(o.folder / "r.xlsx").empty());
  // Only PDF and XLSX reach the device; busyDuringOutput shows that ReportBusy was set during
  // both, and the next check shows it cleared afterwards.
  EXPECT_EQ(o.device.calls, (std::vector<std::string>{"pdf", "xlsx"}));
  EXPECT_EQ(o.device.busyDuringOutput, (std::vector<bool>{true, true}));
  EXPECT_FALSE(o.state.ReportBusy);
  EXPECT_EQ(o.state.report.lastExportKind, ReportKind::Xlsx);
}

// The No answer must leave the old file and never call the device; the Yes answer on the same path
// then lets the PDF overwrite it.
TEST(ReportOutput, AnExistingFileIsReplacedOnlyAfterYes) {
  Output o;
  std::ofstream(o.folder / "plant.pdf") << "keep me";
  o.ui.QueueAnswer(Button::No);
  o.Export(ReportKind::Pdf, o.folder / "plant.pdf");
  ASSERT_EQ(o.ui.Messages().size(), 1u);
  const MessageRequest& question = o.ui.Messages()[0];
  EXPECT_EQ(question.type, MessageType::Warning);
  EXPECT_EQ(question.buttons, (std::vector<Button>{Button::Yes, Button::No}));
  // Message lines are separated by carriage returns; the question quotes the full chosen path.
  EXPECT_EQ(question.text, PathToUtf8(o.folder / "plant.pdf") + " already exists!\rDo you want to replace it?");
  EXPECT_EQ(Contents(o.folder / "plant.pdf"), "keep me");
  EXPECT_TRUE(o.device.calls.empty());

  o.ui.QueueAnswer(Button::Yes);
  o.Export(ReportKind::Pdf, o.folder / "plant.pdf");
  EXPECT_EQ(Contents(o.folder / "plant.pdf"), "%PDF-1.4 recorded\n");
}

TEST(ReportOutput, TheSaveDialogProposesTheAnalysisName) {
  // ProposedExportName drops the folder and the extension, with either kind of slash. A name
  // without an extension stays whole, and an empty name falls back to KRAProject.
  EXPECT_EQ(ProposedExportName("/home/sam/analyses/Plant 7.DMC"), "Plant 7");
  EXPECT_EQ(ProposedExportName("C:\\Analyses\\Tower.DMC"), "Tower");
  EXPECT_EQ(ProposedExportName("noextension"), "noextension");
  EXPECT_EQ(ProposedExportName(""), "KRAProject");

  Output o;
  o.state.record.CurrentFileName = "/home/sam/analyses/Plant 7.DMC";
  o.ui.QueueExportChoice(ExportChoice{static_cast<int>(ReportKind::Rtf), false});
  // No file choice is queued, so the save dialog is cancelled. The cancel must still show the
  // proposed name, leave the device unused and keep ReportBusy clear.
  o.Click("REPORTEXPORT");  // the save dialog is cancelled
  ASSERT_EQ(o.ui.FileDialogs().size(), 1u);
  EXPECT_EQ(o.ui.FileDialogs()[0].initialName, "Plant 7");
  EXPECT_TRUE(o.device.calls.empty());
  EXPECT_FALSE(o.state.ReportBusy);
}

TEST(ReportOutput, AFailedExportIsReported) {
  Output o;
  // With writeWorks off, the PDF and XLSX fail inside the device. The RTF fails because its folder
  // does not exist. Each failure gives IDS_137 as an error.
  o.device.writeWorks = false;
  o.device.xlsxProblem = "The library that writes XLSX files could not be loaded: libx.so.4: gone";
  o.Export(ReportKind::Pdf, o.folder / "plant.pdf");
  o.Export(ReportKind::Rtf, o.folder / "missing folder" / "plant");
  o.Export(ReportKind::Xlsx, o.folder / "plant.xlsx");
  EXPECT_EQ(o.Keys(), (std::vector<std::string>{"IDS_137", "IDS_137", "IDS_137"}));
  EXPECT_EQ(o.ui.Messages()[0].type, MessageType::Error);
  EXPECT_EQ(o.ui.Messages()[0].text, "An error occurred exporting the active report!");
  // The device's word on the cause goes under the general message.
  EXPECT_EQ(o.ui.Messages()[2].type, MessageType::Error);
  // Only the XLSX failure adds a cause after a carriage return; the PDF message is the general
  // text alone.
  EXPECT_EQ(o.ui.Messages()[2].text, "An error occurred exporting the active report!\r" + o.device.xlsxProblem);
  EXPECT_FALSE(o.state.ReportBusy);
}

TEST(ReportOutput, APrintFailureIsReportedAndTheWindowIsFreeAgain) {
  Output o;
  o.device.printWorks = false;
  // A failed print shows IDS_126 as a plain message, not an error. It must release the window:
  // ReportBusy is cleared and printerFreeLayout stays false.
  o.Click("REPORTPRINT");
  EXPECT_EQ(o.device.calls, (std::vector<std::string>{"print dialog", "print"}));
  EXPECT_EQ(o.device.busyDuringOutput, std::vector<bool>{true});
  ASSERT_EQ(o.Keys(), std::vector<std::string>{"IDS_126"});
  EXPECT_EQ(o.ui.Messages()[0].type, MessageType::Plain);
  EXPECT_EQ(o.ui.Messages()[0].text,
            "An error occurred during printing of the report!\rYour default printer might not be available at this "
            "time.\rPlease install or select another printer inside the control panel.");
  EXPECT_FALSE(o.state.ReportBusy);
  EXPECT_FALSE(o.state.report.printerFreeLayout);

  // Setup and the close command answer again; preview and export still work.
  o.Click("PROGRAMSETUP");
  // Setup opens again. The busy test below shows that it stays shut while ReportBusy is set.
  EXPECT_EQ(o.ui.Requests(), std::vector<std::string>{"program setup 0"});
  o.Click("REPORTVIEW");
  o.Export(ReportKind::Pdf, o.folder / "after");
  // Two calls from the print, then one each from the preview and the PDF export, make four.
  EXPECT_EQ(o.device.calls.size(), 4u);
  EXPECT_TRUE(MayCloseProgram(o.state));
}

TEST(ReportOutput, PrintingWaitsForThePrintDialog) {
  Output o;
  // When the print dialog is cancelled, the print never runs and no message is shown.
  o.device.printerChosen = false;
  o.Click("REPORTPRINT");
  EXPECT_EQ(o.device.calls, std::vector<std::string>{"print dialog"});
  EXPECT_TRUE(o.ui.Messages().empty());
}

TEST(ReportOutput, WhileAnOutputRunsNewAnalysisSetupAndCloseAreIgnored) {
  Output o;
  // ReportBusy is forced on to stand for an output in progress. Setup and closing the analysis
  // must do nothing, the fan analysis stays loaded, and the program may not close.
  o.state.ReportBusy = true;
  o.Click("PROGRAMSETUP");
  o.Click("CLOSEANALYSIS");
  EXPECT_TRUE(o.ui.Requests().empty());
  EXPECT_EQ(o.state.record.Application, ApplicationKind::Fan);
  EXPECT_FALSE(MayCloseProgram(o.state));
}

TEST(ReportOutput, ThePreviewFollowsTheThumbnailOptionAndShowsTheFrameAgainAfterAnRtfExport) {
  Output o;
  // An RTF export sets lastExportKind to Rtf and writes the report without the cost-details frame.
  // The next preview must bring the frame back, reset the kind to Preview and follow
  // ShowReportThumbnails.
  o.Export(ReportKind::Rtf, o.folder / "plant");
  EXPECT_EQ(o.state.report.lastExportKind, ReportKind::Rtf);
  EXPECT_EQ(Contents(o.folder / "plant.rtf").find("\\shpleft720\\shptop720"), std::string::npos)
      << "the RTF export drops the cost-details frame";
  o.state.options.ShowReportThumbnails = true;
  o.Click("REPORTVIEW");
  EXPECT_EQ(o.device.calls, std::vector<std::string>{"preview with thumbnails"});
  EXPECT_TRUE(o.device.lastReport.costDetails.Frame("CostFrame").present);
  EXPECT_EQ(o.state.report.lastExportKind, ReportKind::Preview);
  EXPECT_TRUE(o.state.report.printerFreeLayout);
  EXPECT_EQ(o.device.busyDuringOutput, std::vector<bool>{true});
}

// Every export format and the model the preview, the printer and the mail's PDF are drawn from.
struct AllFormats {
  // The exported files' raw bytes, compared whole between runs.
  std::string rtf, xls;
  ReportModel shown;
};

// Exports RTF and XLS under name, then previews. The preview must come last: shown is the device's
// lastReport, which any later output would replace.
AllFormats ExportAll(Output& o, const std::string& name) {
  o.Export(ReportKind::Rtf, o.folder / name);
  o.Export(ReportKind::Xls, o.folder / name);
  o.Click("REPORTVIEW");
  return {Contents(o.folder / (name + ".rtf")), Contents(o.folder / (name + ".xls")), o.device.lastReport};
}

// Joins every line of every text block with newlines, so a test can search a page for a phrase
// wherever it is placed.
std::string PageText(const ReportSection& section) {
  std::string text;
  for (const ReportText& block : section.texts) {
    for (const std::string& line : block.lines) text += line + "\n";
  }
  return text;
}

TEST(ReportOutput, WithoutTheAllSystemsPageEveryFormatIsAsBefore) {
  for (const char* example : {"fan_office_tower.DMC", "pump_chilled_water_metric.DMC"}) {
    SCOPED_TRACE(example);
    // The report as made before the page existed: no page to fill at all.
    Output before;
    // This window has no page object at all. The after window keeps the page, but the option is
    // off by default. The RTF, XLS, page count and the shown model's own RTF must all match.
    before.state.report.allSystemsPage = nullptr;
    before.state.options.ReportAllSystemsPage = true;
    const AllFormats old = ExportAll(before, "before");

    Output after;
    ASSERT_FALSE(after.state.options.ReportAllSystemsPage);  // off by default
    const AllFormats now = ExportAll(after, "after");
    EXPECT_EQ(now.rtf, old.rtf);
    EXPECT_EQ(now.xls, old.xls);
    EXPECT_FALSE(now.shown.allSystems.Printed());
    EXPECT_EQ(now.shown.PageCount(), old.shown.PageCount());
    EXPECT_EQ(WriteRtf(now.shown, {}), WriteRtf(old.shown, {}));
    // Merely opening and outputting the report must not store RECMP in the setup store.
    EXPECT_FALSE(after.state.setupStore.Read("PROGRAM", "RECMP"));
  }
}

TEST(ReportOutput, TheAllSystemsBoxAddsTheComparisonPageAfterTheOthersInEveryFormat) {
  Output o;
  const AllFormats off = ExportAll(o, "off");
  // REPORTALLSYSTEMS toggles the option and stores it as RECMP, "1" when on and "0" when off.
  o.Click("REPORTALLSYSTEMS");
  EXPECT_TRUE(o.state.options.ReportAllSystemsPage);
  EXPECT_EQ(o.state.setupStore.Read("PROGRAM", "RECMP"), "1");
  const AllFormats on = ExportAll(o, "on");

  const ReportModel& report = on.shown;
  ASSERT_TRUE(report.allSystems.Printed());
  EXPECT_EQ(report.PageCount(), off.shown.PageCount() + 1);
  // Layout must place the comparison section last, on page PageCount - 1, since page indexes start
  // at 0.
  const std::vector<PlacedSection> placed = report.Layout();
  EXPECT_EQ(placed.back().section, &report.allSystems);
  EXPECT_EQ(placed.back().page, report.PageCount() - 1);
  EXPECT_EQ(report.allSystems.Picture("AllSystemsChart").source, kAllSystemsChartName);

  // The window's table: the drive and the four fan systems, the selected one and the drive bold.
  const std::vector<ComparisonRow> rows = ComparisonRows(o.state, CompareAllSystems(o.state));
  ASSERT_EQ(rows.size(), 5u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < kComparisonColumns; ++c) {
      const ReportText& cell = report.allSystems.Text(AllSystemsCellName(static_cast<int>(r), static_cast<int>(c)));
      EXPECT_EQ(cell.lines, std::vector<std::string>{rows[r].Cells[c]}) << r << " " << c;
      EXPECT_EQ(cell.bold, rows[r].Drive || rows[r].Selected) << r;
    }
  }
  const std::string page = PageText(report.allSystems);
  for (const char* text : {"Comparison of All Systems", "Net Present Value", "Lifetime: 15 years", "Annual Energy Cost"}) {
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }

  // RTF and XLS carry the page's texts after those of the report as before.
  EXPECT_GT(on.rtf.size(), off.rtf.size());
  EXPECT_NE(on.rtf.find("Comparison of All Systems"), std::string::npos);
  EXPECT_NE(on.rtf.find(rows[1].Cells[6]), std::string::npos);
  // find equal to rfind means the heading occurs exactly once, so the page is not written twice.
  EXPECT_EQ(on.rtf.find("Comparison of All Systems"), on.rtf.rfind("Comparison of All Systems"));
  // The XLS bytes are not read back. The cell layout is checked instead: the first cell of the row
  // at index 1 must lie below the heading's row.
  const CellSheet sheet = LayOutCells(report, o.state.units);
  const auto cellWith = [&](const std::string& text) {
    return std::find_if(sheet.cells.begin(), sheet.cells.end(), [&](const SheetCell& c) { return c.text == text; });
  };
  ASSERT_NE(cellWith("Comparison of All Systems"), sheet.cells.end());
  ASSERT_NE(cellWith(rows[1].Cells[0]), sheet.cells.end());
  EXPECT_GT(cellWith(rows[1].Cells[0])->row, cellWith("Comparison of All Systems")->row);
  EXPECT_NE(on.xls, off.xls);

  // The box again: off, and kept so.
  o.Click("REPORTALLSYSTEMS");
  EXPECT_FALSE(o.state.options.ReportAllSystemsPage);
  EXPECT_EQ(o.state.setupStore.Read("PROGRAM", "RECMP"), "0");
  const AllFormats again = ExportAll(o, "again");
  EXPECT_FALSE(again.shown.allSystems.Printed());
  EXPECT_EQ(again.rtf.find("Comparison of All Systems"), std::string::npos);
}

TEST(ReportOutput, TheAllSystemsPageOfAPumpInGerman) {
  Output o("pump_chilled_water_metric.DMC");
  // Language 1 is switched on only for the preview. It is set back to 0 before any assertion, so
  // an early ASSERT return cannot leave later tests in that language.
  ApplyProgramLanguage(1);
  o.state.options.ReportAllSystemsPage = true;
  o.Click("REPORTVIEW");
  const ReportModel& report = o.device.lastReport;
  ApplyProgramLanguage(0);
  ASSERT_TRUE(report.allSystems.Printed());
  const std::string page = PageText(report.allSystems);
  for (const char* text : {"Vergleich aller Systeme", "Kapitalwert", "Nutzungsdauer:", "Drosselventil"}) {
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
  // The drive and three pump systems; the fifth row stays empty.
  EXPECT_FALSE(report.allSystems.Text(AllSystemsCellName(3, 0)).Blank());
  EXPECT_TRUE(report.allSystems.Text(AllSystemsCellName(4, 0)).Blank());
}

TEST(ReportOutput, AFailureThatEscapesAnActionIsReportedWithTheActionsMessage) {
  struct Case {
    const char* command;
    const char* key;
  } cases[] = {{"REPORTVIEW", "IDS_35"}, {"REPORTPRINT", "IDS_34"}};
  for (const Case& c : cases) {
    Output o;
    // A clock that throws stands for any failure that escapes an action. Each command must show
    // its own key and still clear ReportBusy.
    o.state.report.today = []() -> std::string { throw std::runtime_error("no clock"); };
    o.Click(c.command);
    EXPECT_EQ(o.Keys(), std::vector<std::string>{c.key}) << c.command;
    EXPECT_FALSE(o.state.ReportBusy);
  }
}

TEST(ReportOutput, TheMailDialogAttachesTheReportAsAPdfInAPrivateFolder) {
  Output o;
  // Only the third field is set. The checks below show the drafted recipient and subject are kept,
  // and this text becomes the note.
  o.ui.QueueMailAnswer(ScriptedUserInterface::MailAnswer{{}, {}, std::string("See the attached report.")});
  o.Click("REPORTEMAIL");
  ASSERT_EQ(o.ui.MailDraftsShown().size(), 1u);
  EXPECT_EQ(o.ui.MailDraftsShown()[0].to, "d.whitfield@harborpoint.example");
  EXPECT_EQ(o.ui.MailDraftsShown()[0].subject, "KRA\xC2\xAE Wattora Report");
  EXPECT_EQ(o.ui.MailDraftsShown()[0].message, "");
  EXPECT_EQ(o.ui.MailDraftsLeft()[0].status, "...");

  ASSERT_EQ(o.mail.sent.size(), 1u);
  const MailMessage& mail = o.mail.sent[0];
  EXPECT_EQ(mail.subject, "KRA\xC2\xAE Wattora Report");
  EXPECT_EQ(mail.noteText, "See the attached report.");
  ASSERT_TRUE(mail.recipient.has_value());
  EXPECT_EQ(mail.recipient->name, "d.whitfield@harborpoint.example");
  // The recipient's name is the typed address, and its address is that same text with an SMTP:
  // prefix.
  EXPECT_EQ(mail.recipient->address, "SMTP:d.whitfield@harborpoint.example");
  ASSERT_TRUE(mail.attachment.has_value());
  EXPECT_EQ(mail.attachment->displayName, "Report.pdf");
  EXPECT_EQ(mail.attachment->position, -1);
  const fs::path attachment = PathFromUtf8(mail.attachment->path);
  EXPECT_EQ(Contents(attachment), "%PDF-1.4 recorded\n");
  // The attachment lies in a wattora folder under the fixture's temporary base, and that folder is
  // open to its owner alone.
  EXPECT_EQ(attachment.parent_path(), o.folder / "user" / "wattora");
  EXPECT_EQ(fs::status(attachment.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(o.ui.Messages().empty());
  // Mailing draws a PDF but leaves lastExportKind at Preview.
  EXPECT_EQ(o.state.report.lastExportKind, ReportKind::Preview);
}

// A mail client may read the attachment only when the message is sent: it stays when the window
// that wrote it has gone.
TEST(ReportOutput, TheAttachmentOutlivesTheWindowForAMailClientThatReadsItLate) {
  // This base lies outside the fixture's folder, so the window's destructor does not remove it;
  // the test removes it at the end. The process id keeps parallel runs apart.
  const fs::path user = fs::temp_directory_path() / ("wattora-late-reader-" + std::to_string(::getpid()));
  fs::path attachment;
  {
    Output o;
    o.state.report.tempFolder.UseBase(PathToUtf8(user));
    o.ui.QueueMailAnswer(ScriptedUserInterface::MailAnswer{});
    o.Click("REPORTEMAIL");
    ASSERT_EQ(o.mail.sent.size(), 1u);
    attachment = PathFromUtf8(o.mail.sent[0].attachment->path);
  }
  EXPECT_EQ(Contents(attachment), "%PDF-1.4 recorded\n");
  fs::remove_all(user);
}

TEST(ReportOutput, TheAttachmentFolderIsMadePrivateAndAForeignOneIsRefused) {
  Output o;
  const fs::path base = o.folder / "base";
  // A new one is made for the owner alone, and found again.
  EXPECT_TRUE(MakePrivateFolder(PathToUtf8(base / "new")));
  EXPECT_EQ(fs::status(base / "new").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(MakePrivateFolder(PathToUtf8(base / "new")));
  // One that others may enter, a link to a private one, a file: none is used.
  fs::create_directories(base / "open");
  fs::permissions(base / "open", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec);
  // A folder with group or other access, a symbolic link even to a private folder, and a plain
  // file are all refused.
  EXPECT_FALSE(MakePrivateFolder(PathToUtf8(base / "open")));
  fs::create_directory_symlink(base / "new", base / "link");
  EXPECT_FALSE(MakePrivateFolder(PathToUtf8(base / "link")));
  std::ofstream(base / "file") << "x";
  EXPECT_FALSE(MakePrivateFolder(PathToUtf8(base / "file")));

  // Without a private folder the mail step is skipped.
  o.state.report.tempFolder.UseBase(PathToUtf8(base / "file"));
  o.ui.QueueMailAnswer(ScriptedUserInterface::MailAnswer{});
  o.Click("REPORTEMAIL");
  EXPECT_TRUE(o.mail.sent.empty());
  EXPECT_TRUE(o.device.calls.empty());
}

TEST(ReportOutput, AnEmptyToFieldSendsNoRecipient) {
  Output o;
  // An empty first field clears the To field. The message then has no recipient and no note, but
  // still has the attachment.
  o.ui.QueueMailAnswer(ScriptedUserInterface::MailAnswer{std::string(), {}, {}});
  o.Click("REPORTEMAIL");
  ASSERT_EQ(o.mail.sent.size(), 1u);
  EXPECT_FALSE(o.mail.sent[0].recipient.has_value());
  EXPECT_TRUE(o.mail.sent[0].noteText.empty());
  ASSERT_TRUE(o.mail.sent[0].attachment.has_value());
  EXPECT_EQ(o.mail.sent[0].attachment->displayName, "Report.pdf");
}

TEST(ReportOutput, AnAttachmentThatCannotBeMadeSkipsTheMailSilently) {
  Output o;
  // When the PDF cannot be written, no mail is sent and no message shows. The draft's status stays
  // "..." and ReportBusy is cleared.
  o.device.writeWorks = false;
  o.ui.QueueMailAnswer(ScriptedUserInterface::MailAnswer{});
  o.Click("REPORTEMAIL");
  EXPECT_TRUE(o.mail.sent.empty());
  EXPECT_TRUE(o.ui.Messages().empty());
  EXPECT_EQ(o.ui.MailDraftsLeft()[0].status, "...");
  EXPECT_FALSE(o.state.ReportBusy);
}

TEST(ReportOutput, MailResultsAboveThreeAndGeneralFailuresAreNamed) {
  struct Case {
    // The call returns the client's code when the client is available and -1 when it is not. Codes
    // 0, 1 and 3 pass silently. An unavailable client gives IDS_51. The other codes tested give
    // IDS_52 with a bracketed name, and unlisted ones such as 7 and 99 read UNKNOWN.
    MailResult result;
    const char* key;  // empty: no message
    const char* text;
  } cases[] = {
      {{true, 0}, "", ""},
      {{true, 1}, "", ""},
      {{true, 3}, "", ""},
      {{false, 0}, "IDS_51", "E-Mail function [MAPI] is not available."},
      {{true, 2}, "IDS_52", "Error detected while sending mail [EMAIL FAILURE]"},
      {{true, 11}, "IDS_52", "Error detected while sending mail [ATTACHMENT NOT FOUND]"},
      {{true, 14}, "IDS_52", "Error detected while sending mail [UNKNOWN RECIPIENT]"},
      {{true, 16}, "IDS_52", "Error detected while sending mail [NO MESSAGES / BAD RECIPIENT]"},
      {{true, 26}, "IDS_52", "Error detected while sending mail [NO SUPPORTED]"},
      {{true, 7}, "IDS_52", "Error detected while sending mail [UNKNOWN]"},
      {{true, 99}, "IDS_52", "Error detected while sending mail [UNKNOWN]"},
  };
  for (const Case& c : cases) {
    // A bare window per case: SendMailWithAttachment is called directly with its UI and the mail
    // double, without the report step.
    testing::TestWindow w;
    RecordingMail mail;
    mail.answer = c.result;
    const int code = SendMailWithAttachment(w.ui, mail, "s", "b", "/tmp/Report.pdf", "a@b.example");
    EXPECT_EQ(code, c.result.available ? c.result.code : -1);
    // An empty key marks a case that must show no message.
    if (*c.key == '\0') {
      EXPECT_TRUE(w.ui.Messages().empty()) << c.result.code;
    } else {
      ASSERT_EQ(w.ui.Messages().size(), 1u) << c.result.code;
      EXPECT_EQ(w.ui.Messages()[0].key, c.key);
      EXPECT_EQ(w.ui.Messages()[0].text, c.text);
    }
  }
}

}  // namespace
}  // namespace wattora
