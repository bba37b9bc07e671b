"""A desktop of its own for reading programs through the accessibility tree: a virtual
display (Xvfb) of the size asked and the accessibility bus, inside the private D-Bus
session that `ejecutar` opens with dbus-run-session. Everything started here is
stopped by its process id when the session ends, whatever happened.

    tests/accesibilidad/ejecutar sesion.py --tamano 1920x1080 -- PROGRAMA ARGUMENTOS

runs one program on that desktop (for instance the player, then `atspi.py listar`).
"""

import ctypes
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

LANZADOR = "/usr/libexec/at-spi-bus-launcher"
PR_SET_PDEATHSIG = 1


def con_el_padre():
    """For Popen(preexec_fn=...): the child gets SIGTERM when this script dies, however it
    dies (a test runner's kill included), so no display or bus outlives it."""
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
    except (OSError, AttributeError):
        pass


def terminar_al_recibir_sigterm():
    """A SIGTERM (a timeout of the test runner) ends the script through its cleanups."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))


def parar(proceso, segundos=5):
    if proceso is None or proceso.poll() is not None:
        return
    proceso.terminate()
    try:
        proceso.wait(segundos)
    except subprocess.TimeoutExpired:
        proceso.kill()
        proceso.wait()


class Sesion:
    def __init__(self, tamano="1920x1080"):
        self.tamano = tamano
        self.xvfb = None
        self.bus = None
        self.entorno = dict(os.environ)

    def __enter__(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise RuntimeError("sin sesión de D-Bus: use tests/accesibilidad/ejecutar")
        # Xvfb picks a free display itself and writes its number to the pipe.
        lectura, escritura = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(escritura), "-screen", "0", self.tamano + "x24", "-nolisten", "tcp"],
            pass_fds=(escritura,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=con_el_padre)
        os.close(escritura)
        numero = b""
        limite = time.monotonic() + 20
        while not numero.endswith(b"\n") and time.monotonic() < limite:
            trozo = os.read(lectura, 16)
            if not trozo:
                break
            numero += trozo
        os.close(lectura)
        if not numero.strip():
            self.__exit__(None, None, None)
            raise RuntimeError("Xvfb no arrancó")
        self.entorno["DISPLAY"] = ":" + numero.decode().strip()
        self._esperar_pantalla(numero.decode().strip())
        os.environ["DISPLAY"] = self.entorno["DISPLAY"]
        self.bus = subprocess.Popen([LANZADOR, "--launch-immediately"], env=self.entorno,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                    preexec_fn=con_el_padre)
        self._esperar_bus()
        self.entorno["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.entorno["QT_QPA_PLATFORM"] = "xcb"
        self.entorno["QT_XCB_GL_INTEGRATION"] = "none"
        self.entorno.pop("QT_SCALE_FACTOR", None)
        return self

    def _esperar_pantalla(self, numero):
        # The display must take connections before anything is started on it.
        limite = time.monotonic() + 20
        while time.monotonic() < limite:
            if self.xvfb.poll() is not None:
                break
            s = socket.socket(socket.AF_UNIX)
            try:
                s.connect("/tmp/.X11-unix/X" + numero)
                return
            except OSError:
                time.sleep(0.1)
            finally:
                s.close()
        self.__exit__(None, None, None)
        raise RuntimeError("Xvfb no acepta conexiones en :" + numero)

    def _esperar_bus(self):
        # The accessibility bus answers on the session bus once it is up.
        limite = time.monotonic() + 20
        while time.monotonic() < limite:
            r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=10)
            if r.returncode == 0 and b"unix:" in r.stdout:
                return
            time.sleep(0.1)
        raise RuntimeError("el bus de accesibilidad no respondió")

    def __exit__(self, *_):
        parar(self.bus)
        parar(self.xvfb)
        self.bus = self.xvfb = None
        return False

    def captura(self, archivo):
        """The whole virtual screen as a PNG."""
        subprocess.run(["import", "-window", "root", archivo], env=self.entorno, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)


REINTENTAR = 75  # the session failed before the program showed anything: `ejecutar` tries again


class Sin_Arranque(Exception):
    """The program ended before it showed anything: the display or the bus failed."""


def casa_privada(entorno, casa):
    """`entorno` with a private home, settings, cache, data and runtime folder under `casa`."""
    env = dict(entorno)
    for clave, carpeta in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
                           ("XDG_DATA_HOME", "data"), ("QUIZARION_HOME", "quizarion"),
                           ("XDG_RUNTIME_DIR", "run")):
        env[clave] = os.path.join(casa, carpeta)
        os.makedirs(env[clave], mode=0o700, exist_ok=True)
    return env


def en_casa_nueva(una_vez, args, prefijo, programa):
    """Runs `una_vez(args, casa)` in a fresh scratch home, removed afterwards; a program
    that never started gives REINTENTAR so that `ejecutar` tries in a new session."""
    terminar_al_recibir_sigterm()
    casa = tempfile.mkdtemp(prefix=prefijo)
    try:
        return una_vez(args, casa)
    except Sin_Arranque as e:
        print("el %s no arrancó:\n%s" % (programa, e), file=sys.stderr)
        return REINTENTAR
    finally:
        shutil.rmtree(casa, ignore_errors=True)


def main(argv):
    tamano = "1920x1080"
    if "--" not in argv:
        print(__doc__, file=sys.stderr)
        return 2
    opciones, orden = argv[1:argv.index("--")], argv[argv.index("--") + 1:]
    if "--tamano" in opciones:
        tamano = opciones[opciones.index("--tamano") + 1]
    terminar_al_recibir_sigterm()
    with Sesion(tamano) as s:
        p = subprocess.Popen(orden, env=s.entorno, preexec_fn=con_el_padre)
        try:
            return p.wait()
        except KeyboardInterrupt:
            p.send_signal(signal.SIGTERM)
            return p.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
