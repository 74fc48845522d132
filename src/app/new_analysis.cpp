/*
 * Resets the window's record, parameter table and input fields for a new fan or pump analysis.
 */
#include "app/main_window.h"
#include "app/new_analysis.h"

#include "app/input_fields.h"

namespace wattora {

void ResetRecordForNewAnalysis(MainWindowState& state, ApplicationKind kind) {
  AnalysisRecord& record = state.record;
  state.form.SetChecked("HORIZ", true);
  record.Modified = false;
  record.Application = kind;
  record.CurrentFileName.clear();
  record.ClearCustomerFields();
  // QNUM1 is copied from the form's QNUM text, not from the record.
  state.form.SetText("QNUM1", state.form.Text("QNUM"));
  record.ClearCostNames();
  state.economics.reset();
  RebuildParameterTable(state);
  FillFieldsFromDefaults(state, FieldGroup::NewAnalysis);
  if (kind == ApplicationKind::Pump) record.RestrictComparisonToPump();
}

}  // namespace wattora
