#!/usr/bin/env bash
# Installs what is needed, builds the two programs and starts the desktop program (with the
# arguments, which name an analysis file to open). Without a display it says so and shows the
# savings of that analysis, or of the example fan analysis, through the command-line program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target wattora wattora-cli -j "$(nproc)"

# Platforms that draw on their own (eglfs, linuxfb, vnc ...) need no display server; offscreen
# and minimal show nothing at all.
case "${QT_QPA_PLATFORM:-}" in
  "" | offscreen | minimal) shows_windows=no ;;
  *) shows_windows=yes ;;
esac
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then shows_windows=yes; fi
if [ "$shows_windows" = yes ]; then
  exec build/bin/wattora "$@"
fi

file=${*:-examples/fan_office_tower.DMC}
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the desktop program needs one."
echo "The savings of $file through wattora-cli:"
if ! json=$(build/bin/wattora-cli calc "$file" --page 4); then
  echo "wattora-cli could not compute $file $(grep -o '"messages":\[[^]]*\]' <<<"${json:-}")" >&2
  exit 1
fi
# A label's text from the JSON object ("NAME":"text"; these texts hold no quotes).
label() { grep -o "\"$1\":\"[^\"]*\"" <<<"$json" | head -1 | sed 's/^"[^"]*":"\(.*\)"$/\1/'; }
echo "  Compared with:              $(label SystemName)"
echo "  Annual Energy Cost Savings: $(label ENERGYCOSTSAVINGS)"
echo "  Other Annual Cost Savings:  $(label ANNUALCOSTSAVINGS)"
echo "  Simple Payback Time:        $(label PAYBACKLABEL)"
