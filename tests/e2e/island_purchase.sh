#!/usr/bin/env bash
# The first purchase on the heroine's island, by the player's clicks, on a throw-away copy of
# the installation whose level 1-01 is won as play begins (its top row open fruits of the one
# colour in play). Checked: the scenes on the way, and in the player's record the castle base
# bought in the shop and placed on the island.
#   island_purchase.sh GAME WALKS_DIR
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
for column in 0 1 2 3 4 5 6 7 8 9; do patch $((4 + column * 10 * 20)) '\x01\x01'; done
patch 2104 '\x01\x00\x00\x00'   # FruitKinds 1

walk_run "$install/verdalune" "$2/island_purchase.walk"
walk_expect_scenes gsCompanyLogos gsSplash gsAddInitialPlayer gsMenu gsConfirmWindow gsMenu gsStory gsMap \
  gsNewIncentive gsObjectiveInfo gsMainGame gsRoundClear gsStageResult gsLevelSel gsElowaIsland gsShopItems \
  gsElowaIsland gsLevelSel gsMap gsMenu
# In the record: the island's placed flags from byte 608 (slot 11 the castle base), the shop's
# flags from byte 1207 (unlocked, bought for tab 3 slot 1 at 1207 + 64).
record="$walk_saves/ANNA.sav"
[ -f "$record" ] || { echo "FAIL: no file $record"; exit 1; }
byte() { od -An -tu1 -j "$1" -N1 "$record" | tr -d ' '; }
[ "$(byte 618)" = 1 ] || { echo "FAIL: the castle base is not placed ($(byte 618))"; exit 1; }
[ "$(byte 1272)" = 1 ] || { echo "FAIL: the castle base is not bought ($(byte 1272))"; exit 1; }
echo "island purchase: $(tr '\n' ' ' <"$walk_work/scenes")"
