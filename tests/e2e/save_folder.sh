#!/usr/bin/env bash
# The save folder cannot take what the game writes: mounted read-only, or on a full disk.
# The four save files of a first start are there; the game changes an option (so every file
# it would write differs) and exits. The player is told that saving failed, the game ends
# well, and the files are exactly as they were: none lost, none cut short, no
# half-written file left behind.
#   save_folder.sh GAME WALKS_DIR readonly|full
source "$2/walk-lib.sh"
walk_private_mounts "$@"
mode=$3
walk_start_display 1024x768
walk_lay_first_start_saves "$2"
walk_snapshot_saves before

case $mode in
  readonly) walk_mount --bind -o ro "$walk_saves" "$walk_saves" ;;
  full)
    # A small disk of its own holding the same files, then filled to the last byte.
    walk_mount -t tmpfs -o size=256k verdalune-full "$walk_saves"
    cp -a "$walk_work/before/." "$walk_saves/"
    dd if=/dev/zero of="$walk_saves/.filler" bs=4k 2>/dev/null || true
    cp -a "$walk_saves/.filler" "$walk_work/before/" ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac

walk_play "$1" "$2/change_option.walk"
[ "$walk_exit" = 0 ] || { echo "FAIL: the game ended with $walk_exit:"; cat "$walk_work/game.log"; exit 1; }
walk_expect_scenes gsCompanyLogos gsSplash gsMenu gsOptions gsMenu gsConfirmWindow gsMenu
walk_expect_message "could not save" "Options.dat"
walk_expect_saves_kept before
echo "$mode save folder: told \"$(head -1 "$walk_work/messages")\", every save file kept"
