#!/usr/bin/env bash
# Reliability check of the save files: kills a saving process at random moments (300 times
# unless told otherwise) and checks that every file holds its old or its new record. Then
# the same with saves written in place, to show what the check catches.
# Usage: scripts/save-kill-check.sh [rounds] [folder]   (the folder defaults to a fresh one in /tmp)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --bench
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVERDALUNE_TESTS=OFF -DVERDALUNE_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)" --target save_kill_check
build/bench/bench/save_kill_check "$@"
build/bench/bench/save_kill_check "$@" --in-place | tail -n 1 || true
