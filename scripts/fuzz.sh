#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with Clang, sanitised for address and undefined behaviour, and runs
# each for a number of seconds from its checked-in corpus, so that the fuzz build cannot rot unseen.
#
#   scripts/fuzz.sh [seconds per target, default 60] [build directory, default build-fuzz] [target ...]
#
# The targets are the folders of tests/fuzz that hold a corpus (default: all of them). A folder may add
#   <name>.dict   a libFuzzer dictionary (the tokens of its format),
#   lsan.supp     leak suppressions for that target only, on top of cmake/sanitize/lsan.supp,
#   options       further libFuzzer flags, one per line (for example a lower -malloc_limit_mb); # starts a comment line.
# FUZZ_JOBS sets the build's parallel jobs (default 3); FUZZ_PARALLEL how many targets run at once, each pinned to
# a core of its own (default: half the cores). New inputs go to <build>/fuzz-work/<target>, findings to
# <build>/fuzz-findings/, each target's output to <build>/fuzz-logs/<target>.log; the script ends with the
# executions per target and fails when any target reports a finding.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-$root/build-fuzz}
jobs=${FUZZ_JOBS:-3}
cores=$(nproc)
parallel=${FUZZ_PARALLEL:-$(( cores / 2 > 0 ? cores / 2 : 1 ))}
targets=()
for folder in "$root"/tests/fuzz/*/; do
  if [ -d "$folder/corpus" ]; then
    targets+=("$(basename "$folder")")
  fi
done
if [ $# -gt 2 ]; then
  targets=("${@:3}")
fi

"$root/scripts/install-deps.sh" --fuzz

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCLIENT_LIBFUZZER=ON -DCLIENT_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/fuzz-findings" "$build/fuzz-logs" "$build/fuzz-suppressions"

# Runs one target pinned to the given core; its exit status is the verdict.
run_target() {
  local target=$1 core=$2
  local folder="$root/tests/fuzz/$target"
  local work="$build/fuzz-work/$target"
  local suppressions="$build/fuzz-suppressions/$target.supp"
  mkdir -p "$work"
  cat "$root/cmake/sanitize/lsan.supp" > "$suppressions"
  if [ -f "$folder/lsan.supp" ]; then
    cat "$folder/lsan.supp" >> "$suppressions"
  fi
  local extra=()
  if [ -f "$folder/$target.dict" ]; then
    extra+=("-dict=$folder/$target.dict")
  fi
  if [ -f "$folder/options" ]; then
    while read -r option; do
      # Lines starting with # say why a flag is there.
      if [[ -n "$option" && "$option" != \#* ]]; then
        extra+=("$option")
      fi
    done < "$folder/options"
  fi
  # Frames reach 64 KiB, so inputs must be able to hold a whole one; a target's options (read last) may raise it.
  # Allocation stacks are unwound in full: Qt keeps no frame pointers, and the suppression of its JSON reader's leak
  # (cmake/sanitize/lsan.supp) must see the reader's frame.
  ASAN_OPTIONS="fast_unwind_on_malloc=0" LSAN_OPTIONS="suppressions=$suppressions" taskset -c "$core" \
    "$build/tests/fuzz/$target/${target}_fuzz" "$work" "$folder/corpus" \
    -max_total_time="$seconds" -max_len=70000 -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/$target-" "${extra[@]}" > "$build/fuzz-logs/$target.log" 2>&1
}

failed=()
declare -A running=()
next=0
core_of() { echo $(( $1 % cores )); }

# Starts targets while fewer than $parallel run; each slot number is also the core it is pinned to.
while [ $next -lt ${#targets[@]} ] || [ ${#running[@]} -gt 0 ]; do
  for slot in $(seq 0 $(( parallel - 1 ))); do
    if [ -z "${running[$slot]+x}" ] && [ $next -lt ${#targets[@]} ]; then
      target=${targets[$next]}
      next=$(( next + 1 ))
      echo "== $target: ${seconds}s on core $(core_of "$slot")"
      run_target "$target" "$(core_of "$slot")" &
      running[$slot]="$!:$target"
    fi
  done
  sleep 1
  for slot in "${!running[@]}"; do
    pid=${running[$slot]%%:*}
    target=${running[$slot]#*:}
    if ! kill -0 "$pid" 2>/dev/null; then
      if ! wait "$pid"; then
        failed+=("$target")
      fi
      unset "running[$slot]"
    fi
  done
done

# The figure of a libFuzzer final statistic; libFuzzer pads it with spaces after the colon.
final_stat() {
  sed -n "s/^stat::$1: *\([0-9][0-9]*\).*/\1/p" "$2" 2>/dev/null | tail -1 || true
}

echo
printf '%-20s %14s %10s %s\n' target executions "exec/s" verdict
for target in "${targets[@]}"; do
  log="$build/fuzz-logs/$target.log"
  runs=$(final_stat number_of_executed_units "$log")
  speed=$(final_stat average_exec_per_sec "$log")
  verdict=ok
  for bad in "${failed[@]+"${failed[@]}"}"; do
    [ "$bad" = "$target" ] && verdict=FINDING
  done
  printf '%-20s %14s %10s %s\n' "$target" "${runs:-?}" "${speed:-?}" "$verdict"
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "findings in: ${failed[*]} (see $build/fuzz-findings and $build/fuzz-logs)" >&2
  exit 1
fi
echo "no findings"
