#!/usr/bin/env bash
# Shared by run.sh and test.sh: install what the build needs (when root and
# something is missing), then configure and build incrementally into build/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages (run as root to install them): ${missing[*]}" >&2
    fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
# QUARN_WERROR=ON (as .ci/run sets it) turns warnings into errors.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUARN_WERROR="${QUARN_WERROR:-OFF}" >/dev/null
"$root/scripts/check-packages.sh" "$root/build"
cmake --build "$root/build" -j "$jobs"
