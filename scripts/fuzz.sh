#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (-O1, AddressSanitizer + UBSan, the libraries instrumented
# for coverage) into build-fuzz (or FUZZ_BUILD_DIR) and runs each target for FUZZ_SECONDES
# (30 by default) on a seed corpus made from the fixtures of tests/data (and, for qrb, every QRB
# of samples/ as well).
#   scripts/fuzz.sh            all targets: qrb ini bdd css_ancien css_nouveau formule
#   scripts/fuzz.sh ini        one target (name with or without "fuzz_")
# A target that finds a crash, a hang or a broken property leaves its input in the build
# folder (fuzz-<name>-crash-…, -timeout-…, -leak-…); the script then ends with status 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
secondes=${FUZZ_SECONDES:-30}
toutes=(qrb ini bdd css_ancien css_nouveau formule)
if [[ $# -gt 0 ]]; then
  cibles=()
  for c in "$@"; do
    c=${c#fuzz_}
    [[ " ${toutes[*]} " == *" $c "* ]] || { echo "unknown target: $c (one of: ${toutes[*]})" >&2; exit 2; }
    cibles+=("$c")
  done
else
  cibles=("${toutes[@]}")
fi

launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVT_SANITIZE=ON -DVT_BUILD_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -O1" \
  "${launcher[@]}" > /dev/null
cmake --build "$build" --target "${cibles[@]/#/fuzz_}"

data=$root/tests/data
# Seed corpus of one target, from the fixtures: <corpus folder> <target>.
graines() {
  local corpus=$1 f
  mkdir -p "$corpus"
  case $2 in
    qrb)
      # Every QRB of the samples and the fixtures. The first byte picks the character set (bit 0:
      # UTF-8) and whether the forms are loaded into zones before the save (bit 1).
      local i=0
      while IFS= read -r -d '' f; do
        local b=0
        [[ $f == *utf8* ]] && b=1
        { printf "\\x0$b"; cat "$f"; } > "$corpus/$i-$(basename "$f")"
        { printf "\\x0$((b + 2))"; cat "$f"; } > "$corpus/$i-zones-$(basename "$f")"
        i=$((i + 1))
      done < <(find "$root/samples" "$data" -iname '*.qrb' -print0 | sort -z) ;;
    ini)
      # The INI text, then after a NUL byte the script of operations.
      for f in "$data"/dossier/*.conf; do
        cp "$f" "$corpus/$(basename "$f")"
        { cat "$f"; printf '\x00\x01\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e'; } > "$corpus/script-$(basename "$f")"
      done ;;
    bdd)
      # First byte: bit 0 UTF-8 dossier, bit 1 the text is also dossiers.conf.
      for f in "$data"/dossier/*.conf; do
        local utf8=0
        [[ $f == *utf8* ]] && utf8=1
        { printf "\\x0$utf8"; cat "$f"; } > "$corpus/$(basename "$f")"
        { printf "\\x0$((utf8 + 2))"; cat "$f"; } > "$corpus/dossiers-$(basename "$f")"
      done ;;
    css_ancien | css_nouveau)
      # First byte: bit 0 the dossier has the newer theme.
      for f in "$data"/css/*.css; do
        { printf '\x00'; cat "$f"; } > "$corpus/$(basename "$f")"
        { printf '\x01'; cat "$f"; } > "$corpus/theme-$(basename "$f")"
      done ;;
    formule)
      # Conditions of model files, and calls of the built-in functions that the target names.
      local i=0 texte
      for texte in "'oui' = 'oui'" "'<TYPE>' <> 'Liste' && ('<MODE>' == 'Ed' || 2 * 3 >= 6)" \
          "(1 + 2) * 3 - 4 / 2 = 7" "'Bonjour' \$* 'JOUR' || 'a' <* 'B'" \
          "#Si[#Extrait['abcdef';-2;2] = 'de';#Arrondi[2.345;2];0] > 2" \
          "#FinMois[#Aujourdhui[]] - #DebutMois[#Aujourdhui[]] >= 27" \
          "#NomJour[#FinAnnee[#Aujourdhui[]]] & #Caractere[65] ==* #Majuscules['v']" \
          "#Retire[#SansBlancs['  a-b  '];'-'] = 'ab' && #TexteNombre[0.5] = '0.5'" ; do
        printf '%s' "$texte" > "$corpus/condition-$i"
        i=$((i + 1))
      done ;;
  esac
}

echecs=()
for c in "${cibles[@]}"; do
  corpus="$build/corpus_$c"
  graines "$corpus" "$c"
  max_len=16384
  [[ $c == ini ]] && max_len=8192
  echo "== fuzz_$c for ${secondes}s"
  if ! (cd "$build" && ASAN_OPTIONS=detect_leaks=1 ./fuzz/fuzz_$c -max_total_time="$secondes" -max_len=$max_len \
        -timeout=10 -rss_limit_mb=4096 -artifact_prefix="$build/fuzz-$c-" -print_final_stats=1 "$corpus"); then
    echecs+=("$c")
  fi
done
if [[ ${#echecs[@]} -gt 0 ]]; then
  echo "failed: ${echecs[*]}" >&2
  exit 1
fi
