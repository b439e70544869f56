#!/usr/bin/env bash
# The Debian package as an office gets it: made by scripts/package.sh from the
# program already built (refused without a maintainer who can be reached),
# passed by lintian without an error or a warning, installed, its files checked
# (copyright, changelog, manual pages, AppStream metainfo, compressed documents,
# a hardened program; one version in the package, --version and the changelog),
# the installed program
# started as an ordinary user without a display on a fresh home folder, where it
# creates its files and prints the test page to PDF; then removed, that user's
# data left exactly as it was and nothing of the package left to purge.
# Run as root, the package is installed for real (apt-get) over an earlier
# package of the program (built first, with an earlier version) and removed at the end;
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
overridden=""
cleanup() {
  if [ -n "$overridden" ]; then
    cmake -UMQ_VERSION_OVERRIDE "$build" >/dev/null 2>&1 ||
      echo "could not give $build its own version again: run cmake -UMQ_VERSION_OVERRIDE $build" >&2
  fi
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

for tool in desktop-file-validate dpkg-deb pdftotext lintian appstreamcli hardening-check dpkg-parsechangelog man; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

# The package names the person who builds it; without one, or with an address
# that reaches no one, scripts/package.sh makes nothing and says why.
for given in "" "穆桥快递打印 <waybill-printer@localhost>" "builder@example.org"; do
  set +e
  env -u DEBEMAIL -u DEBFULLNAME MQ_PACKAGE_MAINTAINER="$given" "$src/scripts/package.sh" "$build" \
    >"$work/refused.log" 2>&1
  rc=$?
  set -e
  if [ "$rc" -ne 2 ] || ! grep -q maintainer "$work/refused.log"; then
    cat "$work/refused.log"
    fail "scripts/package.sh with the maintainer \"$given\" ended with $rc instead of refusing (2)"
  fi
done
maintainer="Test Builder <builder@example.org>"
# Installed for real (as root, where the package is not installed yet): an earlier
# package of the program first, built with an earlier version, for the current
# one to install over it.
system=""
if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
  system=1
  older_version="0~older"
  overridden=1
  cmake -DMQ_VERSION_OVERRIDE="$older_version" "$build" >"$work/older.log" 2>&1 &&
    MQ_PACKAGE_MAINTAINER="$maintainer" "$src/scripts/package.sh" "$build" >>"$work/older.log" 2>&1 || {
    cat "$work/older.log"
    fail "the earlier package could not be made"
  }
  cp "$build"/package/"${name}_${older_version}"-*.deb "$work/older.deb"
  cmake -UMQ_VERSION_OVERRIDE "$build" >>"$work/older.log" 2>&1 || {
    cat "$work/older.log"
    fail "$build could not be given its own version again"
  }
  overridden=""
fi
# Debian's tools' variables are taken when MQ_PACKAGE_MAINTAINER is not given.
env -u MQ_PACKAGE_MAINTAINER DEBFULLNAME="Test Builder" DEBEMAIL=builder@example.org \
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

echo "--- dpkg-deb -c $(basename "$deb")"
dpkg-deb -c "$deb"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
  fail "the package's maintainer is $(dpkg-deb -f "$deb" Maintainer), not $maintainer"
# The brush and Song faces Debian has for 楷体 and 仿宋.
recommends="$(dpkg-deb -f "$deb" Recommends)"
for wanted in fonts-arphic-ukai fonts-arphic-uming cups; do
  grep -Eq "(^|, )$wanted( |,|$)" <<<"$recommends" || fail "the package does not recommend $wanted: $recommends"
done

# Debian's checks: no error, and no warning at all (a warning here is a fault
# of the package: a bad section, a long description line, a missing manual
# page, a binary built without hardening...).
echo "--- lintian $(basename "$deb")"
set +e
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
lintian_rc=$?
set -e
cat "$work/lintian.log"
if grep -Eq '^[EW]: ' "$work/lintian.log"; then
  fail "lintian reports errors or warnings on $(basename "$deb")"
fi
[ "$lintian_rc" -eq 0 ] || fail "lintian ended with $lintian_rc"
echo "--- end of lintian"

metainfo=usr/share/metainfo/cn.muqiao.waybill_printer.metainfo.xml
expected=(
  "usr/bin/$program"
  "usr/share/applications/$program.desktop"
  "usr/share/icons/hicolor/scalable/apps/$program.svg"
  "usr/share/doc/$name/README.md.gz"
  "usr/share/doc/$name/docs/behaviour.md.gz"
  "usr/share/doc/$name/copyright"
  "usr/share/doc/$name/changelog.Debian.gz"
  "usr/share/man/man1/$program.1.gz"
  "usr/share/man/zh_CN/man1/$program.1.gz"
  "$metainfo"
)
sizes=(16 24 32 48 64 128 256)
for s in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${s}x${s}/apps/$program.png")
done

# One version: the package's (without its Debian revision), the program's and the changelog's.
version="$(dpkg-deb -f "$deb" Version)"
upstream="${version%-*}"
[[ "$upstream" =~ ^[0-9]+\.[0-9]+\.[0-9]+(\+git[0-9]+\.[0-9a-f]{7}|~nogit|~shallow\.[0-9a-f]{7})$ ]] ||
  fail "the package's version $version does not name the build"

if [ -n "$system" ]; then
  mode=system
  root=""
  installed=1
  apt_install() {
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=60 "$1" \
      >"$work/install.log" 2>&1 || {
      cat "$work/install.log"
      fail "apt-get install $1 failed"
    }
  }
  apt_install "$work/older.deb"
  [ "$(/usr/bin/$program --version)" = "$program $older_version" ] ||
    fail "the earlier package's program says $(/usr/bin/$program --version)"
  # The current package installs over it: apt takes it as the newer one.
  dpkg --compare-versions "$version" gt "$older_version-1" || fail "$version does not sort after $older_version-1"
  apt_install "$deb"
  ! grep -q "already the newest version" "$work/install.log" || {
    cat "$work/install.log"
    fail "apt kept the earlier package"
  }
  [ "$(dpkg-query -W -f='${Version}' "$name")" = "$version" ] ||
    fail "installed over the earlier package, $name is $(dpkg-query -W -f='${Version}' "$name"), not $version"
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
  "Categories=Office;" "StartupNotify=true"; do
  grep -qxF "$line" "$entry" || fail "$entry lacks the line $line"
done
grep -q '^Comment=' "$entry" || fail "$entry has no Comment"
exe="$root/usr/bin/$program"
[ -x "$exe" ] || fail "$exe cannot be run"

# The program as built for the package: every hardening feature on.
hardening-check "$exe" >"$work/hardening.log" 2>&1 || true
cat "$work/hardening.log"
for feature in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
  grep -Eq "^ $feature: yes" "$work/hardening.log" || fail "$exe is not hardened: $feature is not yes"
done
# Fortified functions show in the binary only where a call writes into a buffer
# whose size the compiler knows and cannot prove the call safe; where there is
# none (hardening-check: "only unprotected functions found"), every source of
# the program must have been compiled with _FORTIFY_SOURCE.
if ! grep -Eq "^ Fortify Source functions: yes" "$work/hardening.log"; then
  grep -Eq "^ Fortify Source functions: no, only unprotected functions found" "$work/hardening.log" ||
    fail "$exe is not hardened: no fortified functions"
  python3 - "$build/compile_commands.json" "$src/src/" <<'PY' || fail "$exe is not hardened: not built with _FORTIFY_SOURCE"
import json, re, sys
commands, sources = sys.argv[1], sys.argv[2]
program = [c for c in json.load(open(commands)) if c["file"].startswith(sources)]
unfortified = [c["file"] for c in program if not re.search(r"(^| )-D_FORTIFY_SOURCE=[23]( |$)", c["command"])]
if not program or unfortified:
    print("compiled without _FORTIFY_SOURCE:", *(unfortified or ["(no sources found)"]), sep="\n  ")
    sys.exit(1)
PY
fi

# The copyright in Debian's machine-readable form: the project's owner, and that
# no licence is granted.
copyright="$root/usr/share/doc/$name/copyright"
head -1 "$copyright" | grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "$copyright is not in the machine-readable format"
for line in "Files: *" "Copyright: 2026 穆桥" "License: none" " No licence is granted yet."; do
  grep -qxF "$line" "$copyright" || fail "$copyright lacks the line \"$line\""
done

# The program installed is this build: its version is the package's.
[ "$("$exe" --version)" = "$program $upstream" ] || fail "$exe --version says $("$exe" --version), not $program $upstream"

# Every document over 4 kB is compressed (Debian policy); copyright is read as it is.
uncompressed="$(find "$root/usr/share/doc/$name" -type f ! -name '*.gz' ! -name copyright -size +4k)"
[ -z "$uncompressed" ] || fail "documents over 4 kB not compressed: $uncompressed"
zcat "$root/usr/share/doc/$name/README.md.gz" | grep -q '穆桥快递打印' || fail "README.md.gz is not the README"

# The changelog: this package's version, signed by the one who built it, its
# entry naming the build.
zcat "$root/usr/share/doc/$name/changelog.Debian.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" = "$name" ] || fail "the changelog is not $name's"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] || fail "the changelog is not for $version"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)" = "$maintainer" ] ||
  fail "the changelog is not signed by $maintainer"
dpkg-parsechangelog -l "$work/changelog" -S Changes | grep -qF "穆桥快递打印 $upstream" ||
  fail "the changelog's entry does not name the version $upstream"

# The manual pages tell every option the program itself lists, and the files it keeps.
options="$(QT_QPA_PLATFORM=offscreen "$exe" --help 2>&1 | grep -oE -- '--[a-z][a-z-]+' | sort -u)"
grep -qx -- --print-test-page <<<"$options" || fail "$program --help does not list --print-test-page"
for page in "usr/share/man/man1/$program.1.gz" "usr/share/man/zh_CN/man1/$program.1.gz"; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$root/$page" 2>/dev/null >"$work/page" ||
    fail "man cannot show /$page"
  for option in $options; do
    grep -qF -- "$option" "$work/page" || fail "/$page does not tell $option"
  done
  for kept in "~/.local/share/waybill-printer" vesksjk.mdb tolmsjk.mdb settings.ini khb.xls 打印输出; do
    grep -qF -- "$kept" "$work/page" || fail "/$page does not name $kept"
  done
done
grep -q '穆桥快递打印' <(LC_ALL=C.UTF-8 man -E UTF-8 -l "$root/usr/share/man/zh_CN/man1/$program.1.gz" 2>/dev/null) ||
  fail "the Chinese manual page does not name 穆桥快递打印"

# Software centres list the program under its menu entry, in Chinese and English.
appstreamcli validate --no-net --strict "$root/$metainfo" || fail "appstreamcli refuses /$metainfo"
# Its release: this build's version and the day of its commit.
release="$(grep -F "<release version=\"$upstream\" date=\"" "$root/$metainfo" || true)"
[[ "$release" =~ date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/\>$ ]] || fail "/$metainfo names no release $upstream with its date"
grep -qF "<launchable type=\"desktop-id\">$program.desktop</launchable>" "$root/$metainfo" ||
  fail "/$metainfo does not name the menu entry $program.desktop"
for text in '<name>Muqiao Waybill Printer</name>' '<name xml:lang="zh-CN">穆桥快递打印</name>' '<summary>' \
  '<summary xml:lang="zh-CN">' '<p>' '<p xml:lang="zh-CN">'; do
  grep -qF "$text" "$root/$metainfo" || fail "/$metainfo lacks $text"
done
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
  # README's command: remove takes everything; the package keeps no
  # configuration, so nothing is left to purge.
  DEBIAN_FRONTEND=noninteractive apt-get remove -y -o DPkg::Lock::Timeout=60 "$name" >"$work/remove.log" 2>&1 || {
    cat "$work/remove.log"
    fail "apt-get remove $name failed"
  }
  installed=""
  for f in "${expected[@]}"; do
    [ ! -e "/$f" ] || fail "/$f is still there after apt-get remove"
  done
  left="$(dpkg-query -W -f='${db:Status-Abbrev}' "$name" 2>/dev/null || true)"
  [ -z "$left" ] || [ "$left" = "un " ] || fail "after apt-get remove, $name is left as \"$left\": it has something to purge"
else
  rm -rf "$root"
fi
[ "$(snapshot)" = "$before" ] || fail "removing the package changed the user's data in $home"
echo "installed, started as an ordinary user, test page printed, removed; the user's data stayed"
