#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the folder
# that holds the strip pictures and the readme.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-packages.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j"$(nproc)"
mkdir -p "$root/build/resources"
cd "$root/build/resources"
exec "$root/build/app/zovi" "$@"
