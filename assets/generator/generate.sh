#!/usr/bin/env bash
# Remakes the pictures, sounds and icons under assets/tema, assets/sonidos and
# assets/iconos from the drawing program beside this script.
#
#   assets/generator/generate.sh [work folder]
#
# The product build never runs this: the results are committed as the programs'
# carried defaults. Needs Qt 6 (QtGui), CMake, a C++ compiler, ImageMagick
# (`convert`, `montage`) and the DejaVu fonts, all installed by scripts/install-deps.
# Qt has no GIF writer, so the GIF pictures are drawn as PNG and converted here.
# The work folder (default: a fresh temporary one) keeps the build, the raw output,
# a contact sheet of everything (contacto.png) and a composed question screen and
# result sheet and confirmation window (vista_pregunta.png, vista_resultado.png,
# vista_confirmar.png) for a look before committing.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
assets="$(cd "$here/.." && pwd)"
work="${1:-$(mktemp -d -t quizarion-recursos.XXXXXX)}"
mkdir -p "$work"
out="$work/salida"
rm -rf "$out"

convert_bin="$(command -v convert-im6.q16 || command -v convert)"
montage_bin="$(command -v montage-im6.q16 || command -v montage)"

cmake -S "$here" -B "$work/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/build" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$work/build/generar_recursos" "$out"

mkdir -p "$assets/tema" "$assets/sonidos" "$assets/iconos"

# PNG -> GIF. +dither keeps flat colours flat; every picture here has far fewer than
# 256 colours that matter, and the transparent pixels become the GIF's transparent index.
to_gif() { "$convert_bin" "$1" +dither -colors 255 -strip "GIF:$2"; }

for png in "$out"/tema/*.png; do
  name="$(basename "$png" .png)"
  if [ "$name" = logotipo ]; then
    # The logo is a GIF picture carried under the name logotipo.jpg, as the theme expects.
    to_gif "$png" "$assets/tema/logotipo.jpg"
  else
    to_gif "$png" "$assets/tema/$name.gif"
  fi
done
cp "$out"/tema/fondo.jpg "$out"/tema/evalfondo.jpg "$out"/tema/granfondo.jpg \
   "$out"/tema/bien.jpg "$out"/tema/mal.jpg "$out"/tema/marca.jpg "$out"/tema/confirmar.jpg "$assets/tema/"
cp "$out"/sonidos/1.wav "$out"/sonidos/2.wav "$out"/sonidos/3.wav "$assets/sonidos/"

# Windows icons with every usual size; a PNG of each for desktop entries.
sizes=(16 24 32 48 64 128 256)
for icon in test quizpilot; do
  files=()
  for s in "${sizes[@]}"; do files+=("$out/iconos/$icon-$s.png"); done
  "$convert_bin" "${files[@]}" "$assets/iconos/$icon.ico"
  cp "$out/iconos/$icon-256.png" "$assets/iconos/$icon.png"
done

# Contact sheet: every carried file at its real size (large ones shrunk to fit a cell).
sheet=()
for f in "$assets"/tema/* "$assets"/iconos/*.png; do sheet+=("$f"); done
"$montage_bin" -label '%f\n%wx%h' -font DejaVu-Sans -pointsize 11 -background '#DCE3EA' \
  -geometry '320x240>+10+10' -tile 5x "${sheet[@]}" "$work/contacto.png"
cp "$out/vista_pregunta.png" "$out/vista_resultado.png" "$out/vista_confirmar.png" "$work/"

echo "recursos escritos en $assets/{tema,sonidos,iconos}"
echo "hoja de contactos: $work/contacto.png"
echo "pantallas compuestas: $work/vista_pregunta.png $work/vista_resultado.png $work/vista_confirmar.png"
