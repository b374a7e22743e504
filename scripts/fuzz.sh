#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with Clang, sanitised for address and undefined behaviour, and runs
# each for a number of seconds from its checked-in corpus, so that the fuzz build cannot rot unseen.
#
#   scripts/fuzz.sh [seconds per target, default 60] [build directory, default build-fuzz] [target ...]
#
# Targets: transport, server_messages, client_options, hints, web_replies, config_backup, assets, sequence_flow
# (default: all).
# FUZZ_JOBS sets the build's parallel jobs (default 3). New inputs go to <build>/fuzz-work/<target>, findings to
# <build>/fuzz-findings/; the script fails when any target reports one.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-$root/build-fuzz}
jobs=${FUZZ_JOBS:-3}
targets=(transport server_messages client_options hints web_replies config_backup assets sequence_flow)
if [ $# -gt 2 ]; then
  targets=("${@:3}")
fi

"$root/scripts/install-deps.sh" --fuzz

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCLIENT_LIBFUZZER=ON -DCLIENT_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/fuzz-findings"
failed=()
for target in "${targets[@]}"; do
  work="$build/fuzz-work/$target"
  mkdir -p "$work"
  echo "== $target: ${seconds}s"
  # Frames reach 64 KiB, so inputs must be able to hold a whole one.
  if ! "$build/tests/fuzz/$target/${target}_fuzz" "$work" "$root/tests/fuzz/$target/corpus" \
      -max_total_time="$seconds" -max_len=70000 -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$build/fuzz-findings/$target-"; then
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "findings in: ${failed[*]} (see $build/fuzz-findings)" >&2
  exit 1
fi
echo "no findings"
