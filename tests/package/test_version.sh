#!/usr/bin/env bash
# The version of a build (packaging/version.cmake) grows with every commit, so
# that the package of a later commit installs over an earlier one's: two
# successive commits, also where the count of commits gains a digit (9, then 10),
# compare greater with dpkg; a source tree without git history and a shallow
# clone say so in a fixed form that sorts before every build from git.
# Usage: test_version.sh <source dir>
set -euo pipefail
src="$1"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in git dpkg cmake; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The version a build configured in `folder` gets.
version_of() {
  cmake -DPROJECT_VERSION=1.0.0 -DPROJECT_SOURCE_DIR="$1" -P "$src/packaging/version.cmake" |
    sed -n 's/^-- Version: \([^ ]*\) (\([0-9-]*\))$/\1/p'
}
# dpkg's order of two package versions of the same Debian revision.
newer() {
  dpkg --compare-versions "$1-1" gt "$2-1" || fail "$1 does not install over $2 (dpkg --compare-versions)"
}

repo="$work/repo"
mkdir "$repo"
git -C "$repo" init -q
commit() { git -C "$repo" -c user.name=Test -c user.email=test@example.org commit -q --allow-empty -m "$1"; }

commit first
first="$(version_of "$repo")"
id="$(git -C "$repo" rev-parse --short=7 HEAD)"
[ "$first" = "1.0.0+git1.$id" ] || fail "the first commit's build is \"$first\", not 1.0.0+git1.$id"
commit second
second="$(version_of "$repo")"
[ "$second" = "1.0.0+git2.$(git -C "$repo" rev-parse --short=7 HEAD)" ] || fail "the second commit's build is \"$second\""
newer "$second" "$first"
for n in 3 4 5 6 7 8 9; do commit "commit $n"; done
ninth="$(version_of "$repo")"
commit tenth
tenth="$(version_of "$repo")"
[[ "$tenth" == 1.0.0+git10.* ]] || fail "the tenth commit's build is \"$tenth\""
newer "$tenth" "$ninth"

# A tarball: the sources without their history.
tarball="$work/tarball"
mkdir "$tarball"
[ "$(version_of "$tarball")" = "1.0.0~nogit" ] || fail "a tree without git builds \"$(version_of "$tarball")\""
newer "$first" "1.0.0~nogit"

# A shallow clone holds one commit: its count would be wrong.
git clone -q --depth 1 "file://$repo" "$work/shallow"
shallow="$(version_of "$work/shallow")"
[ "$shallow" = "1.0.0~shallow.$(git -C "$repo" rev-parse --short=7 HEAD)" ] || fail "a shallow clone builds \"$shallow\""
newer "$first" "$shallow"
echo "versions: $first < $second, $ninth < $tenth; without history $shallow, 1.0.0~nogit"
