#!/usr/bin/env bash
# The Debian package, made and tried: builds it (target paczka), checks what it declares and
# holds, unpacks it into a private root, and starts the installed launcher on a fresh HOME under
# the offscreen platform; it must make its demo station and show the main window
# (IMAGOMET_PO_STARCIE ends the program once the window is painted and saves the picture).
#   tests/packaging/test-paczka.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: test-paczka.sh BUILD_DIR}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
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

# What it holds.
root=$tmp/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/imagomet usr/lib/imagomet/imagomet usr/lib/imagomet/imagomet-kova \
         usr/lib/imagomet/imagomet-demo usr/lib/imagomet/imagomet-podajnik; do
  [[ -x $root/$f ]] || fail "$f missing or not executable"
done
[[ $(readlink -f "$root/usr/bin/imagomet-kova") == "$root/usr/lib/imagomet/imagomet-kova" ]] ||
  fail "usr/bin/imagomet-kova does not lead to the program"
desktop=$root/usr/share/applications/imagomet.desktop
for k in 'Exec=imagomet' 'Icon=imagomet' 'Categories=' 'Type=Application'; do
  grep -q "^$k" "$desktop" || fail "the desktop entry lacks $k"
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
[[ -s $root/usr/share/icons/hicolor/scalable/apps/imagomet.svg ]] || fail "no icon"
"$root/usr/bin/imagomet-kova" --help >/dev/null || fail "imagomet-kova does not run"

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
echo "test-paczka: $(basename "$deb") built, unpacked and started"
