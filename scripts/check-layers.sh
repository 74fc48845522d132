#!/usr/bin/env bash
# Checks the layering of the core: a folder of src/ may include its own headers and those of
# the folders below it in this order, never one above. Some folders are held tighter still:
# the file format knows only the analysis, and the calculation knows no form, session or
# command. A folder's qt/ side (its windows) is held to the same order: it may include its own
# folder, the folders below, and their qt/ sides. main/ holds the programs and may include
# anything.
set -euo pipefail
cd "$(dirname "$0")/../src"
order=(ui analysis curve energy files options session charts report app)
declare -A only=([files]="files analysis")
declare -A never=([curve]="ui session app" [energy]="ui session app")
rank() { local i; for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
status=0
while IFS= read -r file; do
  folder=${file%%/*}
  case "$file" in main/*) continue ;; esac
  toolkit=0
  case "$file" in */qt/*) toolkit=1 ;; esac
  own=$(rank "$folder")
  [ "$own" -lt 0 ] && continue
  while IFS= read -r included; do
    case "$included" in ui_*.h) continue ;; esac  # made by the form compiler from a .ui
    target=${included%%/*}
    other=$(rank "$target")
    if [ "$other" -gt "$own" ]; then
      echo "$file includes $included (${target} is above ${folder})"
      status=1
    fi
    if [ "$toolkit" = 1 ]; then
      [[ "$included" == */qt/* && ! -e "$included" ]] && { echo "$file includes $included, which is not there"; status=1; }
      continue
    fi
    if [[ "$included" == */qt/* ]]; then
      echo "$file includes $included (the core includes no window side)"
      status=1
    fi
    if [ -n "${only[$folder]:-}" ] && [[ " ${only[$folder]} " != *" $target "* ]]; then
      echo "$file includes $included (${folder} includes only ${only[$folder]})"
      status=1
    fi
    if [ -n "${never[$folder]:-}" ] && [[ " ${never[$folder]} " == *" $target "* ]]; then
      echo "$file includes $included (${folder} includes nothing from ${never[$folder]})"
      status=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
# The file boundary turns bytes into documents of plain data and back: files/ includes only
# files/ and analysis/.
while IFS= read -r file; do
  while IFS= read -r included; do
    case "${included%%/*}" in
      files|analysis) ;;
      *) echo "$file includes $included (files/ includes only files/ and analysis/)"; status=1 ;;
    esac
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find files \( -name '*.h' -o -name '*.cpp' \) | sort)
exit $status
