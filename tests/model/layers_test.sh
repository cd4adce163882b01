#!/usr/bin/env bash
# Fails when a model file includes from a layer above its own, or includes Qt: the layers are the
# folders of model/, lowest first, as model/CMakeLists.txt links them. A link error would catch only
# the symbols that some test happens to use; this reads every include.
# Usage: layers_test.sh MODEL-DIR
set -euo pipefail
readonly MODEL=${1:?usage: $0 MODEL-DIR}
readonly LAYERS=(core numbers geometry text area plan surface site set measure)

# layer_rank FOLDER: the folder's place in LAYERS; model/'s own files are core.
layer_rank() {
  local index
  for index in "${!LAYERS[@]}"; do
    [ "${LAYERS[index]}" = "$1" ] && { echo "$index"; return; }
  done
  echo "unknown layer '$1'" >&2
  return 1
}

# The layer of an included or including path below model/: its folder, or core for a file directly
# in model/.
layer_of() {
  case $1 in
    */*) echo "${1%%/*}" ;;
    *) echo core ;;
  esac
}

faults=0
while IFS= read -r file; do
  relative=${file#"$MODEL"/}
  own=$(layer_rank "$(layer_of "$relative")")
  while IFS= read -r included; do
    if [[ $included == \<Q* ]]; then
      echo "$relative includes Qt ($included); the model is standard C++ only" >&2
      faults=$((faults + 1))
      continue
    fi
    target=${included#\"model/}
    target=${target%\"}
    if [ "$(layer_rank "$(layer_of "$target")")" -gt "$own" ]; then
      echo "$relative (layer $(layer_of "$relative")) includes model/$target from a higher layer" >&2
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\(<Q[^>]*>\|"model\/[^"]*"\).*/\1/p' "$file")
done < <(find "$MODEL" -name '*.h' -o -name '*.cpp')

if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) break the model's layers (${LAYERS[*]}, lowest first)" >&2
  exit 1
fi
echo "model layers hold: ${LAYERS[*]}"
