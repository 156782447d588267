#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a player would find there:
# the executable answering --version and --help without a display, the data in the share
# folder, the desktop entry with the icon it names in every size, and the metainfo.
#   install_test.sh BUILD_DIR VERSION ICON_SIZE...
set -euo pipefail
build=$1 version=$2
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for path in bin/verdalune share/verdalune/Levels/1-01.qbl share/verdalune/Images share/verdalune/Sounds \
            share/verdalune/Music share/applications/verdalune.desktop \
            share/metainfo/io.github.verdalune.Verdalune.metainfo.xml; do
  [ -e "$prefix/$path" ] || { echo "not installed: $path"; exit 1; }
done
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/verdalune.desktop")
for size in "$@"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || { echo "no ${size}x${size} icon for Icon=$icon"; exit 1; }
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width $height" = "$size $size" ] || { echo "the ${size}x${size} icon is ${width}x${height}"; exit 1; }
done
out=$(env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/verdalune" --version)
[ "$out" = "Verdalune $version" ] || { echo "--version said: $out"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/verdalune" --help | grep -q -- --version
if env -u DISPLAY ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/verdalune" --bogus 2>/dev/null; then
  echo "an unknown option was accepted"; exit 1
fi
echo "installed and answered: $out"
