#!/usr/bin/env bash
# A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules say: the desktop
# program keeps its settings, and wattora-report reads the program options, below the home
# folder's .config, never below the folder the program was started in.
#   relative_xdg_config_home.sh WATTORA WATTORA_REPORT EXAMPLES_FOLDER
set -euo pipefail
wattora=$1 report=$2 examples=$3
folder=$(mktemp -d /tmp/wattora-xdg-XXXXXX)
trap 'rm -rf "$folder"' EXIT
export HOME="$folder/home" XDG_CONFIG_HOME=relative-config QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
mkdir -p "$HOME/.config/NORVANE" "$folder/start"
cd "$folder/start"
fail() { echo "FAILED: $*"; exit 1; }

timeout 60 "$wattora" --quit >"$folder/log" 2>&1 || fail "the desktop program failed: $(cat "$folder/log")"
[ -f "$HOME/.config/NORVANE/ZEPHRA.conf" ] || fail "no settings below \$HOME/.config: $(find "$folder" -name '*.conf')"
[ ! -e "$folder/start/relative-config" ] || fail "settings below the start folder: $(find "$folder/start")"

# The company block of the program options comes into the report.
printf '[SETUP]\nUSER\\CPINFO=Relative Rule Ltd\n' > "$HOME/.config/NORVANE/KRAWT.conf"
timeout 60 "$report" "$examples/fan_office_tower.DMC" --rtf "$folder/fan" >/dev/null 2>"$folder/log" ||
  fail "wattora-report failed: $(cat "$folder/log")"
grep -q "Relative Rule Ltd" "$folder/fan.rtf" || fail "wattora-report did not read \$HOME/.config/NORVANE/KRAWT.conf"
[ ! -e "$folder/start/relative-config" ] || fail "settings below the start folder: $(find "$folder/start")"
echo "settings below the home folder"
