// Feeds arbitrary bytes to the analysis file reader and to the command that opens a file,
// every question answered with its first button, the one that goes on. Then the analysis in
// the window is written as a file: it reads back complete, to the same texts, and what it
// reads back to is written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/analysis_commands.h"
#include "app/analysis_file_session.h"
#include "app/input_fields.h"
#include "app/main_window.h"
#include "app/energy_presenter.h"
#include "files/analysis_file_reader.h"
#include "files/analysis_file_writer.h"

namespace {

class GoOnUserInterface : public wattora::UserInterface {
 public:
  wattora::Button ShowMessage(const wattora::MessageRequest& request) override {
    return request.buttons.empty() ? wattora::Button::OK : request.buttons.front();
  }
  void Beep() override {}
  std::optional<std::string> ChooseFileToOpen(const wattora::FileDialogRequest&) override { return {}; }
  std::optional<std::string> ChooseFileToSave(const wattora::FileDialogRequest&) override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wattora;
  GoOnUserInterface ui;
  MainWindow state(ui);
  CreateMainWindow(state);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Going on at every question, a complete file opens, and only a complete one.
  const bool complete = ReadAnalysisDocument(bytes).Complete();
  if ((OpenAnalysisBytes(state, bytes, "fuzz.DMC") == OpenOutcome::Loaded) != complete) __builtin_trap();

  if (state.record.Application == ApplicationKind::None) {
    state.record.Application = ApplicationKind::Fan;
    RebuildParameterTable(state);
  }
  FillFieldsFromCurrent(state, FieldGroup::All);
  StoreFieldsToTable(state);
  state.record.RebuildMemos();
  // Whatever was loaded is written as a complete file that reads back to the same texts,
  // whatever they look like.
  const std::string written = FormatAnalysisFile(DocumentOfAnalysis(state), "1/1/2000");
  const AnalysisDocument reread = ReadAnalysisDocument(written);
  if (!reread.findings.empty()) __builtin_trap();
  if (ReadAnalysisDocument(FormatAnalysisFile(reread, "1/1/2000")) != reread) __builtin_trap();
  // (A line break inside a text is written as a space.)
  const auto asWritten = [](std::string text) {
    for (char& c : text) c = (c == '\r' || c == '\n') ? ' ' : c;
    return text;
  };
  for (std::size_t i = 0; i < kCustomerFields.size(); ++i) {
    if (reread.customer[i] != asWritten(state.form.Text(kCustomerFields[i]))) __builtin_trap();
  }
  for (std::size_t i = 0; i < kCostNameFields.size(); ++i) {
    const std::string name = i < reread.costNames.size() ? reread.costNames[i] : std::string();
    if (name != asWritten(state.form.Text(kCostNameFields[i]))) __builtin_trap();
  }
  return 0;
}
