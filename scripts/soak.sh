#!/usr/bin/env bash
# The monkey soak for as long as asked: a release build of the real controller on the game's
# own data, played by seeded random hands. Reports the scenes covered, the frames per second
# and any failure with the seed and frame count that replay it.
#   scripts/soak.sh [FRAMES] [SEED]     (default: 1000000 frames, seed 1)
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-1000000} seed=${2:-1}
scripts/deps.sh
cmake -S . -B build/soak -DCMAKE_BUILD_TYPE=Release -DVERDALUNE_BENCH=OFF >/dev/null
cmake --build build/soak -j"$(nproc)" --target monkey_soak
build/soak/tests/controller/monkey_soak build/soak "$frames" "$seed"
