/*
 * Creates a unit label named after each numeric field with "_UNIT" appended, and keeps the
 * captions of these labels in step with the unit settings, the application kind and the active
 * language. AddUnitLabels must run first, because UnitLabels looks those labels up by name when it
 * is constructed. UnitLabels keeps direct pointers to the labels it rewrites on every Refresh. It
 * also keeps the translated time and chart words, fetching them again only when the language or
 * the application kind changes.
 */
#include "analysis/unit_labels.h"

#include <array>

#include "ui/translation_table.h"

namespace wattora {
namespace {

constexpr std::array<std::string_view, 6> kPressureFields = {"A120", "A121", "A123",
                                                             "A155", "A156", "A157"};
constexpr std::array<std::string_view, 8> kFlowFields = {"A149", "A150", "A151", "A152",
                                                         "A153", "A154", "A158", "A159"};
constexpr std::array<std::string_view, 3> kPowerFields = {"A105", "A122", "A125"};
// The time fields, the names of their unit labels (the translation keys too) and the English
// words of their units.
struct TimeField {
  std::string_view field, label, english;
};
// Each label name, such as "A101_UNIT", is the same as UnitLabelName of its field and also serves
// as the translation key.
constexpr std::array<TimeField, 3> kTimeFields = {{{"A101", "A101_UNIT", "hours"},
                                                   {"A102", "A102_UNIT", "days"},
                                                   {"A103", "A103_UNIT", "weeks"}}};

// A caption of the main window's table in the active language.
std::string_view MainWindowCaption(std::string_view key, std::string_view english) {
  // A key with no entry in the active language falls back to the given English word.
  return Translate(TextTable::MainWindow, TextSection::Captions, key).value_or(english);
}

void SetLabel(Form& form, std::string_view field, std::string_view caption) {
  form.SetCaption(UnitLabelName(field), caption);
}

void RefreshPowerAndRateLabels(Form& form, const UnitSettings& units) {
  const std::string_view power = UnitCaption(units, UnitKind::Power);
  for (std::string_view field : kPowerFields) SetLabel(form, field, power);
  SetLabel(form, "A104", units.CurrencySymbol);
  SetLabel(form, "A109", units.CurrencySymbol);
  SetLabel(form, "A108", IncentiveRateCaption(units));
}

}  // namespace

// For example, "A105" gives "A105_UNIT".
std::string UnitLabelName(std::string_view field) { return std::string(field) + "_UNIT"; }

void AddUnitLabels(Form& form) {
  // Adds 58 labels, one per numeric field. The time labels are among them, because A101 to A103
  // are numeric fields.
  for (std::string_view field : NumericFieldNames()) form.AddLabel(UnitLabelName(field));
  for (const TimeField& time : kTimeFields) {
    form.SetCaption(time.label, MainWindowCaption(time.label, time.english));
  }
  form.SetCaption(UnitLabelName("A106"), "%");
  form.SetCaption(UnitLabelName("A107"), "%");
}

void RefreshMoneyAndPowerLabels(Form& form, const UnitSettings& units) {
  // Numbers 26 to 43 give fields A126 to A143, which is 18 labels showing the currency symbol.
  // This refresh does not depend on the application kind.
  for (int number = 26; number <= 43; ++number) {
    SetLabel(form, NumericFieldName(number), units.CurrencySymbol);
  }
  RefreshPowerAndRateLabels(form, units);
}

void RefreshUnitLabels(Form& form, const AnalysisRecord& record, const UnitSettings& units) {
  // A new UnitLabels is built on each call, so words cached by an earlier call are not reused.
  UnitLabels(form).Refresh(record, units);
}

UnitLabels::UnitLabels(Form& form)
    : electricityCost_(form.LabelNamed(UnitLabelName("A104"))),
      driveCost_(form.LabelNamed(UnitLabelName("A109"))),
      incentive_(form.LabelNamed(UnitLabelName("A108"))),
      curveGraphChoice_(form.ChoiceNamed("G2")) {
  // These checks keep the pointer arrays exactly as long as the field tables they are filled from.
  static_assert(std::tuple_size_v<decltype(pressure_)> == kPressureFields.size());
  static_assert(std::tuple_size_v<decltype(flow_)> == kFlowFields.size());
  static_assert(std::tuple_size_v<decltype(power_)> == kPowerFields.size());
  for (std::size_t i = 0; i < kPressureFields.size(); ++i) {
    pressure_[i] = &form.LabelNamed(UnitLabelName(kPressureFields[i]));
  }
  for (std::size_t i = 0; i < kFlowFields.size(); ++i) {
    flow_[i] = &form.LabelNamed(UnitLabelName(kFlowFields[i]));
  }
  for (std::size_t i = 0; i < kPowerFields.size(); ++i) {
    power_[i] = &form.LabelNamed(UnitLabelName(kPowerFields[i]));
  }
  for (std::size_t i = 0; i < kTimeFields.size(); ++i) {
    time_[i] = &form.LabelNamed(kTimeFields[i].label);
  }
}

void UnitLabels::Refresh(const AnalysisRecord& record, const UnitSettings& units) {
  const ApplicationKind kind = record.Application;
  // With no application kind set, every caption keeps what it showed before.
  if (kind == ApplicationKind::None) return;
  // The pressure and flow units depend on the application kind, while power does not.
  const std::string_view pressure = UnitCaption(units, PressureKind(kind));
  const std::string_view flow = UnitCaption(units, FlowKind(kind));
  for (Label* label : pressure_) label->SetCaption(pressure);
  for (Label* label : flow_) label->SetCaption(flow);
  const std::string_view power = UnitCaption(units, UnitKind::Power);
  for (Label* label : power_) label->SetCaption(power);
  electricityCost_.SetCaption(units.CurrencySymbol);
  driveCost_.SetCaption(units.CurrencySymbol);
  // The incentive caption is assembled in the member buffer and then set.
  AssignIncentiveRateCaption(text_, units);
  incentive_.SetCaption(text_);
  // The language may have changed since the form was built.
  const int language = ActiveLanguage();
  // The time words do not depend on the kind, but they are fetched again together with the curve
  // words whenever either the language or the kind changes.
  if (language != wordsLanguage_ || kind != wordsApplication_) {
    for (std::size_t i = 0; i < kTimeFields.size(); ++i) {
      timeWords_[i] = MainWindowCaption(kTimeFields[i].label, kTimeFields[i].english);
    }
    // Pumps use the key "G2_Pump", and every other kind uses "G2".
    curveGraphWords_ = kind == ApplicationKind::Pump
                           ? MainWindowCaption("G2_Pump", "Pump/Control Curve")
                           : MainWindowCaption("G2", "Fan/Control Curve");
    wordsLanguage_ = language;
    wordsApplication_ = kind;
  }
  // Captions are set on every call, even when the cached words have not changed.
  for (std::size_t i = 0; i < kTimeFields.size(); ++i) time_[i]->SetCaption(timeWords_[i]);
  curveGraphChoice_.SetCaption(curveGraphWords_);
}

}  // namespace wattora
