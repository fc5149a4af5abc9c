#!/usr/bin/env bash
# Runs ScreenReaderTest.py against the editor in an X server and D-Bus session of its own, in
# a temporary home, and ends every process it started.
# Usage: RunScreenReaderTest.sh EDITOR QUESTION_FILE
set -eu
editor=$1
questions=$2
here=$(cd "$(dirname "$0")" && pwd)

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
export XDG_CACHE_HOME=$home/cache XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$questions" "$home/questions.qus"
cd "$home"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# Everything below runs in a process group of its own, ended as a whole at the close: the bus
# launcher and the registry are started by D-Bus, not by us directly.
status=0
setsid --wait dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  timeout 150 /usr/bin/python3 "$here/ScreenReaderTest.py" "$editor" questions.qus &
group=$!
wait "$group" || status=$?
kill -- "-$group" 2>/dev/null || true
for _ in $(seq 50); do
  kill -0 -- "-$group" 2>/dev/null || break
  sleep 0.1
done
kill -KILL -- "-$group" 2>/dev/null || true
exit "$status"
