#pragma once
// Writing an analysis document as an analysis file ("DMC" layout): Windows-1252 text with
// CR LF after every line, numbers independent of the locale.

#include <string>
#include <string_view>

#include "files/analysis_document.h"

namespace wattora {

// The file magic and the format version of the "FILE TYPE" line.
inline constexpr std::string_view kFileMagic = "NORVANE ENERGY FILE";
inline constexpr std::string_view kFileVersion = "V1.21";

// The file's bytes for the document, dated `date`. Its findings are not written.
std::string FormatAnalysisFile(const AnalysisDocument& document, std::string_view date);

// Replaces the file at `path` (UTF-8) by the document, dated `date`. A failure leaves an
// existing file as it was. True when the file was written.
bool WriteAnalysisFile(const AnalysisDocument& document, std::string_view path, std::string_view date);

// Today's date in the short date format of the user's locale.
std::string ShortDateText();

}  // namespace wattora
