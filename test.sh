#!/usr/bin/env bash
# Build Quarn and its tests (installing what is missing) and run every test offscreen;
# where clang can build them, run every fuzz target for a few seconds too.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --testing
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
if scripts/fuzz.sh --available; then
    scripts/fuzz.sh
else
    echo "Fuzz targets skipped: clang with libFuzzer is not installed."
fi
