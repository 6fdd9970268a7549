#!/usr/bin/env bash
# Builds the builder alone (no tests, benchmarks or fuzz targets) and starts it on the bundled
# sample base folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
bash "$root/scripts/deps.sh"
export CCACHE_BASEDIR="$root"
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$BUILD_DIR" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target vantortool-builder
home="$BUILD_DIR/sample-home"
base="$BUILD_DIR/sample-base"
if [ ! -d "$home" ]; then
  cp -r "$root/samples/home" "$home"
  cp -r "$root/samples/base" "$base"
  # The demonstration dossier opens on its customer form.
  printf '[Configuration]\r\nRepApplicationBralotix=%s\r\n[demo]\r\nFichierRecent1=ecrans\\client_fiche.qrb\r\n' \
    "$base" > "$home/VantorTool-builder.ini"
fi
export VANTORTOOL_HOME="$home"
exec "$BUILD_DIR/vantortool-builder" "$@"
