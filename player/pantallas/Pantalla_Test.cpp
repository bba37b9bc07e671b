/*
 * Runs one question at a time: Mostrar_Pregunta stops the countdowns and media, rebuilds the
 * screen from the question's record, then starts both again. Presses on the buttons and expired
 * countdowns become an Accion from logica_, which ejecutar carries out; marker presses go to
 * logica_.Elegir instead. The position, activity and dialog result live in the run state e_,
 * shared with the windows opened from here, while q_ and r_ hold the question now on screen.
 */
#include "player/pantallas/Pantalla_Test.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "player/logica/Carga_Paquete.h"
#include "ui/Contador_Pantalla.h"
#include "core/formatos/Diseno_Pregunta.h"
#include "core/ajustes/Iniciales_Ajustes.h"
#include "core/formatos/Multimedia.h"
#include "player/controles/cRONOMETRO.h"
#include "player/pantallas/Cronometro_Run.h"

#include <QFont>

using namespace elemento;

namespace {
QString nombreIndice(const char* base, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i); }
} // namespace

Pantalla_Test::Pantalla_Test(Contexto_Pantalla& c, Variante_Test variante)
    : Pantalla_Run(c,
                   variante == Variante_Test::TEST_0   ? QStringLiteral("TEST_0")
                   : variante == Variante_Test::TEST_1 ? QStringLiteral("TEST_1")
                                                       : QStringLiteral("TEST_2"),
                   Imagen_Tema::Fondo),
      logica_(c.e, variante),
      media_(this, c)
{
    e_.ponerActividad(logica_.Actividad());
    // The pictures are loaded once here, so redrawing markers and buttons, or blinking four times
    // a second, does not read the package again.
    on_ = tema(Imagen_Tema::On);
    off_ = tema(Imagen_Tema::Off);
    error_ = tema(Imagen_Tema::Error);
    logo_ = tema(Imagen_Tema::Logotipo);
    for (int k = 0; k < boton::kTotal; ++k) {
        botOn_[size_t(k)] = tema(Imagen_Boton_Activo(k));
        botOff_[size_t(k)] = tema(Imagen_Boton_Inactivo(k));
    }

    setAccessibleName(QStringLiteral("Preguntas"));
    RTL_ = new Caja_Rtf(this, QStringLiteral("RTL"));
    RTL_->setAccessibleName(QStringLiteral("Pregunta"));
    QFont letra(QStringLiteral("Times New Roman"), 24);
    // Answers count from 1, so slot 0 of these arrays stays null. RTB_ and OPCI_ are indexed by
    // the answer's own number, LETRA_ by its place on the screen.
    for (int a = 1; a <= Estado_Run::kRespuestas; ++a) {
        RTB_[size_t(a)] = new Caja_Rtf(this, nombreIndice("RTB", a));
        OPCI_[size_t(a)] = new Imagen_Pulsable(this, nombreIndice("OPCI", a));
        OPCI_[size_t(a)]->alPulsar = [this, a] { Pulsar_Marcador(a); };
        LETRA_[size_t(a)] = new QLabel(this);
        LETRA_[size_t(a)]->setObjectName(nombreIndice("LETRA", a));
        LETRA_[size_t(a)]->setFont(letra);
        LETRA_[size_t(a)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LETRA_[size_t(a)]->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                             .arg(Color_VB(e_.Cabecera.Letras_Color).name()));
        LETRA_[size_t(a)]->hide();
    }
    for (int k = 0; k < boton::kTotal; ++k) {
        boton_[size_t(k)] = new Imagen_Pulsable(this, nombreIndice("boton", k));
        boton_[size_t(k)]->alPulsar = [this, k] { Pulsar_Boton(k); };
        boton_[size_t(k)]->setAccessibleName(Logica_Pregunta::Nombre_Boton(k));
    }

    Label2_ = Crear_Contador(this, Pantalla_Contador::Pregunta, "Label2", true);
    Label1_ = Crear_Contador(this, Pantalla_Contador::Pregunta, "Label1", false);

    media_.alTerminar = [this] { Fin_Multimedia(); };

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(250);
    connect(&timer1_, &QTimer::timeout, this, [this] { Parpadeo(); });

    // Without a countdown cRONo_ stays null, so each use elsewhere checks it first, and the
    // position is left as the caller set it.
    if (logica_.Con_Cuenta()) {
        cRONo_ = new cRONOMETRO(this);
        cRONo_->setObjectName(QStringLiteral("cRONo"));
        Preparar_Cronometro(*cRONo_, e_);
        connect(cRONo_, &cRONOMETRO::Ring, this, [this](int s) { Ring(s); });
        connect(cRONo_, &cRONOMETRO::RingTOTAL, this, [this] { RingTOTAL(); });
        e_.Posicion = 1;
    }
    // Every load starts the answer orders afresh; a question gets its shuffle when shown.
    c.ordenes.Preparar_Orden_Respuestas(0, 0);
    Mostrar_Pregunta();
}

void Pantalla_Test::pararCuentas()
{
    if (cRONo_) Parar_Cuentas(cRONo_->estado(), q_);
}

void Pantalla_Test::arrancarCuentas()
{
    if (cRONo_) Reanudar_Cuentas(cRONo_->estado(), q_);
}

void Pantalla_Test::Mostrar_Pregunta()
{
    // Its destructor runs when this method returns, after the controls are shown again, and only
    // then can the focus go back.
    const Foco_Conservado foco(this);
    // Must come before q_ changes: the countdowns are stopped for the question being left, which
    // q_ still names.
    pararCuentas();
    const int n = e_.Cabecera.Num_Preguntas;
    const int nuevo = e_.preguntaActual();
    // Coming back from the explanation shows the same question, so a running blink goes on.
    if (nuevo != q_) {
        // The correction's blink shows this question's solution: it stops with the question.
        timer1_.stop();
        faseA_ = true;
    }
    const QString contador = QStringLiteral("%1/%2").arg(logica_.Numero_Contador(nuevo)).arg(n);
    Poner_Contador(Label1_, Pantalla_Contador::Pregunta, contador);
    Poner_Contador(Label2_, Pantalla_Contador::Pregunta, contador);

    media_.detener();
    RTL_->hide();
    // Hides the whole set, since the previous question may have had more answers than the new one.
    for (int a = 1; a <= Estado_Run::kRespuestas; ++a) {
        RTB_[size_t(a)]->hide();
        OPCI_[size_t(a)]->hide();
        LETRA_[size_t(a)]->hide();
    }
    for (auto* b : boton_) b->hide();

    q_ = nuevo;
    // A question that was not checked (the classroom skips questions it cannot extract)
    // shows the layout of a new question, so its buttons still let the student go on.
    // Its files are written now, when it is first shown.
    if (!Carga_Paquete::Preparar_Pregunta(e_, q_, r_, &c_.avisos))
        r_ = Registro_Pregunta::Nueva(Iniciales_Pregunta_De_Ajustes());
    const QString carpeta = e_.carpetaPregunta(q_);

    RTL_->setGeometry(Rect_Elemento(r_, kTextoPregunta));
    RTL_->cargar(carpeta + QStringLiteral("00.rtf"));
    RTL_->ponerFondo(Color_VB(r_.Color_Pregunta));

    const int respuestas = qBound(0, int(r_.Num_Respuestas), Estado_Run::kRespuestas);
    // Has to precede the loop, which reads this question's row of Orden_Respuestas.
    c_.ordenes.Preparar_Orden_Respuestas(q_, respuestas);
    for (int i = 1; i <= respuestas; ++i) {
        // Here i is the place on the screen and a the answer's own number. If place 1 holds answer
        // 3, then RTB_3 and OPCI_3 take the rectangles of place 1 and the text comes from 03.rtf.
        // The clamps keep both indexes inside their arrays whatever the stored order holds.
        const int a = qBound(1, int(e_.Orden_Respuestas[size_t(qBound(0, q_, Estado_Run::kPreguntas))][size_t(i)]), Estado_Run::kRespuestas);
        Caja_Rtf* texto = RTB_[size_t(a)];
        Imagen_Pulsable* marca = OPCI_[size_t(a)];
        texto->setGeometry(Rect_Elemento(r_, Texto_Respuesta(i)));
        texto->cargar(carpeta + QStringLiteral("%1.rtf").arg(a, 2, 10, QLatin1Char('0')));
        texto->ponerFondo(Color_VB(r_.Color_Respuestas));
        marca->setGeometry(Rect_Elemento(r_, Marca(i)));
        // Named by its place as the student sees it; the answer's text says what it is.
        const QString nombre = Logica_Pregunta::Nombre_Respuesta(i, r_.marcas());
        marca->setAccessibleName(nombre);
        marca->setAccessibleDescription(texto->textoLegible());
        marca->ponerRol(r_.Multiple ? Imagen_Pulsable::Rol::Casilla : Imagen_Pulsable::Rol::Opcion);
        // section(' ', 1) drops the first word of the marker's name and keeps the rest.
        texto->setAccessibleName(QStringLiteral("Texto de la respuesta ") + nombre.section(u' ', 1));
        texto->show();
        marca->show();
    }
    dibujarMarcadores();
    // Sets the button states that dibujarBotones reads on the next line, so the two calls cannot
    // be swapped.
    logica_.Mostrar_Botones(q_, r_);
    dibujarBotones();

    // Letters beside the markers, unless the answers are shuffled.
    const bool azarRespuestas = orden_azar::Sin_Letras(e_.Cabecera.Azar);
    // A marcas() of 0 gives letters (place 3 reads C), 1 gives numbers, and higher values give no
    // label.
    if (!azarRespuestas && r_.marcas() < 2) {
        for (int i = 1; i <= respuestas; ++i) {
            QLabel* l = LETRA_[size_t(i)];
            l->setText(r_.marcas() == 0 ? QString(QChar(u'A' + i - 1)) : QString::number(i));
            const QRect m = Rect_Elemento(r_, Marca(i));
            l->adjustSize();
            const int ancho = l->width() + 4;
            // The label ends where the marker begins: with the marker at x = 100 and a text 20
            // wide, ancho is 24 and the label starts at 76. It is centred on the marker's height.
            l->setGeometry(m.left() - ancho, m.center().y() - l->height() / 2, ancho, l->height());
            l->show();
        }
    }

    RTL_->show();
    for (auto* b : boton_) b->raise();
    ordenTabulacion(respuestas);
    // Paints at once instead of waiting for the event loop, so the question is visible before its
    // media starts.
    repaint();
    // The trimmed type serves twice, to choose the media class and as the file's extension: "mp3"
    // would give 1.mp3.
    const QString tipo = r_.Parte_Tipo[parte_pregunta::kMultimediaPregunta].trimmed();
    media_.iniciar(Clase_Multimedia(tipo, Variante_Multimedia::Player), carpeta + QStringLiteral("1.") + tipo,
                   Rect_Elemento(r_, kMultimedia), logo_);
    repaint();
    // Comes last, once the question and its media are set up, and uses the new q_.
    arrancarCuentas();
}

void Pantalla_Test::dibujarMarcadores()
{
    const int respuestas = qBound(0, int(r_.Num_Respuestas), Estado_Run::kRespuestas);
    // Goes by answer number, not by place; the shuffle does not matter here because the markers
    // are indexed the same way.
    for (int a = 1; a <= respuestas; ++a) {
        const bool elegida = logica_.Marca_Normal(q_, a) == Logica_Pregunta::Marca::Elegida;
        OPCI_[size_t(a)]->ponerImagen(elegida ? on_ : off_);
        OPCI_[size_t(a)]->ponerElegido(elegida);
    }
}

void Pantalla_Test::ordenTabulacion(int respuestas)
{
    // Tab goes through the answers in the order they are shown, then the buttons.
    std::vector<QWidget*> orden;
    for (int i = 1; i <= respuestas; ++i) {
        const int a = qBound(1, int(e_.Orden_Respuestas[size_t(qBound(0, q_, Estado_Run::kPreguntas))][size_t(i)]), Estado_Run::kRespuestas);
        orden.push_back(OPCI_[size_t(a)]);
    }
    Ordenar_Botones(orden, {boton_.begin(), boton_.end()});
    Poner_Orden_Tabulacion(orden);
}

void Pantalla_Test::dibujarBotones()
{
    for (int k = 0; k < boton::kTotal; ++k) {
        Imagen_Pulsable* b = boton_[size_t(k)];
        const auto [estado, sitio] = logica_.botones()[size_t(k)];
        if (estado == Logica_Pregunta::Boton::Oculto) {
            b->hide();
            continue;
        }
        const bool activo = estado == Logica_Pregunta::Boton::Activo;
        // The place comes from the logic along with the state, and the question's own layout turns
        // it into a rectangle, so a button can move between questions.
        b->setGeometry(Rect_Elemento(r_, sitio));
        b->activo = activo;
        b->ponerImagen(activo ? botOn_[size_t(k)] : botOff_[size_t(k)]);
        b->setCursor(activo ? Qt::PointingHandCursor : Qt::ArrowCursor);
        b->show();
        b->raise();
    }
}

void Pantalla_Test::Pulsar_Marcador(int a)
{
    // A question whose time has run out counts as exhausted, which is passed to Elegir; with no
    // countdown this is false.
    const bool agotado = cRONo_ && cRONo_->Get_Timer(q_) == 0;
    if (!logica_.Elegir(q_, a, r_, agotado)) {
        // Refused: the window flashes red and beeps.
        destello_ = true;
        ponerColorFondo(QColor(255, 0, 0));
        repaint();
        c_.avisos.pitido();
        // The flash ends from the event loop, so the screen is not blocked for those 150 ms.
        // Passing this as context drops the call if the screen is destroyed first.
        QTimer::singleShot(150, this, [this] { restaurarFondo(); });
        return;
    }
    dibujarMarcadores();
}

void Pantalla_Test::restaurarFondo()
{
    destello_ = false;
    // ponerFondo also clears the red, which would otherwise keep hiding the picture.
    ponerFondo(tema(Imagen_Tema::Fondo));
    repaint();
}

void Pantalla_Test::siguiente()
{
    media_.detener();
    e_.siguiente();
    Mostrar_Pregunta();
}

void Pantalla_Test::Pulsar_Boton(int k)
{
    if (k < 0 || k >= boton::kTotal) return;
    ejecutar(logica_.Al_Pulsar(k, logica_.botones()[size_t(k)].estado));
}

void Pantalla_Test::ejecutar(Logica_Pregunta::Accion accion)
{
    using A = Logica_Pregunta::Accion;
    switch (accion) {
    case A::Nada: break;
    case A::Preguntar_Salida:
        // The countdowns are held while the exit question is open and resume only if the student
        // stays; on leaving, terminar closes the screen.
        pararCuentas();
        Mostrar_SINO(c_);
        e_.ponerActividad(logica_.Actividad());
        repaint();
        if (e_.Resultado_Dialogo == dialogo::kSalir) terminar();
        else arrancarCuentas();
        break;
    case A::Marcar:
        pararCuentas();
        e_.Resultado_Dialogo = dialogo::kMarcada;
        Mostrar_BienMal(c_);
        e_.ponerActividad(logica_.Actividad_Tras_Marca());
        // The range check protects the index into Marcadas.
        if (q_ >= 0 && q_ <= Estado_Run::kPreguntas) e_.Marcadas[size_t(q_)] = 1;
        arrancarCuentas();
        break;
    case A::Anterior:
        media_.detener();
        e_.anterior();
        Mostrar_Pregunta();
        break;
    case A::Siguiente: siguiente(); break;
    case A::Comprobar: comprobar(); break;
    case A::Explicacion:
        pararCuentas();
        media_.detener();
        Mostrar_Respuesta0(c_);
        e_.ponerActividad(logica_.Actividad());
        // Rebuilds the question and restarts its media. It also restarts the countdowns, so this
        // case has no arrancarCuentas of its own.
        Mostrar_Pregunta();
        break;
    case A::Avanzar_Y_Cerrar:
        // Moves the position before closing, so the window underneath finds the next question when
        // it reads the position again.
        e_.siguiente();
        [[fallthrough]];
    case A::Cerrar:
        media_.detener();
        accept();
        break;
    case A::Terminar: terminar(); break;
    case A::Cerrar_Por_Tiempo:
        pararCuentas();
        media_.detener();
        // The countdowns are already stopped here, so the state handed to the logic no longer
        // runs.
        if (cRONo_) logica_.Cerrar_Por_Tiempo(cRONo_->estado());
        timer1_.stop();
        accept();
        break;
    }
}

void Pantalla_Test::comprobar()
{
    pararCuentas();
    const bool bien = logica_.Comprobar(q_, r_);
    // A wrong answer blinks the solution until the student answers right.
    if (bien) timer1_.stop();
    else timer1_.start();
    e_.Resultado_Dialogo = bien ? dialogo::kAcierto : dialogo::kFallo;
    // Shows any button changes left by the check before the result window opens.
    dibujarBotones();
    Mostrar_BienMal(c_);
    e_.ponerActividad(logica_.Actividad());
    arrancarCuentas();
    // Moves on only after the result window has closed. Mostrar_Pregunta then stops the countdowns
    // just restarted, still for the old question, before taking the new one.
    if (bien) siguiente();
}

void Pantalla_Test::Fin_Multimedia()
{
    const bool siguienteDisponible = logica_.botones()[boton::kSiguiente].estado == Logica_Pregunta::Boton::Activo;
    switch (Logica_Pregunta::Al_Terminar_Media(r_.Diseno_Opcion[elemento::kMultimedia], siguienteDisponible)) {
    case Logica_Pregunta::Fin_Media::Repetir: media_.repetir(); break;
    // Takes the same path as a press on the button, so the logic decides what "next" means in this
    // variant.
    case Logica_Pregunta::Fin_Media::Siguiente: Pulsar_Boton(boton::kSiguiente); break;
    case Logica_Pregunta::Fin_Media::Nada: break;
    }
}

// The slot that rang is not used: the logic receives the record of the question on screen.
void Pantalla_Test::Ring(int) { ejecutar(logica_.Al_Agotar_Pregunta(r_)); }

void Pantalla_Test::RingTOTAL() { ejecutar(logica_.Al_Agotar_Total()); }

void Pantalla_Test::terminar()
{
    pararCuentas();
    media_.detener();
    // The logic gets the countdown state after pararCuentas has stopped it, and before accept
    // closes the screen.
    if (cRONo_) logica_.Terminar(cRONo_->estado());
    timer1_.stop();
    accept();
}

void Pantalla_Test::Parpadeo()
{
    const int respuestas = qBound(0, int(r_.Num_Respuestas), Estado_Run::kRespuestas);
    for (int a = 1; a <= respuestas; ++a) {
        // Only the picture changes, not ponerElegido, so the blink leaves the marker's chosen
        // state alone. Each tick takes the other phase: at 250 ms a full cycle lasts 500 ms.
        switch (logica_.Marca_Parpadeo(q_, a, r_, faseA_)) {
        case Logica_Pregunta::Marca::Elegida: OPCI_[size_t(a)]->ponerImagen(on_); break;
        case Logica_Pregunta::Marca::No_Elegida: OPCI_[size_t(a)]->ponerImagen(off_); break;
        case Logica_Pregunta::Marca::Error: OPCI_[size_t(a)]->ponerImagen(error_); break;
        case Logica_Pregunta::Marca::Sin_Cambio: break;
        }
    }
    faseA_ = !faseA_;
}

void Mostrar_Test(Contexto_Pantalla& c, Variante_Test variante)
{
    // Lives on the stack, so its controls and timers go when the modal call returns; what the
    // caller needs afterwards is in the run state.
    Pantalla_Test t(c, variante);
    c.modales.mostrar(t);
}
