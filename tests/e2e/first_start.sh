#!/usr/bin/env bash
# First start on an empty save folder, up to the main menu and out by the confirm window:
# the scenes on the way, and the four save files the game leaves, byte by byte.
#   first_start.sh GAME WALKS_DIR
source "$2/walk-lib.sh"
walk_start_display 1024x768
walk_run "$1" "$2/first_start.walk"
walk_expect_scenes gsCompanyLogos gsSplash gsAddInitialPlayer gsMenu gsConfirmWindow gsMenu

# Sound and music on, volumes 80 and 70, full screen, player 1 selected.
walk_expect_bytes "$walk_saves/Options.dat" 16 01 01 00 00 50 00 00 00 46 00 00 00 01 01 00 00
# Six slots of a length byte and 16 characters; the name upper case in Windows-1252 (Ü = DC).
walk_expect_bytes "$walk_saves/Names.dat" 102 06 4a dc 52 47 45 4e
# The first high-score tables untouched (nobody scored), and a new player's record.
walk_expect_same "$walk_saves/HighScores.dat" "$2/expected/HighScores.dat"
walk_expect_same "$walk_saves/JÜRGEN.sav" "$2/expected/new-player.sav"
echo "first start walked: $(tr '\n' ' ' <"$walk_work/scenes")"
