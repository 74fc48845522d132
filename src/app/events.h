#pragma once
// The one event path of the main window: a user event names a component and is dispatched to
// its handler here, for the desktop windows, the command line and the tests alike. Anything a
// handler lets escape is reported as the program's unexpected error.

#include <functional>
#include <string>
#include <string_view>

#include "app/main_window.h"

namespace wattora {

enum class EventKind {
  Edit,         // a field's text as the user has edited it (each character passes its key filter)
  Leave,        // the user leaves a field: its exit rule
  Click,        // a button, link, check box, radio button or chart
  SelectTab,    // a tab of a page control, by index
  ChooseMenu,   // a menu command, by component name or caption ("Open Analysis")
  SelectCombo,  // an entry of a combo box, by index
  // The window's own events, which the desktop and the tests send as the widgets send theirs.
  Shown,           // the window is on the screen; text: the file named on the command line
  CloseRequested,  // the person or the desktop asks the window to close: MainWindow::CloseAllowed
  Timer,           // a timer the core asked for has run out; name: which (kFirstRunTimer)
  OpenFile,        // the desktop hands over an analysis file to open; text: its path
};

// The timer that asks the first-run question about a second after start-up, when
// MainWindow::FirstRunQuestionDue says so.
inline constexpr std::string_view kFirstRunTimer = "FIRSTRUN";

struct UserEvent {
  EventKind kind = EventKind::Click;
  std::string name;  // the component
  std::string text;  // Edit: the new text; Click on "HELP": the help topic
  int index = 0;     // SelectTab, SelectCombo
};

inline UserEvent EditEvent(std::string_view field, std::string_view text) {
  return {EventKind::Edit, std::string(field), std::string(text), 0};
}
inline UserEvent LeaveEvent(std::string_view field) { return {EventKind::Leave, std::string(field), {}, 0}; }
inline UserEvent ClickEvent(std::string_view name, std::string_view topic = {}) {
  return {EventKind::Click, std::string(name), std::string(topic), 0};
}
inline UserEvent MenuEvent(std::string_view item) { return {EventKind::ChooseMenu, std::string(item), {}, 0}; }
inline UserEvent TabEvent(std::string_view pages, int index) {
  return {EventKind::SelectTab, std::string(pages), {}, index};
}
inline UserEvent ComboEvent(std::string_view combo, int index) {
  return {EventKind::SelectCombo, std::string(combo), {}, index};
}

inline UserEvent ShownEvent(std::string_view commandLineFile) {
  return {EventKind::Shown, {}, std::string(commandLineFile), 0};
}
inline UserEvent CloseRequestedEvent() { return {EventKind::CloseRequested, {}, {}, 0}; }
inline UserEvent TimerEvent(std::string_view timer) { return {EventKind::Timer, std::string(timer), {}, 0}; }
inline UserEvent OpenFileEvent(std::string_view path) { return {EventKind::OpenFile, {}, std::string(path), 0}; }

// Dispatches the event. Empty when a handler ran; otherwise why none did (no such component,
// or one that is not offered).
std::string Dispatch(MainWindow& window, const UserEvent& event);

// Runs before every handler, inside the dispatcher's guard, so that tests can make a handler
// fail. Returns the hook it replaces; an empty one runs nothing.
using EventHook = std::function<void(const UserEvent&)>;
EventHook SetEventHook(EventHook hook);

// The unexpected-error policy: "EXCEPTION ERROR : " with the error's text and
// " Program Aborted !" in an error box, then the program ends through the terminate hook.
// An analysis with unsaved changes is first kept in a recovery file of the window's
// RecoveryFolder, and the message names that file; when it cannot be written the message
// goes out without it.
[[noreturn]] void ReportUnexpectedError(MainWindow& window, std::string_view what);

}  // namespace wattora
