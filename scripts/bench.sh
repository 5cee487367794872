#!/usr/bin/env bash
# Builds for release and runs the benchmarks.
# usage: scripts/bench.sh [GOOGLE BENCHMARK OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release >&2
cmake --build build/release --target tindrel_bench >&2
build/release/bench/tindrel_bench "$@"
