#!/usr/bin/env bash
# Configures and builds into $BUILD_DIR (default build/), with Ninja, ccache and all cores. The
# packages: the program's alone with -DVT_BUILD_TESTS=OFF, else the tests' too (scripts/deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ensemble=(--tests)
for a in "$@"; do
  [[ $a == -DVT_BUILD_TESTS=OFF || $a == -DVT_BUILD_TESTS:BOOL=OFF ]] && ensemble=()
done
bash "$root/scripts/deps.sh" ${ensemble[@]+"${ensemble[@]}"}
build=${BUILD_DIR:-$root/build}
export CCACHE_BASEDIR="$root"
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# Lets ccache cache the sources compiled with precompiled headers.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" "$@"
# BUILD_TARGET: one target alone (the program, for a quick first start); default all.
# JOBS: compile jobs (default all cores), for builds that share the machine.
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
