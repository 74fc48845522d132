// The headless program: drives the same core as the desktop program.
//
// wattora-cli links only the core. On Linux its report command hands over to wattora-report
// beside it, which adds the PDF and XLSX writers and the program options of the settings
// store; without it (and always on Windows), the core writes RTF and XLS itself.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli.h"

#if defined(_WIN32)
#include "analysis/windows_api.h"
// After windows.h, which it needs.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "analysis/utf8.h"
#else
#include <unistd.h>

#include <filesystem>
#include <system_error>
#endif

namespace {

#if defined(_WIN32)

// The arguments as the user typed them, in UTF-8 like everywhere else in the program: the
// char arguments of main are in the system's code page, which cannot hold every name.
std::vector<std::string> Utf8Arguments() {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 0; i < count; ++i) {
    const std::wstring_view argument(wide[i]);
    arguments.push_back(wattora::Utf8FromUtf16(std::u16string(argument.begin(), argument.end())));
  }
  LocalFree(wide);
  return arguments;
}

// The output is written byte for byte as on other systems (a JSON line ends in LF alone), and
// a console shows it as UTF-8 while the program runs.
class Utf8Output {
 public:
  Utf8Output() : consoleCodePage_(GetConsoleOutputCP()) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (consoleCodePage_ != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~Utf8Output() {
    std::cout.flush();
    std::cerr.flush();
    if (consoleCodePage_ != 0) SetConsoleOutputCP(consoleCodePage_);
  }
  Utf8Output(const Utf8Output&) = delete;
  Utf8Output& operator=(const Utf8Output&) = delete;

 private:
  UINT consoleCodePage_;
};

#else

std::filesystem::path ReportProgramBeside() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path() / "wattora-report";
}

// Returns only when wattora-report is missing or cannot be started.
void HandOverReport(int argc, char** argv) {
  const std::filesystem::path program = ReportProgramBeside();
  if (program.empty() || ::access(program.c_str(), X_OK) != 0) return;
  // argv[0] names the caller in wattora-report's messages; "report" is not passed on.
  std::string caller = "wattora-cli";
  std::vector<char*> arguments{caller.data()};
  for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
  arguments.push_back(nullptr);
  ::execv(program.c_str(), arguments.data());
}

#endif

}  // namespace

#if defined(_WIN32)

int main() {
  const Utf8Output output;
  std::vector<std::string> arguments = Utf8Arguments();
  if (arguments.empty()) arguments.emplace_back("wattora-cli");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return wattora::RunCli(static_cast<int>(arguments.size()), argv.data(), std::cout, std::cerr);
}

#else

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "report") HandOverReport(argc, argv);
  return wattora::RunCli(argc, argv, std::cout, std::cerr);
}

#endif
