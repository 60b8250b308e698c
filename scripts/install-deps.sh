#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Korvo need.
# Packages already present are skipped; apt is only called when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 qt6-translations-l10n
  qt6-charts-dev libqt6opengl6-dev
  qt6-tools-dev qt6-documentation-tools libqt6help6 libqt6sql6-sqlite
  zlib1g-dev libminizip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  python3
  nlohmann-json3-dev
  libx11-dev
  xvfb xauth
  at-spi2-core python3-pyatspi dbus-daemon
  poppler-utils
  desktop-file-utils
  dpkg-dev appstream lintian
  fonts-liberation
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando paquetes: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
