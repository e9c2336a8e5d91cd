#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it from the folder
# that holds the strip pictures and the readme. It shares build/ with test.sh,
# so it sets none of the options test.sh turns on and builds only the program:
# neither undoes the other's build.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-packages.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j"$(nproc)" --target zovi
mkdir -p "$root/build/resources"
cd "$root/build/resources"
exec "$root/build/app/zovi" "$@"
