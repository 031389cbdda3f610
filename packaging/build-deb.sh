#!/usr/bin/env bash
# Builds the Debian package from the source tree in one step: installs what is missing, builds
# the suite in release mode in build/ (the tree ./run uses), grabs the menu's AppStream
# screenshot on a private X server and runs CPack. Leaves build/mathdesk_VERSION_ARCH.deb and
# build/screenshots/menu-VERSION.png (to be published where the metainfo says); prints the
# package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
cmake --build build
cmake --build build --target screenshot
(cd build && cpack -G DEB) >build/cpack.log 2>&1 || { cat build/cpack.log >&2; exit 1; }
sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' build/cpack.log
