#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: the normal build, the sanitizer
# build, the fuzz targets (the file reader, a whole session) and wattora-cli built for Windows
# and run under Wine.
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
bash fuzz/run.sh "${WATTORA_FUZZ_SECONDS:-60}" "${WATTORA_SESSION_FUZZ_SECONDS:-45}"
# The core and wattora-cli built for Windows give the recorded outputs under Wine, and what
# only Windows can get wrong the same as the Linux program.
bash scripts/windows-cli-check.sh build-ci/bin/wattora-cli
