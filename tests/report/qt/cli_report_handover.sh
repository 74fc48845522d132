#!/usr/bin/env bash
# wattora-cli's report command hands PDF and XLSX over to wattora-report beside it: the files
# are written, the messages name wattora-cli, and the exit statuses are the command's own.
#   cli_report_handover.sh WATTORA_CLI EXAMPLES_FOLDER
set -euo pipefail
cli=$1
examples=$2
folder=$(mktemp -d /tmp/wattora-cli-report-XXXXXX)
trap 'rm -rf "$folder"' EXIT
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config"
unset XDG_RUNTIME_DIR DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$HOME"
fail() { echo "FAILED: $*"; exit 1; }

"$cli" report "$examples/fan_office_tower.DMC" --pdf "$folder/fan.pdf" >"$folder/out" 2>"$folder/err" ||
  fail "PDF report exited $? ($(cat "$folder/err"))"
grep -q "fan.pdf" "$folder/out" || fail "the written path is not printed"
[ ! -s "$folder/err" ] || fail "a written report leaves messages: $(cat "$folder/err")"
pdftotext -layout "$folder/fan.pdf" "$folder/fan.txt"
grep -q "Office Tower" "$folder/fan.txt" || fail "the PDF lacks the customer's text"

"$cli" report --option LANGUAGE=1 "$examples/fan_office_tower.DMC" --xlsx "$folder/fan" >/dev/null 2>"$folder/err" ||
  fail "XLSX report exited $? ($(cat "$folder/err"))"
[ "$(head -c 2 "$folder/fan.xlsx")" = "PK" ] || fail "fan.xlsx is not a workbook"

set +e
"$cli" report "$folder/missing.DMC" --pdf "$folder/missing.pdf" 2>"$folder/err"
status=$?
set -e
[ "$status" -eq 1 ] || fail "an unreadable file exited $status"
grep -q "^wattora-cli report: " "$folder/err" || fail "the message does not name wattora-cli: $(cat "$folder/err")"
[ ! -e "$folder/missing.pdf" ] || fail "a PDF was written for an unreadable file"

# Settings the program cannot have written (a list nested 50,000 deep in Qt's serialized-variant
# syntax) are set aside beside the file, said once, and the report is written with the defaults
# for them; the other options stay.
conf="$XDG_CONFIG_HOME/NORVANE/KRAWT.conf"
mkdir -p "$(dirname "$conf")"
{
  printf '[SETUP]\nPROGRAM\\NTU=2\nUSER\\CPINFO=@Variant('
  printf '%.0s\\0\\0\\0\\t\\0\\0\\0\\x1' $(seq 50000)
  printf '\\0\\0\\0\\t\\0\\0\\0\\0)\n'
} >"$conf"
cp "$conf" "$folder/crafted"
"$cli" report "$examples/fan_office_tower.DMC" --pdf "$folder/crafted.pdf" >/dev/null 2>"$folder/err" ||
  fail "a crafted settings value: the report exited $? ($(cat "$folder/err"))"
grep -q "^wattora-cli report: .*SETTINGS_SET_ASIDE: .*KRAWT.conf.damaged" "$folder/err" || fail "the set-aside file is not named: $(cat "$folder/err")"
cmp -s "$conf.damaged" "$folder/crafted" || fail "the damaged file was not kept as it was"
grep -q 'NTU=2' "$conf" || fail "the other options were not kept"
! grep -q 'Variant' "$conf" || fail "the crafted value is still in the settings"
"$cli" report "$examples/fan_office_tower.DMC" --pdf "$folder/again.pdf" >/dev/null 2>"$folder/err" ||
  fail "the next report exited $?"
[ ! -s "$folder/err" ] || fail "the set-aside was told twice: $(cat "$folder/err")"
pdftotext -layout "$folder/again.pdf" "$folder/again.txt"
grep -q "Office Tower" "$folder/again.txt" || fail "the report after the set-aside is not right"

# Every argument is the command's: an output named like a toolkit option is written, through
# wattora-cli and through wattora-report itself, and wattora-report's messages carry its name.
report="$(dirname "$cli")/wattora-report"
(cd "$folder" && "$cli" report "$examples/fan_office_tower.DMC" --pdf -reverse) >/dev/null 2>"$folder/err" ||
  fail "a PDF named -reverse was not written: $(cat "$folder/err")"
[ "$(head -c 5 "$folder/-reverse.pdf")" = "%PDF-" ] || fail "-reverse.pdf is not a PDF"
(cd "$folder" && "$report" "$examples/fan_office_tower.DMC" --rtf -style) >/dev/null 2>"$folder/err" ||
  fail "an RTF named -style was not written: $(cat "$folder/err")"
[ -s "$folder/-style.rtf" ] || fail "-style.rtf is missing"
set +e
"$report" --bogus "$examples/fan_office_tower.DMC" --rtf "$folder/bogus" 2>"$folder/err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "an unknown option exited $status"
[ "$(head -n 1 "$folder/err")" = "wattora-report: unknown option --bogus" ] ||
  fail "wattora-report's message is not its own: $(cat "$folder/err")"
echo "reports handed over and written"
