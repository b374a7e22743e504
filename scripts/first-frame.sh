#!/usr/bin/env bash
# The start-up figure: how long after process start the staged client shows its first frame, beside a bare Qt Quick
# window (bench/startupwindow) started on the same virtual display, in turns, each run pinned to one core; and the
# same bare window with the web view support initialised first, the one step of the client's start that must come
# before its application object.
#
#   scripts/first-frame.sh [build folder] [runs] [core]      (defaults: build, 7, 1)
#
# The stage is copied into a temporary base directory once; its first start (no options file yet) is not counted, so
# every counted run is a repeated start. Each line of the client's log is read as it appears and the client is ended
# by its process id once its first frame is logged; the baseline ends on its own.
set -euo pipefail

build=${1:-build}
runs=${2:-7}
core=${3:-1}
build=$(cd "$build" && pwd)
baseline=$build/bench/startupwindow/startupwindow_baseline
[ -x "$build/stage/bin/client" ] || { echo "no staged client in $build/stage" >&2; exit 1; }
[ -x "$baseline" ] || { echo "no $baseline (cmake --build $build --target startupwindow_baseline)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=
for number in $(seq 140 199); do
  if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
    display=:$number
    break
  fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.05
done

cp -r "$build/stage" "$work/stage"
export DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
unset QT_QPA_PLATFORM

# Starts the client, waits for its next first-frame line and ends it; prints the milliseconds of that line.
client_first_frame() {
  local log=$work/stage/log/client.log before line pid
  before=$(grep -c "First frame shown" "$log" 2>/dev/null || true)
  taskset -c "$core" "$work/stage/bin/client" >/dev/null 2>&1 &
  pid=$!
  line=
  for _ in $(seq 1 600); do
    line=$(grep "First frame shown" "$log" 2>/dev/null | sed -n "$((before + 1))p" || true)
    [ -n "$line" ] && break
    sleep 0.02
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$line" | grep -o "shown [0-9]* ms" | grep -o "[0-9]*"
}

baseline_first_frame() {
  taskset -c "$core" "$baseline" "$@" 2>/dev/null | grep -o "shown [0-9]* ms" | grep -o "[0-9]*"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

client_first_frame >/dev/null # the first start writes the options file
baseline_first_frame >/dev/null
client_times=()
baseline_times=()
web_view_times=()
for run in $(seq 1 "$runs"); do
  baseline_times+=("$(baseline_first_frame)")
  web_view_times+=("$(baseline_first_frame --with-web-view)")
  client_times+=("$(client_first_frame)")
  echo "run $run: client ${client_times[-1]} ms, bare window ${baseline_times[-1]} ms," \
    "bare window with web view support ${web_view_times[-1]} ms"
done
client_median=$(printf '%s\n' "${client_times[@]}" | median)
baseline_median=$(printf '%s\n' "${baseline_times[@]}" | median)
web_view_median=$(printf '%s\n' "${web_view_times[@]}" | median)
ratio() { awk -v c="$1" -v b="$2" 'BEGIN { printf "%.2f", c / b }'; }
echo "median: client $client_median ms, bare window $baseline_median ms (ratio $(ratio "$client_median" "$baseline_median"))," \
  "bare window with web view support $web_view_median ms (ratio $(ratio "$client_median" "$web_view_median"))"
echo "load: $(uptime)"
