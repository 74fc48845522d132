#pragma once
// The unit captions beside the input fields of the main window.

#include <array>
#include <string>
#include <string_view>

#include "analysis/analysis_record.h"
#include "analysis/unit_settings.h"
#include "ui/form.h"

namespace wattora {

// The name of the unit label beside a field: "A120_UNIT".
std::string UnitLabelName(std::string_view field);

// Adds the unit labels with their fixed captions ("hours", "days", "weeks", "%"; the words in the
// active language).
void AddUnitLabels(Form& form);

// The currency symbol on the labels of the money fields, the incentive's rate caption
// (IncentiveRateCaption) on the utility incentive, the power caption on the power fields.
void RefreshMoneyAndPowerLabels(Form& form, const UnitSettings& units);

// All captions beside the input fields for the active application; nothing without one.
void RefreshUnitLabels(Form& form, const AnalysisRecord& record, const UnitSettings& units);

// The labels RefreshUnitLabels sets, looked up once for a caller that refreshes them often.
class UnitLabels {
 public:
  explicit UnitLabels(Form& form);
  // What RefreshUnitLabels does.
  void Refresh(const AnalysisRecord& record, const UnitSettings& units);

 private:
  std::array<Label*, 6> pressure_{};
  std::array<Label*, 8> flow_{};
  std::array<Label*, 3> power_{};
  std::array<Label*, 3> time_{};
  Label& electricityCost_;
  Label& driveCost_;
  Label& incentive_;
  Choice& curveGraphChoice_;
  std::string text_;
  // The words in the active language, looked up again only when the language or the
  // application changed (the tables do not change while the program runs).
  int wordsLanguage_ = -1;
  ApplicationKind wordsApplication_ = ApplicationKind::None;
  std::array<std::string_view, 3> timeWords_{};
  std::string_view curveGraphWords_;
};

}  // namespace wattora
