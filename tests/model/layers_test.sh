#!/usr/bin/env bash
# Fails when a model file includes from a model library that its own library does not link, or
# includes Qt, or when a library's whole link beside its own links alone leaves a call undefined.
# The links are model/**/CMakeLists.txt's, as CMake wrote them into LINKS-FILE, one line a library:
# NAME|FOLDER|LINK;LINK;... Every model header is on every model file's include path, so no compile
# error would catch a wrong include; this reads every include. The link check catches the call
# whose callee is declared by hand rather than included.
# Usage: layers_test.sh MODEL-DIR LINKS-FILE LINK-CHECK-BUILD...
set -euo pipefail
readonly MODEL=${1:?usage: $0 MODEL-DIR LINKS-FILE LINK-CHECK-BUILD...}
readonly LINKS_FILE=${2:?usage: $0 MODEL-DIR LINKS-FILE LINK-CHECK-BUILD...}
shift 2
[ "$#" -gt 0 ] || { echo "usage: layers_test.sh MODEL-DIR LINKS-FILE LINK-CHECK-BUILD..." >&2; exit 2; }

declare -A LIBRARY_OF  # folder below MODEL ('.' for MODEL itself) -> its library
declare -A LINKS       # library -> the libraries it names in target_link_libraries
while IFS='|' read -r library folder links; do
  [ -n "$library" ] || continue
  folder=${folder#"$MODEL"}
  folder=${folder#/}
  LIBRARY_OF[${folder:-.}]=$library
  LINKS[$library]=${links//;/ }
done <"$LINKS_FILE"

# linked LIBRARY: every model library that LIBRARY links, directly or through another, once each.
linked() {
  local -A seen=()
  local pending next below
  read -ra pending <<<"${LINKS[$1]}"
  while [ "${#pending[@]}" -gt 0 ]; do
    next=${pending[0]}
    pending=("${pending[@]:1}")
    [ -n "${LINKS[$next]+known}" ] || continue  # not a model library: the C++ runtime, say
    [ -z "${seen[$next]+seen}" ] || continue
    seen[$next]=1
    read -ra below <<<"${LINKS[$next]}"
    pending+=("${below[@]}")
  done
  [ "${#seen[@]}" -eq 0 ] || printf '%s\n' "${!seen[@]}" | sort | tr '\n' ' '
}

# shown LIBRARY: what LIBRARY links, for a message.
shown() {
  local names=${CLOSURE[$1]# }
  names=${names% }
  echo "${names:-nothing}"
}

# library_of PATH: the library of a path below MODEL, its folder's or the nearest above's.
library_of() {
  local folder
  folder=$(dirname "$1")
  while [ -z "${LIBRARY_OF[$folder]+known}" ]; do
    [ "$folder" != . ] || return 1
    folder=$(dirname "$folder")
  done
  echo "${LIBRARY_OF[$folder]}"
}

declare -A CLOSURE  # library -> what linked gives, each name between spaces, worked out once
faults=0
for library in "${!LINKS[@]}"; do
  CLOSURE[$library]=" $(linked "$library")"
  if [[ ${CLOSURE[$library]} == *" $library "* ]]; then
    echo "$library links itself through ${LINKS[$library]}: the layers must not go round" >&2
    faults=$((faults + 1))
  fi
done

while IFS= read -r file; do
  relative=${file#"$MODEL"/}
  if ! own=$(library_of "$relative"); then
    echo "$relative lies in no folder of a model library" >&2
    faults=$((faults + 1))
    continue
  fi
  while IFS= read -r included; do
    if [[ $included == \<Q* ]]; then
      echo "$relative includes Qt ($included); the model is standard C++ only" >&2
      faults=$((faults + 1))
      continue
    fi
    target=${included#\"model/}
    target=${target%\"}
    if ! theirs=$(library_of "$target"); then
      echo "$relative includes model/$target, which lies in no folder of a model library" >&2
      faults=$((faults + 1))
    elif [ "$theirs" != "$own" ] && [[ ${CLOSURE[$own]} != *" $theirs "* ]]; then
      echo "$relative ($own) includes model/$target of $theirs, which $own does not link" \
        "(it links: $(shown "$own"))" >&2
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\(<Q[^>]*>\|"model\/[^"]*"\).*/\1/p' "$file")
done < <(find "$MODEL" -name '*.h' -o -name '*.cpp')

if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) or link(s) of model/ break its layers" >&2
fi

# Each library linked whole with what it links: an undefined reference names the call.
if ! build_output=$("$@" 2>&1); then
  echo "$build_output" >&2
  echo "a model library calls into one it does not link (the undefined references above)" >&2
  faults=$((faults + 1))
fi

[ "$faults" -eq 0 ] || exit 1
for library in $(printf '%s\n' "${!LINKS[@]}" | sort); do
  echo "$library links: $(shown "$library")"
done
echo "model layers hold: every include and every call within the links"
