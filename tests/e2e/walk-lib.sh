# The end-to-end walks' helpers, sourced by each walk: a virtual X display of the walk's own
# (no window manager), the built game run in it with a fresh save folder, an input script
# played into its window and the scenes it went through, then checks of the files it left.
# A walk skips (exit 77) when the display cannot start, except under CI=true, where it fails.
set -euo pipefail

walk_skip_or_fail() {
  if [ "${CI:-}" = true ]; then echo "FAIL: $1"; exit 1; fi
  echo "SKIP: $1"; exit 77
}

walk_mounts=()
walk_clean_up() {
  kill "$walk_xvfb" 2>/dev/null || true
  wait "$walk_xvfb" 2>/dev/null || true
  local mount
  for mount in "${walk_mounts[@]}"; do umount "$mount" 2>/dev/null || true; done
  rm -rf "$walk_work"
}

# walk_start_display WIDTHxHEIGHT: starts Xvfb on a free display and exports DISPLAY.
walk_start_display() {
  command -v Xvfb >/dev/null || walk_skip_or_fail "no Xvfb (scripts/deps.sh installs it)"
  walk_work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset >"$walk_work/xvfb.log" 2>&1 3>"$walk_work/display" &
  walk_xvfb=$!
  trap walk_clean_up EXIT
  for _ in $(seq 100); do
    [ -s "$walk_work/display" ] && break
    kill -0 "$walk_xvfb" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$walk_work/display" ] || walk_skip_or_fail "Xvfb did not start: $(cat "$walk_work/xvfb.log")"
  export DISPLAY=":$(head -1 "$walk_work/display")"
  export XDG_DATA_HOME=$walk_work/data HOME=$walk_work/home
  mkdir -p "$XDG_DATA_HOME" "$HOME"
  walk_saves="$XDG_DATA_HOME/Verdalune DE"
}

# Every walk keeps a picture of each scene it enters, taken a moment after the scene begins,
# in $WALK_SHOTS/<walk>/<script name>/ (default: walk-shots/ in the test's working folder, so the
# build keeps them for a look after the run). A picture of one colour is a scene that drew
# nothing, and two following pictures alike are a scene change that showed nothing new: both
# fail the walk. A scene left before its picture is taken has none, and the last scene's
# picture may show the window already gone (the game closes it as it ends).
walk_shot_delay=1.6
walk_shots_start() {
  command -v import >/dev/null || walk_skip_or_fail "no ImageMagick (scripts/deps.sh installs it)"
  walk_shots_dir=${WALK_SHOTS:-$PWD/walk-shots}/${WALK_NAME:-$(basename "$0" .sh)}/$(basename "$1" .walk)
  rm -rf "$walk_shots_dir"
  mkdir -p "$walk_shots_dir"
  (
    local taken=0 count scene
    while kill -0 "$walk_game" 2>/dev/null; do
      count=$(wc -l <"$walk_work/scenes")
      if [ "$count" -gt "$taken" ]; then
        taken=$count
        scene=$(sed -n "${count}p" "$walk_work/scenes")
        sleep "$walk_shot_delay"
        [ "$(wc -l <"$walk_work/scenes")" -eq "$count" ] &&
          import -window root "$walk_shots_dir/$(printf %02d "$count")-$scene.png" 2>/dev/null || true
      fi
      sleep 0.05
    done
  ) &
  walk_shooter=$!
}
walk_shots_check() {
  wait "$walk_shooter" 2>/dev/null || true
  local shot previous="" colours last
  last=$(find "$walk_shots_dir" -name '*.png' | sort | tail -1)
  for shot in "$walk_shots_dir"/*.png; do
    [ -e "$shot" ] && [ "$shot" != "$last" ] || continue
    colours=$(identify -format '%k' "$shot" 2>/dev/null || echo 0)
    [ "$colours" -gt 16 ] || { echo "FAIL: the picture of $(basename "$shot" .png) is blank"; exit 1; }
    if [ -n "$previous" ] && [ "$(compare -metric AE "$previous" "$shot" null: 2>&1 || true)" = 0 ]; then
      echo "FAIL: $(basename "$shot" .png) looks exactly as $(basename "$previous" .png)"; exit 1
    fi
    previous=$shot
  done
}

# walk_play GAME SCRIPT: plays the script into the game and waits for it to end by itself;
# its exit code is left in walk_exit. Messages for the player go to $walk_work/messages
# instead of a box that would wait for an answer. WALK_AUDIO names SDL's audio driver
# (default: dummy, a device that plays nothing).
walk_play() {
  local game=$1 script=$2
  : >"$walk_work/scenes"
  walk_exit=0
  VERDALUNE_INPUT_SCRIPT=$script VERDALUNE_SCENE_LOG=$walk_work/scenes \
    VERDALUNE_MESSAGE_LOG=$walk_work/messages SDL_AUDIODRIVER=${WALK_AUDIO:-dummy} \
    ASAN_OPTIONS=detect_leaks=0 timeout "${WALK_TIMEOUT:-300}" "$game" >"$walk_work/game.log" 2>&1 &
  walk_game=$!
  walk_shots_start "$script"
  wait "$walk_game" || walk_exit=$?
}

# walk_run GAME SCRIPT: walk_play, and the game must end well and have told the player nothing.
walk_run() {
  walk_play "$@"
  if [ "$walk_exit" != 0 ]; then
    echo "FAIL: the game ended badly ($walk_exit):"; cat "$walk_work/game.log"
    echo "scenes: $(tr '\n' ' ' <"$walk_work/scenes")"
    exit 1
  fi
  if [ -s "$walk_work/messages" ]; then
    echo "FAIL: the game told the player:"; cat "$walk_work/messages"; exit 1
  fi
  walk_shots_check
}

# walk_expect_message TEXT...: every TEXT is in what the game told the player (fixed strings).
walk_expect_message() {
  [ -s "$walk_work/messages" ] || { echo "FAIL: the player was told nothing"; cat "$walk_work/game.log"; exit 1; }
  local text
  for text in "$@"; do
    grep -qF -- "$text" "$walk_work/messages" ||
      { echo "FAIL: the player was not told \"$text\". Told:"; cat "$walk_work/messages"; exit 1; }
  done
}

# walk_expect_scenes SCENE...: the scenes entered, in this order, and no others.
walk_expect_scenes() {
  local got want
  got=$(tr '\n' ' ' <"$walk_work/scenes")
  want="$* "
  [ "$got" = "$want" ] || { echo "FAIL: scenes were: $got"; echo "      expected:   $want"; exit 1; }
}

# walk_expect_bytes FILE SIZE HEX...: the file is SIZE bytes long, begins with these bytes
# and holds only zeros after them.
walk_expect_bytes() {
  local file=$1 size=$2
  shift 2
  [ -f "$file" ] || { echo "FAIL: no file $file"; ls -la "$(dirname "$file")" || true; exit 1; }
  local expected="$*"
  for ((i = $#; i < size; i++)); do expected+=" 00"; done
  local got
  got=$(od -An -tx1 -v "$file" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
  [ "$got" = "$expected" ] || { echo "FAIL: $file holds"; od -Ax -tx1 "$file" | head -20; echo "expected: $expected"; exit 1; }
}

# walk_expect_bytes_at FILE OFFSET HEX...: the file holds these bytes from OFFSET on.
walk_expect_bytes_at() {
  local file=$1 offset=$2
  shift 2
  [ -f "$file" ] || { echo "FAIL: no file $file"; exit 1; }
  local got
  got=$(od -An -tx1 -v -j "$offset" -N $# "$file" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
  [ "$got" = "$*" ] || { echo "FAIL: $file holds $got from byte $offset, expected $*"; exit 1; }
}

# walk_expect_same FILE EXPECTED: the file holds exactly the bytes of EXPECTED.
walk_expect_same() {
  [ -f "$1" ] || { echo "FAIL: no file $1"; ls -la "$(dirname "$1")" || true; exit 1; }
  cmp "$1" "$2" || { echo "FAIL: $1 differs from $2"; exit 1; }
}

# walk_private_mounts "$@": runs the rest of the walk in a mount namespace of its own (as
# root, or as a user through a user namespace), where it may mount over its save folder.
# Call it first: it starts the walk's script again inside.
walk_private_mounts() {
  [ -n "${WALK_MOUNTS:-}" ] && return 0
  local how=(--mount --propagation private)
  [ "$(id -u)" = 0 ] || how=(--user --map-root-user "${how[@]}")
  unshare "${how[@]}" true 2>/dev/null || walk_skip_or_fail "no mount namespace (unshare ${how[*]})"
  WALK_MOUNTS=1 exec unshare "${how[@]}" bash "$0" "$@"
}

# walk_mount ARGUMENTS... TARGET: mounts as told, and takes it away again when the walk ends.
walk_mount() {
  mount "$@"
  walk_mounts=("${@: -1}" "${walk_mounts[@]}")
}

# walk_snapshot_saves NAME / walk_expect_saves_kept NAME: the save folder's files, by name and
# byte by byte, are the ones the snapshot took.
walk_snapshot_saves() {
  rm -rf "$walk_work/$1"
  cp -a "$walk_saves" "$walk_work/$1"
}
walk_expect_saves_kept() {
  local before=$walk_work/$1
  diff <(cd "$before" && find . | sort) <(cd "$walk_saves" && find . | sort) ||
    { echo "FAIL: the save folder's files changed (< before, > after)"; exit 1; }
  diff -r "$before" "$walk_saves" >/dev/null || { echo "FAIL: a save file changed:"; diff -r "$before" "$walk_saves"; exit 1; }
}

# walk_play_in_background GAME SCRIPT, then walk_wait_scenes N and window checks while it
# runs, and walk_wait_game: as walk_run, with the game looked at from outside meanwhile.
walk_play_in_background() {
  : >"$walk_work/scenes"
  VERDALUNE_INPUT_SCRIPT=$2 VERDALUNE_SCENE_LOG=$walk_work/scenes \
    VERDALUNE_MESSAGE_LOG=$walk_work/messages SDL_AUDIODRIVER=${WALK_AUDIO:-dummy} \
    ASAN_OPTIONS=detect_leaks=0 timeout 300 "$1" >"$walk_work/game.log" 2>&1 &
  walk_game=$!
  walk_shots_start "$2"
}
walk_wait_game() {
  walk_exit=0
  wait "$walk_game" || walk_exit=$?
  if [ "$walk_exit" != 0 ]; then
    echo "FAIL: the game ended badly ($walk_exit):"; cat "$walk_work/game.log"
    echo "scenes: $(tr '\n' ' ' <"$walk_work/scenes")"
    exit 1
  fi
  [ ! -s "$walk_work/messages" ] || { echo "FAIL: the game told the player:"; cat "$walk_work/messages"; exit 1; }
  walk_shots_check
}
# walk_wait_scenes N: until the game has entered N scenes (at most 120 s, or until it ends).
walk_wait_scenes() {
  for _ in $(seq 1200); do
    [ "$(wc -l <"$walk_work/scenes")" -ge "$1" ] && return 0
    kill -0 "$walk_game" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: the game never entered $1 scenes: $(tr '\n' ' ' <"$walk_work/scenes")"; cat "$walk_work/game.log"; exit 1
}
# walk_expect_window_size WxH: the game's X window has this size within two seconds.
walk_expect_window_size() {
  local size=""
  for _ in $(seq 20); do
    size=$(xwininfo -root -tree | awk '/"Verdalune"/ { print $(NF-1) }' | sed 's/+.*//' | head -1)
    [ "$size" = "$1" ] && return 0
    sleep 0.1
  done
  echo "FAIL: the game's window is ${size:-not there}, expected $1"; xwininfo -root -tree; exit 1
}

# walk_lay_first_start_saves WALKS_DIR: the save folder as the first-start walk leaves it
# (the player JÜRGEN, full screen, the checked bytes of first_start.sh), without walking it.
walk_lay_first_start_saves() {
  mkdir -p "$walk_saves"
  printf '\x01\x01\x00\x00\x50\x00\x00\x00\x46\x00\x00\x00\x01\x01\x00\x00' >"$walk_saves/Options.dat"
  { printf '\x06\x4a\xdc\x52\x47\x45\x4e'; head -c 95 /dev/zero; } >"$walk_saves/Names.dat"
  cp "$1/expected/HighScores.dat" "$walk_saves/HighScores.dat"
  cp "$1/expected/new-player.sav" "$walk_saves/JÜRGEN.sav"
}

# walk_swap_sweep SCENE SECONDS: steps that try every pair of neighbouring tiles on the board,
# row by row and then column by column, again and again until the game shows SCENE: the way
# a walk finishes a level dealt at random. Tiles are 46 pixels from (215, 90).
walk_swap_sweep() {
  local row column
  echo "repeat until $1 $2"
  for row in 1 2 3 4 5 6 7 8 9 10; do
    for column in 1 2 3 4 5 6 7 8 9; do
      echo "  click $((192 + 46 * column)) $((67 + 46 * row))"
      echo "  frames 4"
      echo "  click $((238 + 46 * column)) $((67 + 46 * row))"
      echo "  frames 24"
    done
  done
  for column in 1 2 3 4 5 6 7 8 9 10; do
    for row in 1 2 3 4 5 6 7 8 9; do
      echo "  click $((192 + 46 * column)) $((67 + 46 * row))"
      echo "  frames 4"
      echo "  click $((192 + 46 * column)) $((113 + 46 * row))"
      echo "  frames 24"
    done
  done
  echo "end"
}
