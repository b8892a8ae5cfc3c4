#!/usr/bin/env bash
# The Debian package for the pkg tests, built once before them as `make deb`
# builds it (in a folder of the build; a later run only rebuilds what
# changed) and unpacked afresh into ROOT, where they look at it.
#   package_build.sh SOURCE BUILD ROOT
set -euo pipefail
source=$1 build=$2 root=$3
"$source/scripts/make-deb" "$build" "$(nproc)"
deb=$(ls "$build"/quax_*_"$(dpkg --print-architecture)".deb)
rm -rf "$root"
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"
