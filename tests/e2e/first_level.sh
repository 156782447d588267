#!/usr/bin/env bash
# Two players' first level, on a throw-away copy of the installation whose level 1-01 is made
# a fixture in its compiled record: its top row open fruits, one fruit colour (so that row
# leaves as soon as the board shows), a clock of 12 seconds and a target far out of reach.
# The first player, with the switch that makes every objective reachable at once, wins as play
# begins; the second loses the focus for longer than the clock runs (the level waits), pauses,
# opens the menu, runs out of time, plays again and leaves for the map. Checked: the scenes on
# the way and the best time the win left in the first player's record.
#   first_level.sh GAME WALKS_DIR
source "$2/walk-lib.sh"
walk_start_display 800x600

install="$walk_work/install"
mkdir -p "$install/Levels"
cp "$1" "$install/verdalune"
data=$(dirname "$1")
for folder in Images Sounds Music; do ln -s "$data/$folder" "$install/$folder"; done
cp "$data"/Levels/*.qbl "$install/Levels/"
level="$install/Levels/1-01.qbl"
patch() { printf "$2" | dd of="$level" bs=1 seek="$1" conv=notrunc status=none; }
# The board from byte 4, 20 bytes a tile, column by column: kind (1 open fruit), style.
for column in 0 1 2 3 4 5 6 7 8 9; do patch $((4 + column * 10 * 20)) '\x01\x01'; done
patch 2104 '\x01\x00\x00\x00'   # FruitKinds 1
patch 2108 '\x0c\x00\x00\x00'   # Time 12 s
patch 2168 '\xe8\x03\x00\x00'   # FruitCountTarget 1000: the cascades never win without the switch

walk_run "$install/verdalune" "$2/first_level_won.walk"
walk_expect_scenes gsCompanyLogos gsSplash gsAddInitialPlayer gsMenu gsConfirmWindow gsMenu gsStory gsMap \
  gsNewIncentive gsObjectiveInfo gsMainGame gsRoundClear gsStageResult gsLevelSel
# The record begins with the best times, island 1 level 1 first (seconds, 4 bytes,
# little-endian): the won level has one, at least a second.
record="$walk_saves/ANNA.sav"
[ -f "$record" ] || { echo "FAIL: no file $record"; exit 1; }
best=$(od -An -tu4 -N4 "$record" | tr -d ' ')
[ "$best" -ge 1 ] || { echo "FAIL: level 1-01 has no best time ($best)"; exit 1; }
echo "first level won: $(tr '\n' ' ' <"$walk_work/scenes")"

rm -rf "$walk_saves"
walk_run "$install/verdalune" "$2/first_level_lost.walk"
walk_expect_scenes gsCompanyLogos gsSplash gsAddInitialPlayer gsMenu gsConfirmWindow gsMenu gsStory gsMap \
  gsNewIncentive gsObjectiveInfo gsMainGame gsInGameMenu gsMainGame gsTimeUp gsConfirmWindow gsNewIncentive \
  gsObjectiveInfo gsMainGame \
  gsInGameMenu gsConfirmWindow gsMainGame gsMap
echo "first level lost: $(tr '\n' ' ' <"$walk_work/scenes")"
