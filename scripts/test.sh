#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# usage: scripts/test.sh [debug|release|asan|tsan] [CTEST OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-debug}
# The usual settings of how many jobs to run, with every core for one that is not set.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
scripts/setup.sh
cmake --preset "$preset"
cmake --build "build/$preset"
ctest --test-dir "build/$preset" --output-on-failure --no-tests=error "${@:2}"
