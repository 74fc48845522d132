/*
 * Keeps a process-wide terminate hook and an ending flag; a fatal error raises the flag, shows its
 * message, runs the hook and aborts if the hook returns.
 */
#include "ui/fatal.h"

#include <cstdlib>
#include <utility>

namespace wattora {
namespace {

TerminateHook& CurrentHook() {
  static TerminateHook hook = [] { std::exit(EXIT_FAILURE); };
  return hook;
}

bool& Ending() {
  static bool ending = false;
  return ending;
}

}  // namespace

TerminateHook SetTerminateHook(TerminateHook hook) {
  // Installing a hook clears the flag, so a test starts with no fatal error in progress.
  Ending() = false;
  return std::exchange(CurrentHook(), std::move(hook));
}

bool FatalErrorInProgress() { return Ending(); }

void FatalError(UserInterface& ui, std::string_view text, MessageType type, Button button) {
  Ending() = true;
  Ask(ui, type, text, {button});
  if (CurrentHook()) CurrentHook()();
  std::abort();
}

}  // namespace wattora
