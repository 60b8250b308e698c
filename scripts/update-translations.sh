#!/usr/bin/env bash
# Collects the user interface's texts from the sources into translations/korvo_*.ts (new
# texts arrive unfinished, texts no longer used are dropped), then fills the Spanish file,
# whose texts are their own translation. Run it after adding or changing texts, then
# translate what Qt Linguist shows as unfinished:
#   linguist translations/korvo_ca.ts
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
sources=$(find src tools/korvo-practice -name '*.cpp' -o -name '*.h' | sort)
# One pass over the sources updates every .ts file.
"$LUPDATE" -silent -source-language es -no-obsolete -locations none -I src \
  -tr-function-alias QT_TRANSLATE_NOOP+=KORVO_TR_NOOP,translate+=KORVO_TR \
  $sources -ts translations/korvo_*.ts 2>/dev/null
python3 translations/fill_source.py translations/korvo_es.ts
