/*
 * Keeps an analysis with unsaved changes in a time-stamped file and offers it again at the next
 * start. WriteRecoveryFile finds an unused name, flushes the on-screen text into the record, and
 * writes the analysis file. PendingRecoveryFile looks for the recovery file name that sorts last
 * and compares it with the name the settings store holds as last offered. OfferRecoveryFile saves
 * that name before asking, so each file is offered once. When the file loads, the analysis gets no
 * file name, is marked modified, and the file is deleted.
 */
#include "app/recovery_file.h"

#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/analysis_commands.h"
#include "app/analysis_file_session.h"
#include "app/energy_presenter.h"
#include "files/analysis_file_writer.h"
#include "files/file_io.h"
#include "session/field_binding.h"
#include "analysis/local_time.h"
#include "ui/messages.h"

namespace wattora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecoveryExtension = ".DMC";

std::string TimeStamp() {
  const std::tm local = LocalTimeNow();
  char text[32];
  // The fixed-width year-to-second format makes names sort by time. If strftime fails it returns
  // 0, giving an empty stamp.
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", &local);
  return std::string(text, length);
}

bool Exists(const fs::path& path) {
  std::error_code error;
  // symlink_status is used, so a dangling link also counts as an existing name.
  const fs::file_status status = fs::symlink_status(path, error);
  // A path that cannot be looked at counts as taken.
  return status.type() != fs::file_type::not_found;
}

// A name in `folder` that nothing has yet: the time stamp, with "_2", "_3" ... after it when
// several are written within a second.
fs::path FreeRecoveryPath(const fs::path& folder) {
  const std::string stem = std::string(kRecoveryFilePrefix) + TimeStamp();
  // Tries the bare stamp and then "_2" up to "_99"; a third file written in the same second gets
  // "_3". An empty path means all 99 names were taken.
  for (int n = 1; n < 100; ++n) {
    std::string name = stem;
    if (n > 1) name += "_" + std::to_string(n);
    name += kRecoveryExtension;
    const fs::path path = folder / PathFromUtf8(name);
    if (!Exists(path)) return path;
  }
  return {};
}

bool IsRecoveryFileName(const std::string& name) {
  // Both the prefix and the extension are compared case-sensitively.
  return name.starts_with(kRecoveryFilePrefix) && name.ends_with(kRecoveryExtension);
}

}  // namespace

std::string WriteRecoveryFile(MainWindowState& state, std::string_view folder) {
  if (folder.empty() || state.record.Application == ApplicationKind::None || !state.record.Modified ||
      state.ReadingFile) {
    return {};
  }
  try {
    const fs::path where = PathFromUtf8(folder);
    std::error_code error;
    // Permissions are narrowed only when this call created the folder; a folder that already
    // exists keeps its own.
    if (fs::create_directories(where, error)) {
      fs::permissions(where, fs::perms::owner_all, error);
    }
    // This also rejects a folder path that names an existing regular file.
    if (!fs::is_directory(where, error)) return {};
    const fs::path path = FreeRecoveryPath(where);
    if (path.empty()) return {};
    // Text lists and fields are flushed into the record first, so the file holds what the window
    // shows.
    RebuildTextLists(state);
    StoreFieldsToTable(state);
    if (!SaveFileBytes(path, FormatAnalysisFile(DocumentOfAnalysis(state), ShortDateText()))) return {};
    return PathToUtf8(path);
  } catch (const std::exception&) {
    // The program is ending on an error already; the message goes out without a file.
    return {};
  }
}

std::string PendingRecoveryFile(std::string_view folder, const SettingsStore& mainWindowStore) {
  if (folder.empty()) return {};
  const std::string offered = ReadText(mainWindowStore, kRecoverySection, kRecoveryOfferedName);
  std::string newest;
  fs::path newestPath;
  std::error_code error;
  // The scan stops at the first iteration error. A missing folder yields no entries.
  for (fs::directory_iterator it(PathFromUtf8(folder), error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = PathToUtf8(it->path().filename());
    // Names are compared as plain strings; the time stamp makes a later file compare greater.
    if (IsRecoveryFileName(name) && name > newest) {
      newest = name;
      newestPath = it->path();
    }
  }
  // Nothing is returned when the newest file's name is not past the one already offered.
  if (newest.empty() || newest <= offered) return {};
  return PathToUtf8(newestPath);
}

void OfferRecoveryFile(MainWindow& window) {
  const std::string path = PendingRecoveryFile(window.RecoveryFolder, window.mainWindowStore);
  if (path.empty()) return;
  // The name is stored before the question, so answering No, a failed open, or a crash while
  // opening all count as offered.
  WriteText(window.mainWindowStore, kRecoverySection, kRecoveryOfferedName,
            PathToUtf8(PathFromUtf8(path).filename()));
  std::string text(Message(TextTable::MainWindow, "IDS_121"));
  text += '\r';
  text += path;
  text += '\r';
  text += Message(TextTable::MainWindow, "IDS_122");
  if (Ask(window.ui, MessageType::Confirmation, text, {Button::Yes, Button::No}, "IDS_121") != Button::Yes) return;
  if (OpenNamedAnalysis(window, window.mainWindowStore, path) != OpenOutcome::Loaded) return;
  // Clearing the file name makes the next save ask for one. The file is removed only after a
  // successful load, and removal errors are ignored.
  window.record.CurrentFileName.clear();
  window.record.Modified = true;
  UpdateCaption(window);
  std::error_code error;
  fs::remove(PathFromUtf8(path), error);
}

}  // namespace wattora
