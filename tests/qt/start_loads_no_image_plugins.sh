#!/usr/bin/env bash
# The desktop program shows its first window without any image-format or icon-engine plugin:
# its pictures are raw pixels, and nothing on the way reads an image file (the first reading
# would load and probe every such plugin).
#   start_loads_no_image_plugins.sh WATTORA
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home QT_QPA_PLATFORM=offscreen
"$1" --quit > /dev/null 2>&1  # past the first-run state
loaded=$(LD_DEBUG=files "$1" --quit 2>&1 >/dev/null | grep -E 'file=.*/(imageformats|iconengines)/' || true)
if [ -n "$loaded" ]; then
  echo "FAIL: the start loads image plugins:"
  echo "$loaded"
  exit 1
fi
echo "no image plugins loaded"
