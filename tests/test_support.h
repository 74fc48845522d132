#pragma once

#include <stdexcept>

#include "app/main_window.h"
#include "ui/fatal.h"
#include "ui/scripted_user_interface.h"

namespace wattora::testing {

// Thrown by the terminate hook that tests install, so that a fatal error can be observed.
struct ProgramTerminated : std::runtime_error {
  ProgramTerminated() : std::runtime_error("program terminated") {}
};

class TerminateHookGuard {
 public:
  TerminateHookGuard() : previous_(SetTerminateHook([] { throw ProgramTerminated(); })) {}
  ~TerminateHookGuard() { SetTerminateHook(previous_); }

 private:
  TerminateHook previous_;
};

// A created main window with a scripted user interface.
struct TestWindow {
  TerminateHookGuard hook;
  ScriptedUserInterface ui;
  MainWindow state{ui};
  TestWindow() { CreateMainWindow(state); }
};

}  // namespace wattora::testing
