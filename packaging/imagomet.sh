#!/bin/sh
# imagomet: starts the installed Imagomet on the user's station folder.
#
# Imagomet keeps its station (own database, results files, images) in one folder. Installed
# system-wide, that folder is the user's:
#   - when the KOVA program is configured for the user ($XDG_CONFIG_HOME/KOVA_SPC.conf, default
#     ~/.config; a file without Baza/TypBazy means a station without KOVA, in table mode), the
#     station is $IMAGOMET_HOME (default ~/Imagomet);
#   - otherwise the demo station: $IMAGOMET_HOME (default ~/Imagomet-demo) with a demo KOVA
#     database in it, made on the first start together with two measurement sets, a month of
#     samples and part photos, and the camera's test picture as a source.
#
# Installed as imagomet-zmierz too: the command-line measurement then works on the same station
# as the program (it makes nothing); without this it would take /usr/lib/imagomet for the
# station. A --folder on its command line names the station itself and is left alone.
set -eu
lib=$(dirname "$(readlink -f "$0")")/../lib/imagomet
program=$(basename "$0")
if [ "$program" = imagomet-zmierz ]; then
  for a in "$@"; do
    if [ "$a" = --folder ]; then exec "$lib/imagomet-zmierz" "$@"; fi
    if [ "$a" = -- ]; then break; fi
  done
fi
config=${XDG_CONFIG_HOME:-$HOME/.config}
if [ -f "$config/KOVA_SPC.conf" ]; then
  home=${IMAGOMET_HOME:-$HOME/Imagomet}
  export IMAGOMET_HOME="$home"
  if [ "$program" = imagomet-zmierz ]; then exec "$lib/imagomet-zmierz" "$@"; fi
  mkdir -p "$home"
else
  home=${IMAGOMET_HOME:-$HOME/Imagomet-demo}
  export IMAGOMET_HOME="$home"
  export XDG_CONFIG_HOME="$home/config"
  if [ "$program" = imagomet-zmierz ]; then exec "$lib/imagomet-zmierz" "$@"; fi
  mkdir -p "$XDG_CONFIG_HOME"
  if [ ! -f "$home/KOVA/Kova.MDB" ]; then
    "$lib/imagomet-kova" sqlite "$home/KOVA" --demo >/dev/null
  fi
  # Adds the demo sets only to a folder without any set.
  "$lib/imagomet-demo" "$home"
  export IMAGOMET_KAMERA_TESTOWA="${IMAGOMET_KAMERA_TESTOWA:-smpte}"
fi
exec "$lib/imagomet" "$@"
