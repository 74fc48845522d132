#!/usr/bin/env bash
# `cmake --install` into a staging folder puts the programs, the desktop entry, the icon and
# the MIME type of analysis files in place, and the installed programs run from there.
#   install_test.sh BUILD_DIR MIME_TOOL
set -euo pipefail
build_dir=$1 mime_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree_checks.sh"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# DESTDIR as a distribution's package build uses it, below the configured prefix.
DESTDIR=$stage/root cmake --install "$build_dir" --prefix /usr > "$stage/install.log" ||
  { cat "$stage/install.log"; exit 1; }
mkdir "$stage/scratch"
check_installed_tree "$stage/root/usr" "$mime_tool" "$stage/scratch"
echo "installed tree checked"
