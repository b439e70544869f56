#!/usr/bin/env bash
# Starts the program as a user would, on a virtual display, with a fresh data
# folder: it must come up, create its database there (not beside the executable)
# and keep running until it is stopped.
set -u
exe="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp "$exe" "$dir/"
export XDG_DATA_HOME="$dir/data"
timeout 6 xvfb-run -a -s "-screen 0 1280x1024x24" "$dir/$(basename "$exe")" >"$dir/out.log" 2>&1
rc=$?
if [ "$rc" -ne 124 ]; then
  echo "the program ended by itself (exit $rc):"; cat "$dir/out.log"; exit 1
fi
db="$dir/data/waybill-printer/vesksjk.mdb"
[ -s "$db" ] || { echo "no database file was created in the data folder"; ls -R "$dir"; exit 1; }
[ -e "$dir/vesksjk.mdb" ] && { echo "the database was created beside the executable"; exit 1; }
head -c 16 "$db" | grep -q "SQLite format 3" || { echo "the database file is not SQLite"; exit 1; }
echo "started, database created in the data folder"
