"""Reads a program's controls through the accessibility tree (AT-SPI), as a screen
reader does, and finds and presses them by their names.

Run it inside the session that `sesion.py` prepares (a private D-Bus session with the
accessibility bus and a virtual display), with Debian's /usr/bin/python3, which sees
the pyatspi module:

    python3 atspi.py listar Quizpilot        # every control that is showing
    python3 atspi.py pulsar Quizpilot Siguiente

Every wait has a deadline; a control that does not appear in time is an error that
says what was looked for and what the window showed instead.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

# Roles as the tree names them, and what each kind of control of the programs must be.
BOTON = pyatspi.ROLE_PUSH_BUTTON
CASILLA = pyatspi.ROLE_CHECK_BOX
OPCION = pyatspi.ROLE_RADIO_BUTTON
TEXTO = pyatspi.ROLE_TEXT
ETIQUETA = pyatspi.ROLE_LABEL
DIALOGO = pyatspi.ROLE_DIALOG
PESTANA = pyatspi.ROLE_PAGE_TAB

# Roles that structure a window without being a control of their own (Qt's scroll
# areas and viewports, the stack of pages behind a row of tabs): they may go without a name.
ESTRUCTURA = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_PANE,
              pyatspi.ROLE_VIEWPORT, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_LAYERED_PANE}

PASO = 0.1


class Fallo(Exception):
    pass


def esperar(condicion, segundos, que):
    """Calls condicion() until it gives something true; Fallo after `segundos`."""
    limite = time.monotonic() + segundos
    while True:
        try:
            r = condicion()
        except Exception:  # a control that went away while it was read
            r = None
        if r:
            return r
        if time.monotonic() > limite:
            raise Fallo("no llegó a tiempo (%.0f s): %s" % (segundos, que))
        time.sleep(PASO)


def nombre(n):
    try:
        return n.name or ""
    except Exception:
        return ""


def visible(n):
    try:
        return n.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def descendientes(n):
    """Every node under n that is showing, depth first."""
    for i in range(n.childCount):
        try:
            h = n.getChildAtIndex(i)
        except Exception:
            continue
        if h is None or not visible(h):
            continue
        yield h
        yield from descendientes(h)


def aplicacion(nombre_app, segundos=30):
    def buscar():
        escritorio = pyatspi.Registry.getDesktop(0)
        for i in range(escritorio.childCount):
            a = escritorio.getChildAtIndex(i)
            if a is not None and nombre(a) == nombre_app:
                return a
        return None
    return esperar(buscar, segundos, "la aplicación %r en el árbol" % nombre_app)


def ventanas(app):
    return [v for v in (app.getChildAtIndex(i) for i in range(app.childCount))
            if v is not None and visible(v)]


def ventana(app, nombre_ventana, segundos=30):
    def buscar():
        for v in ventanas(app):
            if nombre(v) == nombre_ventana:
                return v
        return None
    return esperar(buscar, segundos, "la ventana %r (se ven: %s)"
                   % (nombre_ventana, [nombre(v) for v in ventanas(app)]))


def sin_ventana(app, nombre_ventana, segundos=30):
    esperar(lambda: all(nombre(v) != nombre_ventana for v in ventanas(app)), segundos,
            "que se cierre la ventana %r" % nombre_ventana)


def control(raiz, nombre_control, roles=None, segundos=10):
    """The showing control of that name (and one of `roles`) under raiz."""
    def buscar():
        for n in descendientes(raiz):
            if nombre(n) == nombre_control and (roles is None or n.getRole() in roles):
                return n
        return None
    return esperar(buscar, segundos, "el control %r en %r (se ven: %s)"
                   % (nombre_control, nombre(raiz), [nombre(n) for n in descendientes(raiz)]))


def controles(raiz, roles):
    return [n for n in descendientes(raiz) if n.getRole() in roles]


def acciones(n):
    try:
        a = n.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def hacer(a, i):
    """Runs action i. Qt answers an action once it has run, so one that opens a modal
    window (a message, a dialog) is answered only when that window closes and the call
    gives up waiting: that is no failure, the caller waits for the window it opened."""
    try:
        a.doAction(i)
    except GLib.GError as e:
        if "Did not receive a reply" not in str(e):
            raise


def pulsar(n):
    """Presses a control through its first action, as a screen reader does."""
    a = n.queryAction()
    if a.nActions < 1:
        raise Fallo("el control %r no tiene ninguna acción" % nombre(n))
    hacer(a, 0)


def alternar(n):
    """Runs the control's Toggle action by its name, as a screen reader toggles a box."""
    a = n.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == "Toggle":
            hacer(a, i)
            return
    raise Fallo("el control %r no tiene la acción Toggle (tiene %s)" % (nombre(n), acciones(n)))


def descripcion(n):
    try:
        return n.description or ""
    except Exception:
        return ""


def tecla_escape(ventana):
    """Esc, typed on the keyboard into `ventana`. A desktop without a window manager
    gives the keyboard to the window under the pointer, so the pointer goes there first."""
    e = ventana.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(e.x + e.width // 2, e.y + e.height // 2, "abs")
    pyatspi.Registry.generateKeyboardEvent(0xff1b, None, pyatspi.KEY_SYM)


def elegido(n):
    return n.getState().contains(pyatspi.STATE_CHECKED)


def texto(n):
    t = n.queryText()
    return t.getText(0, t.characterCount)


def problemas(raiz):
    """What is wrong with the showing controls under raiz: a control without a name, a
    button or marker without its action, a picture that is pressed. (Whether a marker
    reports its state is seen by choosing it: `elegido`.)"""
    malos = []
    for n in [raiz] + list(descendientes(raiz)):
        rol = n.getRole()
        que = "%s %r" % (n.getRoleName(), nombre(n))
        if rol not in ESTRUCTURA and not nombre(n).strip():
            malos.append("sin nombre: " + que)
        if rol in (BOTON, CASILLA, OPCION) and n.getState().contains(pyatspi.STATE_SENSITIVE) \
                and not acciones(n):
            malos.append("sin acción: " + que)
        if rol == pyatspi.ROLE_IMAGE and acciones(n):
            malos.append("imagen que se pulsa (debe ser un botón): " + que)
    return malos


def listar(raiz, sangria=0):
    for i in range(raiz.childCount):
        n = raiz.getChildAtIndex(i)
        if n is None or not visible(n):
            continue
        print("%s%s %r %s" % ("  " * sangria, n.getRoleName(), nombre(n), acciones(n)))
        listar(n, sangria + 1)


def main(argv):
    if len(argv) >= 3 and argv[1] == "listar":
        listar(aplicacion(argv[2]))
        return 0
    if len(argv) >= 4 and argv[1] == "pulsar":
        app = aplicacion(argv[2])
        for v in reversed(ventanas(app)):
            try:
                pulsar(control(v, argv[3], (BOTON, CASILLA, OPCION), segundos=1))
                return 0
            except Fallo:
                continue
        print("no hay ningún control %r" % argv[3], file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
