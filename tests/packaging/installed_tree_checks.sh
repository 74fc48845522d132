# Checks of an installed Wattora tree, sourced by the install and package tests.
#   check_installed_tree PREFIX MIME_TOOL SCRATCH
# PREFIX is the tree's usr folder (staged or unpacked), SCRATCH an empty folder of the caller.
# Every failed check prints a line starting with "FAIL"; the function returns 1 if any did.

mime_type=application/x-wattora-analysis
icon_sizes=(16 22 24 32 48 64 128 256)

check_installed_tree() {
  local prefix=$1 mime_tool=$2 scratch=$3
  local failures=0
  fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
  local examples=$prefix/share/doc/wattora/examples
  local example
  for example in fan_office_tower.DMC pump_chilled_water_metric.DMC legacy_cooling_pump.RUX; do
    [ -f "$examples/$example" ] || fail "the example $example is not installed"
  done

  # The programs. bin/wattora is a relative link to the program in its own folder, where the
  # files it reads beside itself are installed.
  local program
  for program in wattora-cli wattora-report; do
    [ -x "$prefix/bin/$program" ] && [ ! -L "$prefix/bin/$program" ] ||
      fail "bin/$program is not an installed program"
  done
  local link
  link=$(readlink "$prefix/bin/wattora" || true)
  case "$link" in
    "") fail "bin/wattora is not a link" ;;
    /*) fail "bin/wattora links to an absolute path: $link" ;;
  esac
  [ -x "$prefix/bin/wattora" ] && [ -f "$(readlink -f "$prefix/bin/wattora")" ] ||
    fail "bin/wattora does not lead to a program"
  # The help files the program opens from its own folder.
  local help
  for help in KRAWT32.HLP KRAWT32G.HLP; do
    [ -s "$(dirname "$(readlink -f "$prefix/bin/wattora")")/$help" ] || fail "$help is not beside the program"
  done
  local real
  for real in "$(readlink -f "$prefix/bin/wattora")" "$prefix/bin/wattora-cli" "$prefix/bin/wattora-report"; do
    if grep -qE 'RPATH|RUNPATH' <<<"$(readelf -d "$real")"; then
      fail "$real keeps a library search path: $(readelf -d "$real" | grep -E 'RPATH|RUNPATH')"
    fi
    if grep -q 'not found' <<<"$(ldd "$real")"; then fail "$real misses libraries: $(ldd "$real" | grep 'not found')"; fi
  done

  # The desktop entry: valid, starting an installed program with the file, for our MIME type.
  local desktop=$prefix/share/applications/wattora.desktop
  if [ ! -f "$desktop" ]; then
    fail "no desktop entry"
  else
    local report
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
    if grep -qiE 'error|warning' <<<"$report"; then fail "desktop-file-validate: $report"; fi
    local exec_line
    exec_line=$(grep '^Exec=' "$desktop" | head -1)
    [ "$exec_line" = "Exec=wattora %f" ] || fail "unexpected $exec_line"
    grep -qx "MimeType=$mime_type;" "$desktop" || fail "the desktop entry does not list $mime_type"
    grep -qx "Icon=wattora" "$desktop" || fail "the desktop entry does not name the icon wattora"
    grep -qx "Name=Wattora" "$desktop" || fail "the desktop entry is not named Wattora"
  fi

  # The icon: scalable, and a PNG of each fixed size with that size.
  [ -f "$prefix/share/icons/hicolor/scalable/apps/wattora.svg" ] || fail "no scalable icon"
  xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/wattora.svg" 2>/dev/null ||
    fail "the scalable icon is not well-formed XML"
  local size png dimensions
  for size in "${icon_sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/wattora.png
    if [ ! -f "$png" ]; then fail "no ${size}px icon"; continue; fi
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    dimensions=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dimensions" = "${size}x${size}" ] || fail "$png is $dimensions"
  done

  # The MIME type: valid XML that update-mime-database takes, matching analysis files by name
  # and by content, and nothing else.
  local mime_xml=$prefix/share/mime/packages/wattora.xml
  if [ ! -f "$mime_xml" ]; then
    fail "no MIME type definition"
  else
    xmllint --noout "$mime_xml" || fail "the MIME type definition is not well-formed XML"
    grep -q "<mime-type type=\"$mime_type\">" "$mime_xml" || fail "$mime_xml does not define $mime_type"
    grep -q '<comment xml:lang="de">' "$mime_xml" || fail "$mime_xml has no German comment"
    local mime_log
    mime_log=$(XDG_DATA_DIRS=$prefix/share update-mime-database "$prefix/share/mime" 2>&1) ||
      fail "update-mime-database: $mime_log"
    [ -z "$mime_log" ] || fail "update-mime-database: $mime_log"
    # The common types (text/plain, the parent) from a copy of the system's definitions, so
    # that an installed Wattora on this machine cannot stand in for the tree's own.
    mkdir -p "$scratch/common/mime/packages"
    cp /usr/share/mime/packages/freedesktop.org.xml "$scratch/common/mime/packages/"
    XDG_DATA_DIRS=$scratch/common update-mime-database "$scratch/common/mime"
    local data_dirs=$prefix/share:$scratch/common

    mkdir -p "$scratch/files"
    local name
    for name in a.DMC b.dmc c.RUX d.rux "with space.DMC"; do : > "$scratch/files/$name"; done
    cp "$examples/fan_office_tower.DMC" "$scratch/files/fan-no-extension"
    cp "$examples/legacy_cooling_pump.RUX" "$scratch/files/rux-no-extension"
    printf '[FILE INFO]\r\n\r\nFILE TYPE  : SOMETHING ELSE\r\n' > "$scratch/files/other-ini"
    : > "$scratch/files/notes.txt"
    mkdir -p "$scratch/data-home"
    local by_name by_content
    by_name=$(XDG_DATA_HOME=$scratch/data-home XDG_DATA_DIRS=$data_dirs "$mime_tool" \
      "$scratch/files/a.DMC" "$scratch/files/b.dmc" "$scratch/files/c.RUX" "$scratch/files/d.rux" \
      "$scratch/files/with space.DMC" "$scratch/files/notes.txt" | tr '\n' ' ')
    [ "$by_name" = "$mime_type $mime_type $mime_type $mime_type $mime_type text/plain " ] ||
      fail "types by name: $by_name"
    by_content=$(XDG_DATA_HOME=$scratch/data-home XDG_DATA_DIRS=$data_dirs "$mime_tool" --content \
      "$scratch/files/fan-no-extension" "$scratch/files/rux-no-extension" "$scratch/files/other-ini" |
      tr '\n' ' ')
    [ "$by_content" = "$mime_type $mime_type text/plain " ] || fail "types by content: $by_content"
  fi

  # A file manager opens the type with the program whose entry lists it.
  if [ -f "$desktop" ]; then
    update-desktop-database "$prefix/share/applications" ||
      fail "update-desktop-database refuses the entry"
    grep -qx "$mime_type=wattora.desktop;" "$prefix/share/applications/mimeinfo.cache" ||
      fail "the desktop database does not give $mime_type to wattora.desktop"
    local default_app
    default_app=$(env -i PATH="$PATH" HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" \
      XDG_DATA_HOME="$scratch/data-home" XDG_DATA_DIRS="$prefix/share" \
      xdg-mime query default "$mime_type" 2>&1 || true)
    [ "$default_app" = "wattora.desktop" ] || fail "xdg-mime's default for $mime_type: $default_app"
  fi

  # The installed programs run from there, with settings in a home folder of their own.
  local version
  version=$("$prefix/bin/wattora-cli" --version 2>&1) || fail "wattora-cli --version failed: $version"
  [ "$version" = "V1.21" ] || fail "wattora-cli --version printed: $version"
  "$prefix/bin/wattora-cli" calc "$examples/fan_office_tower.DMC" > "$scratch/calc.json" ||
    fail "wattora-cli calc of the example failed"
  grep -q '"ANNUALCOSTSAVINGS":"' "$scratch/calc.json" || fail "wattora-cli calc printed no savings"
  mkdir -p "$scratch/home"
  local run_env=(env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
    XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache"
    QT_QPA_PLATFORM=offscreen CUPS_SERVER=/nonexistent/cups.sock)
  "${run_env[@]}" timeout 60 "$prefix/bin/wattora-report" "$examples/fan_office_tower.DMC" \
    --pdf "$scratch/report.pdf" > "$scratch/report.log" 2>&1 || fail "wattora-report failed: $(cat "$scratch/report.log")"
  [ "$(head -c 5 "$scratch/report.pdf" 2>/dev/null)" = "%PDF-" ] || fail "wattora-report wrote no PDF"
  # wattora-cli hands PDF over to the wattora-report installed beside it.
  "${run_env[@]}" timeout 60 "$prefix/bin/wattora-cli" report "$examples/fan_office_tower.DMC" \
    --pdf "$scratch/handed-over.pdf" > "$scratch/cli-report.log" 2>&1 ||
    fail "wattora-cli report --pdf failed: $(cat "$scratch/cli-report.log")"
  [ "$(head -c 5 "$scratch/handed-over.pdf" 2>/dev/null)" = "%PDF-" ] ||
    fail "wattora-cli report wrote no PDF through wattora-report"
  "${run_env[@]}" timeout 60 "$prefix/bin/wattora" --quit "$examples/fan_office_tower.DMC" \
    > "$scratch/desktop.log" 2>&1 || fail "the installed desktop program failed: $(cat "$scratch/desktop.log")"

  [ "$failures" -eq 0 ]
}
