#!/usr/bin/env bash
# include_layers.sh ROOT: checks the #include lines of every C++ file in ROOT's
# folders against the layers below and names each one a folder may not use,
# as FILE:LINE. Build trees (folders holding a CMakeCache.txt) are skipped.
set -uo pipefail
root=$(cd "$1" && pwd)

# The layers, from the bottom up: the project folders each folder may include
# besides its own. Nothing includes upwards.
declare -A may_use=(
  [judgement]=""                                          # the C++ standard library only
  [platform]=""                                           # Qt
  [machine]="judgement platform windows resources"
  [windows]="platform resources"
  [resources]=""
  [tools]="resources"                                     # the C++ standard library, or Qt
  [tests]="*"                                             # all
  # On top: the program, the benchmarks and the fuzz targets use every layer.
  [app]="judgement platform machine windows resources tools"
  [bench]="judgement platform machine windows resources tools"
  [fuzz]="judgement platform machine windows resources tools"
)
# The one folder whose includes from outside the project must all be of the
# C++ standard library.
standard_only=judgement

# Includes that break the layers today, each waiting to be moved away; an
# entry whose file no longer has that include fails, so it is struck from here.
known_breaks=()

standard_headers=" algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv
  cfloat charconv chrono cinttypes climits clocale cmath codecvt compare complex concepts
  condition_variable coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring
  ctime cuchar cwchar cwctype deque exception execution expected filesystem flat_map flat_set
  format forward_list fstream functional future generator initializer_list iomanip ios iosfwd
  iostream istream iterator latch limits list locale map mdspan memory memory_resource mutex new
  numbers numeric optional ostream print queue random ranges ratio regex scoped_allocator
  semaphore set shared_mutex source_location span spanstream sstream stack stacktrace stdexcept
  stdfloat stop_token streambuf string string_view syncstream system_error thread tuple
  type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
  version "
standard_headers=$(tr -s ' \n' '  ' <<<"$standard_headers")

failed=0
declare -A seen_breaks
fail() {
  echo "$1" >&2
  failed=1
}

# check FILE LINE_NUMBER NAME: one include of FILE, which is in folder $folder.
check() {
  local file=$1 number=$2 name=$3 resolved="" candidate
  for candidate in "${file%/*}/$name" "$name"; do
    if [ -f "$root/$candidate" ]; then
      resolved=$candidate
      # only a path with . or .. in it needs its own spelling worked out
      [[ /$resolved/ == */./* || /$resolved/ == */../* ]] &&
        resolved=$(realpath -m --relative-to="$root" "$root/$resolved")
      break
    fi
  done
  local target=${resolved%%/*}
  if [ -z "$resolved" ] || [ "$target" = "$resolved" ] || [ "$target" = .. ]; then
    # From outside the project.
    if [ "$folder" = "$standard_only" ] && [[ $standard_headers != *" $name "* ]]; then
      fail "$file:$number: includes $name, which is not part of the C++ standard library"
    fi
    return
  fi
  local allowed=${may_use[$folder]}
  if [ "$target" = "$folder" ] || [ "$allowed" = "*" ] || [[ " $allowed " == *" $target "* ]]; then
    return
  fi
  local break_entry
  for break_entry in "${known_breaks[@]}"; do
    if [ "$break_entry" = "$file $resolved" ]; then
      echo "known: $file:$number includes $resolved"
      seen_breaks[$break_entry]=1
      return
    fi
  done
  if [ -z "$allowed" ]; then
    fail "$file:$number: includes $resolved, but $folder/ may use no other project folder"
  else
    fail "$file:$number: includes $resolved, but $folder/ may use only$(printf ' %s/' $allowed)"
  fi
}

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
for dir in "$root"/*/; do
  folder=$(basename "$dir")
  [ -f "$dir/CMakeCache.txt" ] && continue
  mapfile -t files < <(cd "$root" && find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
  [ ${#files[@]} -eq 0 ] && continue
  if [ -z "${may_use[$folder]+set}" ]; then
    fail "$folder/: not in the table of layers"
    continue
  fi
  for file in "${files[@]}"; do
    number=0
    while IFS= read -r line || [ -n "$line" ]; do
      number=$((number + 1))
      [[ $line =~ $include_line ]] && check "$file" "$number" "${BASH_REMATCH[1]}"
    done <"$root/$file"
  done
done

for break_entry in "${known_breaks[@]}"; do
  known_file=${break_entry%% *}
  if [ -f "$root/$known_file" ] && [ -z "${seen_breaks[$break_entry]+set}" ]; then
    fail "$known_file no longer includes ${break_entry#* }: strike it from the known breaks"
  fi
done
exit "$failed"
