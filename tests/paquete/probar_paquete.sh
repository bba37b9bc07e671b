#!/usr/bin/env bash
# The Debian package, built with cpack from this build tree: its file list holds what
# it must, its dependencies are declared, and the programs run from a tree unpacked
# with `dpkg-deb -x` (they find their modules and shipped files beside themselves).
# Arguments: cpack, the build folder, a sample work, and "flash" when the build has the
# Flash module (anything else when not). Exit 77 = skipped.
set -uo pipefail
cpack=$1 build=$2 demo=$3 flash=${4:-}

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
         usr/lib/quizarion/iniciar usr/lib/quizarion/libquizmotor.so usr/lib/quizarion/libquizmedia_pelicula.so \
         usr/bin/Quizpilot usr/bin/Quizmak usr/bin/quizarion \
         usr/share/applications/quizarion-quizpilot.desktop usr/share/applications/quizarion-quizmak.desktop \
         usr/share/mime/packages/quizarion-trk.xml \
         usr/share/icons/hicolor/256x256/apps/quizarion-quizpilot.png \
         usr/share/icons/hicolor/256x256/mimetypes/application-x-quizarion-trk.png \
         usr/share/quizarion/instalar/iniciar usr/share/quizarion/instalar/icono.ico \
         usr/share/quizarion/instalar/instalar.sh usr/share/quizarion/ejemplos/demo.trk; do
    grep -qx "\./$f" <<<"$lista" || fallo "el paquete no contiene /$f"
done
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

raiz=$tmp/raiz
dpkg-deb -x "$deb" "$raiz" || { echo "FALLO: dpkg-deb -x" >&2; exit 1; }
for p in Quizpilot Quizmak quizarion; do
    [ "$(readlink "$raiz/usr/bin/$p")" = "../lib/quizarion/$p" ] || fallo "/usr/bin/$p no enlaza con /usr/lib/quizarion/$p"
done
[ -x "$raiz/usr/share/quizarion/instalar/instalar.sh" ] || fallo "instalar.sh no es ejecutable"
sh -n "$raiz/usr/share/quizarion/instalar/instalar.sh" || fallo "instalar.sh no es un guion sh válido"

# Every program and module finds the suite's own library in the tree, not in the build.
for e in "$raiz"/usr/lib/quizarion/* "$raiz"/usr/share/quizarion/instalar/iniciar; do
    [ -f "$e" ] || continue
    salida=$(ldd "$e" 2>&1)
    grep -q "not found" <<<"$salida" && fallo "$e: bibliotecas sin encontrar: $(grep 'not found' <<<"$salida")"
    if grep -q libquizmotor <<<"$salida"; then
        grep libquizmotor <<<"$salida" | grep -q "$raiz/usr/lib/quizarion/" || fallo "$e toma libquizmotor de fuera del paquete"
    fi
done

# The programs run from the unpacked tree, with a private home.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DATA_HOME=$tmp/data
export QUIZARION_HOME=$tmp/quizarion QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
# `timeout` only keeps a hung program from holding the test; no speed is measured.
timeout 300 "$raiz/usr/bin/quizarion" info "$demo" >"$tmp/info.txt" 2>"$tmp/info.err" \
    || fallo "quizarion info: $(cat "$tmp/info.err")"
[ -s "$tmp/info.txt" ] || fallo "quizarion info no mostró nada"
QUIZPILOT_CAPTURA=$tmp/player.png QUIZPILOT_CAPTURA_SALIR=1 timeout 300 "$raiz/usr/bin/Quizpilot" "$demo" \
    >"$tmp/player.log" 2>&1 || fallo "Quizpilot: $(tail -5 "$tmp/player.log")"
[ -s "$tmp/player.png" ] || fallo "Quizpilot no llegó a mostrar la primera pregunta"
QUIZMAK_CAPTURA=$tmp/editor.png timeout 300 "$raiz/usr/bin/Quizmak" >"$tmp/editor.log" 2>&1 \
    || fallo "Quizmak: $(tail -5 "$tmp/editor.log")"
[ -s "$tmp/editor.png" ] || fallo "Quizmak no llegó a mostrar su ventana"

[ $estado -eq 0 ] && echo "paquete correcto"
exit $estado
