#!/usr/bin/env bash
# Compiles every judgement source with g++ -std=c++20 and no other flag, then
# links them with a caller that uses the classes as other programs do.
set -euo pipefail
root=$1 out=$2
mkdir -p "$out"
cd "$out"
rm -f ./*.o
for source in "$root"/judgement/*.cpp; do
  g++ -std=c++20 -c "$source" -o "$(basename "$source" .cpp).o"
done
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
  return text == "はね  １０枚" && !win && never_written ? 0 : 1;
}
CPP
g++ -std=c++20 -I"$root" caller.cpp ./*.o -o caller
./caller
