#!/usr/bin/env bash
# Full screen off and on from the options, and the focus lost and regained in the menu: the X
# window really changes size each time (the whole 1024 x 768 screen, then the 800 x 600
# window), the game goes on after the focus comes back, and the option is on disk as left.
#   screen_mode.sh GAME WALKS_DIR
source "$2/walk-lib.sh"
walk_start_display 1024x768
walk_run "$1" "$2/first_start.walk"

walk_play_in_background "$1" "$2/screen_mode.walk"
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
walk_expect_bytes "$walk_saves/Options.dat" 16 01 01 00 00 50 00 00 00 46 00 00 00 01 01 00 00
echo "screen mode walked: full screen, window, full screen; focus lost and back"
