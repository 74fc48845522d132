#!/usr/bin/env bash
# Runs wattora-cli calc on each scenario of scenarios.txt and compares its JSON and exit status
# with the recorded output, so that a change of the core that alters a figure, a label or a
# message shows. With --record the outputs are written anew.
set -euo pipefail
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
record=${2:-}
cd "$root"
status=0
n=0
while IFS= read -r line; do
  [ -z "$line" ] && continue
  n=$((n + 1))
  eval "args=($line)"
  set +e
  actual=$("$cli" calc "${args[@]}" 2>&1; echo "exit $?")
  set -e
  expected_file="$here/$n.json"
  if [ "$record" = "--record" ]; then
    printf '%s\n' "$actual" > "$expected_file"
  elif ! diff -q <(printf '%s\n' "$actual") "$expected_file" >/dev/null; then
    echo "scenario $n ($line) differs from $expected_file"
    status=1
  fi
done < "$here/scenarios.txt"
exit $status
