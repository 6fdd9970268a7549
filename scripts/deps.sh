#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing, without their recommended
# packages: none of them is a server or a service.
#   scripts/deps.sh            what the program needs to build and run
#   scripts/deps.sh --tests    that, plus what the tests and benchmarks need; the servers the tests
#                              start (sshd, sftp-server, vsftpd) are not installed but unpacked into
#                              a private folder (scripts/serveurs-test.sh)
#   scripts/deps.sh --print [--tests]   prints the set's packages, installs nothing
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tests=0 imprime=0
for a in "$@"; do
  case $a in
    --tests) tests=1 ;;
    --print) imprime=1 ;;
    *) echo "deps.sh: unknown option $a" >&2; exit 2 ;;
  esac
done
pkgs=(cmake ninja-build ccache g++ lld pkg-config
      qt6-base-dev libqscintilla2-qt6-dev qt6-charts-dev qt6-webengine-dev
      libcurl4-openssl-dev libssh2-1-dev libssl-dev libzip-dev zlib1g-dev libgl-dev
      # The authorities FTPS checks servers against.
      ca-certificates
      # The fonts the program measures dossier text with, and Qt's own texts in French.
      fonts-liberation2 qt6-translations-l10n)
if [ $tests -eq 1 ]; then
  pkgs+=(googletest libgtest-dev libgmock-dev libbenchmark-dev
         # Qt's form loader, the peer a benchmark compares the showing of a screen with.
         qt6-tools-dev
         locales python3
         # The FTP and FTPS server the publication tests start on 127.0.0.1 (a Python library).
         python3-pyftpdlib python3-openssl
         # The test servers' throw-away keys and certificates.
         openssh-client openssl)
fi
if [ $imprime -eq 1 ]; then
  printf '%s\n' "${pkgs[@]}"
  exit 0
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q ' ok installed$' || missing+=("$p")
done
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
[ $tests -eq 1 ] || exit 0
# A French locale, for the tests that check number texts under it.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR.utf8$'; then
  $SUDO sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
  $SUDO locale-gen >/dev/null || true
fi
bash "$root/scripts/serveurs-test.sh"
