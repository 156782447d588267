# The end-to-end walks' helpers, sourced by each walk: a virtual X display of the walk's own
# (no window manager), the built game run in it with a fresh save folder, an input script
# played into its window and the scenes it went through, then checks of the files it left.
# A walk skips (exit 77) when the display cannot start, except under CI=true, where it fails.
set -euo pipefail

walk_skip_or_fail() {
  if [ "${CI:-}" = true ]; then echo "FAIL: $1"; exit 1; fi
  echo "SKIP: $1"; exit 77
}

# walk_start_display WIDTHxHEIGHT: starts Xvfb on a free display and exports DISPLAY.
walk_start_display() {
  command -v Xvfb >/dev/null || walk_skip_or_fail "no Xvfb (scripts/deps.sh installs it)"
  walk_work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset >"$walk_work/xvfb.log" 2>&1 3>"$walk_work/display" &
  walk_xvfb=$!
  trap 'kill "$walk_xvfb" 2>/dev/null || true; wait "$walk_xvfb" 2>/dev/null || true; rm -rf "$walk_work"' EXIT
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

# walk_run GAME SCRIPT: plays the script into the game and waits for it to end by itself.
walk_run() {
  local game=$1 script=$2
  : >"$walk_work/scenes"
  if ! VERDALUNE_INPUT_SCRIPT=$script VERDALUNE_SCENE_LOG=$walk_work/scenes SDL_AUDIODRIVER=dummy \
      ASAN_OPTIONS=detect_leaks=0 timeout 300 "$game" >"$walk_work/game.log" 2>&1; then
    echo "FAIL: the game ended badly:"; cat "$walk_work/game.log"
    echo "scenes: $(tr '\n' ' ' <"$walk_work/scenes")"
    exit 1
  fi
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

# walk_expect_same FILE EXPECTED: the file holds exactly the bytes of EXPECTED.
walk_expect_same() {
  [ -f "$1" ] || { echo "FAIL: no file $1"; ls -la "$(dirname "$1")" || true; exit 1; }
  cmp "$1" "$2" || { echo "FAIL: $1 differs from $2"; exit 1; }
}
