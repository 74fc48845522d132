/*
 * Turns a component name into a main-window event and dispatches it; each function returns the
 * first problem text, or empty.
 */
#include "app/cli/cli_actions.h"

#include "app/events.h"

namespace wattora {

std::string SetComponentText(MainWindow& window, std::string_view name, std::string_view text) {
  std::string problem = Dispatch(window, EditEvent(name, text));
  // The leave event is sent only when the edit succeeded, so a rejected text never runs the
  // field's leave rules.
  if (problem.empty()) problem = Dispatch(window, LeaveEvent(name));
  return problem;
}

std::string ClickComponent(MainWindow& window, std::string_view name) {
  return Dispatch(window, ClickEvent(name));
}

std::string ChooseMenuItem(MainWindow& window, std::string_view name) {
  return Dispatch(window, MenuEvent(name));
}

}  // namespace wattora
