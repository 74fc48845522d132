#!/usr/bin/env bash
# Runs drive_by_accessibility.py on a virtual display with its own session bus, so that the
# program registers on the accessibility bus as it does on a desktop.
#   accessibility_tree.sh WATTORA WATTORA_CLI EXAMPLE_FILE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || [ -x "$tool" ] || { echo "$tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
home=$(mktemp -d /tmp/wattora-a11y-XXXXXX)
trap 'status=$?; [ $status -eq 0 ] || cat "$home/xvfb.log"; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset QT_QPA_PLATFORM
# A server number of its own, so that runs side by side do not race for the same display;
# no server reset when a short-lived client (the accessibility bus launcher) disconnects.
xvfb-run -a -n $((100 + RANDOM % 800)) -e "$home/xvfb.log" -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- \
  /usr/bin/python3 "$here/drive_by_accessibility.py" "$@"
