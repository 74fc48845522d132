/*
 * Checks that the handler cache in MainWindowState builds one object per type on the first Get and
 * hands back that same object afterwards, while a constructor that throws leaves nothing cached.
 */
#include "session/handler_cache.h"

#include <gtest/gtest.h>

#include "session/main_window_state.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

struct Counted {
  // Borrows DutyTotal as a construction counter, so the test can see how many Counted objects were
  // made.
  explicit Counted(MainWindowState& state) : made(++state.energy.Duty.DutyTotal) {}
  int made;
};
struct Other {
  explicit Other(MainWindowState&) {}
  int value = 7;
};
struct Refused {
  // Asking the form for an unknown field throws std::logic_error, so this constructor always
  // fails.
  explicit Refused(MainWindowState& state) { state.form.Field("NO SUCH FIELD"); }
};

TEST(HandlerCache, MakesOneObjectOfEachTypeOnItsFirstUse) {
  ScriptedUserInterface ui;
  MainWindowState state(ui);
  Counted& first = state.handlers.Get<Counted>(state);
  Other& other = state.handlers.Get<Other>(state);
  other.value = 8;
  EXPECT_EQ(&state.handlers.Get<Counted>(state), &first);
  EXPECT_EQ(state.handlers.Get<Other>(state).value, 8);
  EXPECT_EQ(state.energy.Duty.DutyTotal, 1);  // made once

  // One that cannot be made is not kept, and is tried again next time.
  EXPECT_THROW(state.handlers.Get<Refused>(state), std::logic_error);
  EXPECT_THROW(state.handlers.Get<Refused>(state), std::logic_error);
}

}  // namespace
}  // namespace wattora
