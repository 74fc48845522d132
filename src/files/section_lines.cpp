#include "files/section_lines.h"

#include <array>

namespace wattora {
namespace {

struct SectionLine {
  std::string_view text;
  FileSection section;
};

constexpr std::array<SectionLine, 16> kSectionLines = {{
    {"[DATA RUXS]", FileSection::Data},
    {"[APPLICATION]", FileSection::Application},
    {"[SYSTEM]", FileSection::System},
    {"[CURVE]", FileSection::Curve},
    {"[PROJECT NAME]", FileSection::ProjectName},
    {"[COST INFO]", FileSection::Cost},
    {"[CUSTOMER INFO]", FileSection::Customer},
    {"[PRESSURE]", FileSection::Pressure},
    {kLegacyUnitsLine, FileSection::Pressure},
    {"[FLOW]", FileSection::Flow},
    {"[POWER]", FileSection::Power},
    {"[CURRENCY]", FileSection::Currency},
    {"[CURRENCY-C1]", FileSection::CurrencySymbol},
    {"[FLOWLOCK]", FileSection::FlowLock},
    {"[FILE INFO]", FileSection::Ignored},
    {kInfoSectionLine, FileSection::Ignored},
}};

constexpr char kTextMark = '\t';

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

// Whether the text, without the tabs at its end, reads as a section line. A text that itself
// ends in tabs keeps them: its line carries one more, so that taking one away is always right.
bool NeedsMark(std::string_view text) {
  const std::size_t end = text.find_last_not_of(kTextMark);
  return SectionOfLine(text.substr(0, end == std::string_view::npos ? 0 : end + 1)).has_value();
}

}  // namespace

std::optional<FileSection> SectionOfLine(std::string_view line) {
  const std::string_view trimmed = TrimSpaces(line);
  for (const SectionLine& s : kSectionLines) {
    if (trimmed == s.text) return s.section;
  }
  return std::nullopt;
}

std::string TextLine(std::string_view text) {
  std::string line(text);
  if (NeedsMark(text)) line += kTextMark;
  return line;
}

std::string_view TextOfLine(std::string_view line) {
  if (line.empty() || line.back() != kTextMark || !NeedsMark(line)) return line;
  return line.substr(0, line.size() - 1);
}

}  // namespace wattora
