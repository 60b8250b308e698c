#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers, the libraries instrumented too) and runs each one for a while over its
# seed folders; what a run finds is kept in build-fuzz/fuzz-work/<target>/.
#   scripts/fuzz.sh [seconds-per-target] [target...]
# With FUZZ_RUNS=N each target instead runs N inputs from a fixed random seed and a
# fresh work folder, so two runs of the same tree try the same inputs (what CI does).
# FUZZ_JOBS=N runs N targets side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(practice_template saved_bench rtf practice_source setup_payload setup_bmp class_list submission)

command -v clang++ >/dev/null || { echo "clang++ no está instalado (scripts/install-deps.sh lo instala)"; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVO_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"

export QT_QPA_PLATFORM=offscreen
limit=(-max_total_time="$seconds")
if [ -n "${FUZZ_RUNS:-}" ]; then
  limit=(-runs="$FUZZ_RUNS" -seed=1)
fi
run_target() {
  local t="$1" work="build-fuzz/fuzz-work/$1"
  [ -z "${FUZZ_RUNS:-}" ] || rm -rf "$work"
  mkdir -p "$work"
  # New inputs go to the first folder; the seed folders are only read.
  local seeds
  mapfile -t seeds < "build-fuzz/fuzz/$t.seeds"
  "build-fuzz/fuzz/${t}_fuzzer" "${limit[@]}" -max_len=65536 -malloc_limit_mb=256 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work" "${seeds[@]}" > "build-fuzz/fuzz-work/$t.log" 2>&1
}
status=0
pids=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-1}" ]; do wait -n || true; done
  echo "== $t: ${limit[*]}"
  run_target "$t" &
  pids+=("$!")
done
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    tail -n 6 "build-fuzz/fuzz-work/$t.log"
  else
    status=1
    echo "== $t encontró un fallo (build-fuzz/fuzz-work/$t.log):"
    tail -n 80 "build-fuzz/fuzz-work/$t.log"
  fi
done
exit "$status"
