#!/usr/bin/env bash
# Runs a test program on a private virtual display (Xvfb) and ends with the program's own
# status; without Xvfb the program runs on the offscreen platform instead.
set -u
if ! command -v Xvfb >/dev/null; then
  echo "en_pantalla: no Xvfb here, running offscreen"
  QT_QPA_PLATFORM=offscreen exec "$@"
fi
numero="$(mktemp)"
# Xvfb picks a free display itself and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numero" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$numero"' EXIT
for _ in $(seq 100); do
  [ -s "$numero" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$numero" ]; then
  echo "en_pantalla: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$(head -n1 "$numero")" QT_QPA_PLATFORM=xcb "$@"
