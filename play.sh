#!/usr/bin/env bash
# Installs what is missing, builds the game and its data (release), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVERDALUNE_TESTS=OFF -DVERDALUNE_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/verdalune
