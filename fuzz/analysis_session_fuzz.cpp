// Opens arbitrary bytes as an analysis file from the open dialog, as a user would, then
// recalculates and changes to every step page. Each input runs twice: once answering every
// question with its first button, once with its last. Fails on a "nan" or "inf" in any
// number field, label, message or chart point.

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "app/analysis_commands.h"
#include "app/analysis_steps.h"
#include "app/main_window.h"
#include "app/recalculate.h"
#include "options/memory_settings_store.h"

namespace {

using namespace wattora;

// "nan" or "inf" as a word of its own ("-nan", "inf", "NaN(0x1)"), not inside a word such as
// "Information" or "financing".
bool ShowsNonFinite(std::string_view text) {
  auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
    std::string word;
    for (std::size_t i = 0; i < 3; ++i) word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + i])));
    if (word != "nan" && word != "inf") continue;
    const bool before = at > 0 && letter(text[at - 1]);
    const std::string_view rest = text.substr(at + 3);
    const bool after = !rest.empty() && letter(rest[0]) && !(word == "inf" && rest.substr(0, 5) == "inity");
    if (!before && !after) return true;
  }
  return false;
}

void Fail(std::string_view where, std::string_view text) {
  std::fprintf(stderr, "non-finite figure in %.*s: %.*s\n", static_cast<int>(where.size()), where.data(),
               static_cast<int>(text.size()), text.data());
  std::abort();
}

class AnsweringUserInterface : public UserInterface {
 public:
  AnsweringUserInterface(std::string path, bool lastButton) : path_(std::move(path)), last_(lastButton) {}
  Button ShowMessage(const MessageRequest& request) override {
    if (ShowsNonFinite(request.text)) Fail("a message", request.text);
    if (request.buttons.empty()) return Button::OK;
    return last_ ? request.buttons.back() : request.buttons.front();
  }
  void Beep() override {}
  std::optional<std::string> ChooseFileToOpen(const FileDialogRequest&) override { return path_; }
  std::optional<std::string> ChooseFileToSave(const FileDialogRequest&) override { return {}; }

 private:
  std::string path_;
  bool last_;
};

// Number fields, labels and chart points. Text fields are left out: they hold what the file
// said, which may be any word.
void CheckWhatIsShown(const MainWindowState& state) {
  state.form.ForEachField([](const std::string& name, const TextField& field) {
    const bool number = name.size() >= 4 && name[0] == 'A' && std::isdigit(static_cast<unsigned char>(name[1]));
    if (number && ShowsNonFinite(field.Text())) Fail(name, field.Text());
  });
  state.form.ForEachLabel([](const std::string& name, const Label& label) {
    if (ShowsNonFinite(label.Caption())) Fail(name, label.Caption());
  });
  state.charts.ForEach([](const std::string& name, const Chart& chart) {
    for (const auto& [seriesName, series] : chart.Series) {
      for (const ChartPoint& p : series.Points()) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) Fail(name, seriesName);
      }
    }
  });
}

// The file the open dialog chooses: one per fuzzing process, removed at its end.
class InputFile {
 public:
  InputFile() {
    char name[] = "/tmp/wattora-session-fuzz-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) std::abort();
    ::close(fd);
    path_ = name;
  }
  ~InputFile() { std::remove(path_.c_str()); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const InputFile input;
  const std::string& path = input.Path();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  for (const bool lastButton : {false, true}) {
    AnsweringUserInterface ui(path, lastButton);
    MainWindow state(ui);
    CreateMainWindow(state);
    state.options.ShowIntroduction = false;
    MemorySettingsStore store;
    OpenAnalysis(state, store);
    CheckWhatIsShown(state);
    if (state.record.Application == ApplicationKind::None) continue;
    Recalculate(state);
    CheckWhatIsShown(state);
    for (int page = 0; page <= 5; ++page) {
      TabClick(state, page);
      CheckWhatIsShown(state);
    }
  }
  return 0;
}
