#pragma once
// The section lines of an analysis file, and how a text line that would read as one is
// written so that it stays a text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wattora {

enum class FileSection {
  Ignored,  // "[FILE INFO]" and "[INFO]"
  Data,
  Application,
  System,
  Curve,
  ProjectName,
  Cost,
  Customer,
  Pressure,  // "[PRESSURE]", and "[UNITS]" of legacy files
  Flow,
  Power,
  Currency,
  CurrencySymbol,
  FlowLock,
};

inline constexpr std::string_view kLegacyUnitsLine = "[UNITS]";
inline constexpr std::string_view kInfoSectionLine = "[INFO]";
// The analysis's own economics. The line starts a section only after "[INFO]" and its lines,
// where readers that know only the sections above ignore every line.
inline constexpr std::string_view kEconomicsSectionLine = "[ECONOMICS]";
inline constexpr std::size_t kInfoLines = 9;

// The section the line starts: the line with leading and trailing spaces (only spaces)
// removed is one of the section lines. nullopt for any other line.
std::optional<FileSection> SectionOfLine(std::string_view line);

// A text that goes on a line of its own (a customer line, a cost name, the project name).
// When it would read as a section line it gets a tab at its end: readers trim only spaces,
// so the line no longer starts a section, and TextOfLine takes the tab away again. Every
// other text is written as it is.
std::string TextLine(std::string_view text);

// The text a line written by TextLine holds.
std::string_view TextOfLine(std::string_view line);

}  // namespace wattora
