#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers, the libraries instrumented too) and runs each one for a while over its
# seed folders; what a run finds is kept in build-fuzz/fuzz-work/<target>/.
#   scripts/fuzz.sh [seconds-per-target] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(practice_template saved_bench rtf practice_source setup_payload setup_bmp)

command -v clang++ >/dev/null || { echo "clang++ no está instalado (scripts/install-deps.sh lo instala)"; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVO_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"

export QT_QPA_PLATFORM=offscreen
for t in "${targets[@]}"; do
  work="build-fuzz/fuzz-work/$t"
  mkdir -p "$work"
  # New inputs go to the first folder; the seed folders are only read.
  mapfile -t seeds < "build-fuzz/fuzz/$t.seeds"
  echo "== $t: ${seconds} s"
  "build-fuzz/fuzz/${t}_fuzzer" -max_total_time="$seconds" -max_len=65536 -malloc_limit_mb=256 \
    -print_final_stats=1 "$work" "${seeds[@]}"
done
