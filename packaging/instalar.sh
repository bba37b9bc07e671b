#!/bin/sh
# Installs the Quizarion package that lies beside this script (quizarion.deb). The
# disc's launcher starts it when the player is missing; it also works by hand from a
# terminal. Asks for the administrator's password through pkexec (or sudo), installs
# with apt-get so missing libraries come along, falls back to dpkg, and says plainly
# what failed.
set -u

carpeta=$(CDPATH='' cd -- "$(dirname -- "$0")" && pwd) || exit 1
paquete="$carpeta/quizarion.deb"
titulo="Instalar Quizarion"

# The messages are UTF-8 (this file's own encoding). Each dialog program gets them in a
# form it shows with their accents, whatever the session's locale:
# - zenity and kdialog read their arguments in the locale's encoding: under a locale that
#   is not UTF-8 (C, POSIX, a Latin-1 one) they run under C.UTF-8;
# - xmessage draws the bytes with a Latin-1 font and knows nothing of UTF-8: it gets the
#   text converted to ISO-8859-1, under the C locale.
utf8() {
    case "$(locale charmap 2>/dev/null)" in
        UTF-8 | utf-8 | utf8) "$@" ;;
        *) LC_ALL=C.UTF-8 "$@" ;;
    esac
}
latin1() {
    printf '%s' "$1" | iconv -f UTF-8 -t ISO-8859-1//TRANSLIT 2>/dev/null || printf '%s' "$1"
}

# A message the user sees: a desktop dialog where one exists, the terminal otherwise.
avisar() {  # kind (error|info), text
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        if command -v zenity >/dev/null 2>&1; then
            utf8 zenity "--$1" --title="$titulo" --no-markup --text="$2" 2>/dev/null && return 0
        fi
        if command -v kdialog >/dev/null 2>&1; then
            if [ "$1" = error ]; then k=--error; else k=--msgbox; fi
            utf8 kdialog --title "$titulo" "$k" "$2" 2>/dev/null && return 0
        fi
        if command -v xmessage >/dev/null 2>&1; then
            LC_ALL=C xmessage -center -title "$(latin1 "$titulo")" "$(latin1 "$2")" 2>/dev/null && return 0
        fi
    fi
    printf '%s\n' "$2" >&2
}

if [ ! -f "$paquete" ]; then
    avisar error "No se encontró el paquete de instalación:
$paquete"
    exit 1
fi

# Who runs the installation as administrator.
if [ "$(id -u)" -eq 0 ]; then
    set --
elif command -v pkexec >/dev/null 2>&1 && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    set -- pkexec
elif command -v sudo >/dev/null 2>&1; then
    set -- sudo
else
    avisar error "Para instalar Quizarion se necesitan permisos de administrador (pkexec o sudo) y no se encontró ninguno.
Instale el paquete a mano: $paquete"
    exit 1
fi

registro=$(mktemp "${TMPDIR:-/tmp}/instalar-quizarion.XXXXXX") || exit 1
trap 'rm -f "$registro"' EXIT

if "$@" /usr/bin/env DEBIAN_FRONTEND=noninteractive apt-get install -y "$paquete" >"$registro" 2>&1; then
    avisar info "Quizarion se instaló correctamente.
Vuelva a ejecutar «iniciar» desde el disco para empezar."
    exit 0
fi
if "$@" /usr/bin/env DEBIAN_FRONTEND=noninteractive dpkg -i "$paquete" >>"$registro" 2>&1; then
    avisar info "Quizarion se instaló correctamente (con dpkg).
Vuelva a ejecutar «iniciar» desde el disco para empezar."
    exit 0
fi
avisar error "No se pudo instalar Quizarion.
Ni apt-get ni dpkg pudieron instalar $paquete.
Últimas líneas del registro:
$(tail -n 8 "$registro")"
exit 1
