#!/usr/bin/env bash
# Builds the builder and its SFTP connector (no tests, benchmarks or fuzz targets; only the packages
# the program needs are installed: scripts/deps.sh) and starts it
# on the bundled sample, laid out once in $BUILD_DIR/sample: the program folder home/ and the
# base folder demo/. The base folder is named as the last segment of the sample's local site URL
# (http://localhost/demo, in samples/base/dossiers.conf): the local site's structure update
# refuses a base folder named otherwise.
#   scripts/run.sh --layout-only   lays the sample out (when it is not there yet), builds nothing
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
sample="$BUILD_DIR/sample"
home="$sample/home"
base="$sample/demo"

# Copies the sample into a scratch folder, then renames it into place in one step: a run killed
# half-way leaves no half-made sample behind (only a scratch folder, which is never reused).
lay_out_sample() {
  [ -d "$sample" ] && return 0
  mkdir -p "$BUILD_DIR"
  local scratch
  scratch=$(mktemp -d "$BUILD_DIR/sample.XXXXXX")
  cp -r "$root/samples/home" "$scratch/home"
  cp -r "$root/samples/base" "$scratch/demo"
  # The demonstration dossier opens on its customer form.
  printf '[Configuration]\r\nRepApplicationBralotix=%s\r\n[demo]\r\nFichierRecent1=ecrans\\client_fiche.qrb\r\n' \
    "$base" > "$scratch/home/VantorTool-builder.ini"
  if ! mv -T "$scratch" "$sample" 2>/dev/null; then
    rm -rf -- "$scratch"   # another run laid the sample out meanwhile
    [ -d "$sample" ]
  fi
}

if [ "${1-}" = "--layout-only" ]; then
  lay_out_sample
  exit 0
fi
BUILD_TARGET=vantortool-builder bash "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_BUILD_TESTS=OFF
lay_out_sample
export VANTORTOOL_HOME="$home"
exec "$BUILD_DIR/vantortool-builder" "$@"
