/*
 * Shows the classroom settings dialog and keeps it in step with logica_, which holds the state and
 * takes the decisions. User acts, socket signals and the ticks of motor_ go into logica_, and
 * refrescar then copies its state back to the widgets. The logic reaches the network through this
 * same window, which implements Enlace_Aula on top of socket_. The folder text lives both in
 * Text1_ and in logica_.Text1, so code that changes one has to bring the other along. Closing goes
 * through done(), which stops the ticks and the socket before the logic does its closing work.
 */
#include "player/aula/CFG_SERVER.h"

#include "ui/Avisos.h"
#include "core/ajustes/ClavesAjustes.h"
#include "player/aula/logica/Configuracion_Aula.h"
#include "ui/Imagen_Pulsable.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Holds UTF-8 bytes, so it has to be decoded with fromUtf8. It is also the title refrescar falls
// back to while the logic's own title is empty.
const char* const kTitulo = "  Configuración RED AULA";

// The window's pictures, drawn here: a disk to keep the folder, an "i" for the
// tutorials, and the network picture that blinks while connecting.
QPixmap dibujo(char cual)
{
    // 'g' gives the disk and 'i' the information sign; any other letter falls through to the
    // network picture, which the constructor asks for with 'r'.
    QPixmap p(32, 32);
    // A new pixmap has undefined contents, so it is cleared before painting; the unpainted parts
    // then let the window show through.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (cual == 'g') {
        g.setBrush(QColor(0x2d, 0x5f, 0x9a));
        g.setPen(QPen(QColor(0x1d, 0x3a, 0x5c), 1.5));
        g.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
        g.setBrush(Qt::white);
        g.drawRect(QRectF(8, 4, 16, 9));
        g.setBrush(QColor(0xd9, 0xe5, 0xf2));
        g.drawRect(QRectF(9, 18, 14, 10));
    } else if (cual == 'i') {
        g.setBrush(QColor(0x2d, 0x7d, 0x46));
        g.setPen(Qt::NoPen);
        g.drawEllipse(QRectF(2, 2, 28, 28));
        g.setPen(Qt::white);
        QFont f(QStringLiteral("DejaVu Serif"), 15, QFont::Bold);
        g.setFont(f);
        g.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("i"));
    } else {
        g.setPen(QPen(QColor(0x1d, 0x3a, 0x5c), 2));
        g.setBrush(QColor(0x9d, 0xc4, 0xe8));
        g.drawRect(QRectF(2, 4, 12, 9));
        g.drawRect(QRectF(18, 4, 12, 9));
        // The cables leave the boxes at their bottom edge, y = 4 + 9 = 13, drop to y = 22, join
        // there and go down the middle to the node at y = 29. With its radius of 2.5 the node ends
        // at 31.5, just inside the 32-pixel picture.
        g.drawLine(QPointF(8, 13), QPointF(8, 22));
        g.drawLine(QPointF(24, 13), QPointF(24, 22));
        g.drawLine(QPointF(8, 22), QPointF(24, 22));
        g.drawLine(QPointF(16, 22), QPointF(16, 29));
        g.setBrush(QColor(0x2d, 0x7d, 0x46));
        g.drawEllipse(QPointF(16, 29), 2.5, 2.5);
    }
    return p;
}

// Plain text keeps Qt from guessing a format, so any markup characters in the text would be shown
// as they are. The parent widget owns the label.
QLabel* textoEnMarco(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMargin(6);
    l->setTextFormat(Qt::PlainText);
    l->setAccessibleName(texto);
    return l;
}

// Read-only rather than disabled: the user can still select and copy the value, while setText from
// refrescar keeps working.
QLineEdit* casillaBloqueada(QWidget* padre, const QString& nombre, const QString& accesible, const QString& inicial)
{
    auto* t = new QLineEdit(inicial, padre);
    t->setObjectName(nombre);
    t->setReadOnly(true);
    t->setAccessibleName(accesible);
    return t;
}

Imagen_Pulsable* boton(QWidget* padre, const QString& nombre, const QString& accesible, char dibujoDe)
{
    auto* b = new Imagen_Pulsable(padre, nombre);
    b->ponerImagen(dibujo(dibujoDe));
    // Leaves a margin of 2 pixels on each side of the 32-pixel picture.
    b->setFixedSize(36, 36);
    b->setAlignment(Qt::AlignCenter);
    b->setAccessibleName(accesible);
    b->setFocusPolicy(Qt::StrongFocus);
    b->show();
    return b;
}

} // namespace

// The logic receives this window as its connection, through the private base Enlace_Aula, and
// reaches the settings through the two lambdas. socket_ is declared before logica_ in the class
// and so is already built when logica_ gets the link; keep that order, because the link's methods
// work on the socket.
CFG_SERVER::CFG_SERVER(Avisos& avisos, const QString& ruta_servidor, const QString& ruta_aplicacion, QString programa,
                       QWidget* padre)
    : QDialog(padre),
      logica_(Logica_CFG_SERVER::Servicios{avisos, static_cast<Enlace_Aula&>(*this),
                                           [](const ClaveAjuste& c) { return c.leer(); },
                                           [](const ClaveAjuste& c, const QString& v) { return c.guardar(v); },
                                           Nombre_Ordenador(), Ip_Ordenador()},
              ruta_aplicacion),
      programa_(std::move(programa))
{
    setObjectName(QStringLiteral("CFG_SERVER"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    setAccessibleName(QStringLiteral("Configuración RED AULA"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // Shared folder.
    auto* carpeta = new QGroupBox(QStringLiteral("Carpeta compartida "), this);
    carpeta->setObjectName(QStringLiteral("Marco_Carpeta"));
    Text1_ = new QLineEdit(carpeta);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAccessibleName(QStringLiteral("Carpeta compartida"));
    Text1_->setPlaceholderText(QStringLiteral("/mnt/aula/"));
    Command6_ = boton(carpeta, QStringLiteral("Command6"), QStringLiteral("Guardar la carpeta compartida"), 'g');
    Command6_->setToolTip(QStringLiteral("Guarda el valor como predefinido"));
    StartupK_ = new QCheckBox(
        QStringLiteral("Iniciar Quizarion Quizpilot al iniciar el ordenador ( recomendado para aulas )"), carpeta);
    StartupK_->setObjectName(QStringLiteral("StartupK"));
    StartupK_->setAccessibleName(StartupK_->text());
    StartupK_->setStyleSheet(QStringLiteral("QCheckBox { color: #1e7a32; font-weight: bold; } "
                                            "QCheckBox:disabled { color: #8aa892; }"));
    // Stays disabled until refrescar copies StartupK_Habilitado from the logic.
    StartupK_->setEnabled(false);
    Command1_ = boton(carpeta, QStringLiteral("Command1"), QStringLiteral("Curso de configuración"), 'i');
    auto* Label5 = textoEnMarco(
        carpeta, QStringLiteral("Label5"),
        QStringLiteral("Para instalar QUIZARION Quizpilot  en modo RED AULA debe instalarlo en todos los ordenadores "
                       "donde desee trabajar y a continuación tiene que configurarlo correctamente. Si desea conocer "
                       "como se realiza esto puede pulsar en el boton de información o leer el manual de la aplicación."));
    auto* filaCarpeta = new QHBoxLayout;
    filaCarpeta->addWidget(Text1_, 1);
    filaCarpeta->addWidget(Command6_);
    auto* filaAyuda = new QHBoxLayout;
    filaAyuda->addWidget(Label5, 1);
    filaAyuda->addWidget(Command1_, 0, Qt::AlignTop);
    auto* capaCarpeta = new QVBoxLayout(carpeta);
    capaCarpeta->addLayout(filaCarpeta);
    capaCarpeta->addWidget(StartupK_);
    capaCarpeta->addLayout(filaAyuda);

    // IP connection.
    auto* conexion = new QGroupBox(QStringLiteral("Conexión IP "), this);
    conexion->setObjectName(QStringLiteral("Marco_Conexion"));
    // The zeros in these three boxes are only starting values; the first refrescar replaces them
    // with the logic's texts.
    Text2_ = casillaBloqueada(conexion, QStringLiteral("Text2"), QStringLiteral("Host"), QStringLiteral("0.0.0.0"));
    Text3_ = casillaBloqueada(conexion, QStringLiteral("Text3"), QStringLiteral("Puerto"), QStringLiteral("0"));
    Text4_ = casillaBloqueada(conexion, QStringLiteral("Text4"), QStringLiteral("Autoconexión"), QStringLiteral("0"));
    auto* datos = new QFormLayout;
    datos->addRow(QStringLiteral("Host"), Text2_);
    datos->addRow(QStringLiteral("Puerto"), Text3_);
    datos->addRow(QStringLiteral("Autoconexión"), Text4_);
    Image1_ = new QLabel(conexion);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setAccessibleName(QStringLiteral("Intento de conexión"));
    Image1_->setPixmap(dibujo('r'));
    Image1_->setFixedSize(36, 36);
    Image1_->setAlignment(Qt::AlignCenter);
    Label4_ = new QLabel(QStringLiteral("Conexión realizada"), conexion);
    Label4_->setObjectName(QStringLiteral("Label4"));
    Label4_->setAccessibleName(Label4_->text());
    Label4_->setStyleSheet(QStringLiteral("color: #1e7a32; font-weight: bold;"));
    Command3_ = boton(conexion, QStringLiteral("Command3"), QStringLiteral("Curso de configuración de conexión IP"), 'i');
    auto* Label6 = textoEnMarco(
        conexion, QStringLiteral("Label6"),
        QStringLiteral("Si la ruta anterio es correcta se encontará parpadeando el intento de conexión al servidor "
                       "del aula, que el profesor pone en marcha en su ordenador con \"quizarion-aula servir\" y la "
                       "carpeta compartida; cuando la sincronización sea correcta se indicará con el texto "
                       "\"CONEXIÓN REALIZADA\", si desea mas información sobre como realizarla pulse sobre información."));
    auto* estado = new QVBoxLayout;
    estado->addWidget(Image1_, 0, Qt::AlignHCenter);
    estado->addWidget(Label4_, 0, Qt::AlignHCenter);
    estado->addStretch();
    auto* filaDatos = new QHBoxLayout;
    filaDatos->addLayout(datos, 1);
    filaDatos->addSpacing(12);
    filaDatos->addLayout(estado);
    auto* filaAyudaIp = new QHBoxLayout;
    filaAyudaIp->addWidget(Label6, 1);
    filaAyudaIp->addWidget(Command3_, 0, Qt::AlignTop);
    auto* capaConexion = new QVBoxLayout(conexion);
    capaConexion->addLayout(filaDatos);
    capaConexion->addLayout(filaAyudaIp);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(carpeta);
    capa->addWidget(conexion);
    setFixedWidth(680);

    // Behaviour.
    Command6_->alPulsar = [this] { aceptar(); };
    // A true result closes the dialog as accepted, and the caller can then read the package from
    // rutaTrabajo(). On false the window stays open.
    Command1_->alPulsar = [this] {
        if (logica_.Tutorial(false)) accept();
    };
    Command3_->alPulsar = [this] {
        if (logica_.Tutorial(true)) accept();
    };
    // Also fires when refrescar calls setChecked, but then it writes back the value the logic
    // already holds, so the two do not chase each other.
    connect(StartupK_, &QCheckBox::toggled, this, [this](bool on) { logica_.StartupK = on; });
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        logica_.alConectar(socket_.localPort());
        refrescar();
    });
    // Queued: the logic may close the socket, which must not happen inside its own signal.
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        logica_.alErrorSocket(int(e), socket_.errorString());
        refrescar();
    }, Qt::QueuedConnection);
    // The window sees every key first: Enter anywhere accepts the folder.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // Time passes for the logic only here. The redraw after each step is what brings changes made
    // by time alone to the screen.
    motor_.anadir([this](qint64 ms) {
        logica_.avanzar(ms);
        refrescar();
    });

    // Comes after the widgets and the signal connections are in place, since refrescar uses the
    // widgets and loading may already use the link. The ticks start last, so none of them meets a
    // logic that has not been loaded.
    logica_.Cargar(ruta_servidor);
    refrescar();
    motor_.arrancar();
}

// A host lookup or an attempt still in progress counts as not connected.
bool CFG_SERVER::conectado() const { return socket_.state() == QAbstractSocket::ConnectedState; }

// Returns without waiting; the outcome arrives later through the connected or errorOccurred
// handler.
void CFG_SERVER::conectar(const QString& host, quint16 puerto) { socket_.connectToHost(host, puerto); }

// abort() drops the connection at once and discards unsent data, where disconnectFromHost() could
// wait for it. The socket is then free for another attempt.
void CFG_SERVER::cerrar() { socket_.abort(); }

// Runs on every tick, so texts are set only when they differ: setText would otherwise clear the
// selection and move the cursor each time.
void CFG_SERVER::refrescar()
{
    setWindowTitle(logica_.titulo.isEmpty() ? QString::fromUtf8(kTitulo) : logica_.titulo);
    // While the user is typing, the field is ahead of the logic and must not be overwritten. Once
    // it loses the focus, the logic's text wins.
    if (!Text1_->hasFocus() && Text1_->text() != logica_.Text1) Text1_->setText(logica_.Text1);
    using Campo = std::pair<QLineEdit*, const QString*>;
    for (const Campo& c : {Campo{Text2_, &logica_.Text2}, Campo{Text3_, &logica_.Text3}, Campo{Text4_, &logica_.Text4}})
        if (c.first->text() != *c.second) c.first->setText(*c.second);
    if (StartupK_->isChecked() != logica_.StartupK) StartupK_->setChecked(logica_.StartupK);
    StartupK_->setEnabled(logica_.StartupK_Habilitado);
    Image1_->setVisible(logica_.Image1_Visible);
    Label4_->setVisible(logica_.Label4_Visible);
}

// Completes the folder, hands it to the logic and shows what the logic made of it.
void CFG_SERVER::aceptar()
{
    // Enter first takes the focus to Command6, so the folder is completed as on leaving
    // the field (done here too: a window without focus gets no focus events).
    Command6_->setFocus(Qt::OtherFocusReason);
    // After a focus change the text has already been through Completar_Carpeta in eventFilter, so
    // that function must leave a completed folder unchanged.
    Text1_->setText(Logica_CFG_SERVER::Completar_Carpeta(Text1_->text()));
    logica_.Text1 = Text1_->text();
    logica_.Aceptar(Text1_->text());
    // The logic may have changed the folder while accepting it. This writes it back without the
    // focus test that refrescar applies.
    Text1_->setText(logica_.Text1);
    refrescar();
}

// Covers the child widgets that existed when the constructor installed the filter; a widget added
// later needs its own installEventFilter call.
bool CFG_SERVER::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            aceptar();
            // Consumes the key, so the focused widget does not act on Enter as well.
            return true;
        }
    }
    if (o == Text1_ && e->type() == QEvent::FocusOut) {
        const QString completo = Logica_CFG_SERVER::Completar_Carpeta(Text1_->text());
        if (completo != Text1_->text()) Text1_->setText(completo);
        // Needed even when completing changed nothing: the field no longer has the focus, so the
        // next refrescar would put back the logic's older folder over what was typed.
        logica_.Text1 = Text1_->text();
    }
    // The focus event is passed on, because the line edit still has its own work to do with it.
    return QDialog::eventFilter(o, e);
}

// Catches Enter when the dialog itself has the focus, which the filter on the children does not
// see. Other keys go to QDialog, where Escape rejects the dialog and so ends in done().
void CFG_SERVER::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        aceptar();
        return;
    }
    QDialog::keyPressEvent(e);
}

// accept() and reject() both arrive here, so the closing work is done whichever way the user
// leaves.
void CFG_SERVER::done(int r)
{
    if (!cerrado_) {
        // Set before the work starts, so a second or nested call goes straight to QDialog::done
        // and Cerrar runs once.
        cerrado_ = true;
        // With the ticks stopped and the socket down first, no further step of the logic starts a
        // new attempt after Cerrar.
        motor_.parar();
        socket_.abort();
        logica_.Cerrar(StartupK_->isChecked(), programa_);
    }
    QDialog::done(r);
}
