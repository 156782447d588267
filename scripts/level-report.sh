#!/usr/bin/env bash
# The difficulty report: a release build of the playing bot plays every level (N seeds each,
# the runs shared among all cores) and writes
#   <out>/runs.csv                one line per run (won, time, moves, score, medal, ...)
#   <out>/levels-report.csv/.md   one row per level: win rate, median share of the clock,
#                                 typical and best medal, the goals it meets, and a summary
#   <out>/levels-report.png       the difficulty along the levels
#   <out>/Levels_All.png          the contact sheet of every board
#   scripts/level-report.sh [--seeds N] [--first-seed S[,S...]] [--jobs J] [--strategy greedy|casual|random]
#                           [--levels LIST] [--tools N] [--build DIR] [--out DIR]
# Difficulty is the median share of the clock used, a lost run counting as 1.25; the curve is
# smooth when no level is harder than the next one of its island by more than 0.15.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=8 first_seed=1 jobs="$(nproc)" strategy=greedy levels=all tools=0 build=build/report out=""
while (($#)); do
  case "$1" in
    --seeds) seeds="$2"; shift 2 ;;
    --first-seed) first_seed="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --strategy) strategy="$2"; shift 2 ;;
    --levels) levels="$2"; shift 2 ;;
    --tools) tools="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "usage: $0 [--seeds N] [--first-seed S[,S...]] [--jobs J] [--strategy S] [--levels LIST] [--tools N] [--build DIR] [--out DIR]" >&2
       exit 2 ;;
  esac
done
out="${out:-$build/level-report}"

scripts/deps.sh >/dev/null
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVERDALUNE_BENCH=OFF -DVERDALUNE_TESTS=OFF "${launcher[@]}" >/dev/null
# The bot needs the pictures and the compiled levels, not the sounds (it plays silently).
cmake --build "$build" -j"$jobs" --target levelbot levelbot_report game_images game_levels_prune level_sheets

mkdir -p "$out"
started=$(date +%s)
# Blocks of seeds, e.g. --first-seed 601,701: one table over all of them.
IFS=, read -ra first_seeds <<<"$first_seed"
for i in "${!first_seeds[@]}"; do
  "$build/tools/levelbot/levelbot" --data "$build" --levels "$levels" --seeds "$seeds" --first-seed "${first_seeds[$i]}" \
    --strategy "$strategy" --tools "$tools" --jobs "$jobs" | if ((i == 0)); then cat; else tail -n +2; fi
done >"$out/runs.csv"
echo "played in $(( $(date +%s) - started )) s"
"$build/tools/levelbot/levelbot_report" "$out/runs.csv" "$out/levels-report"
cp "$build/sheets/Levels_All.png" "$out/" 2>/dev/null || true
sed -n '1,12p' "$out/levels-report.md"
