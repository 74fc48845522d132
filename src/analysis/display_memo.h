#pragma once
// Display numbers that a handler reads or shows on every run, kept between its runs: a field
// is parsed again only when its text changed, a number is formatted and shown again only when
// it changed, and both are done again when the settings that shape display texts changed.
// What they give is always what ParseDisplayNumber and FormatDisplayNumber would give now.

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/number_notation.h"
#include "ui/form.h"
#include "ui/translation_table.h"
#include "analysis/utf8.h"

namespace wattora {

// The settings that shape display texts (the separators, the currency symbol and the language
// of the words beside a number), numbered: the number moves whenever they change. A handler
// updates its own at the start of a run.
class DisplaySettingsStamp {
 public:
  void Update(const UnitSettings& units) {
    const int language = ActiveLanguage();
    if (number_ != 0 && units.DecimalSeparator == decimal_ &&
        units.ThousandsSeparator == thousands_ && units.CurrencySymbol == currency_ &&
        language == language_) {
      return;
    }
    decimal_ = units.DecimalSeparator;
    thousands_ = units.ThousandsSeparator;
    currency_ = units.CurrencySymbol;
    language_ = language;
    ++number_;
  }
  std::uint64_t Number() const { return number_; }

 private:
  std::uint64_t number_ = 0;  // 0: never updated
  std::string decimal_;
  std::string thousands_;
  std::string currency_;
  int language_ = 0;
};

inline constexpr std::uint64_t kNeverSeen = ~std::uint64_t{0};

// The display number in a field.
class FieldNumber {
 public:
  FieldNumber() = default;
  // Only the first `characters` characters of the text count, when given.
  explicit FieldNumber(const TextField& field, std::size_t characters = std::string_view::npos)
      : field_(&field), characters_(characters) {}

  const TextField& Field() const { return *field_; }
  // ParseDisplayNumber of the field's text (an empty field reads as 0).
  double Value(const UnitSettings& units, const DisplaySettingsStamp& stamp) {
    if (field_->Revision() != revision_ || stamp.Number() != stamp_) {
      const std::string& text = field_->Text();
      value_ = ParseDisplayNumber(units, characters_ == std::string_view::npos
                                             ? std::string_view(text)
                                             : Utf8Prefix(text, characters_));
      revision_ = field_->Revision();
      stamp_ = stamp.Number();
    }
    return value_;
  }

 private:
  const TextField* field_ = nullptr;
  std::size_t characters_ = std::string_view::npos;
  std::uint64_t revision_ = kNeverSeen;
  std::uint64_t stamp_ = kNeverSeen;
  double value_ = 0;
};

// A label caption or a field text that shows a number.
class ShownNumber {
 public:
  ShownNumber() = default;
  explicit ShownNumber(Label& label) : label_(&label), component_(&label) {}
  explicit ShownNumber(TextField& field) : field_(&field), component_(&field) {}

  // Sets the text that `write(text)` appends to the emptied `text`, unless `number` and
  // `variant` (whatever else the text depends on) are those it was last shown with, under the
  // same settings, and the text was not changed elsewhere since.
  template <typename Write>
  void Show(double number, int variant, const DisplaySettingsStamp& stamp, std::string& text,
            Write&& write) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(number);
    if (component_->Revision() == revision_ && bits == bits_ && variant == variant_ &&
        stamp.Number() == stamp_) {
      return;
    }
    text.clear();
    write(text);
    if (label_ != nullptr) {
      label_->SetCaption(text);
    } else {
      field_->SetText(text);
    }
    revision_ = component_->Revision();
    bits_ = bits;
    variant_ = variant;
    stamp_ = stamp.Number();
  }

  // FormatDisplayNumber with `decimals` decimals.
  void Show(double number, int decimals, const DisplaySettingsStamp& stamp,
            const UnitSettings& units, std::string& text) {
    Show(number, decimals, stamp, text,
         [&](std::string& out) { AppendDisplayNumber(out, units, number, decimals); });
  }

 private:
  Label* label_ = nullptr;
  TextField* field_ = nullptr;
  const Component* component_ = nullptr;
  std::uint64_t revision_ = kNeverSeen;
  std::uint64_t bits_ = 0;
  int variant_ = 0;
  std::uint64_t stamp_ = kNeverSeen;
};

}  // namespace wattora
