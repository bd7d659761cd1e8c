#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite. Each
# test program runs on a virtual X display of its own (window and texture tests need
# one; sound goes nowhere), so ctest runs them side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export ALSOFT_DRIVERS=null
ctest --test-dir build --output-on-failure --timeout 900 -j"$(( $(nproc) + 1 ))" "$@"
