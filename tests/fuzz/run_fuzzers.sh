#!/usr/bin/env bash
# Builds every fuzz target and runs each from its corpus in tests/fuzz/corpus/<target>/. Fails on a
# crash, a leak, and an input that takes more than the time or the memory allowed.
#   tests/fuzz/run_fuzzers.sh [SECONDS EACH]    (60 by default)
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
root=$(readlink -f "$root")
source "$root/scripts/setup.sh"
seconds=${1:-60}
# The sanitizer holds freed memory back for a while, to catch late uses of it; held back in full,
# it would count against the memory limit as if it were in use.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}

configure fuzz
build fuzz fuzzers
status=0
for target in "$root"/build/fuzz/fuzzers/*; do
    name=$(basename "$target")
    corpus=$root/tests/fuzz/corpus/$name
    if [[ ! -d $corpus ]]; then
        echo "$name: no corpus in ${corpus#"$root"/}" >&2
        status=1
        continue
    fi
    # What a run finds stays in the build: new inputs in grown/, failing ones in failed/.
    grown=$root/build/fuzz/grown/$name
    failed=$root/build/fuzz/failed/$name
    log=$root/build/fuzz/$name.log
    mkdir -p "$grown" "$failed"
    started=$SECONDS
    if "$target" -max_total_time="$seconds" -rss_limit_mb=256 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$failed/" "$grown" "$corpus" >"$log" 2>&1; then
        echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs in $seconds s, no failure"
    else
        tail -n 40 "$log" >&2
        echo "$name failed after $((SECONDS - started)) s; the input is in ${failed#"$root"/}, the whole log in ${log#"$root"/}" >&2
        status=1
    fi
done
exit "$status"
