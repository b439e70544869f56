#!/usr/bin/env bash
# The Debian package as an office gets it: made by scripts/package.sh from the
# program already built, installed, its files checked, the installed program
# started as an ordinary user without a display on a fresh home folder, where it
# creates its files and prints the test page to PDF; then removed, that user's
# data left exactly as it was.
# Run as root, the package is installed for real (apt-get) and purged at the end;
# run as anyone else, or with the package already installed on this machine
# (which the test leaves alone), it is unpacked into a private folder and the
# program runs from there.
# Usage: test_package.sh <source dir> <build dir>
set -euo pipefail
src="$1"
build="$2"
name=muqiao-waybill-printer
program=waybill-printer

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work="$(mktemp -d)"
installed=""
cleanup() {
  if [ -n "$installed" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -o DPkg::Lock::Timeout=60 "$name" >/dev/null 2>&1 ||
      echo "could not remove $name: remove it with apt-get purge $name" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
# The ordinary user must reach the home folder (and the unpacked program) below.
chmod 0755 "$work"

for tool in desktop-file-validate dpkg-deb pdftotext; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

"$src/scripts/package.sh" "$build" >"$work/package.log" 2>&1 || {
  cat "$work/package.log"
  fail "scripts/package.sh failed"
}
debs=("$build"/package/"${name}"_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "expected one ${name}_*.deb in $build/package, found: ${debs[*]}"
fi
deb="$(realpath "${debs[0]}")"

# The libraries come from the binary (dpkg-shlibdeps), what the program loads at
# run time from the package's own list.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6webenginewidgets6 libcups2 libqt6sql6-sqlite libqt6svg6 fonts-noto-cjk \
  qt6-translations-l10n; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

expected=(
  "usr/bin/$program"
  "usr/share/applications/$program.desktop"
  "usr/share/icons/hicolor/scalable/apps/$program.svg"
  "usr/share/doc/$name/README.md"
)
sizes=(16 24 32 48 64 128 256)
for s in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${s}x${s}/apps/$program.png")
done

if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
  mode=system
  root=""
  installed=1
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=60 "$deb" \
    >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    fail "apt-get install $deb failed"
  }
  listing="$(dpkg -L "$name")"
  for f in "${expected[@]}"; do
    grep -qxF "/$f" <<<"$listing" || fail "dpkg -L $name does not list /$f"
  done
else
  mode=unpacked
  root="$work/root"
  dpkg-deb -x "$deb" "$root"
fi
echo "package $(basename "$deb"), $mode"

for f in "${expected[@]}"; do
  [ -f "$root/$f" ] || fail "/$f is not installed"
done
# Each picture is drawn at the size of its folder (PNG header: width, height).
for s in "${sizes[@]}"; do
  png="$root/usr/share/icons/hicolor/${s}x${s}/apps/$program.png"
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  if [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ] || [ "$w" != "$s" ] || [ "$h" != "$s" ]; then
    fail "$png is no ${s}x${s} PNG"
  fi
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$program.svg" || fail "the scalable icon is no SVG"

entry="$root/usr/share/applications/$program.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
# The entry starts the installed program and shows the installed icon.
for line in "Exec=$program" "Icon=$program" "Name=穆桥快递打印" "Terminal=false" "Type=Application" \
  "Categories=Office;"; do
  grep -qxF "$line" "$entry" || fail "$entry lacks the line $line"
done
grep -q '^Comment=' "$entry" || fail "$entry has no Comment"
exe="$root/usr/bin/$program"
[ -x "$exe" ] || fail "$exe cannot be run"
beside() { find "$root/usr/bin" -mindepth 1 -maxdepth 1 | sort; }
bin_before="$(beside)"

# An ordinary user with a home folder of its own and nothing set up: the program
# finds its data folder from HOME alone and needs nothing from the source tree.
home="$work/home"
mkdir -m 0700 "$home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || fail "setpriv is missing: cannot run as an ordinary user"
  chown 65534:65534 "$home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
pdf="$home/测试页.pdf"
set +e
"${as_user[@]}" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR -u MQ_SOURCE_DIR \
  -u MQ_FORCE_PDF HOME="$home" TMPDIR="$home" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  timeout 60 "$exe" --print-test-page "$pdf" >"$work/run.log" 2>&1
rc=$?
set -e
[ "$rc" -eq 0 ] || {
  cat "$work/run.log"
  fail "$exe --print-test-page ended with $rc"
}

# Started as the menu starts it: the entry's command, found on the path where the
# package is installed; the main window runs until the session ends it (SIGTERM),
# and then the program ends as it does on that signal, with 128 + 15.
menu_command="$(sed -n 's/^Exec=//p' "$entry")"
if [ "$mode" = system ]; then
  [ "$(command -v "$menu_command")" = "/usr/bin/$program" ] || fail "the menu's command $menu_command is not /usr/bin/$program"
  started=("$menu_command")
else
  started=("$exe")
fi
set +e
"${as_user[@]}" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR -u MQ_SOURCE_DIR \
  -u MQ_FORCE_PDF HOME="$home" TMPDIR="$home" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 PATH=/usr/bin:/bin \
  timeout --preserve-status -s TERM 5 "${started[@]}" >"$work/menu.log" 2>&1
rc=$?
set -e
[ "$rc" -eq 143 ] || {
  cat "$work/menu.log"
  fail "started as the menu starts it, the program ended with $rc instead of running until SIGTERM (143)"
}

[ -s "$pdf" ] || fail "no test page at $pdf"
[ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "$pdf is no PDF"
pdftotext "$pdf" - | grep -qx T || fail "the test page does not show its letter T"
data="$home/.local/share/$program"
[ -s "$data/vesksjk.mdb" ] || {
  ls -laR "$home"
  fail "the database was not created in the data folder $data"
}
head -c 16 "$data/vesksjk.mdb" | grep -q "SQLite format 3" || fail "$data/vesksjk.mdb is no SQLite file"
[ -d "$data/打印输出" ] || fail "no 打印输出 folder in $data"
# Nothing was written beside the installed program.
[ "$(beside)" = "$bin_before" ] || fail "the program wrote into $root/usr/bin"
if [ "$mode" = system ]; then
  changed="$(dpkg -V "$name" 2>&1 || true)"
  [ -z "$changed" ] || fail "installed files changed at run time: $changed"
fi

snapshot() {
  (cd "$home" && find . -printf '%p %y %s %m %U %T@\n' | sort && find . -type f -exec sha256sum {} + | sort)
}
before="$(snapshot)"
if [ "$mode" = system ]; then
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -o DPkg::Lock::Timeout=60 "$name" >"$work/remove.log" 2>&1 || {
    cat "$work/remove.log"
    fail "apt-get purge $name failed"
  }
  installed=""
  for f in "${expected[@]}"; do
    [ ! -e "/$f" ] || fail "/$f is still there after apt-get purge"
  done
else
  rm -rf "$root"
fi
[ "$(snapshot)" = "$before" ] || fail "removing the package changed the user's data in $home"
echo "installed, started as an ordinary user, test page printed, removed; the user's data stayed"
