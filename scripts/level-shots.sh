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

source "$(dirname "$0")/shots-lib.sh"
(($# == 2)) || shots_usage "$0"
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

"$(dirname "$0")/deps.sh" --screenshots

# Installations whose level 1-01 is patched in its compiled record, at byte offsets of the
# level file: the board from byte 4 (20 bytes a tile, column by column: kind, style),
# FruitKinds at 2104, Time at 2108, FruitCountTarget at 2168, each 4 bytes little-endian.
patch_level() { shots_patch "$1/Levels/1-01.qbl" "$2" "$3"; }
# The win: the top row open fruits of the one colour in play, so they leave at once.
shots_install "$work/won" "$build/verdalune" "$build"
for column in 0 1 2 3 4 5 6 7 8 9; do patch_level "$work/won" $((4 + column * 10 * 20)) '\x01\x01'; done
patch_level "$work/won" 2104 '\x01\x00\x00\x00'
# The loss: 15 seconds on the clock, the target out of reach.
shots_install "$work/lost" "$build/verdalune" "$build"
patch_level "$work/lost" 2108 '\x0f\x00\x00\x00'
patch_level "$work/lost" 2168 '\xe8\x03\x00\x00'

shots_display

# shoot INSTALL SCRIPT SCENE:SECONDS:NAME...: plays the script into a fresh game; SECONDS after
# the game enters SCENE (the first time since the picture before), the screen is saved as NAME.png.
shoot() {
  local install=$1 script=$2
  shift 2
  local log="$work/scenes-$RANDOM" shot scene delay name seen=0 at
  shots_play "$install/verdalune" "$work/saves-$RANDOM" "$script" "$log"
  for shot in "$@"; do
    IFS=: read -r scene delay name <<<"$shot"
    at=$(shots_entry "$log" "$seen" "$scene") || {
      echo "the game ended before $scene:" >&2
      cat "$work/game.log" >&2
      return 1
    }
    seen=$((at - 1))
    sleep "$delay"
    shots_take "$out/$name.png"
  done
  shots_wait_game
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
scene gsStory 60
frames 90
click 751 553 until gsMap 60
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
scene gsStory 60
frames 90
click 751 553 until gsMap 60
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
