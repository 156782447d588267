#!/usr/bin/env bash
# The game's data damaged or missing, as a half-copied installation leaves it: the game is run
# from a folder of its own whose data links to the built data, with one file taken away or
# cut short. The player is told which file and how to make the data again, and the game ends
# with an error rather than showing a broken screen, or, where it can do without the file,
# goes on.
#   damaged_data.sh GAME WALKS_DIR CASE
source "$2/walk-lib.sh"
game=$1 walks=$2 case=$3
walk_start_display 1024x768

shadow=$walk_work/game
mkdir -p "$shadow"
ln "$game" "$shadow/verdalune" 2>/dev/null || cp "$game" "$shadow/verdalune"
data=$(realpath "$(dirname "$game")")
for folder in Images Sounds Music Levels; do cp -rs "$data/$folder" "$shadow/$folder"; done
cut_short() { local real; real=$(readlink -f "$shadow/$1"); rm "$shadow/$1"; head -c "$2" "$real" >"$shadow/$1"; }

# CASE: the file, what is done to it, whether the game must end, the scenes it must reach.
case $case in
  missing_menu_picture) file=Images/Menu/MenuPanel.png; rm "$shadow/$file"; ends=yes ;;
  damaged_menu_picture) file=Images/Menu/MenuPanel.png; cut_short "$file" 200; ends=yes ;;
  damaged_logo) file=Images/Logo/CompanyLogo1.jpg; cut_short "$file" 300; ends=yes ;;
  no_pictures) file=Images/; rm -rf "$shadow/Images"; ends=yes ;;
  damaged_level) file=Levels/1-02.qbl; cut_short "$file" 20; ends=no ;;
  missing_level) file=Levels/3-07.qbl; rm "$shadow/$file"; ends=no ;;
  *) echo "unknown case $case"; exit 2 ;;
esac

# A game that must end is walked as at a first start; one that goes on, to the splash and out.
walk=first_start.walk
[ "$ends" = yes ] || walk=to_splash.walk
walk_play "$shadow/verdalune" "$walks/$walk"
if [ "$ends" = yes ]; then
  [ "$walk_exit" != 0 ] && [ "$walk_exit" != 3 ] && [ "$walk_exit" -lt 124 ] ||
    { echo "FAIL: the game ended with $walk_exit:"; cat "$walk_work/game.log"; exit 1; }
else
  [ "$walk_exit" = 0 ] || { echo "FAIL: the game ended with $walk_exit:"; cat "$walk_work/game.log"; exit 1; }
  walk_expect_scenes gsCompanyLogos gsSplash
fi
walk_expect_message "$file" "game_data"
grep -q "ERROR: AddressSanitizer\|runtime error" "$walk_work/game.log" && { cat "$walk_work/game.log"; exit 1; }
echo "$case: exit $walk_exit, told: $(head -3 "$walk_work/messages" | tr '\n' ' ')"
