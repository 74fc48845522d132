#!/usr/bin/env bash
# cpack builds the Debian package; its control data names what the programs need on
# Debian 12 (the Qt plugins they load among it), it holds no maintainer scripts (dpkg's
# triggers refresh the MIME, desktop and icon databases), unpacked into a scratch folder its
# programs run, and in a root file system that holds only the package and what it depends on
# (as installed with --no-install-recommends) they run and open the help files.
#   deb_package_test.sh BUILD_DIR MIME_TOOL RUNTIME_PROBE
set -euo pipefail
build_dir=$1 mime_tool=$2 probe=$3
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
# Nor do they link the plugins they load: the SVG icon engine (libqt6svg6), the SQLite driver
# of the help window (libqt6sql6-sqlite, which libqt6sql6 only recommends) and Qt's German
# texts (qt6-translations-l10n); the platform, image-format and print plugins are in the
# linked libqt6gui6 and libqt6printsupport6.
for needed in libqt6widgets6 libqt6charts6 libqt6printsupport6 libqt6gui6 libqt6core6 libxlsxwriter4 \
    libstdc++6 libc6 libqt6svg6 libqt6sql6-sqlite qt6-translations-l10n libqt6help6 fonts-liberation2 xdg-utils; do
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

# A root file system as `apt-get install --no-install-recommends` of the package makes it on a
# minimal Debian: the essential packages, the package and its dependencies to the end, nothing
# recommended. Its files come from this machine's installed packages.
system=$work/system
python3 "$here/no_recommends_root.py" "$deb" "$system" > "$work/system-packages.txt" ||
  fail "the root of the package and its dependencies could not be made"
echo "root without recommends: $(wc -l < "$work/system-packages.txt") packages"
in_system() {
  local run=(chroot "$system" /usr/bin/env -i HOME=/tmp/home PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen
    CUPS_SERVER=/nonexistent/cups.sock "$@")
  if [ "$(id -u)" -eq 0 ]; then timeout 120 "${run[@]}"; else timeout 120 unshare --map-root-user "${run[@]}"; fi
}
mkdir -p "$system/tmp/home"
examples=/usr/share/doc/wattora/examples
program_folder=$(dirname "$(readlink -f "$system/usr/bin/wattora")")
program_folder=${program_folder#"$system"}
cp "$probe" "$system/tmp/runtime_probe"
in_system /usr/bin/wattora-cli calc "$examples/fan_office_tower.DMC" > "$work/system-calc.json" 2>&1 ||
  fail "wattora-cli in the root: $(cat "$work/system-calc.json")"
in_system /usr/bin/wattora-report "$examples/fan_office_tower.DMC" --pdf /tmp/home/fan.pdf > "$work/system.log" 2>&1 ||
  fail "wattora-report in the root: $(cat "$work/system.log")"
[ "$(head -c 5 "$system/tmp/home/fan.pdf" 2>/dev/null)" = "%PDF-" ] || fail "wattora-report wrote no PDF in the root"
in_system /usr/bin/wattora --quit "$examples/fan_office_tower.DMC" > "$work/system.log" 2>&1 ||
  fail "the desktop program in the root: $(cat "$work/system.log")"
in_system /tmp/runtime_probe "$program_folder/KRAWT32.HLP" "$program_folder/KRAWT32G.HLP" > "$work/probe.log" 2>&1 ||
  fail "what the program loads at run time is missing in the root: $(cat "$work/probe.log")"
[ "$failures" -eq 0 ]
echo "package checked"
