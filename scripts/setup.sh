#!/usr/bin/env bash
# Installs whichever are missing of the Debian packages that Tindrel, its tests and its benchmarks
# need, and of the further ones named. Without apt it only says what is needed.
# usage: scripts/setup.sh [PACKAGE...]
set -euo pipefail

packages=(g++ cmake ninja-build libboost-dev libgtest-dev libgmock-dev libbenchmark-dev "$@")

if ! command -v apt-get >/dev/null; then
    echo "Make sure that your system's equivalents of these are installed: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
