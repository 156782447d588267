#!/usr/bin/env bash
# Takes a picture of a program's window in a virtual X display: starts Xvfb on a free display,
# runs the program with a throw-away save folder and no audio device, sends the given clicks
# and keys at their times, and at the end writes a PNG of the window (or of the whole screen).
# Cleans up everything it started.
#
# Usage: scripts/screenshot.sh [options] OUTPUT.png -- PROGRAM [ARGUMENTS...]
#   --at SECONDS       when to take the picture, counted from the program's start (default 5)
#   --still SECONDS    instead of --at: run the program on a virtual clock that stands still at
#                      SECONDS and picture the frame it stopped on. The same program gives the
#                      same picture on every run (frame times and clock-seeded dice repeat), so
#                      two builds can be compared pixel for pixel.
#   --click T:X:Y      at T seconds, a left click at X,Y in the window (virtual seconds with --still)
#   --key T:KEY        at T seconds, a key press (xdotool's names: Return, Escape, n, ...; not
#                      with --still)
#   --screen           picture the whole screen instead of the window
#   --size WxH         the virtual screen (default 800x600, the game's own size: its full screen
#                      mode then shows the same picture as its window)
# Times are fractions of seconds allowed (2.5). Example, the splash screen once loaded:
#   scripts/screenshot.sh --still 12 /tmp/splash.png -- build/release/verdalune
set -euo pipefail

usage() {
  sed -n '/^# Usage:/,/^[^#]/p' "$0" | sed -e '/^[^#]/d' -e 's/^# \{0,1\}//' >&2
  exit 2
}

at=5
still=""
screen=false
size=800x600
events=()
while (($# > 0)); do
  case "$1" in
    --at) at="$2"; shift 2 ;;
    --still) still="$2"; shift 2 ;;
    --click) events+=("${2%%:*} click ${2#*:}"); shift 2 ;;
    --key) events+=("${2%%:*} key ${2#*:}"); shift 2 ;;
    --screen) screen=true; shift ;;
    --size) size="$2"; shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) output="$1"; shift ;;
  esac
done
if (($# == 0)) || [[ -z "${output:-}" ]]; then usage; fi
program=("$@")
if [[ -n "$still" ]] && printf '%s\n' "${events[@]+"${events[@]}"}" | grep -q ' key '; then
  echo "--key cannot be sent on the virtual clock of --still" >&2
  exit 2
fi

"$(dirname "$0")/deps.sh" --screenshots

work="$(mktemp -d)"
xvfb=""
game=""
cleanup() {
  for pid in $game $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given descriptor. Without
# -noreset it would reset when the readiness check below disconnects, refusing the program.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

mkdir -p "$work/saves"
environment=(XDG_DATA_HOME="$work/saves" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}")
if [[ -n "$still" ]]; then
  # shellcheck disable=SC2046  # pkg-config's flags are words
  cc -shared -fPIC -O2 -o "$work/clock.so" "$(dirname "$0")/screenshot-clock.c" $(pkg-config --cflags sdl2) -ldl
  clicks="$(printf '%s\n' "${events[@]+"${events[@]}"}" | awk '$2 == "click" { printf "%s:%s ", $1, $3 }')"
  environment+=(LD_PRELOAD="$work/clock.so" SCREENSHOT_CLOCK_STOP="$still" SCREENSHOT_CLOCK_CLICKS="$clicks"
    SCREENSHOT_CLOCK_STOPPED="$work/stopped")
  events=()
fi
env "${environment[@]}" "${program[@]}" >"$work/program.log" 2>&1 &
game=$!
started=$(date +%s.%N)

# The program's first window; its number is what clicks, keys and the picture go to.
window=""
for _ in $(seq 200); do
  window="$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1 || true)"
  [[ -n "$window" ]] && break
  if ! kill -0 "$game" 2>/dev/null; then
    echo "the program ended early on display $DISPLAY:" >&2
    cat "$work/program.log" >&2
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb had ended:" >&2; cat "$work/xvfb.log" >&2; }
    exit 1
  fi
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no window appeared" >&2; exit 1; }
# Without a window manager nobody gives the window the keyboard. (A still picture takes no
# keys, and a focus change at a moment of the real clock would make the frames differ.)
[[ -z "$still" ]] && { xdotool windowfocus --sync "$window" 2>/dev/null || true; }

sleep_until() {
  local wait
  wait=$(awk -v t="$1" -v s="$started" -v now="$(date +%s.%N)" 'BEGIN { d = s + t - now; print (d > 0 ? d : 0) }')
  sleep "$wait"
}

mapfile -t timeline < <(printf '%s\n' "${events[@]+"${events[@]}"}" | sed '/^$/d' | sort -g -k1,1)
for event in "${timeline[@]+"${timeline[@]}"}"; do
  read -r time kind what <<<"$event"
  sleep_until "$time"
  kill -0 "$game" 2>/dev/null || { echo "the program ended before ${time} s" >&2; exit 1; }
  case "$kind" in
    click) xdotool mousemove --window "$window" "${what%%:*}" "${what#*:}" click 1 ;;
    key) xdotool key "$what" ;;
  esac
done

if [[ -n "$still" ]]; then
  # Real time is not the program's time here: wait until its clock has stopped.
  for _ in $(seq 1800); do
    [[ -e "$work/stopped" ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  [[ -e "$work/stopped" ]] || { echo "the program's clock did not reach ${still} s" >&2; exit 1; }
  sleep 0.5   # the last frame reaches the window
else
  sleep_until "$at"
fi
kill -0 "$game" 2>/dev/null || { echo "the program ended before the picture:" >&2; cat "$work/program.log" >&2; exit 1; }
# Without the time stamps, two pictures of the same pixels are the same file.
$screen && window=root
import -window "$window" -strip -define png:exclude-chunks=date,time "png:$output"
echo "$output"
