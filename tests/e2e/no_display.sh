#!/usr/bin/env bash
# Started where there is no display at all, or a display that does not answer: the game says
# so on the terminal and ends with an error at once, without waiting on anything and without
# making a save folder.
#   no_display.sh GAME
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($case): $1"; cat "$work/err"; exit 1; }

for case in none unanswered; do
  display=()
  [ "$case" = unanswered ] && display=(DISPLAY=:4093)   # no server listens there
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${display[@]}" XDG_DATA_HOME="$work/data" \
    ASAN_OPTIONS=detect_leaks=0 timeout 60 "$game" >"$work/out" 2>"$work/err" </dev/null
  code=$?
  [ "$code" = 124 ] && fail "still running after 60 s"
  [ "$code" = 0 ] && fail "ended as if all was well"
  [ "$code" -ge 128 ] && fail "died by signal $((code - 128))"
  grep -q "cannot start" "$work/err" && grep -qi "display" "$work/err" || fail "the terminal was not told why"
  [ -e "$work/data" ] && fail "a save folder was made for a game that never started"
  echo "$case: exit $code, $(grep "cannot start" "$work/err")"
done
