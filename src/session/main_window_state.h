#pragma once
// The state of one analysis session: the main window's form, the analysis record, the
// parameter table, the unit settings and the results of the last recalculation, with the
// user-interface port its handlers talk through. Data only: the handlers that work on it live
// in the subsystems above.

#include <optional>
#include <string>

#include "analysis/analysis_record.h"
#include "analysis/parameter_table.h"
#include "analysis/unit_settings.h"
#include "curve/curve_model.h"
#include "session/handler_cache.h"
#include "options/program_options.h"
#include "energy/economics.h"
#include "energy/system_result.h"
#include "ui/chart_model.h"
#include "ui/form.h"
#include "ui/user_interface.h"

namespace wattora {

struct MainWindowState {
  explicit MainWindowState(UserInterface& port) : ui(port) {}
  MainWindowState(const MainWindowState&) = delete;
  MainWindowState& operator=(const MainWindowState&) = delete;

  UserInterface& ui;
  UnitSettings units;
  ParameterTable table;
  Form form;
  AnalysisRecord record{form};
  ChartSet& charts = form.Charts();
  CurveState curve;
  EnergyState energy;
  double SurgePressure = 0;  // curve pressure at the curve start point, from the curve drawing
  bool CalcError = false;    // an arithmetic failure happened in the last recalculation
  bool StepChangeBusy = false;
  bool ApplyingFile = false;  // set while the values of an analysis file are applied
  // Set while an analysis file is read into the parameter table: the fields hold the old
  // analysis until the read ends, so a question asked meanwhile must not store them.
  bool ReadingFile = false;
  bool WindowCreated = false;
  bool ReportBusy = false;     // a report output is running; new-analysis, setup and close wait
  bool ExitRequested = false;  // "Exit Program" was chosen: the window asks to close
  ProgramOptions options;
  // The analysis's own lifetime economics; without them the options' defaults apply.
  std::optional<EconomicsSettings> economics;
  // Last, so that what handlers keep, which points into the form, goes first.
  HandlerCache handlers;
};

}  // namespace wattora
