#!/bin/sh
# Renders every category of the plug-in's page and its about category in all
# five languages to PNG files, on the offscreen platform with the font that
# tools/install-deps.sh installs, and checks that no caption is cut.
# Usage: tools/screenshots.sh [build directory] [output directory]
set -e
build="${1:-build-tests}"
out="${2:-screenshots}"
test="$build/tests/bin/tst_orvanetexts"
if [ ! -x "$test" ]; then
    echo "no $test: build the tests first (cmake --build $build)" >&2
    exit 1
fi
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen TOOLHOST_SCREENSHOT_DIR="$(cd "$out" && pwd)" \
    "$test" captionsFitTheirPlaces
echo "screenshots in $out"
