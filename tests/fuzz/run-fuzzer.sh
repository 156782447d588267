#!/usr/bin/env bash
# Runs one fuzzer: first every kept crash input of its reader once (each must now pass), then
# a fuzzing run of the given seconds over a fresh copy of its seeds.
#   run-fuzzer.sh FUZZER SECONDS REGRESSIONS_DIR [SEED_DIR[:NAME_PATTERN]...]
# Seeds above 256 KiB are left out, and at most 40 files of each folder are taken.
set -euo pipefail
fuzzer=$1 seconds=$2 regressions=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limits=(-malloc_limit_mb=256 -rss_limit_mb=2048 -timeout=10)
if compgen -G "$regressions/*" >/dev/null; then
  "$fuzzer" "${limits[@]}" "$regressions"/* 2>"$work/replay.log" || { cat "$work/replay.log"; exit 1; }
fi
mkdir "$work/corpus"
for seed in "$@"; do
  dir=${seed%%:*} pattern='*'
  [ "$dir" != "$seed" ] && pattern=${seed#*:}
  [ -d "$dir" ] || { echo "no seeds in $dir (build the game data first)"; exit 1; }
  # Read whole, not through head: a pipe cut short would fail the run under pipefail.
  mapfile -t files < <(find "$dir" -type f -name "$pattern" -size -256k | sort)
  for file in "${files[@]:0:40}"; do
    cp "$file" "$work/corpus/$(basename "$(dirname "$file")")-$(basename "$file")"
  done
done
cd "$work"
"$fuzzer" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 corpus >"$work/run.log" 2>&1 || {
  cat "$work/run.log"; exit 1; }
grep -E '^#[0-9]+.*(DONE|pulse)' "$work/run.log" | tail -1
grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$work/run.log"
