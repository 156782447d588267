#!/usr/bin/env bash
# Pictures of the real game's features in play, taken in a virtual X display: the pests, the
# fairy and the shuffle glass, the tools in hand, a trophy's window, each island's boss in the
# middle of its fight and knocked out, and the bonus stage. Each set plays a fresh game from a
# throw-away copy of the build's installation, driven by an input script: the player's name is
# preceded by the special names that open every level (and, for a quick win, make every
# objective reachable at once); some levels are patched in their compiled record so that they
# are won as soon as play begins. A picture is taken some seconds after the game has entered
# a scene; the names say what to look for.
#
# Usage: scripts/feature-shots.sh BUILD_DIR OUTPUT_DIR [SET...]
#   BUILD_DIR holds verdalune and its Images/, Sounds/, Music/ and Levels/
#   SET: pests tools helpers aerosol trophy bosses knockout bonus letters (all when none is named)
set -euo pipefail

source "$(dirname "$0")/shots-lib.sh"
(($# >= 2)) || shots_usage "$0"
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
shift 2
sets=("$@")
((${#sets[@]})) || sets=(pests tools helpers aerosol trophy bosses knockout bonus letters)

"$(dirname "$0")/deps.sh" --screenshots

make_install() { shots_install "$1" "$build/verdalune" "$build"; }
# won_at_once INSTALL ISLAND-LEVEL [OBJECTIVE]: the level's top row open fruits of the one
# colour in play, so they leave at once, and its fruit target one fruit; OBJECTIVE (a byte)
# replaces the level's objective. Offsets of the compiled record: objective 0, the board from
# byte 4 (20 bytes a tile, column by column: kind, style), FruitKinds 2104, target 2168.
won_at_once() {
  local file="$1/Levels/$2.qbl" column
  patch() { shots_patch "$file" "$1" "$2"; }
  for column in 0 1 2 3 4 5 6 7 8 9; do patch $((4 + column * 10 * 20)) '\x01\x01'; done
  patch 2104 '\x01\x00\x00\x00'
  patch 2168 '\x01\x00\x00\x00'
  [[ -z "${3:-}" ]] || patch 0 "$3"
}

shots_display

# shoot INSTALL SCRIPT SCENE:SECONDS:NAME...: plays the script into a fresh game (on the save
# folder SHOOT_SAVES when it is set, else an empty one); SECONDS after
# the game enters SCENE (counted from the picture before when it is the same entry), the
# screen is saved as NAME.png. The game is ended after the last picture.
shoot() {
  local install=$1 script=$2
  shift 2
  local log="$work/scenes-$RANDOM" shot scene delay name seen=0 at
  shots_play "$install/verdalune" "${SHOOT_SAVES:-$work/saves-$RANDOM}" "$script" "$log"
  for shot in "$@"; do
    IFS=: read -r scene delay name <<<"$shot"
    at=$(shots_entry "$log" "$seen" "$scene") || {
      echo "the game ended before $scene (scenes: $(tr '\n' ' ' <"$log")):" >&2
      tail -5 "$work/game.log" >&2
      shots_game=""
      return 0
    }
    seen=$((at - 1))
    sleep "$delay"
    shots_take "$out/$name.png"
  done
  shots_stop_game
}

# The way into a level: the special names, the player Anna, Play with the clock running,
# the opening story skipped, the map, the island (hit box centres on the map), its level selection, the level's dot, Play.
declare -A islandAt=([1]="251 427" [2]="154 266" [3]="409 243" [4]="578 421" [5]="662 228")
# Level dots: their table position less (3, 4), the middle of the hit box.
declare -A dotAt=([1-04]="298 519" [1-05]="363 515" [1-06]="421 492" [1-07]="463 447" [1-08]="478 382"
  [1-15]="729 325" [2-18]="701 273" [3-20]="723 259" [4-22]="685 245" [5-25]="675 272")
to_level() {
  local level=$1 name
  shift
  cat <<'EOF'
scene gsSplash 120
click 400 300 until gsAddInitialPlayer 180
frames 50
EOF
  for name in "$@" Anna; do printf 'text %s\nframes 5\nkey Return\nframes 5\n' "$name"; done
  cat <<EOF
scene gsMenu 60
frames 60
click 698 237
scene gsConfirmWindow 30
frames 45
click 461 345
scene gsStory 60
frames 90
click 751 553 until gsMap 60
frames 90
click ${islandAt[${level%%-*}]}
frames 30
click 742 553
scene gsLevelSel 60
frames 60
click ${dotAt[$level]}
frames 30
click 742 553
EOF
  # The first island's levels up to 8 bring their new thing's window first.
  case $level in 1-0[1-8]) printf 'scene gsNewIncentive 60\nframes 60\nclick 439 408\n' ;; esac
  printf 'scene gsObjectiveInfo 60\nframes 60\nclick 400 300\nscene gsMainGame 60\nframes 30\n'
}
# lay_player_with_cans SAVE_FOLDER: the player JÜRGEN, remembered by the game, who has won the
# first island's levels 1 to 7 (a minute each), seen the opening story and every new thing of
# the first island, turned Vevi's lessons off and answered the relaxed question, and holds
# nine aerosols with every tool unlocked; level 1-08 is selected. The record is the new
# player's of the end-to-end walks with these bytes changed (offsets of the save's layout).
lay_player_with_cans() {
  mkdir -p "$1"
  printf '\x01\x01\x00\x00\x50\x00\x00\x00\x46\x00\x00\x00\x01\x01\x00\x00' >"$1/Options.dat"
  { printf '\x06\x4a\xdc\x52\x47\x45\x4e'; head -c 95 /dev/zero; } >"$1/Names.dat"
  python3 - "$(dirname "$0")/../tests/e2e/expected/new-player.sav" "$1/JÜRGEN.sav" <<'PY'
import struct, sys
r = bytearray(open(sys.argv[1], "rb").read())
for level in range(7): r[level * 4:level * 4 + 4] = struct.pack("<i", 60000)   # best times
r[658] = 1                                          # the opening story seen
r[724:728] = struct.pack("<i", 8)                   # island 1: level 8 selected
r[752:756] = struct.pack("<i", 9)                   # aerosols
for level in range(9): r[906 + level] = 1           # island 1's new things told
r[1206] = 3                                         # every tool unlocked
r[1355] = 0                                         # Vevi's lessons off
r[1358] = 2                                         # not relaxed
open(sys.argv[2], "wb").write(r)
PY
}
# sweep PASSES: swaps of every pair of neighbouring tiles, row by row (PASSES rows) and then
# column by column (cols): far more matches than random moves.
sweep() {
  local pass row column
  for pass in "$@"; do
    if [[ $pass == rows ]]; then
      for row in 1 2 3 4 5 6 7 8 9 10; do for column in 1 2 3 4 5 6 7 8 9; do
        printf 'click %d %d\nframes 4\nclick %d %d\nframes 24\n' $((192 + 46 * column)) $((67 + 46 * row)) \
          $((238 + 46 * column)) $((67 + 46 * row))
      done; done
    else
      for column in 1 2 3 4 5 6 7 8 9 10; do for row in 1 2 3 4 5 6 7 8 9; do
        printf 'click %d %d\nframes 4\nclick %d %d\nframes 24\n' $((192 + 46 * column)) $((67 + 46 * row)) \
          $((192 + 46 * column)) $((113 + 46 * row))
      done; done
    fi
  done
}
# tool_round: one try of each tool, whether or not the wall holds it yet: the key to three
# crates of the bottom row, the broom over the top three rows (where the spiders spin), the
# aerosol pressed over the board, each put back by a click on the beach; then the glass.
tool_round() {
  local row column
  printf 'click 60 204\nframes 10\n'
  for column in 2 5 8; do printf 'move %d 527\nframes 20\nclick %d 527\nframes 40\n' $((192 + 46 * column)) $((192 + 46 * column)); done
  printf 'click 740 585\nframes 20\nclick 40 250\nframes 10\n'
  for row in 1 2 3; do for column in 1 2 3 4 5 6 7 8 9 10; do
    printf 'move %d %d\nframes 4\nclick %d %d\nframes 8\n' $((192 + 46 * column)) $((67 + 46 * row)) $((192 + 46 * column)) $((67 + 46 * row))
  done; done
  printf 'click 740 585\nframes 20\nclick 56 300\nframes 10\nmove 440 250\nframes 30\npress 440 250\nframes 100\nrelease 440 250\nframes 40\n'
  printf 'click 740 585\nframes 20\nclick 80 405\nframes 120\n'
}
# random_moves SEED COUNT: swaps of neighbouring tiles on the board, one every half second.
random_moves() {
  python3 - "$1" "$2" <<'PY'
import random, sys
random.seed(int(sys.argv[1]))
def at(c, r): return 215 + (c - 1) * 46 + 23, 90 + (r - 1) * 46 + 23
for _ in range(int(sys.argv[2])):
    x, y = random.randint(1, 10), random.randint(1, 10)
    dx, dy = random.choice([(1, 0), (-1, 0), (0, 1), (0, -1)])
    if not (1 <= x + dx <= 10 and 1 <= y + dy <= 10): continue
    print("click %d %d\nframes 3\nclick %d %d\nframes 12" % (*at(x, y), *at(x + dx, y + dy)))
PY
}

for set in "${sets[@]}"; do
  case $set in
  pests)
    # 1-04 brings spiders and their webs, 1-07 worms; Vevi flies about both boards and the
    # shuffle glass fills as fruits land.
    make_install "$work/pests"
    { to_level 1-04 "FINISHED ROUTE"; random_moves 4 400; } >"$work/spiders.walk"
    shoot "$work/pests" "$work/spiders.walk" gsMainGame:15:Spiders-15 gsMainGame:20:Spiders-35 gsMainGame:25:Spiders-60 \
      gsMainGame:30:Spiders-90
    { to_level 1-07 "FINISHED ROUTE"; random_moves 7 400; } >"$work/worms.walk"
    shoot "$work/pests" "$work/worms.walk" gsMainGame:25:Worms-25 gsMainGame:25:Worms-50 gsMainGame:30:Worms-80
    ;;
  tools)
    # Each tool's level hands it out often; after about 80 s of play the tool is taken from
    # the wall and carried over the board for 12 s (the aerosol pressed, its cloud out).
    # Pictures every few seconds around that moment.
    make_install "$work/tools"
    carry() { printf 'click %s\nframes 10\nmove 420 300\nframes 10\nmove 440 320\nframes 60\n%s\nframes 400\n' "$1" "${2:-}"; }
    burst() { local i; for i in 1 2 3 4 5 6; do printf '%s ' "gsMainGame:$2:$1-$i"; done; }
    { to_level 1-06 "FINISHED ROUTE"; random_moves 6 120; carry "60 204"; } >"$work/key.walk"
    # shellcheck disable=SC2046
    shoot "$work/tools" "$work/key.walk" gsMainGame:70:Key-70 $(burst Key 3)
    { to_level 1-05 "FINISHED ROUTE"; random_moves 5 120; carry "40 250"; } >"$work/broom.walk"
    # shellcheck disable=SC2046
    shoot "$work/tools" "$work/broom.walk" gsMainGame:70:Broom-70 $(burst Broom 3)
    { to_level 1-08 "FINISHED ROUTE"; random_moves 8 120; carry "56 300" "press 440 320"; } >"$work/aerosol.walk"
    # shellcheck disable=SC2046
    shoot "$work/tools" "$work/aerosol.walk" gsMainGame:70:Aerosol-70 $(burst Aerosol 3)
    ;;
  helpers)
    # A level made for it in 1-08's slot (scripts/feature-levels/pests.toml): quick waves of
    # spiders and worms, a tool in nearly every crate, a small shuffle glass, a long clock. The
    # sweep makes matches, and between its passes the key opens a crate, the broom sweeps
    # webs, the aerosol sprays and the full glass calls the fairy's wand.
    make_install "$work/helpers"
    mkdir -p "$work/levels/1"
    cp "$(dirname "$0")/feature-levels/pests.toml" "$work/levels/1/08.toml"
    (cd "$work" && "$build/tools/levelc/levelc" compile levels/1/08.toml "$work/helpers/Levels/1-08.qbl")
    { to_level 1-08 "FINISHED ROUTE"; sweep rows; tool_round; sweep cols; tool_round; sweep rows; tool_round
      sweep cols; tool_round; sweep rows; tool_round; sweep cols; tool_round; } >"$work/helpers.walk"
    # shellcheck disable=SC2046
    # HELPER_FIRST seconds to the first picture, then one every HELPER_EVERY seconds (the first
    # tool round begins about 110 s into the level).
    shoot "$work/helpers" "$work/helpers.walk" "gsMainGame:${HELPER_FIRST:-4}:Helpers-000" \
      $(for i in $(seq -w 1 "${HELPER_SHOTS:-90}"); do printf '%s ' "gsMainGame:${HELPER_EVERY:-4}:Helpers-$i"; done)
    ;;
  aerosol)
    # A level in 1-08's slot whose crates hide only aerosols (scripts/feature-levels/aerosol.toml),
    # played by JÜRGEN, laid in the save folder with the first seven levels won and nine cans
    # on the wall. A sweep brings the pests; a visit to the in-game menu marks its end. Then,
    # round after round, a few swaps, and the can taken from the wall and pressed over the top
    # rows, where the spiders spin; half a second into the spray the window loses the focus,
    # which stops the game with the cloud on the screen for the pictures.
    make_install "$work/aerosol"
    mkdir -p "$work/levels/1"
    cp "$(dirname "$0")/feature-levels/aerosol.toml" "$work/levels/1/08.toml"
    (cd "$work" && "$build/tools/levelc/levelc" compile levels/1/08.toml "$work/aerosol/Levels/1-08.qbl")
    laid="$work/aerosol-saves"
    lay_player_with_cans "$laid/Verdalune DE"
    { printf '%s\n' 'scene gsSplash 120' 'click 400 300 until gsMenu 180' 'frames 60' 'click 698 237' 'scene gsMap 60' 'frames 60' 'click 251 427' \
        'frames 30' 'click 742 553' 'scene gsLevelSel 60' 'frames 60' 'click 742 553' 'scene gsObjectiveInfo 60' \
        'frames 60' 'click 400 300' 'scene gsMainGame 60'
      sweep rows
      printf '%s\n' 'key Escape' 'scene gsInGameMenu 30' 'frames 30' 'click 466 219' 'scene gsMainGame 30'
      for x in 300 420 540 360 480 600 300 420; do
        random_moves "$x" 12
        printf 'click 12 300\nframes 40\nclick 56 300\nframes 10\nmove %d 150\nframes 20\npress %d 150\nframes 19\n' "$x" "$x"
        printf 'focus lost\nwait 4000\nfocus gained\nframes 30\nrelease %d 150\nframes 20\n' "$x"
      done; } >"$work/aerosol.walk"
    # shellcheck disable=SC2046
    SHOOT_SAVES=$laid shoot "$work/aerosol" "$work/aerosol.walk" gsInGameMenu:0.5:Aerosol-Menu \
      $(for i in $(seq -w 1 "${AEROSOL_SHOTS:-150}"); do printf '%s ' "gsMainGame:${AEROSOL_EVERY:-0.4}:Aerosol-$i"; done)
    ;;
  trophy)
    # Every level completed by the special name: its trophies are due after the next result,
    # announced one after another over it.
    make_install "$work/trophy"
    won_at_once "$work/trophy" 1-15
    { to_level 1-15 "FINISHED ROUTE"; printf 'scene gsStageResult 120\nframes 150\nclick 402 445\nscene gsNewTrophy 60\nframes 400\n'; } \
      >"$work/trophy.walk"
    shoot "$work/trophy" "$work/trophy.walk" gsNewTrophy:0.6:Trophy-Coming gsNewTrophy:1.2:Trophy-Confetti \
      gsNewTrophy:2:Trophy-Shown
    ;;
  bosses)
    # Each boss fights a minute of the player's moves: walking, absorbing with its aura and
    # the stream of time, hit.
    make_install "$work/bosses"
    for level in 1-15 2-18 3-20 4-22 5-25; do
      { to_level "$level" "FINISHED ROUTE"; random_moves "${level%%-*}" 200; } >"$work/boss.walk"
      shoot "$work/bosses" "$work/boss.walk" "gsMainGame:12:Boss-$level-12" "gsMainGame:14:Boss-$level-26" \
        "gsMainGame:16:Boss-$level-42"
    done
    ;;
  knockout)
    # One fruit knocks the boss out: it lies on its back under its stars, fireworks go up,
    # and the fairy comes (or, on the first island, stays away).
    make_install "$work/knockout"
    for level in ${KO_LEVELS:-1-15 3-20 5-25}; do
      won_at_once "$work/knockout" "$level"
      { to_level "$level" "FINISHED ROUTE" "SHORT ROUND"; printf 'scene gsStageResult 120\nframes 60\n'; } >"$work/ko.walk"
      shoot "$work/knockout" "$work/ko.walk" "gsRoundClear:1:KnockOut-$level-1" "gsRoundClear:1.5:KnockOut-$level-2" \
        "gsRoundClear:2.5:KnockOut-$level-5"
    done
    ;;
  bonus)
    # 1-05 won at once leads into its stage: dense clicks hit ladybugs, their words and
    # letters fly; the result window follows the clock.
    make_install "$work/bonus"
    won_at_once "$work/bonus" 1-05 '\x00'
    { to_level 1-05 "FINISHED ROUTE"
      # The special name's trophies come first, each closed with its OK.
      printf 'scene gsStageResult 120\nframes 150\nclick 402 445\nclick 400 423 until gsObjectiveInfo 200\nframes 90\nclick 400 300\nscene gsBonusStage 120\n'
      python3 -c '
import random
random.seed(3)
for i in range(2200): print("click %d %d\nframes 1" % (random.randint(200, 700), random.randint(80, 560)))'
      printf 'scene gsStageResult 200\nframes 300\n'; } >"$work/bonus.walk"
    shoot "$work/bonus" "$work/bonus.walk" gsStageResult:0.5:Bonus-LevelResult gsObjectiveInfo:1.5:Bonus-Info gsBonusStage:4:Bonus-4 gsBonusStage:6:Bonus-10 \
      gsBonusStage:10:Bonus-20 gsBonusStage:15:Bonus-35 gsBonusStage:15:Bonus-50 gsStageResult:4:Bonus-Result
    ;;
  letters)
    # The stage again, now with clicks spread densely over the whole picture until the result
    # comes, so that every letter carrier is hit: the five letters shine at the end.
    # A picture every second catches comic words and letters in flight.
    make_install "$work/letters"
    won_at_once "$work/letters" 1-05 '\x00'
    { to_level 1-05 "FINISHED ROUTE"
      printf 'scene gsStageResult 120\nframes 150\nclick 402 445\nclick 400 423 until gsObjectiveInfo 200\nframes 90\nclick 400 300\nscene gsBonusStage 120\nframes 60\n'
      echo "repeat until gsStageResult 200"
      # A grid finer than a ladybug walked with strides prime to its sides, eight clicks a
      # frame: every point once in about a second, so no carrier flies far unhit.
      python3 -c '
for i in range(391):
    x, y = 215 + 20 * (i * 7 % 23), 95 + 27 * (i * 5 % 17)
    print("  press %d %d\n  release %d %d" % (x, y, x, y))
    if i % 8 == 7: print("  frames 1")'
      echo "  frames 1"
      printf 'end\nframes 600\n'; } >"$work/letters.walk"
    # shellcheck disable=SC2046
    shoot "$work/letters" "$work/letters.walk" $(for i in $(seq -w 1 ${LETTER_SHOTS:-56}); do printf '%s ' "gsBonusStage:1:Letters-$i"; done) \
      gsStageResult:1:Letters-Result-1 gsStageResult:2:Letters-Result-3 gsStageResult:2:Letters-Result-5
    ;;
  *) echo "unknown set $set" >&2; exit 2 ;;
  esac
done
