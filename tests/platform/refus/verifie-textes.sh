#!/usr/bin/env bash
# scripts/verifie-textes.sh on its fixture Textes.cpp.txt: it reports exactly the lines marked
# "refused", and fails.
set -uo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
fixture=$ici/Textes.cpp.txt
sortie=$(bash "$ici/../../../scripts/verifie-textes.sh" "$fixture" 2>&1)
code=$?
attendu=$(grep -n '// refused' "$fixture" | cut -d: -f1)
vu=$(printf '%s\n' "$sortie" | grep -o '^Textes.cpp.txt:[0-9]*' | cut -d: -f2 | uniq)
if [[ $code -eq 0 || "$vu" != "$attendu" ]]; then
    printf 'exit %s; lines reported:\n%s\nlines marked refused:\n%s\noutput:\n%s\n' "$code" "$vu" "$attendu" "$sortie"
    exit 1
fi
echo "verifie-textes reports the refused lines of its fixture"
