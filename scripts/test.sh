#!/usr/bin/env bash
# Builds and runs every test. By default Debug with AddressSanitizer + UBSan, into build-test/ (as
# CI does); with --release first, optimised (RelWithDebInfo, no sanitizers) into build-release/:
# run both before landing. Further arguments go to ctest. Line tables are all a report needs (-g1:
# a tenth less compile time than -g). The packages of the tests are installed, and the servers they
# start unpacked into a private folder, not installed (scripts/deps.sh --tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ ${1:-} == --release ]]; then
    shift
    export BUILD_DIR=${BUILD_DIR:-$root/build-release}
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_SANITIZE=OFF -DVT_BUILD_BENCH=OFF
             "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
else
    export BUILD_DIR=${BUILD_DIR:-$root/build-test}
    options=(-DCMAKE_BUILD_TYPE=Debug -DVT_SANITIZE=ON -DVT_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1)
fi
bash "$root/scripts/verifie-couches.sh"
bash "$root/scripts/verifie-textes.sh"
# The sanitized build takes about 4.5 GB, the compiler cache up to 5 GB: a full disk shows here first.
echo "Free disk beside the build: $(df -h --output=avail "$(dirname "$BUILD_DIR")" | tail -1 | tr -d ' ')"
bash "$root/scripts/build.sh" "${options[@]}"
# Where scripts/serveurs-test.sh unpacked sshd, sftp-server and vsftpd (tests/support/ServeursLocaux.h).
export VT_SERVEURS=${VT_SERVEURS:-${XDG_CACHE_HOME:-$HOME/.cache}/vantortool/serveurs}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
