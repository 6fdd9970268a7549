#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
pkgs=(cmake ninja-build ccache g++ lld pkg-config
      qt6-base-dev libqscintilla2-qt6-dev qt6-charts-dev qt6-webengine-dev
      libcurl4-openssl-dev libssh2-1-dev libssl-dev libzip-dev zlib1g-dev libgl-dev
      googletest libgtest-dev libgmock-dev libbenchmark-dev
      # The fonts the program measures dossier text with, and Qt's own texts in French.
      fonts-liberation2 qt6-translations-l10n
      # Qt's form loader, the peer a benchmark compares the showing of a screen with.
      qt6-tools-dev
      locales python3
      # The FTP and FTPS server the publication tests start on 127.0.0.1.
      python3-pyftpdlib python3-openssl
      # The SFTP server the connector tests start on 127.0.0.1.
      openssh-server)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q ' ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi
# A French locale, for the tests that check number texts under it.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR.utf8$'; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
  $SUDO locale-gen >/dev/null || true
fi
