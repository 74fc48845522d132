#!/usr/bin/env bash
# Builds the core and wattora-cli for Windows with MinGW-w64 (preset "mingw") and runs the
# program under Wine as a Windows user would: files named by Windows paths (Z:\...), the
# Windows-1252 code page, CR LF files.
#
# 1. The recorded CLI outputs (tests/app/golden/check.sh) must come out byte for byte.
# 2. What only Windows can get wrong is compared with the Linux program on the same input:
#    texts outside the code page on the command line, saving into a folder with spaces and
#    umlauts in its name (and over an existing file), a CR LF duty-cycle file, the RTF and XLS
#    reports, the number notation of the user's regional settings, a file that is not there.
#
# Usage: scripts/windows-cli-check.sh [LINUX_WATTORA_CLI]
# Without the argument the Linux program of build-ci/ or build/ is used, and built in build/
# when neither has one. Wine runs headless in a prefix of its own, removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
started=$SECONDS

linux_cli=${1:-}
if [ -z "$linux_cli" ]; then
  for candidate in build-ci/bin/wattora-cli build/bin/wattora-cli; do
    if [ -x "$candidate" ]; then linux_cli=$candidate; break; fi
  done
fi
if [ -z "$linux_cli" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target wattora-cli -j "$(nproc)"
  linux_cli=build/bin/wattora-cli
fi
linux_cli=$(realpath "$linux_cli")

cmake --preset mingw >/dev/null
cmake --build --preset mingw -j "$(nproc)"
exe=$root/build-mingw/bin/wattora-cli.exe

if command -v wine64 >/dev/null; then
  wine=$(command -v wine64)
elif [ -x /usr/lib/wine/wine64 ]; then
  wine=/usr/lib/wine/wine64  # Debian puts the 64-bit loader there
else
  echo "windows-cli-check: wine64 is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No menu entries or file types of the prefix in the user's desktop folders, and no offer to
# install .NET or a web browser engine, which the program needs neither of.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# Wine takes the ANSI code page from the locale: C.UTF-8 gives Windows-1252, as on a Western
# European or American Windows.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  [ -d "$WINEPREFIX" ] && "$wineserver" -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# A file's Windows path: Wine maps the root folder to drive Z:.
winpath() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

# The first start makes the prefix and says so on standard error; the checks start after it.
prefix_started=$SECONDS
version=$("$wine" "$exe" --version 2>/dev/null)
if [ "$version" != "V1.21" ]; then
  echo "windows-cli-check: wattora-cli.exe --version printed '$version'" >&2
  exit 1
fi
echo "windows-cli-check: Wine prefix made and wattora-cli.exe started in $((SECONDS - prefix_started)) s"

status=0
fail() {
  echo "windows-cli-check: $*" >&2
  status=1
}

# 1. The recorded outputs, through a stand-in for the Linux program that hands every argument
# naming a file to wattora-cli.exe as its Windows path.
cat >"$work/wattora-cli" <<EOF
#!/usr/bin/env bash
args=()
for arg in "\$@"; do
  if [[ "\$arg" == */* && -f "\$arg" ]]; then
    path=\$(realpath "\$arg")
    arg="Z:\${path//\\//\\\\}"
  fi
  args+=("\$arg")
done
exec "$wine" "$exe" "\${args[@]}"
EOF
chmod +x "$work/wattora-cli"
if ! bash tests/app/golden/check.sh "$work/wattora-cli"; then
  fail "the recorded outputs differ under Windows"
fi

# 2. The same command on both systems: standard output, standard error and exit status equal.
# Arguments are given as Linux paths with a "@" in front of those that name a file; Windows
# gets them as Z:\ paths.
run_both() {
  local name=$1
  shift
  local linux_args=() windows_args=() arg
  for arg in "$@"; do
    if [[ "$arg" == @* ]]; then
      linux_args+=("${arg#@}")
      windows_args+=("$(winpath "${arg#@}")")
    else
      linux_args+=("$arg")
      windows_args+=("$arg")
    fi
  done
  set +e
  "$linux_cli" "${linux_args[@]}" >"$work/$name.linux" 2>&1
  echo "exit $?" >>"$work/$name.linux"
  "$wine" "$exe" "${windows_args[@]}" >"$work/$name.windows" 2>&1
  echo "exit $?" >>"$work/$name.windows"
  set -e
  if ! cmp -s "$work/$name.linux" "$work/$name.windows"; then
    fail "$name: Windows printed something else than Linux"
    diff <(tr ',' '\n' <"$work/$name.linux") <(tr ',' '\n' <"$work/$name.windows") | head -20 >&2 || true
  fi
}

same_file() {
  local name=$1 linux=$2 windows=$3
  if [ ! -f "$windows" ]; then
    fail "$name: Windows wrote no $windows"
  elif ! cmp -s "$linux" "$windows"; then
    fail "$name: Windows wrote other bytes than Linux ($linux, $windows)"
    cmp "$linux" "$windows" | head -3 >&2 || true
  fi
}

# Texts on the command line: in the code page (ä, €) and outside it (Ω, an emoji).
run_both texts calc @examples/fan_office_tower.DMC \
  --set $'QNUM1=K\xc3\xbchlhaus S\xc3\xbcd \xe2\x82\xac \xce\xa9 \xf0\x9f\x98\x80' \
  --option $'CCT=\xe2\x82\xac\xce\xa9' --option CRU=3 --page 4

# Saving into a folder whose name has spaces and an umlaut, the extension added, then over the
# file that is there, then once more when the file has a second name (a hard link), which
# must see the new content too; a legacy file converted on the way. Nothing else may be left
# beside it.
folder="Pr"$'\xc3\xbc'"fung Ordner"
for system in linux windows; do mkdir -p "$work/$system/$folder"; done
for round in 1 2 3; do
  if [ "$round" = 3 ]; then
    for system in linux windows; do ln "$work/$system/$folder/legacy.DMC" "$work/$system/second name.DMC"; done
  fi
  set +e
  "$linux_cli" calc examples/legacy_cooling_pump.RUX --set "QNUM1=Round $round" \
    --save-as "$work/linux/$folder/legacy" >"$work/save.linux" 2>&1
  echo "exit $?" >>"$work/save.linux"
  "$wine" "$exe" calc "$(winpath examples/legacy_cooling_pump.RUX)" --set "QNUM1=Round $round" \
    --save-as "$(winpath "$work/windows/$folder/legacy")" >"$work/save.windows" 2>&1
  echo "exit $?" >>"$work/save.windows"
  set -e
  # The replace question names the file: the one difference allowed.
  linux_path=$work/linux/$folder/legacy.DMC windows_path=$(winpath "$work/windows/$folder/legacy.DMC")
  windows_path=${windows_path//\\/\\\\}  # as a JSON string writes it
  if ! cmp -s <(FROM=$linux_path perl -pe 's/\Q$ENV{FROM}\E/FILE/g' "$work/save.linux") \
              <(FROM=$windows_path perl -pe 's/\Q$ENV{FROM}\E/FILE/g' "$work/save.windows"); then
    fail "saving (round $round): Windows printed something else than Linux"
  fi
  same_file "saving (round $round)" "$work/linux/$folder/legacy.DMC" "$work/windows/$folder/legacy.DMC"
done
cmp -s "$work/windows/second name.DMC" "$work/windows/$folder/legacy.DMC" ||
  fail "saving: the file's second name kept the old content"
left=$(ls -A "$work/windows/$folder")
[ "$left" = "legacy.DMC" ] || fail "saving left beside the file: $left"

# A duty-cycle export with CR LF line ends, a header, a line that is no reading and a gap.
printf '%s\r\n' 'Zeit;Durchfluss %' '01.03.2024 00:00;95,5' '01.03.2024 00:15;44,9' 'Sensor offline' \
  '01.03.2024 00:30;45' '01.03.2024 00:45;4,9' '01.03.2024 02:00;71' >"$work/Messung "$'\xc3\xa4'".csv"
run_both duty calc @examples/fan_office_tower.DMC --duty-from @"$work/Messung "$'\xc3\xa4'".csv"

# The reports the core writes itself. The Linux program alone in a folder has no wattora-report
# beside it to hand over to, so both write through the same writers.
mkdir -p "$work/alone" "$work/reports"
cp "$linux_cli" "$work/alone/wattora-cli"
for format in rtf xls; do
  set +e
  "$work/alone/wattora-cli" report examples/pump_chilled_water_metric.DMC "--$format" "$work/reports/linux.$format" >/dev/null 2>&1
  "$wine" "$exe" report "$(winpath examples/pump_chilled_water_metric.DMC)" "--$format" \
    "$(winpath "$work/reports/windows.$format")" >"$work/report-$format.out" 2>&1
  set -e
  same_file "report --$format" "$work/reports/linux.$format" "$work/reports/windows.$format"
  # It prints the path it wrote, as given.
  [ "$(cat "$work/report-$format.out")" = "$(winpath "$work/reports/windows.$format")" ] ||
    fail "report --$format printed: $(cat "$work/report-$format.out")"
done

# The number notation "automatic" follows the user's regional settings: German gives a comma.
if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  LC_ALL=de_DE.UTF-8 run_both german-notation calc --option NTU=0 --new fan --set A104=0,1 --set A105=50 \
    --set A122=50 --set A125=50 --set A109=15000
  grep -q '"A109":"15.000"' "$work/german-notation.windows" || fail "the German notation was not used"
fi

# A file that is not there: the same status, no JSON; the message names the Windows path and
# says why in the system's words (the only difference allowed).
set +e
"$wine" "$exe" calc "$(winpath "$work/missing.DMC")" >"$work/missing.out" 2>"$work/missing.err"
missing_status=$?
set -e
[ "$missing_status" = 1 ] || fail "a missing file gave exit status $missing_status"
[ ! -s "$work/missing.out" ] || fail "a missing file printed: $(cat "$work/missing.out")"
grep -qF "cannot read $(winpath "$work/missing.DMC"): " "$work/missing.err" ||
  fail "a missing file said: $(cat "$work/missing.err")"

if [ "$status" = 0 ]; then
  echo "windows-cli-check: passed in $((SECONDS - started)) s"
else
  echo "windows-cli-check: FAILED after $((SECONDS - started)) s" >&2
fi
exit $status
