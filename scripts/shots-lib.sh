# shellcheck shell=bash
# Shared by the picture scripts (sourced, not run): a virtual X display for the real game,
# throw-away installations, the game played by an input script, and pictures of the screen
# taken as the game enters its scenes. Sourcing it makes the throw-away folder $work, removed
# with the display and any game still running when the script exits.

# shots_usage SCRIPT: the script's "# Usage:" comment block on stderr, and the script ends.
shots_usage() {
  sed -n '/^# Usage:/,/^[^#]/p' "$1" | sed -e '/^[^#]/d' -e 's/^# \{0,1\}//' >&2
  exit 2
}

work=$(mktemp -d)
shots_xvfb=""
shots_game=""
shots_cleanup() {
  [[ -n "$shots_game" ]] && { kill "$shots_game" 2>/dev/null || true; wait "$shots_game" 2>/dev/null || true; }
  [[ -n "$shots_xvfb" ]] && { kill "$shots_xvfb" 2>/dev/null || true; wait "$shots_xvfb" 2>/dev/null || true; }
  rm -rf "$work"
}
trap shots_cleanup EXIT

# shots_display: an 800 x 600 virtual display on a free number, made the DISPLAY.
shots_display() {
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  shots_xvfb=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
}

# shots_install INSTALL GAME DATA_DIR: an installation of the game that may be patched: the
# program copied (it finds its data beside itself), the data linked, the levels copied.
shots_install() {
  local install=$1 game=$2 data=$3 folder
  mkdir -p "$install/Levels"
  cp "$game" "$install/verdalune"
  for folder in Images Sounds Music; do ln -s "$data/$folder" "$install/$folder"; done
  cp "$data"/Levels/*.qbl "$install/Levels/"
}

# shots_patch FILE OFFSET BYTES: writes the bytes (printf escapes) into the file at the offset.
shots_patch() {
  # shellcheck disable=SC2059 # the bytes are the format, their escapes written out
  printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# shots_play GAME SAVES SCRIPT LOG: starts the game in the background, played by the input
# script, its saves in the folder SAVES, the scenes it enters written to LOG one a line.
shots_play() {
  local game=$1 saves=$2 script=$3 log=$4
  mkdir -p "$saves"
  : >"$log"
  XDG_DATA_HOME=$saves HOME=$saves SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    VERDALUNE_INPUT_SCRIPT=$script VERDALUNE_SCENE_LOG=$log "$game" >"$work/game.log" 2>&1 &
  shots_game=$!
}

# shots_entry LOG FROM SCENE: waits for the game's first entry into SCENE after line FROM of
# LOG and prints that entry's line; fails when the game ends first.
shots_entry() {
  local log=$1 from=$2 scene=$3 at
  until at=$(tail -n +"$((from + 1))" "$log" | grep -nx "$scene" | head -1 | cut -d: -f1) && [[ -n "$at" ]]; do
    kill -0 "$shots_game" 2>/dev/null || return 1
    sleep 0.05
  done
  echo $((from + at))
}

# shots_take FILE: the screen saved as FILE (a PNG), and its name told.
shots_take() {
  import -window root "$1"
  basename "$1"
}

# shots_wait_game: waits for the game to end by its script; fails, showing the game's output,
# when it ended badly.
shots_wait_game() {
  local game=$shots_game
  shots_game=""
  wait "$game" || { echo "the game ended badly:" >&2; cat "$work/game.log" >&2; return 1; }
}

# shots_stop_game: ends the game, whatever it is doing.
shots_stop_game() {
  [[ -n "$shots_game" ]] || return 0
  kill "$shots_game" 2>/dev/null || true
  wait "$shots_game" 2>/dev/null || true
  shots_game=""
}
