#!/usr/bin/env bash
# Fails when the configure step read a CMake package configuration whose Debian
# package is neither in scripts/packages.sh nor pulled in by one that is: such a
# package happens to be on this machine, and a fresh one would not configure.
#
#   check-packages.sh <build folder>
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache="${1:-$root/build}/CMakeCache.txt"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
command -v dpkg-query >/dev/null || exit 0
# The test packages count only for a build with the tests.
grep -qx 'BUILD_TESTING:BOOL=ON' "$cache" && packages+=("${test_packages[@]}")

# The installed packages reachable from the list through Depends and Pre-Depends
# (every alternative and every provider of a virtual package counts).
reachable=$(dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Depends}, ${Pre-Depends}\t${Provides}\n' |
    awk -F'\t' -v roots="${packages[*]}" '
    function bare(d) { sub(/^[ \t]+/, "", d); sub(/[ \t(:].*$/, "", d); return d }
    $1 ~ /^ii/ {
        deps[$2] = $3
        n = split($4, prov, ",")
        for (i = 1; i <= n; i++) { p = bare(prov[i]); if (p != "") providers[p] = providers[p] " " $2 }
    }
    END {
        n = split(roots, queue, " ")
        while (n > 0) {
            p = queue[n--]
            if (p == "" || (p in seen)) continue
            seen[p] = 1
            print p
            if (p in providers) { m = split(providers[p], pv, " "); for (i = 1; i <= m; i++) queue[++n] = pv[i] }
            if (!(p in deps)) continue
            m = split(deps[p], alt, /[,|]/)
            for (i = 1; i <= m; i++) { d = bare(alt[i]); if (d != "") queue[++n] = d }
        }
    }')

# The configuration file of each package CMake read, by its package name.
declare -A configs
while IFS='=' read -r key dir; do
    [ -d "$dir" ] || continue
    name=${key%%_DIR:PATH}
    for candidate in "$dir/${name}Config.cmake" "$dir/${name,,}-config.cmake"; do
        [ -f "$candidate" ] && configs[$name]=$candidate && break
    done
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=' "$cache")
((${#configs[@]})) || exit 0

# One dpkg query for all of them ("package[:arch][, ...]: path" a line); a file known
# only under its resolved path is asked for again by that path.
declare -A owners
while IFS= read -r line; do
    owners[${line#*: }]=${line%%[:,]*}
done < <(dpkg -S "${configs[@]}" 2>/dev/null || true)

status=0
for name in "${!configs[@]}"; do
    config=${configs[$name]}
    owner=${owners[$config]:-}
    if [ -z "$owner" ]; then
        owner=$(dpkg -S "$(realpath "$config")" 2>/dev/null || true)
        owner=${owner%%[:,]*}
    fi
    [ -n "$owner" ] || continue
    if ! grep -qxF "$owner" <<<"$reachable"; then
        echo "check-packages: $name comes from the Debian package '$owner', which scripts/packages.sh neither lists nor pulls in for this build" >&2
        status=1
    fi
done
exit $status
