#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it. Without a display it says so and
# shows the example analysis's savings through the command-line program instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: the desktop program needs one. The example fan analysis through wattora-cli:"
  build/bin/wattora-cli calc "${1:-examples/fan_office_tower.DMC}" --page 4 |
    grep -o '"\(ANNUALCOSTSAVINGS\|ENERGYCOSTSAVINGS\|PAYBACKLABEL\)":"[^"]*"' || true
  exit 0
fi
exec build/bin/wattora "$@"
