#!/usr/bin/env bash
# Fails when a ui file includes from a room that its own room must not know, or lies in no room, or
# when a room other than the form includes the store. The rooms are the folders of ui/: the shared
# bits know only themselves, the controls and the plan window know the shared bits, and the form
# knows them all. The library links them as one, so no link error would catch a wrong-way include;
# this reads every include.
# Usage: rooms_test.sh UI-DIR
set -euo pipefail
readonly UI=${1:?usage: $0 UI-DIR}

# What each room may include from ui/, besides itself.
declare -rA MAY_INCLUDE=(
  [shared]=''
  [controls]='shared'
  [plan]='shared'
  [form]='shared controls plan'
)

# room_of PATH: the room of a path below ui/, its first folder; nothing for a file outside the rooms.
room_of() {
  case $1 in
    */*) echo "${1%%/*}" ;;
    *) echo '' ;;
  esac
}

# may_include OWN TARGET: whether room OWN may include from room TARGET.
may_include() {
  [ "$1" = "$2" ] && return 0
  local allowed
  for allowed in ${MAY_INCLUDE[$1]}; do
    [ "$allowed" = "$2" ] && return 0
  done
  return 1
}

faults=0
while IFS= read -r file; do
  relative=${file#"$UI"/}
  own=$(room_of "$relative")
  if [ -z "$own" ] || [ -z "${MAY_INCLUDE[$own]+known}" ]; then
    echo "ui/$relative lies in no room (${!MAY_INCLUDE[*]})" >&2
    faults=$((faults + 1))
    continue
  fi
  while IFS= read -r included; do
    target=$(room_of "$included")
    if [ -z "$target" ] || [ -z "${MAY_INCLUDE[$target]+known}" ]; then
      echo "ui/$relative includes ui/$included, which lies in no room" >&2
      faults=$((faults + 1))
    elif ! may_include "$own" "$target"; then
      echo "ui/$relative (room $own) includes ui/$included from room $target;" \
        "$own may include only from: $own${MAY_INCLUDE[$own]:+ ${MAY_INCLUDE[$own]}}" >&2
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui\/\([^"]*\)".*/\1/p' "$file")
  # The form alone holds the store; every other room is given the job, or the part it needs.
  if [ "$own" != form ] && grep -q '^[[:space:]]*#[[:space:]]*include[[:space:]]*"model/triangle_store\.h"' "$file"; then
    echo "ui/$relative (room $own) includes model/triangle_store.h; only the form reads the store" >&2
    faults=$((faults + 1))
  fi
done < <(find "$UI" \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) | sort)

if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) or file(s) break the rooms of ui/" >&2
  exit 1
fi
echo "ui rooms hold: shared <- controls, plan <- form"
