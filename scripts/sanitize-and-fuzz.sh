#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs them, then builds the libFuzzer target of the panel
# record reader into build-fuzz/ and runs it for about a minute on a copy of
# the seed corpus.  Fails on any test failure or any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# LeakSanitizer stays on: the program and NCAR Graphics' libraries leave no
# leak behind in these runs (should the library ever report its own leaks,
# detect_leaks=0 in ASAN_OPTIONS is the switch).
export UBSAN_OPTIONS=print_stacktrace=1

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELODIAL_WERROR=ON \
      -DVELODIAL_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVELODIAL_WERROR=ON -DVELODIAL_TESTS=OFF -DVELODIAL_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target record_reader_fuzz
rm -rf build-fuzz/corpus build-fuzz/findings
cp -r fuzz/corpus build-fuzz/corpus
mkdir build-fuzz/findings
build-fuzz/fuzz/record_reader_fuzz -max_total_time=60 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus
