#!/usr/bin/env bash
# Pictures of the real game in a virtual X display for a look at the story and Vevi's lessons:
# the opening strip with its narration, the first level guided by the arrow with lessons 1 to
# 3, the heroine's island with its lesson on the first visit, and a level of the first island
# with its small fairy and a lesson with an icon. Two fresh games are played by input scripts;
# each picture is taken a given time after the game has entered a scene.
#
# Usage: scripts/story-shots.sh BUILD_DIR OUTPUT_DIR
#   BUILD_DIR holds verdalune and its Images/, Sounds/, Music/ and Levels/
set -euo pipefail

source "$(dirname "$0")/shots-lib.sh"
(($# == 2)) || shots_usage "$0"
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

shots_display

# shoot SCRIPT SHOT...: plays the script into a fresh game. A shot SCENE:SECONDS:NAME waits for
# the game's next entry into SCENE and saves the screen SECONDS later as NAME.png; +:SECONDS:NAME
# is taken SECONDS after the shot before it.
shoot() {
  local script=$1
  shift
  local log="$work/scenes-$RANDOM" shot scene delay name seen=0
  shots_play "$build/verdalune" "$work/saves-$RANDOM" "$script" "$log"
  for shot in "$@"; do
    IFS=: read -r scene delay name <<<"$shot"
    if [[ "$scene" != "+" ]]; then
      seen=$(shots_entry "$log" "$seen" "$scene") || {
        echo "the game ended before $scene:" >&2
        cat "$work/game.log" >&2
        return 1
      }
    fi
    sleep "$delay"
    shots_take "$out/$name.png"
  done
  shots_wait_game
}

# A new player: the opening strip, skipped on its third picture; the first level, its arrow
# and lessons 1 to 3 as the pointed tiles are clicked (tile (X, Y) at 215 + 46 X - 23,
# 90 + 46 Y - 23).
cat >"$work/guided.walk" <<'WALK'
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
frames 500
move 742 553
frames 5
click 742 553
scene gsMap 60
frames 60
click 742 553
scene gsNewIncentive 60
frames 60
click 439 408
scene gsObjectiveInfo 60
frames 50
click 400 300
scene gsMainGame 60
frames 120
move 422 251
frames 3
click 422 251
frames 60
move 422 297
frames 3
click 422 297
frames 120
move 376 297
frames 3
click 376 297
frames 60
move 376 251
frames 3
click 376 251
frames 120
close
scene gsConfirmWindow 30
frames 45
click 338 345
WALK
shoot "$work/guided.walk" gsStory:3:Strip1-narration1 +:6:Strip1-narration3 gsMainGame:3:Guided-entry1 +:8:Guided-entry2 \
  +:8:Guided-entry3

# All levels open: the heroine's island on the first visit (its lesson being written, then
# whole), then the first island's fourth level, past the window on its new tool, in five
# pictures 2 s apart: its one small fairy is small and a third of the time behind the board.
cat >"$work/island.walk" <<'WALK'
scene gsSplash 120
click 400 300 until gsAddInitialPlayer 180
frames 50
text FINISHED ROUTE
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
frames 60
move 742 553
frames 5
click 742 553
scene gsMap 60
frames 60
click 401 343
frames 10
click 742 553
scene gsElowaIsland 60
frames 400
click 742 553
scene gsMap 60
frames 60
click 266 394
frames 10
click 742 553
scene gsLevelSel 60
frames 60
click 301 523
frames 10
click 742 553
scene gsNewIncentive 60
frames 60
click 439 408
scene gsObjectiveInfo 60
frames 50
click 400 300
scene gsMainGame 60
frames 600
close
scene gsConfirmWindow 30
frames 45
click 338 345
WALK
shoot "$work/island.walk" gsElowaIsland:3:Island-entry17-writing +:6:Island-entry17 gsMainGame:2:Level1-04-fairy1 \
  +:2:Level1-04-fairy2 +:2:Level1-04-fairy3 +:2:Level1-04-fairy4 +:2:Level1-04-fairy5
