#!/usr/bin/env bash
# Installs what is missing, builds the libraries, installs them under build/, and builds and runs
# both demos against that copy.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
prefix=$PWD/build/demo/installed
{
    cmake -S . -B build/demo/tindrel -G Ninja -DCMAKE_BUILD_TYPE=Release -DTINDREL_DEVELOPER=OFF
    cmake --build build/demo/tindrel
    cmake --install build/demo/tindrel --prefix "$prefix" >/dev/null
    cmake -S demo -B build/demo/programs -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
    cmake --build build/demo/programs
} >&2

for demo in from_host from_cpp; do
    printf '\n== demo/%s.cpp\n' "$demo"
    "build/demo/programs/$demo"
done
