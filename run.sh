#!/usr/bin/env bash
# Installs what is missing, builds Korvo (Release) and starts the laboratory.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target korvo -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No hay pantalla disponible (DISPLAY no está definido)."
  echo "Para ejecutar Korvo sin pantalla use:  xvfb-run -a ./build-release/src/shell/korvo"
  exit 1
fi
exec ./build-release/src/shell/korvo "$@"
