#!/usr/bin/env bash
# Checks that every library under src/ calls only what it may: each
# `#include "folder/..."` of its sources and each vuk_<folder> library its
# CMakeLists.txt links must be allowed by the table below. Prints every
# forbidden call and fails when there is one.
#
# Each src/<folder>/CMakeLists.txt says in its opening comment which
# subsystem the folder belongs to ("Subsystem N: ..."). The platform layer
# (src/host, src/base) and the main program (src/app) are named here.
#
# usage: bash tools/layering.sh [source root, default: the repository's src]
set -euo pipefail
src=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}

# Who may call whom. Every subsystem may also call subsystem 1 (the console
# dialogue, messages, formatting, file opening, run information), itself and
# the platform layer; the main program may call every subsystem.
declare -A allowed=(
  [1]=""
  [2]="1"
  [3]="1 2"
  [4]="1 2 3"
  [5]="1 2 3 4"
  [6]="1 3"
  [7]="1 2 3 5 6"
  [8]="1 2 6 7"
  [9]="1 2 6"
  [10]="1 2 3 4"
  [11]="1 2 3 4 5 10"
  [12]="1 2 3 4 5 6 7 9 10 11"
  [13]="1 2 3 4 5 6 9 10 11"
  [14]="1 2 3 4 5 6 7 10 11 12 13"
  [15]="1 2 3 5 6 7 9 11 13"
  [16]="1 2 3 4 5 6 7 10 11"
  [17]="1 2 3 4 5 6 7 13"
)
# The run information drawn on plot pages belongs to subsystem 1 but draws
# through the plot library (3), which uses the geometry library (2).
# The fault-slip stereonets of the page presets (11) read the fault-slip set
# (7), which the table of shared blocks lets subsystem 11 read.
# The misfit engine (12) fills the fault x tensor result store of subsystem
# 14 (analysis/result_block.hpp, storage in the header), which the table of
# shared blocks lets subsystem 12 write; it links nothing of 14.
# The analysis (14) reads the tensor set (9) and writes its work column, as
# the table of shared blocks lets it.
# The maps (17) read the stress tensor set's blocks (9), which the table of
# shared blocks lets subsystem 17 read.
declare -A extra=([plotheader]="2 3" [presets]="7" [inversion]="14" [analysis]="9" [maps]="9")

declare -A sub       # folder -> subsystem number, "platform" or "main"
declare -A libdir    # library name -> folder
fail=0
complain() { echo "LAYERING: $*" >&2; fail=1; }

for d in "$src"/*/; do
  f=$(basename "$d")
  case $f in
    host|base) sub[$f]=platform ;;
    app) sub[$f]=main ;;
    *)
      if [ ! -f "$d/CMakeLists.txt" ]; then
        complain "src/$f has no CMakeLists.txt saying which subsystem it belongs to"
        continue
      fi
      # The opening comment names the subsystem: "Subsystem N" or "... of the console subsystem".
      head=$(sed -n '/^#/!q;p' "$d/CMakeLists.txt")
      n=$(grep -oiE 'subsystem [0-9]+' <<<"$head" | head -1 | grep -oE '[0-9]+' || true)
      if [ -z "$n" ] && grep -qi 'console subsystem' <<<"$head"; then n=1; fi
      if [ -z "$n" ] || [ -z "${allowed[$n]+x}" ]; then
        complain "src/$f/CMakeLists.txt does not open with '# Subsystem N: ...' (N from 1 to 17)"
        continue
      fi
      sub[$f]=$n ;;
  esac
  if [ -f "$d/CMakeLists.txt" ]; then
    lib=$(grep -oE '(vuk_library|add_library)\( *vuk_[a-z0-9_]+' "$d/CMakeLists.txt" | grep -oE 'vuk_[a-z0-9_]+$' || true)
    for l in $lib; do libdir[$l]=$f; done
  fi
done

# may <from folder> <to folder>: true when the call is allowed.
may() {
  local a=${sub[$1]} b=${sub[$2]}
  [ "$1" = "$2" ] && return 0
  [ "$b" = platform ] && return 0
  [ "$a" = platform ] && return 1        # the platform layer calls no subsystem
  [ "$a" = main ] && return 0
  [ "$b" = main ] && return 1            # nothing calls the main program
  [ "$b" = 1 ] && return 0
  [ "$a" = "$b" ] && return 0
  local k
  for k in ${allowed[$a]} ${extra[$1]:-}; do [ "$k" = "$b" ] && return 0; done
  return 1
}

describe() {
  case ${sub[$1]} in
    platform) echo "src/$1 (platform layer)" ;;
    main) echo "src/$1 (main program)" ;;
    *) echo "src/$1 (subsystem ${sub[$1]})" ;;
  esac
}

for f in "${!sub[@]}"; do
  d=$src/$f
  # Includes of another folder's header: #include "folder/file".
  while IFS=: read -r file line inc; do
    to=${inc%%/*}
    [ -n "${sub[$to]+x}" ] || continue  # a system or library header
    may "$f" "$to" || complain "${file#"$src"/}:$line includes \"$inc\": $(describe "$f") may not call $(describe "$to")"
  done < <(grep -rnoE --include='*.cpp' --include='*.hpp' --include='*.h' --include='*.cc' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' "$d" 2>/dev/null |
           sed -E 's/^([^:]+):([0-9]+):.*"([^"]+)".*/\1:\2:\3/')
  # Libraries linked: every vuk_<name> library named in the CMakeLists.txt
  # (target_link_libraries, or the LINKS of vuk_library) but the folder's own.
  if [ -f "$d/CMakeLists.txt" ]; then
    own=" $(grep -oE '(vuk_library|add_library|add_executable)\( *[a-z0-9_]+' "$d/CMakeLists.txt" | grep -oE '[a-z0-9_]+$' | tr '\n' ' ') "
    for l in $(sed 's/#.*//' "$d/CMakeLists.txt" | grep -oE '\bvuk_[a-z0-9_]+\b' | sort -u); do
      case "$own" in *" $l "*) continue ;; esac
      to=${libdir[$l]:-}
      [ -n "$to" ] || continue
      may "$f" "$to" || complain "src/$f/CMakeLists.txt links $l: $(describe "$f") may not call $(describe "$to")"
    done
  fi
done

if [ "$fail" -ne 0 ]; then
  echo "LAYERING CHECK FAILED: see the calls between subsystems in docs/architecture.md" >&2
  exit 1
fi
echo "layering: ${#sub[@]} folders, every include and link allowed"
