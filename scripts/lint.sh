#!/usr/bin/env bash
# Checks the formatting of all C++ files, and runs clang-tidy over the libraries.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh git clang-format clang-tidy
git ls-files -z '*.hpp' '*.cpp' | xargs -0 clang-format --dry-run --Werror
cmake --preset debug >/dev/null
# As many at once as a build would run: CMAKE_BUILD_PARALLEL_LEVEL, or every core.
git ls-files -z 'src/*.cpp' | xargs -0 -n 1 -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" clang-tidy -p build/debug --quiet 2>&1 |
    { grep -v ' warnings\? generated\.$' || true; }
