#!/usr/bin/env bash
# Runs bench_atspi.py under a virtual X server, in a session bus of its own with the
# accessibility bus on it. Everything it starts ends with it; the whole run has a
# deadline. Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
korvo="$1"
bench_file="$2"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || { echo "falta $tool"; exit 77; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "falta python3-pyatspi"; exit 77; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" NO_AT_BRIDGE=0
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
exec timeout -k 10 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
    trap "kill $launcher 2>/dev/null || true" EXIT
    gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
    /usr/bin/python3 "$0" "$1" "$2"
  ' "$here/bench_atspi.py" "$korvo" "$bench_file"
