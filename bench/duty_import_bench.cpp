// Measured data into the duty cycle: a logger file of a million quarter-hour readings, read and
// binned. The file is written once, before the timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "energy/duty_import.h"

namespace {

constexpr int kRows = 1'000'000;

const std::string& MillionRowLog() {
  static const std::string path = [] {
    const std::string p = (std::filesystem::temp_directory_path() /
                           ("wattora-bench-log-" + std::to_string(::getpid()) + ".csv"))
                              .string();
    std::ofstream out(p, std::ios::binary);
    out << "Timestamp;Flow %\r\n";
    char line[64];
    long long minutes = 0;
    for (int i = 0; i < kRows; ++i, minutes += 15) {
      const long long day = minutes / 1440, hour = minutes / 60 % 24, minute = minutes % 60;
      // Day numbers beyond a month roll into the next months of a 28-day calendar: the
      // dates stay valid and rising.
      const long long year = 2000 + day / 336, month = day / 28 % 12 + 1, dayOfMonth = day % 28 + 1;
      const int flow = static_cast<int>((i * 7919L) % 1000);  // 0,0 to 99,9 %
      std::snprintf(line, sizeof line, "%04lld-%02lld-%02lld %02lld:%02lld;%d,%d\r\n", year, month,
                    dayOfMonth, hour, minute, flow / 10, flow % 10);
      out << line;
    }
    std::atexit([] { std::filesystem::remove(path); });
    return p;
  }();
  return path;
}

void BM_ImportMillionRowLog(benchmark::State& state) {
  const std::string& path = MillionRowLog();
  for (auto _ : state) {
    const wattora::DutyImportResult result = wattora::ImportDutyCycle(path, {});
    if (result.problem != wattora::DutyImportProblem::None || result.usedRows != kRows) {
      state.SkipWithError("the log did not import");
    }
    benchmark::DoNotOptimize(result.shares);
  }
}
BENCHMARK(BM_ImportMillionRowLog)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
