"""A work written in the editor with nothing but the accessibility tree, as an author
with a screen reader or voice control writes it: the editor is started in a scratch
home, and every step finds a control by its name, sets a text through the tree or
runs the control's action. A new question gets its text and three answers, one answer
is marked right through the Toggle action (so the question's rules must run), the
data dialog gets a score, the rules dialog a title, and "Guarda test como..." saves
the work under a typed name; the project's own tool then reads the saved package.
On every window reached, every control showing must have a name, its role and its
action, and the labels that show values must give them.

    ejecutar recorrido_editor.py --editor Quizmak --herramienta quizarion
        [--tamano 1920x1080] [--capturas CARPETA]
"""

import argparse
import json
import os
import re
import subprocess
import sys
import time

from sesion import Sin_Arranque, Sesion, casa_privada, con_el_padre, en_casa_nueva, parar

ESPERA = 30  # seconds any step may take before the test gives up
NOMBRE_TRABAJO = "Sumas accesibles"
# The name is typed without its extension: the save dialog adds the filter's.
ARCHIVO_TRABAJO = NOMBRE_TRABAJO + ".trk"
PREGUNTA = "¿Cuánto son dos más dos?"
RESPUESTAS = ["Tres", "Cuatro", "Cinco"]
ACIERTO = "7.5"



def comprobar(A, ventana, donde):
    malos = A.problemas(ventana)
    if malos:
        A.listar(ventana)  # what the window showed, for the log
        raise A.Fallo("%s: %s" % (donde, "; ".join(malos)))


def nombre_limpio(A, n):
    return A.nombre(n).strip()


def ventana_con(A, app, control, roles, que):
    """The showing window that holds a control of that name (captions repeat: the
    splash and the main window are both "Quizarion")."""
    def buscar():
        for v in reversed(A.ventanas(app)):
            for n in A.descendientes(v):
                if A.nombre(n) == control and n.getRole() in roles:
                    return v
        return None
    return A.esperar(buscar, ESPERA, "%s (se ven: %s)" % (que, [A.nombre(v) for v in A.ventanas(app)]))


def ventana_titulada(A, app, titulo):
    """A window by its caption, without the blanks the editor puts before some."""
    def buscar():
        for v in reversed(A.ventanas(app)):
            if nombre_limpio(A, v) == titulo:
                return v
        return None
    return A.esperar(buscar, ESPERA, "la ventana %r (se ven: %s)"
                     % (titulo, [A.nombre(v) for v in A.ventanas(app)]))


def sin_ventana_titulada(A, app, titulo):
    A.esperar(lambda: all(nombre_limpio(A, v) != titulo for v in A.ventanas(app)), ESPERA,
              "que se cierre la ventana %r" % titulo)


def escribir(A, control, texto, leido=None):
    """Sets the whole text of a box through the tree, as voice control does, and waits
    until the box shows it (or what `leido` accepts: a number box shows its format)."""
    control.queryEditableText().setTextContents(texto)
    A.esperar(lambda: (leido or (lambda t: t == texto))(A.texto(control)), ESPERA,
              "el texto %r en %r" % (texto, A.nombre(control)))


def aviso(A, app, boton, donde, texto=None):
    """The message box that shows now: checked, its text read, answered with `boton`."""
    v = ventana_con(A, app, boton, (A.BOTON,), "el aviso de %s con %r" % (donde, boton))
    comprobar(A, v, "aviso de " + donde)
    if texto is not None:
        leido = " ".join([A.nombre(v), A.descripcion(v)] + [A.nombre(n) for n in A.descendientes(v)])
        if texto not in leido:
            raise A.Fallo("aviso de %s: no dice %r (se lee: %r)" % (donde, texto, leido))
    A.pulsar(A.control(v, boton, (A.BOTON,)))
    return v


def valor_de(A, ventana, empieza):
    """The label whose name starts with `empieza`, and the value after it."""
    def buscar():
        for n in A.controles(ventana, (A.ETIQUETA,)):
            if A.nombre(n).startswith(empieza):
                return n
        return None
    n = A.esperar(buscar, ESPERA, "la etiqueta %r (se ven: %s)"
                  % (empieza, [A.nombre(x) for x in A.controles(ventana, (A.ETIQUETA,))]))
    return A.nombre(n)[len(empieza):].strip(" :")


def recorrer(A, app, sesion, args, casa, registro):
    def paso(texto):
        registro.append(texto)
        print("  " + texto, flush=True)

    def captura(nombre):
        if args.capturas:
            sesion.captura(os.path.join(args.capturas, "editor_%s.png" % nombre))

    principal = ventana_con(A, app, "Nueva pregunta", (A.BOTON,), "la ventana principal")
    comprobar(A, principal, "ventana principal")
    captura("principal")

    # A new question, with its text and three answers.
    A.pulsar(A.control(principal, "Nueva pregunta", (A.BOTON,)))
    aviso(A, app, "Sí", "nueva pregunta", "¿Desea crear una nueva pregunta?")
    pregunta = A.ventana(app, "Pregunta", ESPERA)
    comprobar(A, pregunta, "pregunta nueva")
    escribir(A, A.control(pregunta, "Texto de la pregunta", (A.TEXTO,)), PREGUNTA)
    for letra, texto in zip("ABC", RESPUESTAS):
        escribir(A, A.control(pregunta, "Respuesta " + letra, (A.TEXTO,)), texto)
    paso("pregunta: texto y tres respuestas")

    # B marked right by the Toggle action while A is right in single choice: the
    # question's rule must turn it into multiple choice and say so.
    correcta = {l: A.control(pregunta, "Respuesta correcta " + l, (A.BOTON, A.CASILLA)) for l in "ABC"}
    multiple = A.control(pregunta, "Selección múltiple o simple", (A.BOTON, A.CASILLA))
    if not A.elegido(correcta["A"]) or A.elegido(multiple):
        raise A.Fallo("una pregunta nueva empieza con A correcta y selección simple")
    A.alternar(correcta["B"])
    aviso(A, app, "Aceptar", "selección múltiple", "Tiene una selección múltiple.")
    A.esperar(lambda: A.elegido(correcta["B"]) and A.elegido(multiple), ESPERA,
              "B correcta y la selección múltiple puesta")
    # A taken back and multiple choice off again: B alone is right, single choice.
    A.alternar(correcta["A"])
    A.esperar(lambda: not A.elegido(correcta["A"]), ESPERA, "A sin marcar")
    A.alternar(multiple)
    A.esperar(lambda: not A.elegido(multiple), ESPERA, "la selección simple")
    comprobar(A, pregunta, "pregunta escrita")
    captura("pregunta")
    paso("pregunta: B correcta (Alternar), selección simple")

    # A score in the data dialog, set through the tree.
    A.pulsar(A.control(pregunta, "Datos adicionales de la pregunta", (A.BOTON,)))
    datos = ventana_titulada(A, app, "Datos.")
    comprobar(A, datos, "datos de la pregunta")
    # The box takes the number at once, as typed and left, and shows it with two decimals.
    escribir(A, A.control(datos, "Puntuación en caso de acierto", (A.TEXTO,)), ACIERTO,
             lambda t: t.replace(",", ".") == "%.2f" % float(ACIERTO))
    A.pulsar(A.control(datos, "Cerrar", (A.BOTON,)))
    sin_ventana_titulada(A, app, "Datos.")
    paso("datos: acierto %s" % ACIERTO)

    A.pulsar(A.control(pregunta, "Guarda la pregunta", (A.BOTON,)))
    # The question window has no close button: Esc closes it, as for any author. Saved,
    # it closes without asking to save.
    A.tecla_escape(pregunta)

    def cerrada():
        for v in A.ventanas(app):
            textos = [A.nombre(n) for n in A.descendientes(v)]
            if "¿Desea guardar los cambios?" in textos:
                raise A.Fallo("la pregunta guardada pide guardarse al cerrar")
        return all(A.nombre(v) != "Pregunta" for v in A.ventanas(app))
    A.esperar(cerrada, ESPERA, "que se cierre la pregunta")
    A.esperar(lambda: A.nombre(A.control(principal, "Nº 1 [1]", (A.ETIQUETA,), segundos=1)),
              ESPERA, "la pregunta en la lista")
    paso("pregunta guardada y en la lista")

    # The rules dialog: the title, and the statistics read from the tree.
    A.pulsar(A.control(principal, "Configuración del test", (A.BOTON,)))
    reglas = ventana_titulada(A, app, "Reglas")
    comprobar(A, reglas, "reglas: configuración")
    escribir(A, A.control(reglas, "Título", (A.TEXTO,)), NOMBRE_TRABAJO)
    A.pulsar(A.control(reglas, "Puntuación", (A.PESTANA,)))
    maxima = valor_de(A, reglas, "Puntuación máxima")
    if maxima.replace(",", ".") != "7.50":
        raise A.Fallo("reglas: la puntuación máxima se lee %r, no 7.50" % maxima)
    comprobar(A, reglas, "reglas: puntuación")
    A.pulsar(A.control(reglas, "Navegación", (A.PESTANA,)))
    if not valor_de(A, reglas, "Descripción del modo").startswith("'Modo test'"):
        raise A.Fallo("reglas: la descripción del modo no se lee")
    comprobar(A, reglas, "reglas: navegación")
    A.pulsar(A.control(reglas, "Configuración", (A.PESTANA,)))
    if not valor_de(A, reglas, "Suma del tiempo de las preguntas"):
        raise A.Fallo("reglas: la suma del tiempo no se lee")
    captura("reglas")
    A.pulsar(A.control(reglas, "Cerrar", (A.BOTON,)))
    sin_ventana_titulada(A, app, "Reglas")
    paso("reglas: título, puntuación máxima %s" % maxima)

    # "Guarda test como...": the file dialog, by names too.
    A.pulsar(A.control(principal, "Guarda test como...", (A.BOTON,)))
    dialogo = ventana_titulada(A, app, "Guardar TEST.")
    comprobar(A, dialogo, "guardar test")
    captura("guardar")
    # Qt's own dialog, its captions in Spanish from Qt's translation.
    escribir(A, A.control(dialogo, "Nombre de fichero:", (A.TEXTO,)), NOMBRE_TRABAJO)
    guardar = A.control(dialogo, "Guardar", (A.BOTON,))
    A.esperar(lambda: A.acciones(guardar), ESPERA, "«Guardar» activo con un nombre escrito")
    A.pulsar(guardar)
    sin_ventana_titulada(A, app, "Guardar TEST.")
    # A teacher's works go to the documents folder, never to the editor's own data folder.
    ruta = os.path.join(casa, "home", "Documents", ARCHIVO_TRABAJO)
    # A work saved under a name can be previewed: the button takes its action.
    A.esperar(lambda: os.path.isfile(ruta) and A.acciones(A.control(principal, "Visualiza el TEST", (A.BOTON,))),
              ESPERA, "el paquete guardado en %s y «Visualiza el TEST» activo" % ruta)
    comprobar(A, principal, "ventana principal con el trabajo")
    paso("guardado como %s" % ARCHIVO_TRABAJO)
    return ruta


def leer_paquete(herramienta, ruta, casa):
    """What the project's tool reads in the saved package; a list of faults."""
    malos = []
    v = subprocess.run([herramienta, "verify", ruta], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                       timeout=ESPERA, text=True)
    if v.returncode != 0:
        return ["verify: %s" % v.stdout.strip()]
    info = json.loads(subprocess.run([herramienta, "info", ruta, "--json"], stdout=subprocess.PIPE,
                                     check=True, timeout=ESPERA, text=True).stdout)
    if info["header"]["Titulo"].strip() != NOMBRE_TRABAJO:
        malos.append("título del test %r" % info["header"]["Titulo"])
    if len(info["questions"]) != 1:
        return malos + ["%d preguntas en el paquete" % len(info["questions"])]
    carpeta = os.path.join(casa, "desempaquetado")
    subprocess.run([herramienta, "unpack", ruta, carpeta], stdout=subprocess.DEVNULL, check=True, timeout=ESPERA)
    archivos = [f for f in os.listdir(carpeta) if f.lower().endswith(".prk")]
    if len(archivos) != 1:
        return malos + ["preguntas desempaquetadas: %s" % archivos]
    q = json.loads(subprocess.run([herramienta, "info", os.path.join(carpeta, archivos[0]), "--json"],
                                  stdout=subprocess.PIPE, check=True, timeout=ESPERA, text=True).stdout)
    r, t = q["record"], q["texts"]
    if t["question"] != PREGUNTA or t["answers"] != RESPUESTAS:
        malos.append("textos %r" % t)
    if list(r["Correcta"][:3]) != [0, 1, 0] or r["Multiple"] != 0:
        malos.append("correctas %s, múltiple %s" % (r["Correcta"][:3], r["Multiple"]))
    if abs(r["Punt_Acierto"] - float(ACIERTO)) > 1e-9:
        malos.append("acierto %s" % r["Punt_Acierto"])
    if not r["Titulo"].strip().startswith(PREGUNTA[:20]):
        malos.append("título de la pregunta %r" % r["Titulo"])
    return malos


def una_vez(args, casa):
    editor = None
    with Sesion(args.tamano) as sesion:
        import atspi  # only now: it joins the accessibility bus when imported
        env = casa_privada(sesion.entorno, casa)
        os.makedirs(os.path.join(env["HOME"], "Documents"), exist_ok=True)
        if args.capturas:
            os.makedirs(args.capturas, exist_ok=True)
        registro_editor = os.path.join(casa, "editor.log")
        with open(registro_editor, "w") as salida:
            editor = subprocess.Popen([args.editor], env=env, stdout=salida, stderr=subprocess.STDOUT,
                                      preexec_fn=con_el_padre)
        registro = []
        try:
            app = None
            limite = time.monotonic() + ESPERA
            while app is None:
                if editor.poll() is not None:
                    raise Sin_Arranque()
                try:
                    app = atspi.aplicacion("Quizmak", 0.5)
                except atspi.Fallo:
                    if time.monotonic() > limite:
                        raise
            ruta = recorrer(atspi, app, sesion, args, casa, registro)
            # The tool reads the package in the same scratch home.
            os.environ.update({k: env[k] for k in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "QUIZARION_HOME")})
            malos = leer_paquete(args.herramienta, ruta, casa)
            if malos:
                raise atspi.Fallo("el paquete guardado: " + "; ".join(malos))
        except Sin_Arranque:
            with open(registro_editor) as f:
                raise Sin_Arranque(f.read()[-2000:])
        except (atspi.Fallo, subprocess.TimeoutExpired, subprocess.CalledProcessError) as e:
            print("FALLO: %s" % e, file=sys.stderr)
            if args.capturas:
                try:
                    sesion.captura(os.path.join(args.capturas, "editor_fallo.png"))
                except Exception:
                    pass
            with open(registro_editor) as f:
                sys.stderr.write(f.read()[-4000:])
            return 1
        finally:
            parar(editor)
        print("recorrido del editor completo por nombres (%d pasos)" % len(registro))
        return 0


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--editor", required=True)
    p.add_argument("--herramienta", required=True)
    p.add_argument("--tamano", default="1920x1080")
    p.add_argument("--capturas")
    args = p.parse_args()
    return en_casa_nueva(una_vez, args, "quiz-atspi-editor-", "editor")


if __name__ == "__main__":
    sys.exit(main())
