#!/usr/bin/env bash
# Builds the builder and its SFTP connector (no tests, benchmarks or fuzz targets) and starts it
# on the bundled sample base folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
BUILD_TARGET=vantortool-builder bash "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo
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
