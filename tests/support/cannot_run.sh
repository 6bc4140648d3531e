#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# cannot_run.sh REASON: the end of a test that cannot run here for want of
# something this system lacks. Says why and exits 77, which CTest counts as
# skipped (SKIP_RETURN_CODE 77); under CI=true it fails instead, so that a
# green CI run means every test ran. REASON names what is missing and how to
# get it.
if [ "${CI:-}" = true ]; then
  echo "FAIL: cannot run under CI=true: $1" >&2
  exit 1
fi
echo "SKIP: $1"
exit 77
