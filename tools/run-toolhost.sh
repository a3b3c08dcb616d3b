#!/bin/sh
# Starts toolhost from a build tree (default: ./build).
set -e
BUILD=${1:-build}
exec "$BUILD/bin/toolhost"
