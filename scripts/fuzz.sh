#!/usr/bin/env bash
# Fuzzes every reader of files from outside the game for as long as asked:
#   scripts/fuzz.sh [SECONDS_EACH] [READER...]    (default 600 s; readers: level player_record
#   options names high_scores png jpeg)
# Builds the test build and its fuzzers, keeps each reader's growing corpus in
# build/test/fuzz-corpus/<reader>, and reports executions per second and coverage. A crash
# input is left in build/test/fuzz-crashes/<reader>; keep it in tests/fuzz/regressions/<reader>
# once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(level player_record options names high_scores png jpeg)
build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVERDALUNE_SANITIZE=ON -DVERDALUNE_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target verdalune_fuzzers fuzz_seed_files game_data
declare -A seeds=(
  [level]="$build/Levels" [png]="$build/Images" [jpeg]="$build/Images"
  [options]="$build/fuzz-seeds/options" [names]="$build/fuzz-seeds/names"
  [high_scores]="$build/fuzz-seeds/high_scores" [player_record]="$build/fuzz-seeds/player_record")
declare -A pattern=([png]='*.png' [jpeg]='*.jpg')
status=0
for reader in "${readers[@]}"; do
  corpus=$build/fuzz-corpus/$reader crashes=$build/fuzz-crashes/$reader
  mkdir -p "$corpus" "$crashes"
  find "${seeds[$reader]}" -type f -name "${pattern[$reader]:-*}" -size -256k -exec cp -n -t "$corpus" {} +
  log=$build/fuzz-$reader.log
  echo "== $reader: $seconds s"
  kept=()
  [ -d "tests/fuzz/regressions/$reader" ] && kept=("tests/fuzz/regressions/$reader")
  if ! "$build/fuzz/fuzz_$reader" -malloc_limit_mb=256 -rss_limit_mb=2048 -timeout=10 -max_total_time="$seconds" \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "${kept[@]}" >"$log" 2>&1; then
    echo "FAILED: see $log and $crashes"; status=1
  fi
  grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -1 || true
  grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$log" || true
done
exit $status
