#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UBSan, the libraries instrumented
# for coverage) into build-fuzz and runs the QRB target for a short while (FUZZ_SECONDES, 30 by
# default) on the QRB fixtures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
secondes=${FUZZ_SECONDES:-30}
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVT_SANITIZE=ON -DVT_BUILD_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  "${launcher[@]}" > /dev/null
cmake --build "$build" --target fuzz_qrb
corpus="$build/corpus_qrb"
mkdir -p "$corpus"
for f in "$root"/tests/data/qrb/*.qrb; do
  # The first byte picks the character set: even 8-bit, odd UTF-8.
  { if [[ $f == *utf8* ]]; then printf '\x01'; else printf '\x00'; fi; cat "$f"; } > "$corpus/$(basename "$f")"
done
cd "$build"
ASAN_OPTIONS=detect_leaks=1 ./fuzz/fuzz_qrb -max_total_time="$secondes" -max_len=16384 -timeout=10 "$corpus"
