#!/bin/sh
# Renders the host's window and about page and every category of the
# plug-in's page in all five languages to PNG files, on the offscreen platform
# with the font that tools/install-deps.sh installs, and checks on the way
# that no caption is cut (the tests tst_hostcaptions and tst_orvanetexts).
# Usage: tools/screenshots.sh [build directory] [output directory]
set -e
build="${1:-build-tests}"
out="${2:-screenshots}"
host_test="$build/tests/bin/tst_hostcaptions/tst_hostcaptions"
plugin_test="$build/tests/bin/tst_orvanetexts"
for t in "$host_test" "$plugin_test"; do
    if [ ! -x "$t" ]; then
        echo "no $t: build the tests first (cmake --build $build)" >&2
        exit 1
    fi
done
mkdir -p "$out"
dir="$(cd "$out" && pwd)"
QT_QPA_PLATFORM=offscreen TOOLHOST_SCREENSHOT_DIR="$dir" "$host_test" captionsFitTheirPlaces
QT_QPA_PLATFORM=offscreen TOOLHOST_SCREENSHOT_DIR="$dir" "$plugin_test" captionsFitTheirPlaces
echo "screenshots in $out"
