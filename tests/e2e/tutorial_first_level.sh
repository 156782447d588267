#!/usr/bin/env bash
# The player of the first start comes back and plays level 1-01 as a new player does: Vevi's
# guided clicks, then free play to the win, the result, and level selection with 1-02 open.
# The level is the shipped one but for a longer clock and a smaller target, since blind swaps
# finish it (the guided swaps alone never reach the target: their groups are few). Checked:
# the scenes on the way, and the record: a best time for 1-01, none yet for 1-02 (open, not
# played), the first three lessons told.
#   tutorial_first_level.sh GAME WALKS_DIR
source "$2/walk-lib.sh"
walk_start_display 800x600
walk_lay_first_start_saves "$2"

install="$walk_work/install"
mkdir -p "$install/Levels"
cp "$1" "$install/verdalune"
data=$(dirname "$1")
for folder in Images Sounds Music; do ln -s "$data/$folder" "$install/$folder"; done
cp "$data"/Levels/*.qbl "$install/Levels/"
patch() { printf "$2" | dd of="$install/Levels/1-01.qbl" bs=1 seek="$1" conv=notrunc status=none; }
patch 2108 '\x84\x03\x00\x00'   # Time 900 s
patch 2168 '\x0c\x00\x00\x00'   # FruitCountTarget 12

walk="$walk_work/tutorial_first_level.walk"
{
  cat "$2/tutorial_first_level.walk"
  walk_swap_sweep gsRoundClear 600
  cat <<'STEPS'
scene gsStageResult 120
frames 60
click 402 445            # OK
scene gsLevelSel 60
frames 60
close
STEPS
} >"$walk"
WALK_TIMEOUT=540 walk_run "$install/verdalune" "$walk"
walk_expect_scenes gsCompanyLogos gsSplash gsMenu gsConfirmWindow gsMenu gsStory gsMap gsNewIncentive \
  gsObjectiveInfo gsMainGame gsRoundClear gsStageResult gsLevelSel

record="$walk_saves/JÜRGEN.sav"
times=($(od -An -tu4 -N8 "$record"))
[ "${times[0]}" -ge 1 ] || { echo "FAIL: level 1-01 has no best time (${times[0]})"; exit 1; }
[ "${times[1]}" -eq 0 ] || { echo "FAIL: level 1-02 has a best time (${times[1]}) though nobody played it"; exit 1; }
walk_expect_bytes_at "$record" 1336 01 01 01
echo "tutorial's first level: $(tr '\n' ' ' <"$walk_work/scenes")"
