#!/usr/bin/env bash
# Shared by run.sh and test.sh: install what the build needs (when root and
# something is missing), then configure and build incrementally into build/.
#
#   setup.sh            the program (./run.sh). A new build/ has the tests too when
#                       their packages are installed already; an existing one keeps
#                       what it has.
#   setup.sh --testing  the program, the tests and the benchmarks (./test.sh), with
#                       clang and its libFuzzer runtime for the fuzz targets if they
#                       can be installed (without them the fuzz run is skipped).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"

not_installed() {
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

optional=()
testing=()
if [ "${1:-}" = "--testing" ]; then
    packages+=("${test_packages[@]}")
    optional=(clang libclang-rt-14-dev)
    testing=(-DBUILD_TESTING=ON)
elif [ ! -f "$root/build/CMakeCache.txt" ]; then
    mapfile -t missing_tests < <(not_installed "${test_packages[@]}")
    if ((${#missing_tests[@]})); then
        testing=(-DBUILD_TESTING=OFF)
    else
        testing=(-DBUILD_TESTING=ON)
    fi
fi
mapfile -t missing < <(not_installed "${packages[@]}")
mapfile -t missing_optional < <(not_installed "${optional[@]}")
if [ "$(id -u)" -eq 0 ] && ((${#missing[@]} + ${#missing_optional[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    if ((${#missing_optional[@]})); then
        echo "Installing (optional): ${missing_optional[*]}"
        { ((${#missing[@]})) || apt-get update -qq; } &&
            apt-get install -y -qq --no-install-recommends "${missing_optional[@]}" ||
            echo "Optional packages not installed: ${missing_optional[*]}" >&2
    fi
elif ((${#missing[@]})); then
    echo "Missing packages (run as root to install them): ${missing[*]}" >&2
fi

jobs=$(nproc 2>/dev/null || echo 2)
# QUARN_WERROR=ON (as .ci/run sets it) turns warnings into errors.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUARN_WERROR="${QUARN_WERROR:-OFF}" "${testing[@]}" >/dev/null
"$root/scripts/check-packages.sh" "$root/build"
cmake --build "$root/build" -j "$jobs"
