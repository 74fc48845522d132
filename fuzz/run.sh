#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz and runs each for a bounded time: the
# analysis-file reader, then a whole session (open, recalculate, change pages). Fails on any
# crash, leak, sanitizer report, non-finite figure shown or input slower than one second.
#
#   fuzz/run.sh [reader-seconds] [session-seconds]      (default 120 and 60)
set -euo pipefail

reader_seconds="${1:-120}"
session_seconds="${2:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DWATTORA_BUILD_FUZZ=ON -DWATTORA_BUILD_GUI=OFF -DWATTORA_BUILD_BENCH=OFF -DWATTORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target wattora_file_fuzz wattora_session_fuzz

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# New inputs go to a working corpus per target in the build folder; the committed seeds stay
# as they are.
run() {
  local target="$1" seconds="$2"
  local corpus="$build/fuzz-corpus/$target" artifacts="$build/fuzz-artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  "$build/bin/$target" \
    -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=262144 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" \
    "$corpus" "$root/fuzz/corpus"
}

run wattora_file_fuzz "$reader_seconds"
run wattora_session_fuzz "$session_seconds"
