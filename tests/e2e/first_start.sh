#!/usr/bin/env bash
# First start on an empty save folder, up to the main menu and out by the confirm window:
# the four save files the game leaves are checked byte by byte.
#   first_start.sh GAME WALKS_DIR
source "$2/walk-lib.sh"
walk_start_display 1024x768
walk_run "$1" "$2/first_start.walk"
walk_expect_scenes gsCompanyLogos gsSplash gsAddInitialPlayer gsMenu gsConfirmWindow
