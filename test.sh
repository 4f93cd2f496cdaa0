#!/usr/bin/env bash
# Build Quarn and its tests (installing what is missing) and run every test offscreen.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
