#!/usr/bin/env bash
# Builds the Debian package of the program into <build-dir>/package/.
# Usage: [MQ_PACKAGE_MAINTAINER="Name <address>"] scripts/package.sh [build-dir]   (default: build/)
# The maintainer named in the package is the person who builds it: given as
# MQ_PACKAGE_MAINTAINER, or else taken from DEBFULLNAME and DEBEMAIL as Debian's
# tools take them; with none given, nothing is built.
# A build folder not yet set up is set up by scripts/setup.sh first (it installs
# what is missing and builds everything); else only the program, its icons and
# manual pages are built, then CPack makes the .deb.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$here/build}")"

refuse() {
  echo "scripts/package.sh: $*" >&2
  exit 2
}

maintainer="${MQ_PACKAGE_MAINTAINER:-}"
if [ -z "$maintainer" ] && [ -n "${DEBEMAIL:-}" ]; then
  # DEBEMAIL may hold "Name <address>" itself; else the name is DEBFULLNAME.
  if [[ "$DEBEMAIL" == *"<"* ]]; then
    maintainer="$DEBEMAIL"
  elif [ -n "${DEBFULLNAME:-}" ]; then
    maintainer="$DEBFULLNAME <$DEBEMAIL>"
  fi
fi
[ -n "$maintainer" ] || refuse 'no maintainer given: the package names the person who builds it.
Give it as MQ_PACKAGE_MAINTAINER="Your Name <you@example.com>" scripts/package.sh,
or set DEBFULLNAME="Your Name" and DEBEMAIL=you@example.com.'
# A name, then one address whose host is a domain name (not localhost).
address_re='^[^<>@]*[^<>@ ] <[^<>@ ]+@([A-Za-z0-9-]+\.)+[A-Za-z0-9-]+>$'
[[ "$maintainer" =~ $address_re ]] || refuse "the maintainer \"$maintainer\" is not of the form \"Name <address@domain>\""
export MQ_PACKAGE_MAINTAINER="$maintainer"

if [ ! -f "$build/CMakeCache.txt" ]; then
  "$here/scripts/setup.sh" "$build"
fi
# The package holds the hardened build (see MQ_HARDENING in CMakeLists.txt).
grep -qx 'MQ_HARDENING:BOOL=ON' "$build/CMakeCache.txt" ||
  refuse "$build is configured with MQ_HARDENING off: the package needs the hardened build (cmake -DMQ_HARDENING=ON $build)"
cmake --build "$build" --target waybill-printer
rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" -B "$build/package"
# CPack's working files stay beside it; the package alone is the result.
rm -rf "$build/package/_CPack_Packages"
ls "$build"/package/*.deb
