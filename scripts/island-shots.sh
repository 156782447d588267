#!/usr/bin/env bash
# Pictures of the heroine's island in the real game, taken in a virtual X display: her island
# bare, the shop on each of its four tabs, the new object announced after a won level, the
# island about half and fully decorated, and the menu over the decorated island. The player's
# saves are the game's own, written as it closes; the decorated ones are copies of the bare
# one with the island's placed flags and the shop's flags set at their places in the record.
#
# Usage: scripts/island-shots.sh GAME DATA_DIR OUTPUT_DIR
#   GAME the built verdalune; DATA_DIR holds its Images/, Sounds/, Music/ and Levels/
set -euo pipefail

source "$(dirname "$0")/shots-lib.sh"
(($# == 3)) || shots_usage "$0"
game=$(realpath "$1")
data=$(cd "$2" && pwd)
mkdir -p "$3"
out=$(cd "$3" && pwd)

# An installation whose level 1-01 is won as play begins: its top row open fruits of the one
# colour in play (the board from byte 4, 20 bytes a tile, column by column; FruitKinds at 2104).
install="$work/install"
shots_install "$install" "$game" "$data"
patch_level() { shots_patch "$install/Levels/1-01.qbl" "$1" "$2"; }
for column in 0 1 2 3 4 5 6 7 8 9; do patch_level $((4 + column * 10 * 20)) '\x01\x01'; done
patch_level 2104 '\x01\x00\x00\x00'

shots_display

# shoot SAVES SCRIPT SCENE:SECONDS:NAME...: plays the script into the game with the save folder
# SAVES (kept); SECONDS after the game enters SCENE (the first time since the picture before),
# the screen is saved as NAME.png. A scene of "-" counts its SECONDS from the same entry as the
# picture before, so a slow picture does not delay the next.
shoot() {
  local saves=$1 script=$2
  shift 2
  local log="$work/scenes-$RANDOM" shot scene delay name seen=0 entered=0
  shots_play "$install/verdalune" "$saves" "$script" "$log"
  # On a busy machine the game's frames run late against the clock: then a picture every
  # second or so, named after the scene shown, to choose from.
  if [[ "${ISLAND_SHOTS_EVERY:-}" ]]; then
    local n=0
    while kill -0 "$shots_game" 2>/dev/null; do
      n=$((n + 1))
      import -window root "$out/$(basename "$saves")-$(printf %03d $n)-$(tail -1 "$log").png" 2>/dev/null || true
      sleep "$ISLAND_SHOTS_EVERY"
    done
    wait "$shots_game" || true
    shots_game=""
    return 0
  fi
  for shot in "$@"; do
    IFS=: read -r scene delay name <<<"$shot"
    if [[ "$scene" != - ]]; then
      seen=$(shots_entry "$log" "$seen" "$scene") || {
        echo "the game ended before $scene:" >&2
        cat "$work/game.log" >&2
        return 1
      }
      entered=$(date +%s.%N)
    fi
    sleep "$(echo "$entered + $delay - $(date +%s.%N)" | bc | sed 's/^-.*/0/')"
    shots_take "$out/$name.png"
  done
  shots_wait_game
}

# The first run: a rich first player wins 1-01 and sees its new object; from level selection's
# shortcut to her bare island; the shop, tab by tab; back to the menu, where the game closes
# and writes her record.
cat >"$work/first.walk" <<'EOF'
scene gsSplash 120
click 400 300 until gsAddInitialPlayer 180
frames 50
text SHORT ROUND
frames 5
key Return
frames 5
text GOLDEN ORCHARD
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
click 751 553
scene gsMap 60
frames 60
click 742 553
scene gsNewIncentive 60
frames 45
click 439 408
scene gsObjectiveInfo 60
scene gsMainGame 60
scene gsRoundClear 120
scene gsStageResult 120
wait 6000
click 402 445 until gsLevelSel 60
wait 4000
click 400 578 until gsElowaIsland 30
wait 6000
click 72 553 until gsShopItems 30
wait 5000
click 261 106
wait 5000
click 352 106
wait 5000
click 539 106
wait 5000
click 400 539 until gsElowaIsland 30
wait 1000
click 742 553 until gsLevelSel 30
wait 1500
click 72 553 until gsMap 30
wait 1500
click 72 553 until gsMenu 30
wait 1500
close
EOF
shoot "$work/saves" "$work/first.walk" gsStageResult:8.6:Announcer gsLevelSel:3:LevelSelection \
  gsElowaIsland:4:Island0 gsShopItems:3.5:ShopTab3 -:7.5:ShopTab1 -:12.5:ShopTab2 -:17.5:ShopTab4

# The island decorated: the placed flags of objects 1..N from byte 608 and, for the items they
# belong to, the shop's available and bought flags from byte 1207 (tab t, slot s at
# (t - 1) * 32 + (s - 1) * 2), as the record keeps them.
record=$(find "$work/saves" -name 'ANNA.sav')
[[ -f "$record" ]] || { echo "no record written" >&2; exit 1; }
decorate() {   # decorate FOLDER TAB:SLOT... (everything bought when none given)
  local folder=$1
  shift
  mkdir -p "$folder/Verdalune DE"
  cp -r "$(dirname "$record")/." "$folder/Verdalune DE/"
  local file="$folder/Verdalune DE/ANNA.sav"
  python3 - "$file" "$@" <<'PY'
import sys
path, wanted = sys.argv[1], sys.argv[2:]
rec = bytearray(open(path, 'rb').read())
# The catalogue's (tab, slot) to island objects, as the shop places them.
objects = {(1,1):[9],(1,2):[10],(1,3):[26],(1,4):[27],(1,5):[34],(1,6):[35],(1,7):[19],(1,8):[20],(1,9):[8],
           (1,10):[21],(1,11):[6],(1,12):[7],(1,13):[2],(1,14):[1],(2,1):[41],(2,2):[40],(2,3):[23],(2,4):[28],
           (2,5):[29],(2,6):[36],(2,7):[37],(2,8):[32],(2,9):[33],(2,10):[5],(2,11):[18],(2,12):[25],(2,13):[3],
           (2,14):[24],(2,15):[4],(2,16):[22],(3,1):[11],(3,2):[14],(3,3):[13],(3,4):[15],(3,5):[12],(3,6):[30],
           (3,7):[31],(3,8):[39],(3,9):[17],(3,10):[16],(4,1):[],(4,2):[],(4,3):[],(4,4):[38]}
slots = [tuple(map(int, w.split(':'))) for w in wanted] or list(objects)
for tab, slot in slots:
    at = 1207 + (tab - 1) * 32 + (slot - 1) * 2
    rec[at] = rec[at + 1] = 1
    for o in objects[(tab, slot)]:
        rec[608 + o - 1] = 1
open(path, 'wb').write(rec)
PY
}
# About half: the castle, the oak, the trees of tab 1 but the big tree and palms, sunflowers,
# scarlet flowers, the bridge, the pond and the blue butterflies.
decorate "$work/half" 1:1 1:2 1:3 1:4 1:5 1:6 1:9 1:10 1:11 1:12 2:1 2:2 2:3 3:1 3:2 3:3 3:4 3:5 3:8 3:9 3:10 4:1
decorate "$work/full"

cat >"$work/again.walk" <<'EOF'
scene gsSplash 120
click 400 300 until gsMenu 180
wait 9000
click 698 237
wait 1500
click 461 345 until gsMap 30
wait 3000
move 410 360
wait 500
click 410 360
wait 1000
click 742 553 until gsElowaIsland 30
wait 9000
close
EOF
shoot "$work/half" "$work/again.walk" gsMenu:4:MenuHalf gsElowaIsland:5:Island50
shoot "$work/full" "$work/again.walk" gsMenu:4:MenuFull gsElowaIsland:5:Island100
