#!/usr/bin/env bash
# wattora-cli's "calc --save-as" and its four report exports, each against every kind of
# target at the path it is given: written where a save may write (a link's file, every name
# of a hard-linked file, keeping the permissions), refused with status 1 and the old file
# untouched where it may not (read-only files even for the administrator, folders, FIFOs,
# a missing folder, a full disk). Run as root, the table runs again as an unprivileged user.
#   cli_save_targets.sh WATTORA_CLI EXAMPLES_FOLDER
set -uo pipefail
cli=$1
examples=$2
top=$(mktemp -d /tmp/wattora-cli-targets-XXXXXX)
mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null; done
  rm -rf "$top"
}
trap cleanup EXIT
chmod 755 "$top"
cp "$examples/fan_office_tower.DMC" "$top/fan.DMC"
chmod 644 "$top/fan.DMC"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

declare -A extension=([calc]=DMC [pdf]=pdf [rtf]=rtf [xls]=xls [xlsx]=xlsx)
declare -A start=([calc]=5b46494c4520494e464f5d [pdf]=255044462d [rtf]=7b5c72746631 [xls]=d0cf11e0 [xlsx]=504b)
targets="new private readonly readonly-of-another link-to-file link-to-folder dangling hard-link fifo missing-folder full-disk"

# The first bytes of a file as hex.
starts_with() { [ "$(head -c $((${#2} / 2)) "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "$2" ]; }

# A folder with no room left: a filled 256 KiB tmpfs when one can be mounted, else empty
# (the save then runs under a file size limit of 1 KiB, which fails writes as a full disk does).
full_disk() {
  mkdir -p "$1"
  if mount -t tmpfs -o size=256k,mode=0755 tmpfs "$1" 2>/dev/null; then
    mounts+=("$1")
    return 0
  fi
  return 1
}

# run USER WRITER PATH LIMITED: the command as USER ("" for the caller), with a time limit so
# that a FIFO cannot hold it.
run() {
  local user=$1 writer=$2 path=$3 limited=$4
  local -a prefix=()
  [ -n "$user" ] && prefix=(setpriv --reuid="$user" --regid="$user" --clear-groups --)
  local -a command
  if [ "$writer" = calc ]; then
    command=("$cli" calc "$top/fan.DMC" --save-as "$path")
  else
    command=("$cli" report "$top/fan.DMC" "--$writer" "$path")
  fi
  (
    if [ "$limited" = 1 ]; then
      trap '' XFSZ
      ulimit -f 1
    fi
    HOME=$home XDG_CONFIG_HOME=$home/.config exec "${prefix[@]}" timeout 60 "${command[@]}"
  ) >"$top/out" 2>"$top/err"
}

table() {
  local user=$1 owner=${1:-0}
  home=$top/home-${user:-root}
  mkdir -p "$home"
  chown "$owner:$owner" "$home"
  for writer in calc pdf rtf xls xlsx; do
    for target in $targets; do
      local label="$writer to $target${user:+ as user $user}"
      local folder=$top/$writer-$target-${user:-root}
      mkdir -p "$folder"
      local name=target.${extension[$writer]} real=real.${extension[$writer]}
      local path=$folder/$name written=$folder/$name saved=1 limited=0
      case $target in
        new) ;;
        private) echo old >"$path"; chmod 600 "$path" ;;
        readonly) echo old >"$path"; chmod 444 "$path"; saved=0 ;;
        readonly-of-another) echo old >"$path"; chmod 444 "$path"; chown 65534:65534 "$path"; saved=0 ;;
        link-to-file) echo old >"$folder/$real"; chmod 640 "$folder/$real"; ln -s "$real" "$path"; written=$folder/$real ;;
        link-to-folder) mkdir "$folder/reports"; ln -s reports "$path"; saved=0 ;;
        dangling) ln -s "$real" "$path"; written=$folder/$real ;;
        hard-link) echo old >"$folder/$real"; ln "$folder/$real" "$path" ;;
        fifo) mkfifo "$path"; saved=0 ;;
        missing-folder) path=$folder/missing/$name; saved=0 ;;
        full-disk)
          full_disk "$folder" || limited=1
          echo old >"$path"
          [ "$limited" = 1 ] || head -c 1M /dev/zero >"$folder/filler" 2>/dev/null
          saved=0
          ;;
      esac
      chown -R -h "$owner:$owner" "$folder"
      [ "$target" = readonly-of-another ] && chown -h 0:0 "$path"
      local before after old_mode=""
      before=$(ls -A "$folder" | sort | tr '\n' ' ')
      [ -f "$path" ] && old_mode=$(stat -c %a "$path")

      run "$user" "$writer" "$path" "$limited"
      local status=$?

      if [ "$saved" = 1 ]; then
        [ "$status" -eq 0 ] || fail "$label: exited $status ($(cat "$top/err"))"
        starts_with "$written" "${start[$writer]}" || fail "$label: the new content is not in $written"
      else
        [ "$status" -eq 1 ] || fail "$label: exited $status, not 1"
        # calc reports its messages in its output, the report command on standard error.
        grep -q -e "FILE ERROR !" -e "error IDS_137: An error occurred exporting the active report!" "$top/out" "$top/err" ||
          fail "$label: no message"
      fi
      after=$(ls -A "$folder" | sort | tr '\n' ' ')
      case $target in
        new | dangling) ;;
        *) [ "$after" = "$before" ] || fail "$label: the folder held [$before], now [$after]" ;;
      esac
      case $target in
        private) [ "$(stat -c %a "$path")" = 600 ] || fail "$label: the file is now $(stat -c %a "$path")" ;;
        readonly | readonly-of-another | full-disk)
          echo old | cmp -s - "$path" || fail "$label: the old file was replaced"
          [ "$(stat -c %a "$path")" = "$old_mode" ] || fail "$label: the mode changed" ;;
        link-to-file | dangling)
          [ -L "$path" ] || fail "$label: the link was replaced by a file"
          [ "$target" = dangling ] || [ "$(stat -c %a "$written")" = 640 ] || fail "$label: the linked file's mode changed" ;;
        link-to-folder)
          [ -L "$path" ] || fail "$label: the link was replaced"
          [ -z "$(ls -A "$folder/reports")" ] || fail "$label: something was written into the folder" ;;
        hard-link)
          [ "$(stat -c %i "$path")" = "$(stat -c %i "$folder/$real")" ] || fail "$label: the hard link was split"
          starts_with "$folder/$real" "${start[$writer]}" || fail "$label: the other name kept the old content" ;;
        fifo) [ -p "$path" ] || fail "$label: the FIFO was replaced" ;;
        missing-folder) [ ! -e "$folder/missing" ] || fail "$label: the missing folder was made" ;;
      esac
    done
  done
}

table ""
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  table 65534
fi
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all targets treated alike"
