#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# usage: scripts/test.sh [debug|release|asan|tsan] [CTEST OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-debug}
scripts/setup.sh
cmake --preset "$preset"
cmake --build "build/$preset"
ctest --test-dir "build/$preset" --output-on-failure --no-tests=error -j "$(nproc)" "${@:2}"
