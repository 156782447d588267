#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a player would find there:
# the executable answering --version and --help without a display, the data in the share
# folder, the desktop entry and the metainfo.
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for path in bin/verdalune share/verdalune/Levels/1-01.qbl share/verdalune/Images share/verdalune/Sounds \
            share/verdalune/Music share/applications/verdalune.desktop \
            share/metainfo/io.github.verdalune.Verdalune.metainfo.xml; do
  [ -e "$prefix/$path" ] || { echo "not installed: $path"; exit 1; }
done
out=$(env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/verdalune" --version)
[ "$out" = "Verdalune $version" ] || { echo "--version said: $out"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/verdalune" --help | grep -q -- --version
if env -u DISPLAY ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/verdalune" --bogus 2>/dev/null; then
  echo "an unknown option was accepted"; exit 1
fi
echo "installed and answered: $out"
