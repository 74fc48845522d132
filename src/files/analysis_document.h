#pragma once
// An analysis as its file holds it: plain values and texts, and what reading the file found
// wrong with it. Reading and writing go through this record; nothing here knows a window.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace wattora {

// Application types a file can name.
inline constexpr int kFileTypeFan = 1;
inline constexpr int kFileTypePump = 2;
inline constexpr int kFileTypeCoolingTower = 3;

// Files larger than this are not analysis files; reading one reports a file error.
inline constexpr std::size_t kMaxAnalysisFileSize = 64u << 20;

// The customer texts and the other-cost names a file carries.
inline constexpr std::size_t kDocumentCustomerTexts = 10;
inline constexpr std::size_t kDocumentCostNames = 10;

// One line of the "[DATA RUXS]" section.
struct DocumentParameter {
  int position = 0;
  char groupLetter = 'A';
  char groupDigit = '1';
  int number = 0;
  float value = 0;
  int decimals = 0;   // digits after the point the value is written with
  std::string note;   // what follows the value: the unit, padded, and the description
  bool operator==(const DocumentParameter&) const = default;
};

// The first required section a file lacks, in the order they are checked.
enum class MissingSection { ApplicationFlowLockOrSystem, Curve, Pressure, Flow, Power, Currency };

enum class FileFindingKind {
  MalformedLine,   // a parameter line that cannot be read (`line` says which)
  MissingSection,  // the file lacks a required section or its value (`missing` says which)
  LegacyLayout,    // the file has a "[UNITS]" section: its units and cost are the old kind
};

struct FileFinding {
  FileFinding() = default;
  FileFinding(FileFindingKind findingKind, long long lineNumber = 0,
              MissingSection missingSection = MissingSection::ApplicationFlowLockOrSystem)
      : kind(findingKind), line(lineNumber), missing(missingSection) {}

  FileFindingKind kind = FileFindingKind::MalformedLine;
  long long line = 0;
  MissingSection missing = MissingSection::ApplicationFlowLockOrSystem;
  bool operator==(const FileFinding&) const = default;
};

struct AnalysisDocument {
  int applicationType = 0;  // kFileTypeFan, kFileTypePump, kFileTypeCoolingTower; 0 when none
  bool horizontal = true;   // the curve's flat part
  // Unit indices of the application. A legacy file's are already those of today's layout.
  int pressureUnit = 0;
  int flowUnit = 0;
  int powerUnit = 0;
  int currencyChoice = 0;
  std::string currencySymbol;  // UTF-8: the custom symbol for choice 3, else the choice's own
  int flowLock = 1;            // 1: the flow is locked to A144, 0: to A149
  int systemCode = 0;          // the comparison system, 1 to 5; 0 when none
  std::string projectName;     // UTF-8; empty when the file names none
  std::array<std::string, kDocumentCustomerTexts> customer{};  // UTF-8
  std::vector<std::string> costNames;  // UTF-8, at most ten; missing ones are empty
  std::vector<DocumentParameter> parameters;  // in the file's order
  // The "KEY=VALUE" lines of "[ECONOMICS]" after "[INFO]" and its lines, as written; none
  // when the analysis has no economics of its own.
  std::optional<std::vector<std::string>> economics;
  std::vector<FileFinding> findings;          // in the file's order; none in a written one

  // The required section the file lacks; nullopt when it is complete.
  std::optional<MissingSection> Missing() const;
  bool Complete() const { return !Missing(); }
  bool Legacy() const;

  bool operator==(const AnalysisDocument&) const = default;
};

}  // namespace wattora
