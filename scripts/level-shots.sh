#!/usr/bin/env bash
# Pictures of the real game in its first level, taken in a virtual X display: the objective
# panel, the in-game menu, play in the middle of a cascade, the pause, the round clear, the
# stage result, the spent clock and its question. The game runs from throw-away copies of the
# build's installation whose level 1-01 is patched to be won at once or lost in 15 seconds,
# played by input scripts; each picture is taken a moment after the game has entered its scene.
#
# Usage: scripts/level-shots.sh BUILD_DIR OUTPUT_DIR
#   BUILD_DIR holds verdalune and its Images/, Sounds/, Music/ and Levels/
set -euo pipefail

(($# == 2)) || { sed -n '/^# Usage:/,/^[^#]/p' "$0" | sed -e '/^[^#]/d' -e 's/^# \{0,1\}//' >&2; exit 2; }
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

"$(dirname "$0")/deps.sh" --screenshots

work=$(mktemp -d)
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT

# An installation: the program copied (it finds its data beside itself), the data linked,
# the levels copied; level 1-01 then patched in its compiled record, at byte offsets of the
# level file: the board from byte 4 (20 bytes a tile, column by column: kind, style),
# FruitKinds at 2104, Time at 2108, FruitCountTarget at 2168, each 4 bytes little-endian.
make_install() {
  local install=$1
  mkdir -p "$install/Levels"
  cp "$build/verdalune" "$install/"
  for folder in Images Sounds Music; do ln -s "$build/$folder" "$install/$folder"; done
  cp "$build"/Levels/*.qbl "$install/Levels/"
}
patch_level() {
  printf "$3" | dd of="$1/Levels/1-01.qbl" bs=1 seek="$2" conv=notrunc status=none
}
# The win: the top row open fruits of the one colour in play, so they leave at once.
make_install "$work/won"
for column in 0 1 2 3 4 5 6 7 8 9; do patch_level "$work/won" $((4 + column * 10 * 20)) '\x01\x01'; done
patch_level "$work/won" 2104 '\x01\x00\x00\x00'
# The loss: 15 seconds on the clock, the target out of reach.
make_install "$work/lost"
patch_level "$work/lost" 2108 '\x0f\x00\x00\x00'
patch_level "$work/lost" 2168 '\xe8\x03\x00\x00'

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

# shoot INSTALL SCRIPT SCENE:SECONDS:NAME...: plays the script into a fresh game; SECONDS after
# the game enters SCENE (the first time since the picture before), the screen is saved as NAME.png.
shoot() {
  local install=$1 script=$2
  shift 2
  local saves="$work/saves-$RANDOM" log="$work/scenes-$RANDOM"
  mkdir -p "$saves"
  : >"$log"
  XDG_DATA_HOME=$saves HOME=$saves SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    VERDALUNE_INPUT_SCRIPT=$script VERDALUNE_SCENE_LOG=$log "$install/verdalune" >"$work/game.log" 2>&1 &
  local game=$! shot scene delay name seen=0 at
  for shot in "$@"; do
    IFS=: read -r scene delay name <<<"$shot"
    until at=$(tail -n +"$((seen + 1))" "$log" | grep -nx "$scene" | head -1 | cut -d: -f1) && [[ -n "$at" ]]; do
      kill -0 "$game" 2>/dev/null || { echo "the game ended before $scene:" >&2; cat "$work/game.log" >&2; return 1; }
      sleep 0.05
    done
    seen=$((seen + at - 1))
    sleep "$delay"
    import -window root "$out/$name.png"
    echo "$name.png"
  done
  wait "$game" || { echo "the game ended badly:" >&2; cat "$work/game.log" >&2; return 1; }
}

# The win: the switch that makes every objective reachable at once, so the first fruit that
# lands wins as soon as play begins.
cat >"$work/win.walk" <<'EOF'
scene gsSplash 120
click 400 300 until gsAddInitialPlayer 180
frames 50
text SHORT ROUND
frames 5
key Return
frames 5
text Anna
frames 5
key Return
scene gsMenu 60
frames 60
click 698 237
scene gsConfirmWindow 30
frames 45
click 461 345
scene gsMap 60
frames 60
click 742 553
scene gsNewIncentive 60
frames 60
click 439 408
scene gsObjectiveInfo 60
frames 50
click 86 549
scene gsInGameMenu 30
frames 60
click 466 219
scene gsStageResult 240
frames 150
click 402 445
scene gsLevelSel 60
frames 30
close
EOF
shoot "$work/won" "$work/win.walk" gsNewIncentive:1.2:NewIncentive gsObjectiveInfo:1.2:ObjectiveInfo gsInGameMenu:1.2:InGameMenu gsRoundClear:0.8:RoundClear \
  gsStageResult:3:StageResult

# Play against the clock until it is spent: the board in a cascade, the pause, time up and
# the question that follows.
cat >"$work/lose.walk" <<'EOF'
scene gsSplash 120
click 400 300 until gsAddInitialPlayer 180
frames 50
text Anna
frames 5
key Return
scene gsMenu 60
frames 60
click 698 237
scene gsConfirmWindow 30
frames 45
click 461 345
scene gsMap 60
frames 60
click 742 553
scene gsNewIncentive 60
frames 45
click 439 408
scene gsMainGame 60
frames 60
key Space
frames 45
key Space
scene gsConfirmWindow 120
frames 60
click 461 345
scene gsLevelSel 60
frames 30
close
EOF
shoot "$work/lost" "$work/lose.walk" gsMainGame:0.3:MainGame gsMainGame:1.9:Paused gsTimeUp:1:TimeUp gsConfirmWindow:1.5:TimeUpQuestion
