#!/usr/bin/env bash
# cpack builds the Debian package; its control data names what the programs need on
# Debian 12, it holds no maintainer scripts (dpkg's triggers refresh the MIME, desktop and
# icon databases), and unpacked into a scratch root its programs run.
#   deb_package_test.sh BUILD_DIR MIME_TOOL
set -euo pipefail
build_dir=$1 mime_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree_checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out") > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
shopt -s nullglob
debs=("$work"/out/wattora_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one package, found: ${debs[*]:-none}"; cat "$work/cpack.log"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = wattora ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.21-1 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# Here-strings, not pipes: grep -q leaves early and, under pipefail, the writer's SIGPIPE
# would fail the check.
grep -q 'variable-speed drive' <<<"$(field Description)" || fail "Description: $(field Description)"
depends=$(field Depends)
# libxlsxwriter4 is opened at run time, so it is named by hand; the programs do not link it.
for needed in libqt6widgets6 libqt6charts6 libqt6printsupport6 libqt6gui6 libqt6core6 libxlsxwriter4 \
    libstdc++6 libc6 libqt6svg6 fonts-liberation2 xdg-utils; do
  grep -q "\b$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# Every dependency is a package Debian has (the ones of this machine's release), in a version
# that meets the relation written by hand or by dpkg-shlibdeps.
while IFS= read -r item; do
  [[ "$item" =~ ^\ *([^ (]+)\ *(\((<<|<=|=|>=|>>)\ *([^ )]+)\))?\ *$ ]] || { fail "Depends has \"$item\""; continue; }
  package=${BASH_REMATCH[1]} relation=${BASH_REMATCH[3]} version=${BASH_REMATCH[4]}
  known=$(apt-cache show "$package" 2>/dev/null | sed -n 's/^Version: //p' || true)
  if [ -z "$known" ]; then fail "Depends names $package, which apt does not know"; continue; fi
  [ -z "$relation" ] && continue
  met=false
  for candidate in $known; do
    if dpkg --compare-versions "$candidate" "$relation" "$version"; then met=true; fi
  done
  $met || fail "no version of $package apt knows ($known) is $relation $version"
done < <(tr ',|' '\n\n' <<<"$depends" | grep -v '^ *$')

dpkg-deb -I "$deb" > "$work/info.txt"
if grep -qE '^ +(postinst|postrm|preinst|prerm|triggers)\b' "$work/info.txt"; then
  fail "the package carries maintainer scripts: $(cat "$work/info.txt")"
fi

dpkg-deb -c "$deb" > "$work/contents.txt"
for path in ./usr/bin/wattora-cli ./usr/bin/wattora-report ./usr/share/applications/wattora.desktop \
    ./usr/share/mime/packages/wattora.xml ./usr/share/icons/hicolor/scalable/apps/wattora.svg \
    ./usr/share/icons/hicolor/48x48/apps/wattora.png; do
  grep -q " $path\$" "$work/contents.txt" || fail "the package lacks $path"
done
grep -qE ' \./usr/bin/wattora -> \.\./lib/.*wattora/wattora$' "$work/contents.txt" ||
  fail "the package has no relative link bin/wattora: $(grep 'bin/wattora ' "$work/contents.txt")"
if awk '{print $2}' "$work/contents.txt" | grep -vq '^root/root$'; then
  fail "files not owned by root: $(awk '$2 != "root/root"' "$work/contents.txt")"
fi
# Nothing of the build tree: tests, benchmarks, static libraries, headers.
if grep -E '_tests|bench|\.a$|\.h$|/include/' "$work/contents.txt"; then fail "the package holds build files"; fi
# Stripped programs.
dpkg-deb -x "$deb" "$work/root"
if grep -q 'not stripped' <<<"$(file -L "$work/root/usr/bin/wattora-cli")"; then fail "wattora-cli is not stripped"; fi

mkdir "$work/scratch"
check_installed_tree "$work/root/usr" "$mime_tool" "$work/scratch" || failures=$((failures + 1))
[ "$failures" -eq 0 ]
echo "package checked"
