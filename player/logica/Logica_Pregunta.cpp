/*
 * Decides what a question screen does after a click, a button press or a time-out, and leaves the
 * doing to the screen through the Accion it returns. Choices and times go straight into the shared
 * Estado_Run, while the wrong-check counts and the buttons last shown stay in this object.
 * Comprobar gathers those counts, and they reach the run only through Forzar_Fallos, which
 * Terminar calls on the correction screen. variante_ picks the differences between the three
 * screens.
 */
#include "player/logica/Logica_Pregunta.h"

#include "core/formatos/Diseno_Pregunta.h"
#include "player/logica/Estado_Cronometro.h"

namespace {
// The count comes from the question's record, so it is clamped before the loops use it to index
// Correcta.
int respuestas(const Registro_Pregunta& r) { return qBound(0, int(r.Num_Respuestas), Estado_Run::kRespuestas); }
// Questions count from 1, which is why fallos_ has one place more than kPreguntas and its place 0
// stays at zero.
bool valida(int q) { return q >= 1 && q <= Estado_Run::kPreguntas; }

// A layout option: 0 hidden, 1 active, anything else shown inactive.
Logica_Pregunta::Boton segunOpcion(int opcion)
{
    using B = Logica_Pregunta::Boton;
    return opcion == opcion_boton::kOculto ? B::Oculto : opcion == opcion_boton::kActivo ? B::Activo : B::Inactivo;
}
} // namespace

qint32 Logica_Pregunta::Actividad() const
{
    switch (variante_) {
    case Variante_Test::TEST_0: return actividad::kTest0;
    case Variante_Test::TEST_1: return actividad::kTest1;
    case Variante_Test::TEST_2: return actividad::kTest2;
    }
    return actividad::kTest0;
}

qint32 Logica_Pregunta::Actividad_Tras_Marca() const
{
    return variante_ == Variante_Test::TEST_2 ? actividad::kTest2 : actividad::kTest0;
}

bool Logica_Pregunta::Elegir(int q, int a, const Registro_Pregunta& r, bool tiempoAgotado)
{
    if (!valida(q) || a < 1 || a > Estado_Run::kRespuestas) return false;
    if (tiempoAgotado && e_.Cabecera.Paso_Por_Tiempo) return false;
    // Read before quitarRespuestas clears the question. Read afterwards, a click on the chosen
    // answer of a single-choice question would choose it again instead of clearing it.
    const bool elegida = !e_.elegida(q, a);
    if (!r.Multiple) e_.quitarRespuestas(q);
    e_.ponerElegida(q, a, elegida);
    return true;
}

bool Logica_Pregunta::Es_Correcta(const Estado_Run& e, int q, const Registro_Pregunta& r)
{
    if (!valida(q)) return false;
    // A missing right answer fails just as an extra wrong one does: with answers 1 and 3 correct,
    // choosing only 1 fails at a = 3. With no answers the loop does not run and the result is
    // true.
    for (int a = 1; a <= respuestas(r); ++a)
        if (e.respuesta(q, a) != r.Correcta[size_t(a - 1)]) return false;
    return true;
}

bool Logica_Pregunta::Alguna_Elegida(const Estado_Run& e, int q, const Registro_Pregunta& r)
{
    if (!valida(q)) return false;
    for (int a = 1; a <= respuestas(r); ++a)
        if (e.elegida(q, a)) return true;
    return false;
}

bool Logica_Pregunta::Comprobar(int q, const Registro_Pregunta& r)
{
    // Done before the result is known, so the explanation can open after a wrong check as well as
    // a right one.
    Mostrar_Botones(q, r);
    if (Es_Correcta(e_, q, r)) return true;
    // The cap keeps the quint8 from wrapping round to 0, which would make Forzar_Fallos pass over
    // the question.
    if (valida(q) && fallos_[size_t(q)] < 128) ++fallos_[size_t(q)];
    return false;
}

void Logica_Pregunta::Forzar_Fallos()
{
    for (int q = 1; q <= Estado_Run::kPreguntas; ++q)
        if (fallos_[size_t(q)] > 0) e_.forzarFallo(q);
}

Logica_Pregunta::Botones Logica_Pregunta::Botones_Pregunta(int q, const Registro_Pregunta& r) const
{
    Botones b;
    for (int k = 0; k < boton::kTotal; ++k)
        b[size_t(k)] = {segunOpcion(r.Diseno_Opcion[size_t(elemento::Boton(k))]), elemento::Boton(k)};
    if (variante_ == Variante_Test::TEST_1) {
        // The explanation screen's fifth button, never active here.
        const int quinto = elemento::Boton_Explicacion(boton::kExplicacion);
        b[boton::kExplicacion] = {r.Diseno_Opcion[size_t(quinto)] == opcion_boton::kOculto ? Boton::Oculto : Boton::Inactivo, quinto};
    }
    if (variante_ == Variante_Test::TEST_2 && b[boton::kExplicacion].estado == Boton::Activo && !Alguna_Elegida(e_, q, r))
        b[boton::kExplicacion].estado = Boton::Inactivo;
    return b;
}

const Logica_Pregunta::Botones& Logica_Pregunta::Mostrar_Botones(int q, const Registro_Pregunta& r)
{
    botones_ = Botones_Pregunta(q, r);
    // The caller gets a reference to botones_ itself, so the next call, or a Comprobar, changes
    // what it sees.
    return botones_;
}

QString Logica_Pregunta::Nombre_Boton(int k)
{
    switch (k) {
    case boton::kSalir: return QStringLiteral("Salir");
    case boton::kMarcar: return QStringLiteral("Marcar");
    case boton::kAnterior: return QStringLiteral("Anterior");
    case boton::kSiguiente: return QStringLiteral("Siguiente");
    case boton::kExplicacion: return QStringLiteral("Solución");
    default: return {};
    }
}

QString Logica_Pregunta::Nombre_Respuesta(int i, int marcas)
{
    // Slot 3 reads "3" when marcas is 1 and "C" otherwise; the bounds keep the letter within A to
    // Z for any i.
    const QString senal = marcas == 1 ? QString::number(i) : QString(QChar(u'A' + qBound(1, i, 26) - 1));
    return QStringLiteral("Respuesta ") + senal;
}

Logica_Pregunta::Accion Logica_Pregunta::Al_Pulsar(int k, Boton estado) const
{
    if (estado != Boton::Activo) return Accion::Nada;
    if (variante_ == Variante_Test::TEST_1) {
        // Every button but the mark closes the one-question window.
        switch (k) {
        case boton::kMarcar: return Accion::Marcar;
        case boton::kSiguiente: return Accion::Avanzar_Y_Cerrar;
        case boton::kSalir:
        case boton::kAnterior:
        case boton::kExplicacion: return Accion::Cerrar;
        default: return Accion::Nada;
        }
    }
    switch (k) {
    case boton::kSalir: return Accion::Preguntar_Salida;
    case boton::kMarcar: return Accion::Marcar;
    case boton::kAnterior: return Accion::Anterior;
    // On the correction screen this button asks for the check first, and the screen moves on only
    // if Comprobar returns true.
    case boton::kSiguiente: return variante_ == Variante_Test::TEST_2 ? Accion::Comprobar : Accion::Siguiente;
    case boton::kExplicacion: return Accion::Explicacion;
    default: return Accion::Nada;
    }
}

Logica_Pregunta::Accion Logica_Pregunta::Al_Agotar_Pregunta(const Registro_Pregunta& r) const
{
    if (variante_ == Variante_Test::TEST_1) return Accion::Nada;
    // Taken from the layout and not from botones_, so the answer does not depend on an earlier
    // Mostrar_Botones.
    const Boton siguiente = segunOpcion(r.Diseno_Opcion[size_t(elemento::Boton(boton::kSiguiente))]);
    if (siguiente != Boton::Activo || !e_.Cabecera.Paso_Por_Tiempo) return Accion::Nada;
    // The correction screen's last question checks and wraps round like any other.
    if (variante_ == Variante_Test::TEST_0 && e_.enUltima()) return Accion::Terminar;
    // Going through Al_Pulsar keeps a time-out equal to a press: Siguiente in TEST_0, Comprobar in
    // TEST_2.
    return Al_Pulsar(boton::kSiguiente, siguiente);
}

Logica_Pregunta::Accion Logica_Pregunta::Al_Agotar_Total() const
{
    if (variante_ == Variante_Test::TEST_1 || !e_.Cabecera.Fin_Por_Tiempo) return Accion::Nada;
    return Accion::Cerrar_Por_Tiempo;
}

Logica_Pregunta::Fin_Media Logica_Pregunta::Al_Terminar_Media(int opcion, bool siguienteDisponible)
{
    switch (opcion) {
    case modo_multimedia::kRepetir: return Fin_Media::Repetir;
    case modo_multimedia::kSeguir: return siguienteDisponible ? Fin_Media::Siguiente : Fin_Media::Nada;
    default: return Fin_Media::Nada;
    }
}

void Logica_Pregunta::guardarTiempos(const Estado_Cronometro& barra)
{
    const int n = qMin(int(e_.Cabecera.Num_Preguntas), Estado_Run::kPreguntas);
    // Slot 0 is copied along with the questions, so a test of 20 questions stores 21 times.
    for (int s = 0; s <= n; ++s) e_.ponerTiempo(s, barra.Get_Timer(s));
}

void Logica_Pregunta::Terminar(const Estado_Cronometro& barra)
{
    guardarTiempos(barra);
    if (variante_ == Variante_Test::TEST_2) Forzar_Fallos();
    e_.ponerTiempo(Estado_Run::kTiempoExtra, barra.Pasados());
}

void Logica_Pregunta::Cerrar_Por_Tiempo(const Estado_Cronometro& barra) { guardarTiempos(barra); }

Logica_Pregunta::Marca Logica_Pregunta::Marca_Normal(int q, int a) const
{
    if (!valida(q) || a < 1 || a > Estado_Run::kRespuestas) return Marca::No_Elegida;
    return e_.elegida(q, a) ? Marca::Elegida : Marca::No_Elegida;
}

Logica_Pregunta::Marca Logica_Pregunta::Marca_Parpadeo(int q, int a, const Registro_Pregunta& r, bool faseA) const
{
    // Marca_Normal also covers the ranges: a question or answer outside them reads as not chosen.
    const bool elegida = Marca_Normal(q, a) == Marca::Elegida;
    const bool correcta = a >= 1 && a <= Estado_Run::kRespuestas && r.Correcta[size_t(a - 1)] != 0;
    if (faseA) {
        // Correct is tested before chosen, so a right choice never gets the error picture. With
        // answer 1 correct and 2 chosen, phase (a) shows 1 as chosen and 2 as an error; phase (b)
        // sets 1 back to neutral and leaves 2 as it is, so only 1 blinks.
        if (correcta) return Marca::Elegida;
        if (elegida) return Marca::Error;
        return Marca::Sin_Cambio;
    }
    return elegida ? Marca::Sin_Cambio : Marca::No_Elegida;
}
