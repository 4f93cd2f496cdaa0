#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each of them.
#   scripts/fuzz.sh              every target for 5 seconds (what ./test.sh runs)
#   scripts/fuzz.sh 3600         every target for an hour
#   scripts/fuzz.sh --available  exit 0 when clang can build fuzz targets here
# What a run finds stays in build-fuzz/fuzz/crashes/<target>; the grown corpora in
# build-fuzz/fuzz/corpus/<target>.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# clang with its libFuzzer runtime: a one-line fuzz target must build.
available() {
    command -v clang++ >/dev/null 2>&1 || return 1
    local probe status=0
    probe=$(mktemp -d)
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
        >"$probe/probe.cpp"
    clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
        >/dev/null 2>&1 || status=1
    rm -rf "$probe"
    return $status
}

if [ "${1:-}" = "--available" ]; then
    available
    exit
fi
if ! available; then
    echo "clang with libFuzzer is not installed (apt-get install clang libclang-rt-14-dev)" >&2
    exit 1
fi

seconds=${1:-5}
jobs=$(nproc 2>/dev/null || echo 2)
((jobs > 4)) && jobs=4
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUARN_FUZZ=ON -DQUARN_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build "$root/build-fuzz" -j "$jobs" --target quarn-fuzzers
ctest --test-dir "$root/build-fuzz" -L fuzz --output-on-failure -j "$jobs"
