#!/usr/bin/env bash
# The real program starts on the display, shows its main window with the welcome caption and
# ends when told to.
set -euo pipefail
program=$1
out=$(mktemp)
runtime=$(mktemp -d) # a session of its own: another copy running elsewhere does not count
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$out" "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime GSETTINGS_BACKEND=memory GDK_GL=disable "$program" --trace >"$out" 2>&1 &
pid=$!
for _ in $(seq 150); do
  grep -q '^ready' "$out" && break
  kill -0 "$pid" 2>/dev/null || { echo "Orvanta ended early:"; cat "$out"; exit 1; }
  sleep 0.1
done
grep -q '^ready' "$out" || { echo "Orvanta did not become ready"; cat "$out"; exit 1; }
if ! xwininfo -root -tree | grep -q '"欢迎使用 - Orvanta V9.0"'; then
  echo "no window with the welcome caption:"; xwininfo -root -tree | head -30; exit 1
fi
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
echo "Orvanta started and showed its main window"
