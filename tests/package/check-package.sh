#!/usr/bin/env bash
# The Debian package as a user gets it: built from the install rules, its files and
# dependencies, the desktop, AppStream and lintian checks, and the programs started from
# the unpacked package.
set -uo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FALLO: $*"; status=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/korvo_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { echo "FALLO: no se hizo el paquete"; exit 1; }
echo "paquete: $(basename "$deb")"
[ "$(basename "$deb")" = "korvo_${version}_$(dpkg --print-architecture).deb" ] || fail "nombre del paquete"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for f in ./usr/bin/korvo ./usr/bin/korvo-practice \
         ./usr/share/korvo/help/Korvo.qhc ./usr/share/korvo/help/Korvo.qch \
         ./usr/share/applications/org.dantorsoft.korvo.desktop \
         ./usr/share/mime/packages/org.dantorsoft.korvo.xml \
         ./usr/share/metainfo/org.dantorsoft.korvo.metainfo.xml \
         ./usr/share/icons/hicolor/16x16/apps/org.dantorsoft.korvo.png \
         ./usr/share/icons/hicolor/256x256/apps/org.dantorsoft.korvo.png \
         ./usr/share/icons/hicolor/scalable/apps/org.dantorsoft.korvo.svg \
         ./usr/share/man/man1/korvo.1.gz ./usr/share/man/es/man1/korvo.1.gz \
         ./usr/share/man/man1/korvo-practice.1.gz ./usr/share/man/es/man1/korvo-practice.1.gz \
         ./usr/share/doc/korvo/copyright ./usr/share/doc/korvo/changelog.gz \
         ./usr/share/korvo/ejemplos/titulacion-acido-acetico.krv \
         ./usr/share/korvo/biblioteca/biblioteca.json ./usr/share/korvo/biblioteca/acidez-vinagre.krv \
         ./usr/share/korvo/ejemplos/acidez-vinagre/practica.json; do
    grep -qx "$f" "$work/files" || fail "falta $f"
done
grep -q '^./usr/lib\|test\|bench' "$work/files" && fail "archivos que no son para el usuario: $(grep '^./usr/lib\|test\|bench' "$work/files" | head -3)"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6help6 libqt6printsupport6 libqt6sql6-sqlite; do
    echo "$depends" | grep -q "$lib" || fail "Depends no nombra $lib"
done
[ "$(dpkg-deb -f "$deb" Section)" = "education" ] || fail "sección"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "versión del paquete"

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/org.dantorsoft.korvo.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.dantorsoft.korvo.metainfo.xml" || fail "appstreamcli validate"
grep -q "version=\"$version\"" "$root/usr/share/metainfo/org.dantorsoft.korvo.metainfo.xml" || fail "versión en metainfo"
for page in korvo korvo-practice; do
    zcat "$root/usr/share/man/man1/$page.1.gz" | grep -q "Korvo $version" || fail "versión en el manual de $page"
done

if command -v lintian >/dev/null; then
    # Errors fail; warnings are listed.
    lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1
    cat "$work/lintian"
    grep -q '^E: ' "$work/lintian" && fail "lintian: errores"
    grep -q '^[EWI]: korvo\|^$\|^N: \|root privileges' "$work/lintian" || [ ! -s "$work/lintian" ] || fail "lintian no pudo revisar el paquete"
else
    fail "lintian no está instalado"
fi

# The programs from the unpacked package, in a home of their own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
# Without any display at all.
[ "$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/korvo" --version)" = "Korvo $version" ] ||
    fail "korvo --version"
"$root/usr/bin/korvo-practice" --version | grep -q "$version" || fail "korvo-practice --version"
"$root/usr/bin/korvo-practice" check "$root/usr/share/korvo/ejemplos/titulacion-acido-acetico.krv" >/dev/null || fail "korvo-practice check del ejemplo"
# Every practice the library's index names is in the library and passes the checks.
for krv in $(grep -o '"file": *"[^"]*"' "$root/usr/share/korvo/biblioteca/biblioteca.json" | sed 's/.*"\([^"]*\)"$/\1/'); do
    "$root/usr/bin/korvo-practice" check "$root/usr/share/korvo/biblioteca/$krv" >/dev/null || fail "korvo-practice check de $krv"
done
# The help where the program looks for it: share/korvo/help beside its bin folder.
[ -f "$root/usr/bin/../share/korvo/help/Korvo.qhc" ] || fail "la ayuda no está junto a bin"
timeout 8 "$root/usr/bin/korvo" -Embedding >"$work/korvo.log" 2>&1
rc=$?
[ $rc -eq 124 ] || { cat "$work/korvo.log"; fail "korvo no siguió abierto (código $rc)"; }

[ $status -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $status
