#!/usr/bin/env bash
# Two copies of the real program started at the same moment: exactly one runs, the other says
# that the program already runs.
set -euo pipefail
program=$1
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
mkdir "$work/runtime"
chmod 700 "$work/runtime"
for copy in 1 2; do
  XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=memory GDK_GL=disable "$program" --trace >"$work/out$copy" 2>&1 &
  pids+=($!)
done
ready=0
for _ in $(seq 150); do
  ready=$(cat "$work/out1" "$work/out2" | grep -c '^ready' || true)
  [ "$ready" -ge 1 ] && break
  sleep 0.1
done
sleep 2 # time for a second copy to come up, had it been let through
ready=$(cat "$work/out1" "$work/out2" | grep -c '^ready' || true)
if [ "$ready" -ne 1 ]; then
  echo "$ready copies became ready:"; cat "$work/out1" "$work/out2"; exit 1
fi
windows=$(xwininfo -root -tree)
if ! grep -q '"温馨提示:"' <<<"$windows"; then
  echo "the refused copy showed no message box:"; head -30 <<<"$windows"; exit 1
fi
echo "one copy runs, the other said so"
