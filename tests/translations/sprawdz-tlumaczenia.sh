#!/usr/bin/env bash
# The translations are complete: no translations/*.ts holds an unfinished or vanished entry, and
# lupdate run on today's sources (src/ui for the windows' file, the rest for the core's) finds no
# text a file lacks and none it keeps in vain. Usage: sprawdz-tlumaczenia.sh SOURCE_DIR LUPDATE
set -euo pipefail
zrodla=$1
lupdate=${2:-}
blad=0

for ts in "$zrodla"/translations/*.ts; do
  for rodzaj in unfinished vanished obsolete; do
    n=$(grep -c "type=\"$rodzaj\"" "$ts" || true)
    if ((n > 0)); then
      echo "$(basename "$ts"): $n $rodzaj"
      grep -B2 "type=\"$rodzaj\"" "$ts" | grep '<source>' | head -20
      blad=1
    fi
  done
done

if [[ -z $lupdate || ! -x $lupdate ]]; then
  echo "lupdate not found: only the finished entries were checked (install qt6-l10n-tools)"
  exit $((blad ? 1 : 77))
fi

# lupdate with the options the imagomet_lupdate target uses, into a copy: it must change nothing.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A file and the sources its texts come from.
aktualny() {
  local plik=$1
  shift
  cp "$zrodla/translations/$plik" "$tmp/"
  "$lupdate" -silent -locations none -no-obsolete -source-language pl_PL -target-language en \
    -I "$zrodla/src" "$@" -ts "$tmp/$plik"
  if ! diff -u "$zrodla/translations/$plik" "$tmp/$plik"; then
    echo "$plik is not up to date with its sources: build the target imagomet_lupdate" \
      "and write the English of the new texts"
    blad=1
  fi
}
aktualny imagomet_okna_en.ts "$zrodla/src/ui"
aktualny imagomet_rdzen_en.ts "$zrodla"/src/{app,session,spc,sets,db,platform,devices,formula,imaging} \
  "$zrodla/src/main.cpp" "$zrodla"/tools/{kova,demo,zmierz}
exit $blad
