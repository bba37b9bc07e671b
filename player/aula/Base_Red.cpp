#include "Base_Red.h"

#include "Avisos.h"
#include "ClavesAjustes.h"
#include "Configuracion_Aula.h"
#include "Fecha.h"

#include <QApplication>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkInterface>
#include <QPointer>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {

constexpr qint32 kActividadAula = 22; // the classroom window is up, nothing else

QString Ip_Propia()
{
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    return QStringLiteral("127.0.0.1");
}

} // namespace

Base_Red::Base_Red(Estado_Run& estado, Estado_Aula& aula, Avisos& avisos, QWidget* padre)
    : QWidget(padre), e_(estado), aula_(aula), avisos_(avisos),
      red_(aula, enlace_, [this] { return e_.Codigo_Actividad; }, Nombre_Ordenador(),
           [] { return QRandomGenerator::global()->generateDouble(); }),
      mimsg_(Logica_MIMSG::Servicios{
          [this](int y) { alMueve(y); },
          [](int n) {
              // Sounds 1..9 are files beside the player; until the sound player is wired
              // here only the beep is heard.
              if (n == 0) QApplication::beep();
          },
          [](const ClaveAjuste& c) { return c.leer(); },
          [](const ClaveAjuste& c, const QString& v) { (void)c.guardar(v); }})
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

    // The message panel: a plain text strip until the panel widget with icons comes.
    panelMensaje_ = new QLabel(this);
    panelMensaje_->setObjectName(QStringLiteral("MIMSG1"));
    panelMensaje_->setAccessibleName(QStringLiteral("Mensaje del profesor"));
    panelMensaje_->setWordWrap(true);
    panelMensaje_->setTextFormat(Qt::PlainText); // a server's text is never markup
    panelMensaje_->setStyleSheet(QStringLiteral("background: #fff8d8; color: #202020; border: 1px solid #9d8a40; padding: 8px;"));
    panelMensaje_->resize(640, 84);
    panelMensaje_->move(0, Logica_MIMSG::kPosicionInicial);

    // The hidden information panel: the connection state and the settings in use.
    panelInfo_ = new QWidget(this);
    panelInfo_->setObjectName(QStringLiteral("Picture1"));
    panelInfo_->setAccessibleName(QStringLiteral("Información de la conexión"));
    panelInfo_->setAutoFillBackground(true);
    auto* capas = new QVBoxLayout(panelInfo_);
    info_ = new QLabel(panelInfo_);
    info_->setObjectName(QStringLiteral("INFO"));
    info_->setAccessibleName(QStringLiteral("Estado de la conexión"));
    info_->setTextFormat(Qt::PlainText);
    ajustesInfo_ = new QLabel(panelInfo_);
    ajustesInfo_->setObjectName(QStringLiteral("Ajustes_Conexion"));
    ajustesInfo_->setAccessibleName(QStringLiteral("Ajustes de la conexión"));
    ajustesInfo_->setTextFormat(Qt::PlainText);
    capas->addWidget(info_);
    capas->addWidget(ajustesInfo_);
    panelInfo_->setGeometry(10, 10, 420, 200);
    panelInfo_->hide();

    enlace_.atender(&red_);
    red_.acciones.mostrarMensaje = [this](const QString& t) { mimsg_.Mensaje(t); };
    red_.acciones.pulsarEscape = [] { Pulsar_Escape(); };
    red_.acciones.teclear = [](const QList<Tecla_Pulsada>& t) { Teclear(t); };
    red_.acciones.terminar = [this] {
        terminando_ = true;
        visivilidad_.stop();
        if (terminar) terminar();
    };
    terminar = [] { QApplication::exit(0); };

    motor_.anadir([this](qint64 ms) {
        red_.avanzar(ms);
        mimsg_.avanzar(ms);
        actualizarInfo();
    });

    visivilidad_.setObjectName(QStringLiteral("Visivilidad"));
    visivilidad_.setInterval(10);
    connect(&visivilidad_, &QTimer::timeout, this, [this] { alVisivilidad(); });

    e_.ponerActividad(kActividadAula);
}

bool Base_Red::Cargar()
{
    const QString ordenador = Nombre_Ordenador();
    const QString ip = Ip_Propia();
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

void Base_Red::Teclear(const QList<Tecla_Pulsada>& teclas)
{
    for (const Tecla_Pulsada& t : teclas) {
        QWidget* ventana = QApplication::activeWindow();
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
    alMueve(panelMensaje_->y());
}

void Base_Red::actualizarInfo()
{
    if (info_->text() != red_.info()) info_->setText(red_.info());
    if (panelMensaje_->text() != mimsg_.texto()) panelMensaje_->setText(mimsg_.texto());
}

void Base_Red::alMueve(int y)
{
    panelMensaje_->move((width() - panelMensaje_->width()) / 2, y);
    if (panelMensaje_->text() != mimsg_.texto()) panelMensaje_->setText(mimsg_.texto());
    panelMensaje_->raise();
}
