#include "curve/curve_lock.h"

#include "curve/design_point.h"
#include "curve/validate_curve_inputs.h"
#include "session/field_binding.h"

namespace wattora {

void LockClick(MainWindowState& state, std::string_view lock) {
  Form& form = state.form;
  if (lock == "LOCKA149" && FieldValue(state, "A144") > FieldValue(state, "A145")) {
    form.SetText("A144", form.Text("A145"));
    form.SetText("A149", form.Text("A150"));
    // Only the check note and the repairs matter here; the curve is not rebuilt.
    ValidateCurveInputs(state, false);
  }
  EnableSelectedCurveLock(form);
}

}  // namespace wattora
