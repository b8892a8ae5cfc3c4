#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages for the pkg tests, built once before them as `make deb`
# builds them (in a folder of the build; a later run only rebuilds what
# changed) and unpacked afresh, each into ROOT/<its file's name>, where they
# look at them.
#   package_build.sh SOURCE BUILD ROOT
set -euo pipefail
source=$1 build=$2 root=$3
"$source/scripts/make-deb" "$build" "$(nproc)"
rm -rf "$root"
for deb in "$build"/quax_*_"$(dpkg --print-architecture)".deb "$build"/quax-data_*_all.deb; do
    mkdir -p "$root/$(basename "$deb" .deb)"
    dpkg-deb -x "$deb" "$root/$(basename "$deb" .deb)"
done
