#include "pantallas/Pantalla_Test.h"

#include "Archivo_Pregunta.h"
#include "Iniciales_Ajustes.h"
#include "Multimedia.h"
#include "controles/cRONOMETRO.h"
#include "pantallas/Cronometro_Run.h"
#include "pantallas/Tema_Run.h"

#include <QFont>

namespace {
constexpr int kSlotOn = parte_paquete::kOn;        // on.gif
constexpr int kSlotOff = parte_paquete::kOn + 1;   // off.gif
constexpr int kSlotBotonNeutro = tema_run::kBotonInactivo;
constexpr int kSlotBotonActivo = tema_run::kBotonActivo;
constexpr int kSlotFondo = tema_run::kFondo;
constexpr int kSlotError = 115;                    // error.gif
constexpr int kElementoBoton5Explicacion = 45;

QString nombreIndice(const char* base, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i); }
} // namespace

Pantalla_Test::Pantalla_Test(Contexto_Pantalla& c, Variante_Test variante)
    : Pantalla_Run(c,
                   variante == Variante_Test::TEST_0   ? QStringLiteral("TEST_0")
                   : variante == Variante_Test::TEST_1 ? QStringLiteral("TEST_1")
                                                       : QStringLiteral("TEST_2"),
                   kSlotFondo),
      variante_(variante),
      logica_(c.e),
      media_(this, c)
{
    e_.ponerActividad(codigoActividad());
    on_ = tema(kSlotOn);
    off_ = tema(kSlotOff);
    error_ = tema(kSlotError);
    logo_ = tema(parte_paquete::kLogotipo);
    for (int k = 0; k < 5; ++k) {
        botOn_[size_t(k)] = tema(kSlotBotonActivo + k);
        botOff_[size_t(k)] = tema(kSlotBotonNeutro + k);
    }

    RTL_ = new Caja_Rtf(this, QStringLiteral("RTL"));
    QFont letra(QStringLiteral("Times New Roman"), 24);
    for (int a = 1; a <= Estado_Run::kRespuestas; ++a) {
        RTB_[size_t(a)] = new Caja_Rtf(this, nombreIndice("RTB", a));
        OPCI_[size_t(a)] = new Imagen_Pulsable(this, nombreIndice("OPCI", a));
        OPCI_[size_t(a)]->alPulsar = [this, a] { Pulsar_Marcador(a); };
        LETRA_[size_t(a)] = new QLabel(this);
        LETRA_[size_t(a)]->setObjectName(nombreIndice("LETRA", a));
        LETRA_[size_t(a)]->setFont(letra);
        LETRA_[size_t(a)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LETRA_[size_t(a)]->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                             .arg(Color_VB(e_.cabecera.Letras_Color).name()));
        LETRA_[size_t(a)]->hide();
    }
    for (int k = 0; k < 5; ++k) {
        boton_[size_t(k)] = new Imagen_Pulsable(this, nombreIndice("boton", k));
        boton_[size_t(k)]->alPulsar = [this, k] { Pulsar_Boton(k); };
    }

    QFont contador(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
    Label2_ = new QLabel(this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setStyleSheet(QStringLiteral("color: #9a9a9a; background: transparent;"));
    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setStyleSheet(QStringLiteral("color: #0b2a6b; background: transparent;"));
    for (QLabel* l : {Label2_, Label1_}) {
        l->setFont(contador);
        l->resize(160, 26);
    }
    Label1_->move(10, 10);
    Label2_->move(11, 11);

    media_.alTerminar = [this] { Fin_Multimedia(); };

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(250);
    connect(&timer1_, &QTimer::timeout, this, [this] { Parpadeo(); });

    if (variante_ != Variante_Test::TEST_1) {
        cRONo_ = new cRONOMETRO(this);
        cRONo_->setObjectName(QStringLiteral("cRONo"));
        Preparar_Cronometro(*cRONo_, e_);
        connect(cRONo_, &cRONOMETRO::Ring, this, [this](int s) { Ring(s); });
        connect(cRONo_, &cRONOMETRO::RingTOTAL, this, [this] { RingTOTAL(); });
        e_.Posicion = 1;
    }
    // Every load starts the answer orders afresh; a question gets its shuffle when shown.
    c.carga.Preparar_Orden_Respuestas(0, 0);
    Mostrar_Pregunta();
}

qint32 Pantalla_Test::codigoActividad() const
{
    switch (variante_) {
    case Variante_Test::TEST_0: return actividad::kTest0;
    case Variante_Test::TEST_1: return actividad::kTest1;
    case Variante_Test::TEST_2: return actividad::kTest2;
    }
    return actividad::kTest0;
}

void Pantalla_Test::pararCuentas()
{
    if (!cRONo_) return;
    cRONo_->Timer_STOP(0);
    if (q_ > 0) cRONo_->Timer_STOP(q_);
}

void Pantalla_Test::arrancarCuentas()
{
    if (!cRONo_) return;
    cRONo_->Timer_Start(0);
    if (cRONo_->Get_Timer(q_) < 1) {
        cRONo_->Timer_STOP(q_);
        cRONo_->Refresca();
    } else {
        cRONo_->Timer_Start(q_);
    }
}

void Pantalla_Test::Mostrar_Pregunta()
{
    pararCuentas();
    const int n = e_.cabecera.Num_Preguntas;
    const int nuevo = e_.preguntaActual();
    if (nuevo != q_) {
        // The correction's blink shows this question's solution: it stops with the question.
        timer1_.stop();
        faseA_ = true;
    }
    const QString contador = QStringLiteral("%1/%2").arg(variante_ == Variante_Test::TEST_1 ? nuevo : int(e_.Posicion)).arg(n);
    Label1_->setText(contador);
    Label2_->setText(contador);

    media_.detener();
    RTL_->hide();
    for (int a = 1; a <= Estado_Run::kRespuestas; ++a) {
        RTB_[size_t(a)]->hide();
        OPCI_[size_t(a)]->hide();
        LETRA_[size_t(a)]->hide();
    }
    for (auto* b : boton_) b->hide();

    q_ = nuevo;
    // A question whose file is gone (the classroom skips questions it cannot extract)
    // shows the layout of a new question, so its buttons still let the student go on.
    if (q_ < 1 || q_ > parte_paquete::kPreguntas || !Leer_Registro_Pregunta(e_.partes[size_t(q_ - 1)], r_))
        r_ = Registro_Pregunta::Nueva(Iniciales_Pregunta_De_Ajustes());
    const QString carpeta = e_.carpetaPregunta(q_);

    RTL_->setGeometry(Rect_Elemento(r_, 5));
    RTL_->cargar(carpeta + QStringLiteral("00.rtf"));
    RTL_->ponerFondo(Color_VB(r_.Color_Pregunta));

    const int respuestas = qBound(0, int(r_.Num_Respuestas), Estado_Run::kRespuestas);
    c_.carga.Preparar_Orden_Respuestas(q_, respuestas);
    for (int i = 1; i <= respuestas; ++i) {
        const int a = qBound(1, int(e_.Orden_Respuestas[size_t(qBound(0, q_, 100))][size_t(i)]), Estado_Run::kRespuestas);
        RTB_[size_t(a)]->setGeometry(Rect_Elemento(r_, 17 + i));
        RTB_[size_t(a)]->cargar(carpeta + QStringLiteral("%1.rtf").arg(a, 2, 10, QLatin1Char('0')));
        RTB_[size_t(a)]->ponerFondo(Color_VB(r_.Color_Respuestas));
        OPCI_[size_t(a)]->setGeometry(Rect_Elemento(r_, 7 + i));
        RTB_[size_t(a)]->show();
        OPCI_[size_t(a)]->show();
    }
    dibujarMarcadores();
    dibujarBotones();

    // Letters beside the markers, unless the answers are shuffled.
    const bool azarRespuestas = e_.cabecera.Azar == 2 || e_.cabecera.Azar == 3;
    if (!azarRespuestas && r_.marcas() < 2) {
        for (int i = 1; i <= respuestas; ++i) {
            QLabel* l = LETRA_[size_t(i)];
            l->setText(r_.marcas() == 0 ? QString(QChar(u'A' + i - 1)) : QString::number(i));
            const QRect m = Rect_Elemento(r_, 7 + i);
            l->adjustSize();
            const int ancho = l->width() + 4;
            l->setGeometry(m.left() - ancho, m.center().y() - l->height() / 2, ancho, l->height());
            l->show();
        }
    }

    RTL_->show();
    for (auto* b : boton_) b->raise();
    repaint();
    const QString tipo = r_.Parte_Tipo[parte_pregunta::kMultimediaPregunta].trimmed();
    media_.iniciar(Clase_Multimedia(tipo, Variante_Multimedia::Player), carpeta + QStringLiteral("1.") + tipo,
                   Rect_Elemento(r_, 6), logo_);
    repaint();
    arrancarCuentas();
}

void Pantalla_Test::dibujarMarcadores()
{
    const int respuestas = qBound(0, int(r_.Num_Respuestas), Estado_Run::kRespuestas);
    for (int a = 1; a <= respuestas; ++a)
        OPCI_[size_t(a)]->ponerImagen(logica_.Marca_Normal(q_, a) == Logica_Pregunta::Marca::Elegida ? on_ : off_);
}

bool Pantalla_Test::botonActivo(int k) const
{
    const Imagen_Pulsable* b = boton_[size_t(k)];
    return b->isVisibleTo(const_cast<Pantalla_Test*>(this)) && b->activo;
}

void Pantalla_Test::dibujarBotones()
{
    for (int k = 0; k < 5; ++k) {
        Imagen_Pulsable* b = boton_[size_t(k)];
        int opcion = r_.Diseno_Opcion[size_t(k)];
        QRect sitio = Rect_Elemento(r_, k);
        if (variante_ == Variante_Test::TEST_1 && k == 4) {
            // The explanation screen's fifth button, never active here.
            opcion = r_.Diseno_Opcion[kElementoBoton5Explicacion] == 0 ? 0 : 2;
            sitio = Rect_Elemento(r_, kElementoBoton5Explicacion);
        }
        if (variante_ == Variante_Test::TEST_2 && k == 4 && opcion == 1 && !Logica_Pregunta::Alguna_Elegida(e_, q_, r_))
            opcion = 2;
        if (opcion == 0) {
            b->hide();
            continue;
        }
        b->setGeometry(sitio);
        b->activo = opcion == 1;
        b->ponerImagen(opcion == 1 ? botOn_[size_t(k)] : botOff_[size_t(k)]);
        b->setCursor(opcion == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        b->show();
        b->raise();
    }
}

void Pantalla_Test::Pulsar_Marcador(int a)
{
    const bool agotado = cRONo_ && cRONo_->Get_Timer(q_) == 0;
    if (!logica_.Elegir(q_, a, r_, agotado)) {
        // Refused: the window flashes red and beeps.
        destello_ = true;
        ponerColorFondo(QColor(255, 0, 0));
        repaint();
        c_.avisos.pitido();
        QTimer::singleShot(150, this, [this] { restaurarFondo(); });
        return;
    }
    dibujarMarcadores();
    if (variante_ == Variante_Test::TEST_2) dibujarBotones();
}

void Pantalla_Test::restaurarFondo()
{
    destello_ = false;
    ponerFondo(tema(kSlotFondo));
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
    if (k < 0 || k > 4 || !boton_[size_t(k)]->activo) return;
    if (variante_ == Variante_Test::TEST_1) {
        switch (k) {
        case 1: break; // marks below, as the test does
        case 3: e_.siguiente(); [[fallthrough]];
        default:
            media_.detener();
            accept();
            return;
        }
    }
    switch (k) {
    case 0:
        pararCuentas();
        Mostrar_SINO(c_);
        e_.ponerActividad(codigoActividad());
        repaint();
        if (e_.Resultado_Dialogo == 1) terminar();
        else arrancarCuentas();
        break;
    case 1:
        pararCuentas();
        e_.Resultado_Dialogo = 2;
        Mostrar_BienMal(c_);
        e_.ponerActividad(variante_ == Variante_Test::TEST_2 ? actividad::kTest2 : actividad::kTest0);
        if (q_ >= 0 && q_ <= Estado_Run::kPreguntas) e_.Marcadas[size_t(q_)] = 1;
        arrancarCuentas();
        break;
    case 2:
        media_.detener();
        e_.anterior();
        Mostrar_Pregunta();
        break;
    case 3:
        if (variante_ == Variante_Test::TEST_2) {
            pararCuentas();
            const bool bien = logica_.Comprobar(q_, r_);
            if (bien) timer1_.stop();
            else timer1_.start();
            e_.Resultado_Dialogo = bien ? 0 : 1;
            dibujarBotones();
            Mostrar_BienMal(c_);
            e_.ponerActividad(actividad::kTest2);
            arrancarCuentas();
            if (bien) siguiente();
        } else {
            siguiente();
        }
        break;
    case 4:
        pararCuentas();
        media_.detener();
        Mostrar_Respuesta0(c_);
        e_.ponerActividad(codigoActividad());
        Mostrar_Pregunta();
        break;
    }
}

void Pantalla_Test::Fin_Multimedia()
{
    switch (r_.Diseno_Opcion[6]) {
    case 0: media_.repetir(); break;
    case 2:
        if (botonActivo(3)) Pulsar_Boton(3);
        break;
    default: break;
    }
}

void Pantalla_Test::Ring(int)
{
    if (variante_ == Variante_Test::TEST_1) return;
    if (r_.Diseno_Opcion[3] != 1 || !e_.cabecera.Paso_Por_Tiempo) return;
    if (variante_ == Variante_Test::TEST_0 && e_.Posicion >= e_.cabecera.Num_Preguntas) {
        terminar();
        return;
    }
    Pulsar_Boton(3);
}

void Pantalla_Test::RingTOTAL()
{
    if (!e_.cabecera.Fin_Por_Tiempo) return;
    pararCuentas();
    media_.detener();
    const int n = qMin(int(e_.cabecera.Num_Preguntas), Estado_Run::kPreguntas);
    for (int s = 0; s <= n; ++s) e_.Tiempos[size_t(s)] = cRONo_->Get_Timer(s);
    timer1_.stop();
    accept();
}

void Pantalla_Test::terminar()
{
    pararCuentas();
    media_.detener();
    const int n = qMin(int(e_.cabecera.Num_Preguntas), Estado_Run::kPreguntas);
    if (cRONo_) {
        for (int s = 0; s <= n; ++s) e_.Tiempos[size_t(s)] = cRONo_->Get_Timer(s);
        if (variante_ == Variante_Test::TEST_2) logica_.Forzar_Fallos();
        e_.Tiempos[Estado_Run::kPreguntas + 1] = cRONo_->Pasados();
    }
    timer1_.stop();
    accept();
}

void Pantalla_Test::Parpadeo()
{
    const int respuestas = qBound(0, int(r_.Num_Respuestas), Estado_Run::kRespuestas);
    for (int a = 1; a <= respuestas; ++a) {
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
    Pantalla_Test t(c, variante);
    c.mostrarModal(t);
}
