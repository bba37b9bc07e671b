/*
 * Shows one question's explanation inside a host window and works out, from the layout options in
 * the question's record, which buttons appear and which take clicks. The constructor creates the
 * widgets and fetches the theme pictures once. Each mostrar() then refills r_ and q_, which serve
 * marking and the end of the media until the next call. The host supplies the button actions, so
 * the end of a video can move the course on by running the next button's own action.
 */
#include "player/pantallas/Vista_Explicacion.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "player/logica/Carga_Paquete.h"
#include "ui/Contador_Pantalla.h"
#include "core/ajustes/Iniciales_Ajustes.h"
#include "core/formatos/Multimedia.h"
#include "player/logica/Logica_Pregunta.h"
#include "player/pantallas/Ventanas_Run.h"

std::array<Vista_Explicacion::Boton, Vista_Explicacion::kBotones>
Vista_Explicacion::Botones(Ventana ventana, const Registro_Pregunta& r)
{
    std::array<Boton, kBotones> b{};
    const auto opcion = [&r](int k) { return int(r.Diseno_Opcion[size_t(elemento::Boton_Explicacion(k))]); };
    // An option that is neither active nor inactive hides the button.
    const auto segun = [&opcion](int k) {
        return opcion(k) == opcion_boton::kActivo     ? Boton::Activo
               : opcion(k) == opcion_boton::kInactivo ? Boton::Inactivo
                                                      : Boton::Oculto;
    };
    if (ventana == Ventana::Respuesta0) {
        // Reached from a question screen: leaving must always be possible.
        b[boton::kSalir] = Boton::Activo;
        b[boton::kMarcar] = segun(boton::kMarcar);
        // An active option hides the button here too: kAnterior set to kActivo gives Oculto, while
        // in Respuesta1 it gives Activo.
        for (int k = boton::kAnterior; k < kBotones; ++k)
            b[size_t(k)] = opcion(k) == opcion_boton::kInactivo ? Boton::Inactivo : Boton::Oculto;
        return b;
    }
    for (int k = boton::kSalir; k < boton::kExplicacion; ++k) b[size_t(k)] = segun(k);
    // The fifth button never works here; it only keeps the screen's look.
    b[boton::kExplicacion] = opcion(boton::kExplicacion) == opcion_boton::kOculto ? Boton::Oculto
                             : ventana == Ventana::TEST_4                          ? Boton::Inactivo_Imagen_Activa
                                                                                   : Boton::Inactivo;
    return b;
}

// media is declared before pantalla_ and c_, so it is built from the parameters; those members are
// not bound yet.
Vista_Explicacion::Vista_Explicacion(Pantalla_Run& pantalla, Contexto_Pantalla& c, Ventana ventana)
    : media(&pantalla, c), pantalla_(pantalla), c_(c), ventana_(ventana)
{
    // The shadow first, so the counter is drawn over it.
    if (ventana == Ventana::TEST_4) Label2 = Crear_Contador(&pantalla, Pantalla_Contador::Explicacion, "Label2", true);
    Label1 = Crear_Contador(&pantalla, Pantalla_Contador::Explicacion, "Label1", false);

    RTL = new Caja_Rtf(&pantalla, QStringLiteral("RTL"));
    RTL->setAccessibleName(QStringLiteral("Explicación"));
    for (int k = 0; k < kBotones; ++k) {
        boton[size_t(k)] = new Imagen_Pulsable(&pantalla, QStringLiteral("boton_%1").arg(k));
        boton[size_t(k)]->setAccessibleName(Logica_Pregunta::Nombre_Boton(k));
        activa_[size_t(k)] = pantalla.tema(Imagen_Boton_Activo(k));
        inactiva_[size_t(k)] = pantalla.tema(Imagen_Boton_Inactivo(k));
    }
    logo_ = pantalla.tema(Imagen_Tema::Logotipo);
    // The callback keeps this, so the object must stay at the same address while media can call
    // it.
    media.alTerminar = [this] { alTerminarMedia(); };
}

void Vista_Explicacion::mostrar(int q, const QString& contador)
{
    const Foco_Conservado foco(&pantalla_);
    Estado_Run& e = c_.e;
    // TEST_4 stops its counts with the old pregunta() before this call and restarts them with the
    // new one after it.
    q_ = q;
    for (QLabel* l : {Label1, Label2}) Poner_Contador(l, Pantalla_Contador::Explicacion, contador);

    RTL->hide();
    // Its files are written now, when it is first shown.
    if (!Carga_Paquete::Preparar_Pregunta(e, q, r_, &c_.avisos)) {
        // Every question was checked when the run began; a question the classroom
        // skipped keeps a layout the student can still leave.
        r_ = Registro_Pregunta::Nueva(Iniciales_Pregunta_De_Ajustes());
        // The types are cleared so that none from the new record reaches the media step below.
        r_.Parte_Tipo.fill(QString());
    }
    const QString carpeta = e.carpetaPregunta(q);
    RTL->setGeometry(Rect_Elemento(r_, elemento::kTextoExplicacion));
    RTL->cargar(carpeta + QStringLiteral("11.rtf"));
    RTL->ponerFondo(Color_VB(r_.Color_Explicacion));
    RTL->show();

    const QString tipo = r_.Parte_Tipo[parte_pregunta::kMultimediaExplicacion].trimmed();
    // The type doubles as the file extension: "avi" gives "2.avi", and untrimmed padding would end
    // up in the name.
    media.iniciar(Clase_Multimedia(tipo, Variante_Multimedia::Player), carpeta + QStringLiteral("2.") + tipo,
                  Rect_Elemento(r_, elemento::kMultimediaExplicacion), logo_);

    const auto estados = Botones(ventana_, r_);
    for (int k = 0; k < kBotones; ++k) {
        Imagen_Pulsable* b = boton[size_t(k)];
        const Boton estado = estados[size_t(k)];
        if (estado == Boton::Oculto) {
            // activo keeps its value from an earlier question, which is why disponible() also
            // tests isHidden().
            b->hide();
            continue;
        }
        b->setGeometry(Rect_Elemento(r_, elemento::Boton_Explicacion(k)));
        b->ponerImagen(estado == Boton::Inactivo ? inactiva_[size_t(k)] : activa_[size_t(k)]);
        b->activo = estado == Boton::Activo;
        b->setCursor(b->activo ? Qt::PointingHandCursor : Qt::ArrowCursor);
        b->show();
        b->raise();
    }
    std::vector<QWidget*> orden;
    Ordenar_Botones(orden, {boton.begin(), boton.end()});
    Poner_Orden_Tabulacion(orden);
}

void Vista_Explicacion::marcar()
{
    // Set before the notice opens, because Mostrar_BienMal reads it to choose what to show.
    c_.e.Resultado_Dialogo = dialogo::kMarcada;
    Mostrar_BienMal(c_);
    c_.e.marcar(q_);
}

bool Vista_Explicacion::disponible(int k) const
{
    const Imagen_Pulsable* b = boton[size_t(k)];
    // isHidden() rather than isVisible(), which is false for every child until the window itself
    // is on screen.
    return !b->isHidden() && b->activo;
}

void Vista_Explicacion::alTerminarMedia()
{
    // The question screens' rule: the next button goes on only when the student could press it.
    switch (Logica_Pregunta::Al_Terminar_Media(r_.Diseno_Opcion[elemento::kMultimediaExplicacion],
                                               disponible(boton::kSiguiente))) {
    case Logica_Pregunta::Fin_Media::Repetir: media.repetir(); break;
    case Logica_Pregunta::Fin_Media::Siguiente:
        // In TEST_4 this action calls mostrar() again, so r_ and q_ may belong to the next
        // question once it returns.
        if (auto& siguiente = boton[boton::kSiguiente]->alPulsar) siguiente();
        break;
    case Logica_Pregunta::Fin_Media::Nada: break;
    }
}
