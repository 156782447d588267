#!/usr/bin/env bash
# Benchmarks: draw cost on the headless renderer, a busy board, a busy level with its HUD, a level
# of the game played by a script, the busiest bonus stage, the time to draw and to load the image set, sound generation time and the
# audio players' memory, then the processor time of 10 s of the game in a real (virtual) window
# beside a minimal SDL program drawing at the same rate.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --bench
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVERDALUNE_TESTS=OFF -DVERDALUNE_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)"

build/bench/bench/draw_bench
build/bench/bench/board_bench
build/bench/bench/effects_bench
build/bench/bench/hud_bench
build/bench/bench/menu_bench
build/bench/bench/bonus_bench
build/bench/bench/boss_bench
build/bench/bench/pests_bench
build/bench/bench/trophy_room_bench
build/bench/bench/levelsel_bench
build/bench/bench/level_bench

# Drawing the whole image set from scratch, then loading it all into the image list.
art=$(mktemp -d)
TIMEFORMAT='%3R'
seconds=$( { time build/bench/tools/artgen/artgen "$art" >/dev/null; } 2>&1 )
echo "Drawing every image: ${seconds} s"
rm -rf "$art"
build/bench/bench/image_load_bench
build/bench/bench/startup_bench

# Making every sound and track from nothing, and the players' memory with all of them loaded.
build/bench/bench/audio_bench

display=:97
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY="$display"

# User plus system seconds of a program run for 10 s and then closed.
cpu_seconds() {
  local TIMEFORMAT='%3U %3S'
  # timeout answers 124 when it had to close the program, which is the normal end here.
  { time timeout -s INT 10 "$@" >/dev/null 2>&1 || true; } 2>&1 | tail -n 1 | awk '{ printf "%.2f", $1 + $2 }'
}
# The game keeps its saves in a throw-away folder here, not in the user's own.
saves=$(mktemp -d)
game=$(XDG_DATA_HOME="$saves" cpu_seconds build/bench/verdalune)
rm -rf "$saves"
floor=$(cpu_seconds build/bench/bench/sdl_floor)
awk -v game="$game" -v floor="$floor" 'BEGIN {
  printf "10 s in a window: game %.2f s of processor, minimal SDL %.2f s, ratio %.2f\n", game, floor, game / floor
}'
