#!/usr/bin/env bash
# The Debian package, made and tried: builds it (target paczka), checks what it declares and
# holds (every tool on the PATH with its manual page, the copyright file, the desktop entry and
# the AppStream metadata, each through its validator and lintian where installed), unpacks it
# into a private root, and starts the installed launcher on a fresh HOME under the offscreen
# platform; it must make its demo station and show the main window (IMAGOMET_PO_STARCIE ends
# the program once the window is painted and saves the picture).
#
# Then, as root where the machine may be changed (CI, or IMAGOMET_PACZKA_INSTALUJ=1), the real
# thing: the package manager installs the package, a throwaway ordinary user starts the program
# and every tool from the PATH, and the package is purged; nothing of it may be left. The machine
# is put back on any exit, a failed check included.
#   tests/packaging/test-paczka.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: test-paczka.sh BUILD_DIR}" && pwd)
tmp=$(mktemp -d)
uzytkownik=""
zainstalowany=0
# dpkg's word on the package: empty or not-installed when nothing of it is there.
stan() { dpkg-query -W -f='${db:Status-Status}' imagomet 2>/dev/null || true; }
sprzataj() {
  if ((zainstalowany)); then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 imagomet \
      >/dev/null 2>&1 || dpkg --purge imagomet >/dev/null 2>&1 || true
  fi
  if [[ -n $uzytkownik ]]; then userdel "$uzytkownik" >/dev/null 2>&1 || true; fi
  rm -rf "$tmp"
}
trap sprzataj EXIT
# Stopped from outside (Ctrl+C, a runner's time limit): still through the clean-up.
trap 'exit 1' INT TERM HUP
fail() { echo "test-paczka: $*" >&2; exit 1; }

cmake --build "$build" --target paczka >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log"; fail "the package was not built"; }
debs=("$build"/pakiet/imagomet_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one package in $build/pakiet"
deb=${debs[0]}

# What it declares: the libraries (found by dpkg-shlibdeps) and what is loaded at run time.
info=$(dpkg-deb -I "$deb")
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
recommends=$(sed -n 's/^ Recommends: //p' <<<"$info")
for p in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6sql6-odbc qt6-qpa-plugins \
         qt6-image-formats-plugins qt6-translations-l10n libqt6serialport6 libgstreamer1.0-0 \
         gstreamer1.0-plugins-base gstreamer1.0-plugins-good libsane1 'libmagick++-6.q16-8' \
         unixodbc; do
  grep -Eq "(^|, )$(sed 's/[+.]/\\&/g' <<<"$p")( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done
for p in odbc-postgresql odbc-mariadb; do
  grep -q "$p" <<<"$recommends" || fail "Recommends lacks $p: $recommends"
done
# Every dependency can be met here (nothing is installed: a simulation).
if command -v apt-get >/dev/null; then
  apt-get -s -q install "$deb" >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log"; fail "apt-get cannot install the package"; }
fi

# What it holds: the launcher, and every program beside it is a tool on the PATH with a page.
root=$tmp/root
dpkg-deb -x "$deb" "$root"
[[ -x $root/usr/bin/imagomet && -x $root/usr/lib/imagomet/imagomet ]] || fail "no program or launcher"
narzedzia=()
for f in "$root"/usr/lib/imagomet/*; do
  n=$(basename "$f")
  [[ $n == imagomet ]] || narzedzia+=("$n")
done
for n in imagomet-kova imagomet-demo imagomet-podajnik; do
  [[ " ${narzedzia[*]} " == *" $n "* ]] || fail "the package lacks $n"
done
for n in imagomet "${narzedzia[@]}"; do
  # imagomet-zmierz goes through the launcher, which gives it the user's station.
  cel=$root/usr/lib/imagomet/$n
  [[ $n == imagomet-zmierz ]] && cel=$root/usr/bin/imagomet
  [[ $n == imagomet || $(readlink -f "$root/usr/bin/$n") == "$cel" ]] ||
    fail "usr/bin/$n does not lead to the program"
  strona=$root/usr/share/man/man1/$n.1.gz
  gzip -t "$strona" 2>/dev/null || fail "no manual page for $n"
  if command -v man >/dev/null; then
    ostrzezenia=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings "$strona" 2>&1 >/dev/null) || true
    [[ -z $ostrzezenia ]] || fail "the manual page of $n has faults: $ostrzezenia"
  fi
done
doc=$root/usr/share/doc/imagomet
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "no machine-readable copyright file"
zcat "$doc/changelog.gz" | head -1 | grep -q "^imagomet ($(dpkg-deb -f "$deb" Version)) " ||
  fail "the changelog does not name the package's version"
desktop=$root/usr/share/applications/imagomet.desktop
for k in 'Exec=imagomet' 'Icon=imagomet' 'Categories=' 'Type=Application'; do
  grep -q "^$k" "$desktop" || fail "the desktop entry lacks $k"
done
[[ -s $root/usr/share/icons/hicolor/scalable/apps/imagomet.svg ]] || fail "no icon"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[[ ${#metainfo[@]} -eq 1 && -f ${metainfo[0]} ]] || fail "no AppStream metadata"
grep -q '<launchable type="desktop-id">imagomet.desktop</launchable>' "${metainfo[0]}" ||
  fail "the AppStream metadata does not name the desktop entry"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
fi
if command -v appstreamcli >/dev/null; then
  # The whole tree: the metadata and the desktop entry it names.
  appstreamcli validate-tree --no-net "$root" >"$tmp/as.log" 2>&1 ||
    { cat "$tmp/as.log"; fail "appstreamcli refuses the metadata"; }
fi
if command -v lintian >/dev/null; then
  # The tags it is told to keep quiet about are explained in packaging/lintian-overrides.
  lintian --fail-on error,warning "$deb" \
    >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; fail "lintian finds faults"; }
fi
for n in "${narzedzia[@]}"; do
  (cd "$tmp" && "$root/usr/bin/$n" --help) >/dev/null 2>&1 || fail "$n --help fails"
done

# The launcher started as imagomet-zmierz, on a stand-in tool that shows what it was given:
# the user's station as the program gets it, nothing made; a --folder of its own is left alone.
atrapa=$tmp/atrapa
mkdir -p "$atrapa/bin" "$atrapa/lib/imagomet" "$atrapa/home/.config"
cp "$root/usr/bin/imagomet" "$atrapa/bin/imagomet"
ln -s imagomet "$atrapa/bin/imagomet-zmierz"
printf '#!/bin/sh\necho "$IMAGOMET_HOME|${XDG_CONFIG_HOME:-}|$*"\n' >"$atrapa/lib/imagomet/imagomet-zmierz"
chmod +x "$atrapa/lib/imagomet/imagomet-zmierz"
zmierz() { env -u IMAGOMET_HOME -u XDG_CONFIG_HOME HOME="$atrapa/home" "$@" "$atrapa/bin/imagomet-zmierz" --zestaw 1 a.jpg; }
h=$atrapa/home
[[ $(zmierz) == "$h/Imagomet-demo|$h/Imagomet-demo/config|--zestaw 1 a.jpg" ]] ||
  fail "imagomet-zmierz does not get the demo station: $(zmierz)"
[[ ! -e $h/Imagomet-demo ]] || fail "imagomet-zmierz made a station"
[[ $(zmierz IMAGOMET_HOME=/s) == "/s|/s/config|--zestaw 1 a.jpg" ]] ||
  fail "imagomet-zmierz does not take IMAGOMET_HOME: $(zmierz IMAGOMET_HOME=/s)"
: >"$h/.config/KOVA_SPC.conf"
[[ $(zmierz) == "$h/Imagomet||--zestaw 1 a.jpg" ]] ||
  fail "imagomet-zmierz does not get the KOVA station: $(zmierz)"
[[ $(env -u IMAGOMET_HOME -u XDG_CONFIG_HOME HOME="$h" "$atrapa/bin/imagomet-zmierz" --folder /f x) == "||--folder /f x" ]] ||
  fail "imagomet-zmierz changes what a --folder run is given"

# The first start on a fresh HOME: the demo station, then the main window.
home=$tmp/home
mkdir -p "$home"
# No scanner backends: the program's end waits for its background scanner search, which probes
# the network for seconds.
mkdir -p "$tmp/sane"
: >"$tmp/sane/dll.conf"
start() {
  env -u IMAGOMET_HOME -u XDG_CONFIG_HOME -u IMAGOMET_KAMERA_TESTOWA HOME="$home" \
    SANE_CONFIG_DIR="$tmp/sane" QT_QPA_PLATFORM=offscreen IMAGOMET_PO_STARCIE="$1" \
    timeout 120 "$root/usr/bin/imagomet" >/dev/null
}
start "$tmp/okno.png" || fail "the installed program did not start (exit $?)"
stacja=$home/Imagomet-demo
[[ -f $stacja/Imagomet.MDB && -f $stacja/KOVA/Kova.MDB && -f $stacja/config/KOVA_SPC.conf ]] ||
  fail "no demo station in $stacja"
[[ $(ls "$stacja/Zdjęcia demo" | wc -l) -gt 0 ]] || fail "no demo photos"
[[ $(stat -c %s "$tmp/okno.png") -gt 20000 ]] || fail "the main window was not painted"
# The second start uses the station as it is.
start 1 || fail "the second start failed"
echo "test-paczka: $(basename "$deb") built, checked, unpacked and started"

# The real installation, only where the machine may be changed.
pomin() { echo "test-paczka: the installation with the package manager skipped: $*"; exit 0; }
[[ $(id -u) -eq 0 ]] || pomin "it needs root"
[[ ${CI:-} == true || ${IMAGOMET_PACZKA_INSTALUJ:-} == 1 ]] ||
  pomin "this machine is not to be changed (CI does it; IMAGOMET_PACZKA_INSTALUJ=1 allows it here)"
for p in apt-get dpkg-query useradd userdel runuser; do
  command -v "$p" >/dev/null || pomin "no $p here"
done
if [[ ! $(stan) =~ ^(not-installed)?$ ]]; then
  pomin "a package imagomet is installed here already and is not the test's to remove"
fi
[[ ! -e /usr/lib/imagomet ]] || pomin "/usr/lib/imagomet exists already and is not the test's to remove"

export DEBIAN_FRONTEND=noninteractive
zainstalowany=1
apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "apt-get could not install the package"; }
dpkg-query -L imagomet >"$tmp/pliki"
for n in imagomet "${narzedzia[@]}"; do
  grep -qx "/usr/bin/$n" "$tmp/pliki" || fail "the installed package lacks /usr/bin/$n"
done

# A throwaway ordinary user, with a home of its own inside the test's folder.
uzytkownik=imagomet-test-$$
chmod 711 "$tmp"
chmod -R a+rX "$tmp/sane"
useradd --create-home --home-dir "$tmp/u" --shell /bin/sh "$uzytkownik" ||
  { uzytkownik=""; fail "useradd failed"; }
install -d -m 700 -o "$uzytkownik" "$tmp/u/run"
jako() {
  (cd / && runuser -u "$uzytkownik" -- env -i HOME="$tmp/u" USER="$uzytkownik" XDG_RUNTIME_DIR="$tmp/u/run" \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 SANE_CONFIG_DIR="$tmp/sane" \
    QT_QPA_PLATFORM=offscreen "$@")
}
for n in imagomet "${narzedzia[@]}"; do
  [[ $(jako sh -c "command -v $n") == /usr/bin/$n ]] || fail "$n is not on the user's PATH"
done
jako IMAGOMET_PO_STARCIE="$tmp/u/okno.png" timeout 120 imagomet >/dev/null ||
  fail "the installed program did not start for an ordinary user"
[[ -f $tmp/u/Imagomet-demo/Imagomet.MDB && $(stat -c %s "$tmp/u/okno.png") -gt 20000 ]] ||
  fail "the ordinary user got no demo station or no main window"
for n in "${narzedzia[@]}"; do
  jako "$n" --help >/dev/null 2>&1 || fail "$n --help fails for an ordinary user"
  if command -v man >/dev/null; then
    [[ $(jako man -w "$n") == "/usr/share/man/man1/$n.1.gz" ]] || fail "man does not find the page of $n"
  fi
done
# A real run of the photo feeder on the demo station's photos.
jako mkdir "$tmp/u/foto-in"
jako imagomet-podajnik "$tmp/u/Imagomet-demo/Zdjęcia demo" "$tmp/u/foto-in" 0 2 >/dev/null ||
  fail "imagomet-podajnik did not feed the photos"
[[ $(ls "$tmp/u/foto-in" | wc -l) -eq 2 ]] || fail "imagomet-podajnik dropped no two photos"

# The purge: nothing the package installed is left.
apt-get purge -y -q -o DPkg::Lock::Timeout=300 imagomet >"$tmp/purge.log" 2>&1 ||
  { cat "$tmp/purge.log"; fail "apt-get could not purge the package"; }
zainstalowany=0
[[ $(stan) =~ ^(not-installed)?$ ]] || fail "dpkg still holds the package after the purge: $(stan)"
while IFS= read -r f; do
  [[ -d $f && ! -L $f ]] && continue
  [[ ! -e $f && ! -L $f ]] || fail "$f is left after the purge"
done <"$tmp/pliki"
[[ ! -e /usr/lib/imagomet ]] || fail "/usr/lib/imagomet is left after the purge"
echo "test-paczka: installed with apt-get, started by an ordinary user with every tool, purged"
