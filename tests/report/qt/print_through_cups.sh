#!/usr/bin/env bash
# Runs the report's spooler test against a private CUPS scheduler: its own configuration,
# spool and socket in a temporary folder, and one queue whose backend keeps each job's data
# in a file. The scheduler is stopped however the test ends.
#   print_through_cups.sh TEST_PROGRAM
set -euo pipefail
program=$1
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
folder=$(mktemp -d /tmp/wattora-cups-XXXXXX)
chmod 0755 "$folder"
pid=
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  rm -rf "$folder"
}
trap stop EXIT
mkdir -p "$folder"/{spool,cache,state,log,tmp,out,serverbin/backend}
chmod 0777 "$folder/out" "$folder/tmp"

# The system's filters and backends, and ours beside them.
for part in /usr/lib/cups/*; do
  [ "$(basename "$part")" = backend ] || ln -s "$part" "$folder/serverbin/"
done
ln -s /usr/lib/cups/backend/* "$folder/serverbin/backend/"
cat > "$folder/serverbin/backend/keepfile" <<'BACKEND'
#!/bin/sh
# keepfile:/path - writes the job's data to the file its device URI names.
if [ $# -eq 0 ]; then echo 'file keepfile "Unknown" "Keep the job in a file"'; exit 0; fi
target="${DEVICE_URI#keepfile:}"
if [ $# -ge 6 ]; then cat "$6" > "$target.part"; else cat > "$target.part"; fi
mv "$target.part" "$target"
BACKEND
chmod 0755 "$folder/serverbin/backend/keepfile"

cat > "$folder/cupsd.conf" <<CONF
Listen $folder/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat > "$folder/cups-files.conf" <<CONF
ServerRoot $folder
CacheDir $folder/cache
StateDir $folder/state
RequestRoot $folder/spool
TempDir $folder/tmp
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
ServerBin $folder/serverbin
DataDir /usr/share/cups
CONF

cupsd -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf" &
pid=$!
export CUPS_SERVER="$folder/cups.sock"
# lpstat -r succeeds whether or not the scheduler runs; its words say which.
running() { [ -S "$folder/cups.sock" ] && lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
for _ in $(seq 100); do running && break; sleep 0.1; done
running || { echo "the private scheduler did not start"; cat "$folder/log/error_log" 2>/dev/null; exit 1; }
lpadmin -p WattoraPDF -E -v "keepfile:$folder/out/printed.pdf" -m raw ||
  { echo "the test queue could not be made"; cat "$folder/log/error_log" 2>/dev/null; exit 1; }

export WATTORA_TEST_PRINTER=WattoraPDF
export WATTORA_TEST_PRINTED="$folder/out/printed.pdf"
status=0
"$program" || status=$?
[ $status -eq 0 ] || cat "$folder/log/error_log" 2>/dev/null
exit $status
