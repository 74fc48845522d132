#pragma once
// The analysis file and the session: the questions about what reading a file found, the
// document applied to the main window, and the document of the main window for saving.

#include <string>
#include <string_view>

#include "files/analysis_document.h"
#include "session/main_window_state.h"

namespace wattora {

struct FileReadResult {
  bool complete = false;  // the document was applied
  bool stopped = false;   // the user answered Cancel or Abort at a question
};

// The first pass over a read file: a question for each malformed parameter line (Cancel
// stops), the message about a missing section, and for a complete file its units.
FileReadResult CheckAnalysisDocument(MainWindowState& state, const AnalysisDocument& document);

// The second pass, into the parameter table rebuilt for the file's application and units:
// each value is stored, with a question when it has no place in the table or lies out of
// range (Abort stops, keeping what was stored so far). Then the file's choices and texts go
// into the record and the form. Malformed lines were asked about in the first pass.
FileReadResult LoadAnalysisDocument(MainWindowState& state, const AnalysisDocument& document);

// The document of the record, the form and the parameter table as they are. The caller has
// refilled COSTMEMO and stored the input fields into the table first.
AnalysisDocument DocumentOfAnalysis(const MainWindowState& state);

// The fixed text of every input/output failure of analysis files.
inline constexpr std::string_view kFileErrorText = "FILE ERROR !";
void ShowFileError(UserInterface& ui);

// Reads the file's bytes; on failure shows "FILE ERROR !" and returns false, with the reason
// in `problem` when given. Anything but a regular file is refused before a byte is read.
bool LoadAnalysisFileBytes(UserInterface& ui, std::string_view path, std::string& bytes,
                           std::string* problem = nullptr);

}  // namespace wattora
