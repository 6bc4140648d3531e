#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# run_fuzzer.sh FUZZER SEEDS SECONDS [OPTIONS...]: runs FUZZER for SECONDS
# from the seeds, writing what it finds into a scratch corpus so the
# committed one stays. With -jobs=N among the options, N processes share
# that corpus. Either way the last line tells how many inputs ran, and how
# many a second.
set -euo pipefail
fuzzer=$(realpath "$1")
seeds=$(realpath "$2")
seconds=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/corpus" "$scratch/logs"
# KORVANE_FUZZ_NAME, where ctest sets it, is the test's name.
name=${KORVANE_FUZZ_NAME:-$(basename "$fuzzer")}
start=$(date +%s)
status=0
# The workers write their logs (fuzz-N.log) into the folder they run in.
(cd "$scratch/logs" && "$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="${TMPDIR:-/tmp}/$name-" "$@" "$scratch/corpus" "$seeds") 2>&1 | tee "$scratch/output" \
  || status=$?
elapsed=$(($(date +%s) - start))
# libFuzzer copies each worker's log into its own output as the worker ends.
workers=$(find "$scratch/logs" -name 'fuzz-*.log' | wc -l)
inputs=$(awk '/stat::number_of_executed_units/ {n += $2} END {print n + 0}' "$scratch/output")
peak=$(awk '/stat::peak_rss_mb/ {if ($2 > p) p = $2} END {print p + 0}' "$scratch/output")
echo "$name: $inputs inputs in ${elapsed} s ($((inputs / (elapsed > 0 ? elapsed : 1))) a second)," \
  "$((workers > 0 ? workers : 1)) worker(s), peak RSS $peak MB"
exit "$status"
