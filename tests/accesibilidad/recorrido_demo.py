"""A test taken from its start to the result sheet with nothing but the accessibility
tree, as a student with a screen reader takes it: the player is started on a package
and every step finds a control by its name and presses it through its action. On
every window reached, every control showing must have a name and the role of what it
is (picture buttons are push buttons, answer markers check boxes or radio buttons that
say whether they are chosen, texts readable text).

    ejecutar recorrido_demo.py --player Quizpilot --paquete demo.trk
        [--tamano 1920x1080] [--capturas CARPETA]

With --capturas, the whole screen is saved at the first question and at the result
sheet (CARPETA/escalada_<tamano>_pregunta.png, ..._resultado.png).
"""

import argparse
import os
import subprocess
import sys
import time

from sesion import Sin_Arranque, Sesion, casa_privada, con_el_padre, en_casa_nueva, parar

ESPERA = 30  # seconds any step may take before the test gives up


def comprobar(atspi, ventana, donde):
    malos = atspi.problemas(ventana)
    if malos:
        raise atspi.Fallo("%s: %s" % (donde, "; ".join(malos)))


def recorrer(atspi, app, sesion, capturas, tamano, registro):
    def paso(texto):
        registro.append(texto)
        print("  " + texto, flush=True)

    A = atspi
    intro = A.ventana(app, "Introducción", ESPERA)
    comprobar(A, intro, "introducción")
    A.control(intro, "Texto de la introducción", (A.TEXTO,))
    A.pulsar(A.control(intro, "Continuar", (A.BOTON,)))
    paso("introducción: Continuar")

    preguntas = A.ventana(app, "Preguntas", ESPERA)
    total = None
    n = 1
    while True:
        contador = A.esperar(lambda: [x for x in A.controles(preguntas, (A.ETIQUETA,))
                                      if "/" in A.nombre(x) and A.nombre(x).split("/")[0] == str(n)],
                             ESPERA, "el contador de la pregunta %d" % n)
        total = int(A.nombre(contador[0]).split("/")[1])
        comprobar(A, preguntas, "pregunta %d" % n)
        if not A.texto(A.control(preguntas, "Pregunta", (A.TEXTO,))).strip():
            raise A.Fallo("pregunta %d: el texto de la pregunta no se puede leer" % n)
        marcas = A.controles(preguntas, (A.CASILLA, A.OPCION))
        nombres = [A.nombre(m) for m in marcas]
        # By letter, or by number where the question numbers its answers.
        letras = ["Respuesta %s" % chr(ord("A") + i) for i in range(len(marcas))]
        numeros = ["Respuesta %d" % (i + 1) for i in range(len(marcas))]
        if set(nombres) not in (set(letras), set(numeros)) or len(marcas) < 2:
            raise A.Fallo("pregunta %d: respuestas %s" % (n, nombres))
        senal = letras if set(nombres) == set(letras) else numeros
        for nm in nombres:
            if not A.texto(A.control(preguntas, "Texto de la r" + nm[1:], (A.TEXTO,))).strip():
                raise A.Fallo("pregunta %d: el texto de %s no se puede leer" % (n, nm))
        if n == 1 and capturas:
            sesion.captura(os.path.join(capturas, "escalada_%s_pregunta.png" % tamano))
        # The second answer: it is chosen, and choosing it again takes the choice back.
        b = A.control(preguntas, senal[1], (A.CASILLA, A.OPCION))
        A.pulsar(b)
        A.esperar(lambda: A.elegido(b), ESPERA, senal[1] + " elegida")
        if n == 1:
            A.pulsar(b)
            A.esperar(lambda: not A.elegido(b), ESPERA, senal[1] + " sin elegir")
            A.pulsar(A.control(preguntas, senal[0], (A.CASILLA, A.OPCION)))
            A.pulsar(A.control(preguntas, "Marcar", (A.BOTON,)))
            aviso = A.ventana(app, "Pregunta marcada", ESPERA)
            comprobar(A, aviso, "aviso de pregunta marcada")
            A.sin_ventana(app, "Pregunta marcada", ESPERA)
            paso("pregunta 1: %s, Marcar" % senal[0])
        elif n == 2:
            # The explanation, and back to the same question.
            A.pulsar(A.control(preguntas, "Solución", (A.BOTON,)))
            explicacion = A.ventana(app, "Explicación de la pregunta", ESPERA)
            comprobar(A, explicacion, "explicación")
            if not A.texto(A.control(explicacion, "Explicación", (A.TEXTO,))).strip():
                raise A.Fallo("la explicación no se puede leer")
            A.pulsar(A.control(explicacion, "Salir", (A.BOTON,)))
            A.sin_ventana(app, "Explicación de la pregunta", ESPERA)
            paso("pregunta 2: %s, Solución, Salir" % senal[1])
        else:
            paso("pregunta %d: %s" % (n, senal[1]))
        if n == total:
            break
        A.pulsar(A.control(preguntas, "Siguiente", (A.BOTON,)))
        n += 1

    A.pulsar(A.control(preguntas, "Salir", (A.BOTON,)))
    dialogo = A.ventana(app, "Confirmar salida", ESPERA)
    comprobar(A, dialogo, "confirmar salida")
    A.control(dialogo, "Regresar", (A.BOTON,))
    A.pulsar(A.control(dialogo, "Salir", (A.BOTON,)))
    paso("Salir, Salir")

    hoja = A.ventana(app, "Resultado", ESPERA)
    continuar = A.control(hoja, "Salir", (A.BOTON,), segundos=ESPERA)
    comprobar(A, hoja, "resultado")
    lineas = [A.nombre(x) for x in A.controles(hoja, (A.ETIQUETA,))]
    if not any("SUPERADO" in l for l in lineas):
        raise A.Fallo("resultado sin veredicto: %s" % lineas)
    if capturas:
        sesion.captura(os.path.join(capturas, "escalada_%s_resultado.png" % tamano))
    paso("resultado: " + " | ".join(l for l in lineas if l))
    A.pulsar(continuar)



def una_vez(args, casa):
    player = None
    with Sesion(args.tamano) as sesion:
        import atspi  # only now: it joins the accessibility bus when imported
        env = casa_privada(sesion.entorno, casa)
        os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "Quizarion"), exist_ok=True)
        with open(os.path.join(env["XDG_CONFIG_HOME"], "Quizarion", "quizarion.ini"), "w") as f:
            f.write("[Quizpilot]\nDelayInicio=100\n")
        if args.capturas:
            os.makedirs(args.capturas, exist_ok=True)
        registro_player = os.path.join(casa, "player.log")
        with open(registro_player, "w") as salida:
            player = subprocess.Popen([args.player, os.path.abspath(args.paquete)], env=env,
                                      stdout=salida, stderr=subprocess.STDOUT, preexec_fn=con_el_padre)
        registro = []
        try:
            app = None
            limite = time.monotonic() + ESPERA
            while app is None:
                if player.poll() is not None:
                    raise Sin_Arranque()
                try:
                    app = atspi.aplicacion("Quizpilot", 0.5)
                except atspi.Fallo:
                    if time.monotonic() > limite:
                        raise
            recorrer(atspi, app, sesion, args.capturas, args.tamano, registro)
            codigo = player.wait(ESPERA)
        except Sin_Arranque:
            with open(registro_player) as f:
                raise Sin_Arranque(f.read()[-2000:])
        except (atspi.Fallo, subprocess.TimeoutExpired) as e:
            print("FALLO: %s" % e, file=sys.stderr)
            with open(registro_player) as f:
                sys.stderr.write(f.read()[-4000:])
            return 1
        finally:
            parar(player)
        if codigo != 0:
            print("FALLO: el player terminó con %d" % codigo, file=sys.stderr)
            return 1
        print("recorrido completo por nombres (%d pasos)" % len(registro))
        return 0


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--player", required=True)
    p.add_argument("--paquete", required=True)
    p.add_argument("--tamano", default="1920x1080")
    p.add_argument("--capturas")
    args = p.parse_args()
    return en_casa_nueva(una_vez, args, "quiz-atspi-", "player")


if __name__ == "__main__":
    sys.exit(main())
