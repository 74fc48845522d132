#pragma once
// Reading an analysis file ("DMC", and the legacy "RUX" layout) into a document: every line
// is classified, the file's choices, texts and parameter values are collected, and what is
// wrong with the file (malformed parameter lines, a missing section) is noted as a finding.
// Nothing is asked here; the command that opens a file asks about the findings.

#include <string_view>

#include "files/analysis_document.h"

namespace wattora {

// The document of file bytes (Windows-1252).
AnalysisDocument ReadAnalysisDocument(std::string_view bytes);

}  // namespace wattora
