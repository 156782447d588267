#!/usr/bin/env bash
# Full screen off and on from the options, and the focus lost and regained in the menu: the X
# window really changes size each time (the whole 1024 x 768 screen, then the 800 x 600
# window), the music falls silent while the focus is away and plays again when it is back,
# and the option is on disk as left.
#   screen_mode.sh GAME WALKS_DIR
source "$2/walk-lib.sh"
walk_start_display 1024x768
walk_lay_first_start_saves "$2"

# SDL's disk driver plays the sound into a file, in real time: what the player would hear.
export SDL_DISKAUDIOFILE=$walk_work/sound.raw
WALK_AUDIO=disk walk_play_in_background "$1" "$2/screen_mode.walk"
#  1 logos, 2 splash, 3 menu, 4 options, 5 question, 6 menu (windowed), 7..9 again (full screen)
walk_wait_scenes 3
walk_expect_window_size 1024x768
walk_wait_scenes 6
walk_expect_window_size 800x600
walk_wait_scenes 9
walk_expect_window_size 1024x768
walk_wait_game
walk_expect_scenes gsCompanyLogos gsSplash gsMenu gsOptions gsConfirmWindow gsMenu gsOptions gsConfirmWindow gsMenu \
  gsConfirmWindow gsMenu
# The sound, a tenth of a second a letter: L loud, z silent, - soft. The menu's music plays,
# falls silent for as long as the focus is away (2 s), and comes back.
heard=$(od -An -v -td2 -w17640 "$walk_work/sound.raw" | awk '{
  m = 0; for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v }
  printf "%s", m == 0 ? "z" : (m > 300 ? "L" : "-") }')
[[ "$heard" =~ L+z{10,40}-*L ]] || { echo "FAIL: no silence while the focus was away: $heard"; exit 1; }
walk_expect_bytes "$walk_saves/Options.dat" 16 01 01 00 00 50 00 00 00 46 00 00 00 01 01 00 00
echo "screen mode walked: full screen, window, full screen; focus lost and back"
