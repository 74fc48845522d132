#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: the normal build, the sanitizer
# build and the fuzz targets (the file reader, a whole session).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# The test runs build in folders of their own with line tables only (sanitizer reports still
# name file and line), which makes the build a third faster than with full debug information.
for preset in ci-default ci-asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The analysis-file reader and a whole session under the fuzzer, each for a bounded time.
bash fuzz/run.sh "${WATTORA_FUZZ_SECONDS:-120}" "${WATTORA_SESSION_FUZZ_SECONDS:-60}"
