#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# run_fuzzer.sh FUZZER SEEDS SECONDS [OPTIONS...]: runs FUZZER for SECONDS
# from the seeds, writing what it finds into a scratch corpus so the
# committed one stays.
set -euo pipefail
fuzzer=$1
seeds=$2
seconds=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="${TMPDIR:-/tmp}/$(basename "$fuzzer")-" "$@" "$scratch" "$seeds"
