#!/bin/sh
# Installs the Debian 12 packages needed to build and test toolhost.
set -e
PKGS="build-essential cmake qtbase5-dev qttools5-dev qttools5-dev-tools \
libqt5serialport5-dev libqt5sql5-sqlite fonts-dejavu-core"
missing=""
for p in $PKGS; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends $missing
fi
