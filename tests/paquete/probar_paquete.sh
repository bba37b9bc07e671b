#!/usr/bin/env bash
# The Debian package, built with cpack from this build tree: its file list holds what
# it must, its dependencies are declared, lintian finds no fault in it, its maintainer
# scripts make the player the default for .trk files and take that back, no build path
# is written into its programs, and the programs run from a tree unpacked with
# `dpkg-deb -x` (they find their modules and shipped files beside themselves). Also
# scripts/package: it installs what the build needs first and demands the Flash module.
# Arguments: cpack, the build folder, a sample work, "flash" when the build has the
# Flash module (anything else when not), and the source folder. Exit 77 = skipped.
set -uo pipefail
cpack=$1 build=$2 demo=$3 flash=${4:-} fuente=${5:-}

if ! command -v dpkg-deb >/dev/null 2>&1; then
    echo "dpkg-deb no está instalado: se omite la prueba del paquete"
    exit 77
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
estado=0
fallo() { echo "FALLO: $*" >&2; estado=1; }

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/paquete" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log" >&2
    echo "FALLO: cpack no generó el paquete" >&2
    exit 1
fi
deb=$(ls "$tmp"/paquete/quizarion_*.deb)
echo "paquete: $(basename "$deb") ($(du -h "$deb" | cut -f1))"

# What the package must hold.
lista=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in usr/lib/quizarion/Quizpilot usr/lib/quizarion/Quizmak usr/lib/quizarion/quizarion \
         usr/lib/quizarion/libquizmotor.so usr/lib/quizarion/libquizmedia_pelicula.so \
         usr/bin/Quizpilot usr/bin/Quizmak usr/bin/quizarion \
         usr/share/applications/quizarion-quizpilot.desktop usr/share/applications/quizarion-quizmak.desktop \
         usr/share/applications/quizarion-aula.desktop \
         usr/share/mime/packages/quizarion-trk.xml \
         usr/share/icons/hicolor/256x256/apps/quizarion-quizpilot.png \
         usr/share/icons/hicolor/256x256/mimetypes/application-x-quizarion-trk.png \
         usr/lib/quizarion/instalar/iniciar usr/lib/quizarion/instalar/icono.ico \
         usr/lib/quizarion/instalar/instalar.sh usr/share/quizarion/ejemplos/demo.trk \
         usr/share/doc/quizarion/copyright usr/share/doc/quizarion/changelog.gz usr/share/doc/quizarion/README.md; do
    grep -qx "\./$f" <<<"$lista" || fallo "el paquete no contiene /$f"
done
# A compiled program has no place under share; the documentation folder is the package's name.
grep -q '^\./usr/share/quizarion/instalar' <<<"$lista" && fallo "el lanzador del disco sigue en /usr/share/quizarion/instalar"
otra_doc=$(grep '^\./usr/share/doc/.' <<<"$lista" | grep -v '^\./usr/share/doc/quizarion/')
[ -n "$otra_doc" ] && fallo "documentación fuera de /usr/share/doc/quizarion: $otra_doc"
if [ "$flash" = flash ]; then
    # The Flash module and the player's scripts it looks for beside itself.
    for f in usr/lib/quizarion/libquizmedia_flash.so usr/lib/quizarion/ruffle/ruffle.js; do
        grep -qx "\./$f" <<<"$lista" || fallo "el paquete no contiene /$f"
    done
    grep -qx '\./usr/lib/quizarion/ruffle/[^/]*\.wasm' <<<"$lista" || fallo "el paquete no contiene el .wasm del reproductor de Flash"
fi
depende=$(dpkg-deb -f "$deb" Depends)
necesarios=(libqt6widgets6 libqt6multimedia6 gstreamer1.0-plugins-good qt6-translations-l10n)
[ "$flash" = flash ] && necesarios+=(libqt6webenginewidgets6)
for d in "${necesarios[@]}"; do
    grep -qE "(^|[ ,])$d( |,|\$)" <<<"$depende" || fallo "Depends no declara $d: $depende"
done

# Policy: lintian reports no error and no warning (its informational notes are not faults).
if command -v lintian >/dev/null 2>&1; then
    lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.txt" 2>&1
    grep -E '^[EW]: ' "$tmp/lintian.txt" >"$tmp/lintian_fallos.txt" \
        && fallo "lintian: $(cat "$tmp/lintian_fallos.txt")"
else
    echo "lintian no está instalado: se omite su revisión"
fi

# The maintainer scripts: ours, without ldconfig (the libraries are private to the
# suite), and no postrm, which would keep the removed package's record until a purge.
control=$tmp/control
dpkg-deb -e "$deb" "$control" || fallo "dpkg-deb -e"
for s in postinst prerm; do
    [ -x "$control/$s" ] || fallo "el paquete no tiene $s"
done
[ -e "$control/postrm" ] && fallo "el paquete tiene postrm: $(cat "$control/postrm")"
grep -l ldconfig "$control"/* 2>/dev/null && fallo "los guiones del paquete llaman a ldconfig"

raiz=$tmp/raiz
dpkg-deb -x "$deb" "$raiz" || { echo "FALLO: dpkg-deb -x" >&2; exit 1; }

# No build or source path inside any program or module: installed, they look only
# beside themselves and in the install prefix. Qt's string literals are UTF-16, so
# both 8-bit and 16-bit text is searched.
for e in $(find "$raiz" -type f); do
    file -b "$e" | grep -q '^ELF' || continue
    textos=$( (strings -a "$e"; strings -a -e l "$e") )
    for r in "$build" ${fuente:+"$fuente"}; do
        grep -qF "$r" <<<"$textos" && fallo "${e#$raiz} contiene la ruta $r: $(grep -F "$r" <<<"$textos" | head -3)"
    done
done

# The default program for .trk files is the player, with the editor under "Open with"
# (postinst writes the system's default; prerm takes it back and leaves nothing).
export DPKG_ROOT=$raiz
lista_apps=$raiz/etc/xdg/mimeapps.list
"$control/postinst" configure || fallo "postinst configure"
grep -qx 'application/x-quizarion-trk=quizarion-quizpilot.desktop;' "$lista_apps" 2>/dev/null \
    || fallo "postinst no dejó al reproductor como programa predeterminado de .trk"
"$control/postinst" configure || fallo "postinst configure (segunda vez)"
[ "$(grep -c quizarion "$lista_apps")" = 1 ] || fallo "postinst repitió la línea: $(cat "$lista_apps")"
if command -v gio >/dev/null && command -v update-desktop-database >/dev/null && command -v update-mime-database >/dev/null; then
    update-mime-database "$raiz/usr/share/mime" >/dev/null 2>&1
    update-desktop-database "$raiz/usr/share/applications"
    consulta=$(env -i PATH="$raiz/usr/bin:/usr/bin:/bin" HOME="$tmp/gio" XDG_CONFIG_HOME="$tmp/gio/config" \
        XDG_DATA_HOME="$tmp/gio/data" XDG_CONFIG_DIRS="$raiz/etc/xdg" XDG_DATA_DIRS="$raiz/usr/share" \
        gio mime application/x-quizarion-trk 2>&1)
    grep -q 'Default application.*: quizarion-quizpilot.desktop' <<<"$consulta" || fallo "el predeterminado no es el reproductor: $consulta"
    grep -qP '^\tquizarion-quizmak.desktop' <<<"$consulta" || fallo "el editor no figura en \"Abrir con\": $consulta"
    rm -f "$raiz/usr/share/applications/mimeinfo.cache"
else
    echo "gio o update-desktop-database no están instalados: se omite la consulta del predeterminado"
fi
"$control/prerm" remove || fallo "prerm remove"
[ -e "$lista_apps" ] && fallo "prerm dejó $lista_apps: $(cat "$lista_apps")"
unset DPKG_ROOT
for p in Quizpilot Quizmak quizarion; do
    [ "$(readlink "$raiz/usr/bin/$p")" = "../lib/quizarion/$p" ] || fallo "/usr/bin/$p no enlaza con /usr/lib/quizarion/$p"
done
[ -x "$raiz/usr/lib/quizarion/instalar/instalar.sh" ] || fallo "instalar.sh no es ejecutable"
sh -n "$raiz/usr/lib/quizarion/instalar/instalar.sh" || fallo "instalar.sh no es un guion sh válido"

# Every program and module finds the suite's own library in the tree, not in the build.
for e in "$raiz"/usr/lib/quizarion/* "$raiz"/usr/lib/quizarion/instalar/iniciar; do
    [ -f "$e" ] || continue
    salida=$(ldd "$e" 2>&1)
    grep -q "not found" <<<"$salida" && fallo "$e: bibliotecas sin encontrar: $(grep 'not found' <<<"$salida")"
    if grep -q libquizmotor <<<"$salida"; then
        grep libquizmotor <<<"$salida" | grep -q "$raiz/usr/lib/quizarion/" || fallo "$e toma libquizmotor de fuera del paquete"
    fi
done

# The programs run from the unpacked tree, with a private home; the unpacked tree's
# data folder is the system's, as once installed.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DATA_HOME=$tmp/data
export XDG_DATA_DIRS=$raiz/usr/share:/usr/local/share:/usr/share
export QUIZARION_HOME=$tmp/quizarion QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
# `timeout` only keeps a hung program from holding the test; no speed is measured.
timeout 300 "$raiz/usr/bin/quizarion" info "$demo" >"$tmp/info.txt" 2>"$tmp/info.err" \
    || fallo "quizarion info: $(cat "$tmp/info.err")"
[ -s "$tmp/info.txt" ] || fallo "quizarion info no mostró nada"
QUIZPILOT_CAPTURA=$tmp/player.png QUIZPILOT_CAPTURA_SALIR=1 timeout 300 "$raiz/usr/bin/Quizpilot" "$demo" \
    >"$tmp/player.log" 2>&1 || fallo "Quizpilot: $(tail -5 "$tmp/player.log")"
[ -s "$tmp/player.png" ] || fallo "Quizpilot no llegó a mostrar la primera pregunta"
# The package's desktop entry stands for every user: the player makes no per-user one,
# which would hide it and outlive the package.
for f in applications/quizarion-quizpilot.desktop mime/packages/quizarion-trk.xml; do
    [ -e "$XDG_DATA_HOME/$f" ] && fallo "Quizpilot hizo su registro propio ($f) habiendo uno del sistema"
done
# The disc builder finds the launcher and icon beside the installed programs.
timeout 300 "$raiz/usr/bin/quizarion" cd "$tmp/disco" --id Prueba --title Prueba --no-installer "$demo" \
    >"$tmp/cd.log" 2>&1 || fallo "quizarion cd: $(tail -5 "$tmp/cd.log")"
cmp -s "$tmp/disco/iniciar" "$raiz/usr/lib/quizarion/instalar/iniciar" || fallo "el disco no lleva el iniciar del paquete"
# With the default options too: where no installer package is at hand the disc is made
# without it, saying why, and starts by itself.
timeout 300 "$raiz/usr/bin/quizarion" cd "$tmp/disco2" --id Prueba --title Prueba "$demo" \
    >"$tmp/cd2.log" 2>&1 || fallo "quizarion cd con las opciones por defecto: $(tail -5 "$tmp/cd2.log")"
[ -x "$tmp/disco2/autorun.sh" ] && [ -f "$tmp/disco2/trabajos/001.trk" ] \
    || fallo "el disco por defecto está incompleto: $(ls -R "$tmp/disco2" 2>&1 | head -20)"
[ -f "$tmp/disco2/instalar/quizarion.deb" ] || grep -q "Sin instalador" "$tmp/cd2.log" \
    || fallo "el disco por defecto no lleva instalador y no dice por qué: $(cat "$tmp/cd2.log")"
QUIZMAK_CAPTURA=$tmp/editor.png timeout 300 "$raiz/usr/bin/Quizmak" >"$tmp/editor.log" 2>&1 \
    || fallo "Quizmak: $(tail -5 "$tmp/editor.log")"
[ -s "$tmp/editor.png" ] || fallo "Quizmak no llegó a mostrar su ventana"

# scripts/package installs what the build needs first (the npm step included) and
# configures so that a Flash module that cannot be built stops it. Run from a copy whose
# install-deps and cmake only record their calls.
if [ -n "$fuente" ]; then
    copia=$tmp/copia
    mkdir -p "$copia/scripts" "$tmp/falsos"
    cp "$fuente/scripts/package" "$copia/scripts/"
    registro=$tmp/llamadas.txt
    printf '#!/bin/sh\necho deps >>"%s"\nexit "${DEPS_SALIDA:-0}"\n' "$registro" >"$copia/scripts/install-deps"
    printf '#!/bin/sh\necho "cmake $*" >>"%s"\nexit 1\n' "$registro" >"$tmp/falsos/cmake"
    chmod +x "$copia/scripts/install-deps" "$tmp/falsos/cmake"
    DEPS_SALIDA=1 PATH="$tmp/falsos:$PATH" "$copia/scripts/package" >/dev/null 2>&1 \
        && fallo "scripts/package siguió con install-deps fallido"
    [ "$(cat "$registro" 2>/dev/null)" = deps ] || fallo "scripts/package no empezó por install-deps: $(cat "$registro" 2>/dev/null)"
    rm -f "$registro"
    PATH="$tmp/falsos:$PATH" "$copia/scripts/package" >/dev/null 2>&1
    [ "$(head -n 1 "$registro")" = deps ] && grep -q '^cmake .*-DQUIZ_EXIGIR_FLASH=ON' "$registro" \
        || fallo "scripts/package no exige el módulo Flash tras install-deps: $(cat "$registro")"
    # And a build that cannot make the Flash module stops at configuring, naming why.
    if cmake -S "$fuente" -B "$tmp/sin_flash" -DQUIZ_EXIGIR_FLASH=ON -DQUIZ_RUFFLE="$tmp/sin_ruffle" \
        >"$tmp/sin_flash.log" 2>&1; then
        fallo "la configuración siguió sin poder compilar el módulo Flash"
    fi
    grep -q "No se puede compilar el módulo de animaciones Flash" "$tmp/sin_flash.log" \
        || fallo "la configuración sin Flash no lo dijo: $(tail -5 "$tmp/sin_flash.log")"
    grep -q "sin_ruffle" "$tmp/sin_flash.log" || fallo "la configuración sin Flash no nombró lo que falta"
fi

[ $estado -eq 0 ] && echo "paquete correcto"
exit $estado
