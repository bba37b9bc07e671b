#include "player/aula/Base_Red.h"

#include "ui/Avisos.h"
#include "core/ajustes/ClavesAjustes.h"
#include "player/aula/logica/Configuracion_Aula.h"
#include "ui/Etiqueta_Valor.h"
#include "core/rutinas/Fecha.h"
#include "player/aula/logica/Logica_Menu_RED.h"
#include "player/aula/MIMSG.h"
#include "player/aula/Menu_RED.h"
#include "core/rutinas/Numeros.h"
#include "player/Progreso_Run.h"
#include "player/aula/Recursos_Aula.h"
#include "player/aula/Teclado_RED.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr qint32 kActividadAula = 22; // the classroom window is up, nothing else

} // namespace

Base_Red::Base_Red(Estado_Run& estado, Estado_Aula& aula, Avisos& avisos, Pantallas_Run& pantallas, QWidget* padre)
    : QWidget(padre), e_(estado), aula_(aula), avisos_(avisos),
      red_(aula, enlace_, [this] { return e_.Codigo_Actividad; }, Nombre_Ordenador(),
           [] { return QRandomGenerator::global()->generateDouble(); }),
      ordenes_(estado),
      carga_(estado, ordenes_),
      conductor_(estado, carga_, pantallas, avisos, [this](bool v, int p, const QString& t) { progreso_->mostrar(v, p, t); })
{
    setObjectName(QStringLiteral("BASE_RED"));
    setWindowTitle(QStringLiteral("Comunicaciones"));
    setAccessibleName(QStringLiteral("Comunicaciones"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0x1d, 0x3a, 0x5c));
    setPalette(fondo);

    mimsg_ = new MIMSG(this);
    mimsg_->Mueve = [this](int) { colocarPanel(); };
    mimsg_->Sonido = [this](int n) { Sonar(n); };
    colocarPanel();

    progreso_ = new Progreso_Run(this);
    progreso_->hide();

    // The hidden information panel: the connection state and the settings in use.
    panelInfo_ = new QWidget(this);
    panelInfo_->setObjectName(QStringLiteral("Picture1"));
    panelInfo_->setAccessibleName(QStringLiteral("Información de la conexión"));
    panelInfo_->setAutoFillBackground(true);
    auto* capas = new QVBoxLayout(panelInfo_);
    // Both show values: assistive technology reads them as "what: value".
    info_ = new Etiqueta_Valor(QStringLiteral("Estado de la conexión"), panelInfo_);
    info_->setObjectName(QStringLiteral("INFO"));
    info_->setTextFormat(Qt::PlainText);
    ajustesInfo_ = new Etiqueta_Valor(QStringLiteral("Ajustes de la conexión"), panelInfo_);
    ajustesInfo_->setObjectName(QStringLiteral("Ajustes_Conexion"));
    ajustesInfo_->setTextFormat(Qt::PlainText);
    capas->addWidget(info_);
    capas->addWidget(ajustesInfo_);
    panelInfo_->setGeometry(10, 10, 420, 200);
    panelInfo_->hide();

    enlace_.atender(&red_);
    red_.acciones.mostrarMensaje = [this](const QString& t) { mimsg_->Mensaje(t); };
    red_.acciones.pulsarEscape = [] { Pulsar_Escape(); };
    // Typed from the event loop, never inside the socket's read signal: a key that opens
    // a modal window (the leave dialog, a notice) would hold that signal, which Qt does
    // not emit again meanwhile, and no further order (not even the keys that close the
    // window) would be read until someone at the computer closed it.
    red_.acciones.teclear = [this](const QList<Tecla_Pulsada>& t) {
        QMetaObject::invokeMethod(this, [this, t] { Teclear(t, this); }, Qt::QueuedConnection);
    };
    red_.acciones.terminar = [this] {
        terminando_ = true;
        visivilidad_.stop();
        if (terminar) terminar();
    };
    terminar = [] { QApplication::exit(0); };

    motor_.anadir([this](qint64 ms) {
        red_.avanzar(ms);
        mimsg_->tick(ms);
        // A window may have opened over the panel while it holds still.
        if (mimsg_->logica().ocupado() || anfitrion_) colocarPanel();
        actualizarInfo();
    });

    visivilidad_.setObjectName(QStringLiteral("Visivilidad"));
    visivilidad_.setInterval(10);
    connect(&visivilidad_, &QTimer::timeout, this, [this] { alVisivilidad(); });

    mostrarTeclado = [this] { Mostrar_Teclado(); };
    mostrarMenu = [this] { Mostrar_Menu(); };
    ejecutarTrabajo = [this] { Ejecutar_Trabajo(); };
    conductor_.terminando = [this] { return terminando_; };
    conductor_.guardarTrabajoAula = [this](const Registro_Trabajo& t) {
        // Straight into the shared folder, slot by slot: the connection plays no part.
        red_.Avisar_Escritura(Guardar_Trabajo_Aula(e_.Ruta_Servidor, aula_.Numero_Alumno, t));
    };

    e_.ponerActividad(kActividadAula);
}

Base_Red::~Base_Red()
{
    // A panel lent to another window goes with this one, not with that window.
    if (anfitrion_) anfitrion_->removeEventFilter(this);
    if (mimsg_->parentWidget() != this) delete mimsg_;
}

void Base_Red::Mostrar_Teclado()
{
    Teclado_RED teclado(e_, aula_, red_, avisos_, this);
    teclado.terminar = [this] {
        if (red_.acciones.terminar) red_.acciones.terminar();
    };
    teclado.lanzador = lanzador;
    modales.mostrar(teclado);
}

void Base_Red::Mostrar_Menu()
{
    Menu_RED menu(e_, aula_, red_, avisos_, this);
    modales.mostrar(menu);
}

void Base_Red::Ejecutar_Trabajo()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto despues = conductor_.Abrir_Y_Ejecutar(Conductor_Run::Variante::Aula);
    QApplication::restoreOverrideCursor();
    progreso_->mostrar(false, 0, QString());
    e_.ponerActividad(kActividadAula);
    // The student was told why the work did not start; the teacher is told here.
    if (conductor_.rechazado()) {
        QString aviso = Texto_Trabajo_Fallido(Nombre_Ordenador(), aula_.Numero_Alumno, aula_.Registro_Alumno.Nombre,
                                              e_.Trabajo.Archivo);
        (void)red_.Send_Mensaje(aviso);
    }
    // A package whose check value or version is refused ends the player, as in every
    // mode. One without questions was told and the classroom goes on: closing this
    // window would end the player on an unattended computer.
    if (despues == Conductor_Run::Despues::Terminar_Programa && !terminando_ && red_.acciones.terminar)
        red_.acciones.terminar();
}

void Base_Red::Preparar_Sonidos(const QString& ruta_aplicacion)
{
    const QString add = QDir(ruta_aplicacion).filePath(QStringLiteral("add"));
    if (!QDir().mkpath(add)) return;
    for (int n = 1; n <= recursos_aula::kSonidos; ++n) {
        const QString ruta = QDir(add).filePath(QStringLiteral("%1.wav").arg(n));
        if (QFileInfo(ruta).isSymLink() || QFileInfo::exists(ruta)) continue;
        QSaveFile f(ruta);
        const QByteArray datos = recursos_aula::Sonido(n);
        if (f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size()) (void)f.commit();
    }
}

void Base_Red::Sonar(int n)
{
    if (WMP_) WMP_->detener();
    if (n == 0) {
        QApplication::beep();
        return;
    }
    if (n < 1 || n > recursos_aula::kSonidos) return;
    const QString ruta = e_.Ruta_Aplicacion + QStringLiteral("add/%1.wav").arg(n);
    if (!QFileInfo(ruta).isFile()) return; // a missing sound is not heard
    if (!WMP_) {
        WMP_ = new Reproductor_Multimedia(this, fabricaMedia);
        WMP_->setObjectName(QStringLiteral("WMP"));
        WMP_->setAccessibleName(QStringLiteral("Sonido de los mensajes"));
        WMP_->hide();
    }
    // SND_V in hundredths of a decibel; what is not a number plays at full volume.
    const double v = numeros::Val(ajustes::SND_V.leer());
    WMP_->ponerVolumen(std::isfinite(v) ? int(qBound(-10000.0, v, 0.0)) : 0);
    WMP_->ponerArchivo(ruta);
    WMP_->reproducir();
}

bool Base_Red::Cargar()
{
    const QString ordenador = Nombre_Ordenador();
    const QString ip = Ip_Ordenador();
    const Configuracion_Red c = Cargar_Configuracion(e_.Ruta_Servidor, ordenador, ip);
    if (!c.valida) {
        avisos_.mensaje(configuracion_aula::textoSinMarca(), QString::fromUtf8(configuracion_aula::kTituloSinMarca),
                        Avisos::Icono::Critico);
        return false;
    }
    textoAjustes_ = QStringList{
        QStringLiteral("Nombre: ") + c.Host_Remoto,
        QStringLiteral("Puerto: ") + QString::number(c.Puerto_Remoto),
        QStringLiteral("Autoconect: ") + QString::number(c.Intervalo),
        ordenador + QStringLiteral(" / ") + ip,
    }.join(QLatin1Char('\n'));
    ajustesInfo_->setText(textoAjustes_);
    Preparar_Sonidos(e_.Ruta_Aplicacion);
    red_.rutaServidor = e_.Ruta_Servidor;
    red_.Avisar_Escritura(c.fallo_propio); // told once the connection is up
    red_.configurar(c.Host_Remoto, c.Puerto_Remoto, c.Intervalo);
    motor_.arrancar();
    visivilidad_.start(10);
    return true;
}

void Base_Red::alVisivilidad()
{
    if (enBucle_ || terminando_) return;
    if (!isVisible()) return;
    visivilidad_.stop();
    enBucle_ = true;
    const auto fin_paso = [this] {
        enBucle_ = false;
        if (!terminando_) visivilidad_.start(1000);
    };
    if (aula_.Numero_Alumno == 0) {
        if (mostrarTeclado) mostrarTeclado();
        update();
        if (terminando_ || aula_.Numero_Alumno == 0) return fin_paso();
        red_.Send_Alumno(aula_.Numero_Alumno);
    }
    if (mostrarMenu) mostrarMenu();
    update();
    if (terminando_) return fin_paso();
    if (aula_.Eleccion == Estado_Aula::kEjecutarTrabajo) {
        if (ejecutarTrabajo) ejecutarTrabajo();
    } else {
        red_.Send_AlumnO();
    }
    fin_paso();
}

void Base_Red::Teclear(const QList<Tecla_Pulsada>& teclas, QWidget* principal)
{
    QPointer<QWidget> respaldo = principal;
    for (const Tecla_Pulsada& t : teclas) {
        // Looked up at every stroke: a key may open or close a window. The keyboard
        // focus of the desktop plays no part: an unattended computer often has none.
        QWidget* ventana = QApplication::activeModalWidget();
        if (!ventana) ventana = QApplication::activeWindow();
        if (!ventana) ventana = respaldo;
        QPointer<QWidget> destino = ventana ? (ventana->focusWidget() ? ventana->focusWidget() : ventana) : nullptr;
        if (!destino) return;
        QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyPress, t.tecla, t.modificadores, t.texto));
        QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyRelease, t.tecla, t.modificadores, t.texto));
        // Waits until the widget has taken the stroke, as the server expects.
        QCoreApplication::sendPostedEvents(destino, 0);
    }
}

void Base_Red::Pulsar_Escape()
{
    QWidget* ventana = QApplication::activeModalWidget();
    if (!ventana) ventana = QApplication::activeWindow();
    if (!ventana) return;
    QWidget* destino = ventana->focusWidget() ? ventana->focusWidget() : ventana;
    QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")));
    QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")));
}

void Base_Red::keyPressEvent(QKeyEvent* ev)
{
    // The information panel is for whoever looks after the room: Ctrl+Alt+I.
    if (ev->key() == Qt::Key_I && ev->modifiers() == (Qt::ControlModifier | Qt::AltModifier)) {
        panelInfo_->setVisible(!panelInfo_->isVisible());
        actualizarInfo();
        return;
    }
    QWidget::keyPressEvent(ev);
}

void Base_Red::resizeEvent(QResizeEvent* ev)
{
    QWidget::resizeEvent(ev);
    colocarPanel();
    progreso_->move((width() - progreso_->width()) / 2, (height() - progreso_->height()) / 2);
}

bool Base_Red::eventFilter(QObject* o, QEvent* ev)
{
    // The host closes (or is destroyed, which hides it first): the panel comes back
    // here before it would go down with the host.
    if (o == anfitrion_ && ev->type() == QEvent::Hide) {
        o->removeEventFilter(this);
        anfitrion_ = nullptr;
        colocarPanel();
    }
    return QWidget::eventFilter(o, ev);
}

QWidget* Base_Red::anfitrionPanel() const
{
    Base_Red* propia = const_cast<Base_Red*>(this);
    if (!mimsg_->logica().ocupado()) return propia; // out of sight: it rests here
    // The panel's place on the screen: this window's bottom strip, centred.
    const QRect franja(mapToGlobal(QPoint((width() - MIMSG::kAncho) / 2, height() - MIMSG::kVisible)),
                       QSize(MIMSG::kAncho, MIMSG::kVisible));
    // From the top modal window down through the windows it stands over, the first
    // that covers the place takes the panel.
    for (QWidget* w = QApplication::activeModalWidget(); w && w != this;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (w->isVisible() && w->frameGeometry().intersects(franja)) return w;
    }
    return propia;
}

void Base_Red::colocarPanel()
{
    QWidget* anfitrion = anfitrionPanel();
    if (mimsg_->parentWidget() != anfitrion) {
        if (anfitrion_) anfitrion_->removeEventFilter(this);
        anfitrion_ = anfitrion == this ? nullptr : anfitrion;
        if (anfitrion_) anfitrion_->installEventFilter(this);
        mimsg_->setParent(anfitrion);
        mimsg_->show();
    }
    mimsg_->ponerAncho(qMin(int(MIMSG::kAncho), anfitrion->width()));
    // The panel's positions are those of a 768-pixel-high window: kept at the same
    // distance from the host's bottom edge, so it peeps in by 84 pixels in any window.
    const int arriba = anfitrion->height() - (Logica_MIMSG::kPosicionInicial - mimsg_->logica().posicion());
    mimsg_->move((anfitrion->width() - mimsg_->width()) / 2, arriba);
    mimsg_->raise();
}

void Base_Red::actualizarInfo()
{
    if (info_->text() != red_.info()) info_->setText(red_.info());
}

