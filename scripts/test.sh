#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
# A warning fails the build here as in CI.
export MQ_WARNINGS_AS_ERRORS=1
"$here/scripts/setup.sh" "$build"
export MQ_FORCE_PDF=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
