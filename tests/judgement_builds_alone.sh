#!/usr/bin/env bash
# Compiles every judgement source with g++ -std=c++20 and no other flag, then
# links them with a caller that uses the classes as other programs do. Also
# checks that a damaged grid does not build, for the reason its damage gives.
# The compiles run side by side; each failure is reported with its output.
set -uo pipefail
root=$1 out=$2
mkdir -p "$out"
cd "$out" || exit 1
rm -f ./*.o ./*.log

cat > caller.cpp <<'CPP'
#include "judgement/classes.h"
#include <cstdio>
int main() {
  judgement::Class7 c;
  c.r2jyoudan = std::int16_t{3};
  c.r3jyoudan = std::int16_t{8};
  c.yaku7();
  std::string text = c.yakumei.toText();
  bool win = c.tamaya.toText() == "WIN";
  bool never_written = judgement::Class1().yakumei.isEmpty();

  judgement::JudgementInstance picked(7); // as the main window picks it
  picked->r2jyoudan = std::int16_t{3};
  picked->r3jyoudan = std::int16_t{8};
  picked.judge();
  bool same = picked->yakumei.toText() == text;
  return text == "はね  １０枚" && !win && never_written && same ? 0 : 1;
}
CPP

# A grid of 21 good lines whose line 05 is replaced by the given one.
write_grid() {
  echo '#include "judgement/classes.h"'
  echo 'constexpr judgement::Grid kGrid({'
  for row in $(seq -w 1 21); do
    if [ "$row" = 05 ]; then echo "\"$1\","; else echo "\"$row ..................... |.\","; fi
  done
  echo '});'
}
# file, the line 05 it holds, the name the compiler's error must give
damaged_grids=(
  unknown_cell_code "05 ....Q................ |." codeNotInTheVerdictTable
  unknown_fallback_code "05 ..................... |Q" codeNotInTheVerdictTable
  wrong_row_number "06 ..................... |." malformedGridLine
)

names=() pids=()
# Starts one compile in the background, its output going to NAME.log.
start() {
  local name=$1
  shift
  g++ -std=c++20 "$@" >"$name.log" 2>&1 &
  names+=("$name") pids+=($!)
}

for source in "$root"/judgement/*.cpp; do
  name=$(basename "$source" .cpp)
  start "$name" -c "$source" -o "$name.o"
done
start caller -I"$root" -c caller.cpp -o caller.o
must_build=("${names[@]}")
for ((i = 0; i < ${#damaged_grids[@]}; i += 3)); do
  write_grid "${damaged_grids[i + 1]}" >"${damaged_grids[i]}.cpp"
  start "${damaged_grids[i]}" -I"$root" -fsyntax-only "${damaged_grids[i]}.cpp"
done

declare -A status
for i in "${!pids[@]}"; do
  wait "${pids[i]}"
  status[${names[i]}]=$?
done

failed=0
for name in "${must_build[@]}"; do
  if [ "${status[$name]}" -ne 0 ]; then
    echo "FAILED to compile $name:"
    cat "$name.log"
    failed=1
  fi
done
for ((i = 0; i < ${#damaged_grids[@]}; i += 3)); do
  name=${damaged_grids[i]} reason=${damaged_grids[i + 2]}
  if [ "${status[$name]}" -eq 0 ] || ! grep -q "$reason" "$name.log"; then
    echo "FAILED: the grid with line \"${damaged_grids[i + 1]}\" must not build, for $reason:"
    cat "$name.log"
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1

g++ -std=c++20 ./*.o -o caller && ./caller
