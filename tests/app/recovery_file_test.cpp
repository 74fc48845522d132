// An unexpected error keeps the unsaved analysis in a recovery file, names it in the
// message and still ends the program; the next start offers the file once.
#include "app/recovery_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "app/analysis_commands.h"
#include "app/events.h"
#include "app/main_window_commands.h"
#include "files/file_test_support.h"
#include "options/memory_settings_store.h"
#include "ui/messages.h"

namespace wattora {
namespace {

using testing::ActiveAnalysis;
using testing::ProgramTerminated;
using testing::TempFolder;
using testing::TerminateHookGuard;

// When no recovery file is kept this is the whole message; otherwise it is the first of three
// lines. "injected failure" comes from the exception that FailingHandlers throws.
constexpr std::string_view kAborted = "EXCEPTION ERROR : injected failure Program Aborted !";

// Makes every handler fail while it lives.
class FailingHandlers {
 public:
  // SetEventHook returns the hook it replaces, and that hook is kept so it can be put back.
  FailingHandlers()
      : previous_(SetEventHook([](const UserEvent&) { throw std::runtime_error("injected failure"); })) {}
  // Restoring the hook limits the failure to the object's scope: the Crash call only.
  ~FailingHandlers() { SetEventHook(previous_); }

 private:
  EventHook previous_;
};

// The error_code overloads stop the loop on any error instead of throwing. A folder that does not
// exist therefore yields an empty list.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    files.push_back(it->path());
  }
  return files;
}

// A fan analysis with a design head that differs from its default, not saved.
struct UnsavedAnalysis : ActiveAnalysis {
  // Both dispatches must return "" (handled with no error). The edit to A120 leaves
  // record.Modified set, which a recovery file needs. Clearing the ui means Crash counts only its
  // own message.
  explicit UnsavedAnalysis(std::string folder) {
    state.RecoveryFolder = std::move(folder);
    EXPECT_EQ(Dispatch(state, EditEvent("A120", "3.75")), "");
    EXPECT_EQ(Dispatch(state, LeaveEvent("A120")), "");
    EXPECT_TRUE(state.record.Modified);
    ui.Clear();
  }
  // The failing click, and the one message it shows.
  std::string Crash() {
    FailingHandlers failing;
    // The program's end surfaces as ProgramTerminated, so the test can go on to inspect the files.
    EXPECT_THROW(Dispatch(state, ClickEvent("CONTINUE")), ProgramTerminated);
    EXPECT_EQ(ui.Messages().size(), 1u);
    // The empty check keeps back() off an empty list when the expectation above fails.
    return ui.Messages().empty() ? std::string() : ui.Messages().back().text;
  }
};

// A later start of the program with the same settings.
struct NextStart {
  TerminateHookGuard hook;
  ScriptedUserInterface ui;
  MemorySettingsStore setup;
  MainWindow state;
  // Only the main-window store is shared with the earlier start; the setup store is new.
  // RecoveryFolder is set after CreateMainWindow, so MainWindowShown looks in the test folder.
  NextStart(SettingsStore& mainWindowStore, const TempFolder& folder) : state(ui, mainWindowStore, setup) {
    CreateMainWindow(state);
    state.RecoveryFolder = PathToUtf8(folder.Path());
  }
};

TEST(RecoveryFile, UnexpectedErrorKeepsTheUnsavedAnalysisAndNamesItsFile) {
  TempFolder folder;
  // This subfolder does not exist yet, so the test also shows that the crash creates it.
  const std::string data = folder / "data folder";  // made when it is first needed
  UnsavedAnalysis w(data);
  const std::string message = w.Crash();

  const auto files = FilesIn(data);
  ASSERT_EQ(files.size(), 1u);
  const std::string kept = PathToUtf8(files[0]);
  // Three parts joined by '\r': the abort text, IDS_230 from the MessageHolder table, and the full
  // path of the kept file.
  EXPECT_EQ(message, std::string(kAborted) + '\r' +
                         std::string(Message(TextTable::MessageHolder, "IDS_230")) + '\r' + kept);
  EXPECT_TRUE(files[0].filename().string().starts_with(kRecoveryFilePrefix));
  EXPECT_EQ(files[0].extension(), ".DMC");
  EXPECT_EQ(w.ui.Messages()[0].type, MessageType::Error);
  // The crashed analysis does not take the recovery file as its own name.
  EXPECT_EQ(w.state.record.CurrentFileName, "");
#if defined(__unix__)
  // Masking to the permission bits, the created folder must be exactly owner read, write and
  // execute.
  EXPECT_EQ(std::filesystem::status(data).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
#endif

  // It is an ordinary analysis file with what was typed.
  ActiveAnalysis reader;
  // A separate analysis loads the file through the normal open path, showing it is an ordinary
  // analysis file.
  ASSERT_EQ(OpenNamedAnalysis(reader.state, reader.state.mainWindowStore, kept), OpenOutcome::Loaded);
  EXPECT_EQ(reader.state.form.Text("A120"), "3.75");
}

TEST(RecoveryFile, SecondErrorWritesANewFileBesideTheFirst) {
  TempFolder folder;
  UnsavedAnalysis first(PathToUtf8(folder.Path()));
  first.Crash();
  ASSERT_EQ(FilesIn(folder.Path()).size(), 1u);
  const std::string before = testing::ReadBytes(PathToUtf8(FilesIn(folder.Path())[0]));
  UnsavedAnalysis second(PathToUtf8(folder.Path()));
  second.Crash();
  const auto files = FilesIn(folder.Path());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_NE(files[0], files[1]);
  // The first crash's message ends with its file's path, which picks out which of the two files is
  // the older one.
  const std::string& firstPath = first.ui.Messages()[0].text;
  for (const auto& file : files) {
    if (firstPath.ends_with(PathToUtf8(file))) {
      EXPECT_EQ(testing::ReadBytes(PathToUtf8(file)), before);
    }
  }
}

TEST(RecoveryFile, WithoutAFileTheMessageStillAppearsAndTheProgramEnds) {
  TempFolder folder;
  // A regular file stands where a folder is needed, so blocked + "/data" cannot be created.
  const std::string blocked = folder / "not a folder";
  testing::WriteBytes(blocked, "x");
  struct Case {
    const char* what;
    std::string folder;
    bool unsaved;
  };
  for (const Case& c : {Case{"folder cannot be made", blocked + "/data", true},
                        Case{"no recovery folder", "", true},
                        Case{"nothing unsaved", PathToUtf8(folder.Path()), false}}) {
    SCOPED_TRACE(c.what);
    UnsavedAnalysis w(c.folder);
    // Clearing Modified after the edit leaves nothing unsaved to keep.
    if (!c.unsaved) w.state.record.Modified = false;
    EXPECT_EQ(w.Crash(), kAborted);
    // The count is one in every case because the blocking file lives in this folder. In the third
    // case this folder is the recovery folder, yet nothing is written to it.
    EXPECT_EQ(FilesIn(folder.Path()).size(), 1u);  // only the blocking file
  }
}

TEST(RecoveryFile, NoErrorNoFile) {
  TempFolder folder;
  UnsavedAnalysis w(PathToUtf8(folder.Path()));
  // Without FailingHandlers the same click returns "" and writes nothing.
  EXPECT_EQ(Dispatch(w.state, ClickEvent("CONTINUE")), "");
  EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

TEST(RecoveryFile, NextStartOpensItAsAnUnsavedAnalysisWithoutAName) {
  TempFolder folder;
  UnsavedAnalysis w(PathToUtf8(folder.Path()));
  w.Crash();
  const std::string kept = PathToUtf8(FilesIn(folder.Path()).at(0));

  MemorySettingsStore store;
  NextStart start(store, folder);
  // The answer is queued before MainWindowShown because the question is asked while the window is
  // shown.
  start.ui.QueueAnswer(Button::Yes);
  MainWindowShown(start.state, "");
  ASSERT_EQ(start.ui.Messages().size(), 1u);
  const MessageRequest& question = start.ui.Messages()[0];
  EXPECT_EQ(question.type, MessageType::Confirmation);
  EXPECT_EQ(question.buttons, (std::vector<Button>{Button::Yes, Button::No}));
  EXPECT_EQ(question.text, std::string(Message(TextTable::MainWindow, "IDS_121")) + '\r' + kept + '\r' +
                               std::string(Message(TextTable::MainWindow, "IDS_122")));
  EXPECT_EQ(start.state.record.Application, ApplicationKind::Fan);
  EXPECT_EQ(start.state.form.Text("A120"), "3.75");
  EXPECT_TRUE(start.state.record.Modified);
  EXPECT_EQ(start.state.record.CurrentFileName, "");
  // Once loaded, the recovery file is removed from the folder.
  EXPECT_TRUE(FilesIn(folder.Path()).empty());
  EXPECT_EQ(store.Read("FHIS", "H1").value_or(""), "");  // not a recent analysis

  // Saving asks for a name.
  start.ui.Clear();
  // A nullopt choice cancels the save dialog. The dialog must still appear, because the analysis
  // has no file name.
  start.ui.QueueFileChoice(std::nullopt);
  SaveAnalysis(start.state, start.state.mainWindowStore);
  EXPECT_EQ(start.ui.FileDialogs().size(), 1u);

  // No question is asked here because the file was removed after loading.
  NextStart again(store, folder);
  MainWindowShown(again.state, "");
  EXPECT_TRUE(again.ui.Messages().empty());
}

TEST(RecoveryFile, NoLeavesTheFileAndItIsNotOfferedAgain) {
  TempFolder folder;
  UnsavedAnalysis w(PathToUtf8(folder.Path()));
  w.Crash();
  MemorySettingsStore store;
  {
    NextStart start(store, folder);
    start.ui.QueueAnswer(Button::No);
    MainWindowShown(start.state, "");
    EXPECT_EQ(start.ui.Messages().size(), 1u);
    EXPECT_EQ(start.state.record.Application, ApplicationKind::None);
  }
  // Answering No leaves the file in place, yet the next start does not ask about it again.
  EXPECT_EQ(FilesIn(folder.Path()).size(), 1u);
  NextStart again(store, folder);
  MainWindowShown(again.state, "");
  EXPECT_TRUE(again.ui.Messages().empty());

  // A newer one is offered.
  UnsavedAnalysis later(PathToUtf8(folder.Path()));
  // A file written after the refused one is offered again.
  later.Crash();
  NextStart third(store, folder);
  MainWindowShown(third.state, "");
  EXPECT_EQ(third.ui.Messages().size(), 1u);
}

}  // namespace
}  // namespace wattora
