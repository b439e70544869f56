#!/usr/bin/env bash
# Runs a test executable as an ordinary user with file-size limits tried through
# the process's own limit (MQ_TEST_SIZE_LIMIT=1, RLIMIT_FSIZE) instead of a small
# mounted disk. Root passes writes that an ordinary user's limits stop, so a fault
# in a writer that root hides (a flush not checked, a short file taken as whole)
# shows here. Run as root: the test runs as user 65534 in a folder of its own;
# run as anyone else: the test runs as that user.
# Usage: as_ordinary_user.sh <test executable> [--program <program>] [test arguments]
# --program: a program the test starts, copied beside it and named to the test in
# MQ_PROGRAM_COPY.
set -euo pipefail
exe="$1"
shift
program=""
if [ "${1:-}" = "--program" ]; then
  program="$2"
  shift 2
fi
export MQ_TEST_SIZE_LIMIT=1
if [ "$(id -u)" -ne 0 ]; then
  exec "$exe" "$@"
fi
if ! command -v setpriv >/dev/null; then
  echo "setpriv is missing: cannot run as an ordinary user"
  exit 1
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
chmod 0700 "$home"
chown 65534:65534 "$home"
cd "$home"
# The test binary lies in the build folder, which may be private to root: it is
# copied where the ordinary user may run it (the project's libraries are static).
cp "$exe" "$home/test"
chown 65534:65534 "$home/test"
if [ -n "$program" ]; then
  cp "$program" "$home/program"
  chown 65534:65534 "$home/program"
  export MQ_PROGRAM_COPY="$home/program"
fi
env -u XDG_RUNTIME_DIR HOME="$home" TMPDIR="$home" \
  setpriv --reuid=65534 --regid=65534 --clear-groups "$home/test" "$@"
