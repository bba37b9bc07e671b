/*
 * Shows the classroom's computers in a grid, sends orders to the selected ones and logs what
 * happens. The server's signals feed both the Sala_Aula model and the log, while a timer refreshes
 * the grid. Each order takes its connection ids from elegidos(), which tells the teacher when
 * there is nobody to send to, and then calls the server once per id. An order is logged through
 * anotar() only when the server's call returns true. Orders that depend on what a computer is
 * showing look at its last known activity first.
 */
#include "tools/aula/ventana/Pestana_Sala.h"

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/Consola_Aula.h"
#include "tools/aula/Servidor_Aula.h"
#include "tools/aula/Texto_Consola.h"
#include "tools/aula/logica/Sala_Aula.h"
#include "tools/aula/ventana/Codigos_Mensaje.h"
#include "ui/Avisos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Values of Equipo_Aula::actividad that the orders test: 1 while the computer shows the login
// keypad, 2 while it shows the student menu.
constexpr qint32 kActividadTeclado = 1;
constexpr qint32 kActividadMenu = 2;

// Makes a push button that runs accion when clicked. The parent is also the context of the
// connection, so accion is not called once the parent is gone.
QPushButton* boton(const QString& texto, QWidget* padre, const std::function<void()>& accion)
{
    auto* b = new QPushButton(texto, padre);
    QObject::connect(b, &QPushButton::clicked, padre, accion);
    return b;
}

} // namespace

Pestana_Sala::Pestana_Sala(Servidor_Aula& servidor, QString carpeta, Avisos& avisos, Reloj_Hora hora, QWidget* padre)
    : QWidget(padre), servidor_(servidor), carpeta_(std::move(carpeta)), avisos_(avisos), hora_(std::move(hora))
{
    // An empty clock means the system's. This must come before Sala_Aula is built, because the
    // model is given the same clock as the log.
    if (!hora_) hora_ = [] { return QDateTime::currentDateTime(); };

    sala_ = new Sala_Aula(hora_, this);
    sala_->cargarEquipos(carpeta_);
    tabla_ = new QTableView(this);
    tabla_->setModel(sala_);
    tabla_->setAccessibleName(QStringLiteral("Equipos del aula"));
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->verticalHeader()->hide();
    tabla_->horizontalHeader()->setStretchLastSection(true);
    tabla_->verticalHeader()->setDefaultSectionSize(tabla_->fontMetrics().height() + 8);
    for (auto [columna, ancho] : {std::pair{Sala_Aula::Equipo, 110}, {Sala_Aula::Direccion, 100},
                                  {Sala_Aula::Estado, 100}, {Sala_Aula::Desde, 150}, {Sala_Aula::Alumno, 170},
                                  {Sala_Aula::Actividad, 150}, {Sala_Aula::Durante, 70}})
        tabla_->setColumnWidth(columna, ancho);

    registro_ = new QPlainTextEdit(this);
    registro_->setReadOnly(true);
    registro_->setAccessibleName(QStringLiteral("Registro del aula"));
    // Beyond 5000 lines the pane drops its oldest ones, so a long session does not grow without
    // end.
    registro_->setMaximumBlockCount(5000);

    textoMensaje_ = new QLineEdit(this);
    textoMensaje_->setAccessibleName(QStringLiteral("Texto del mensaje"));
    // The limit covers the typed text alone; enviarMensaje() adds the code of the chosen type
    // after it.
    textoMensaje_->setMaxLength(Consola_Aula::kLargoMensaje);
    tipoMensaje_ = new QComboBox(this);
    tipoMensaje_->setAccessibleName(QStringLiteral("Tipo de aviso"));
    for (const Codigo_Mensaje& c : Codigos_Mensaje()) tipoMensaje_->addItem(c.nombre, c.codigo);
    alumno_ = new QComboBox(this);
    alumno_->setAccessibleName(QStringLiteral("Alumno"));
    teclas_ = new QLineEdit(this);
    teclas_->setAccessibleName(QStringLiteral("Teclas"));
    teclas_->setToolTip(QStringLiteral("{ENTER}, {ESC}, {TAB}; + Mayús, ^ Ctrl, % Alt"));

    auto* acciones = new QGridLayout;
    const auto etiqueta = [this](const QString& t, QWidget* campo) {
        auto* l = new QLabel(t, this);
        l->setBuddy(campo);
        return l;
    };
    acciones->addWidget(boton(QStringLiteral("Seleccionar todos"), this, [this] { tabla_->selectAll(); }), 0, 0);
    acciones->addWidget(etiqueta(QStringLiteral("&Mensaje:"), textoMensaje_), 1, 0);
    acciones->addWidget(textoMensaje_, 1, 1);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(etiqueta(QStringLiteral("Ti&po:"), tipoMensaje_));
    tipo->addWidget(tipoMensaje_);
    acciones->addLayout(tipo, 1, 2);
    acciones->addWidget(boton(QStringLiteral("Enviar mensaje"), this, [this] { enviarMensaje(); }), 1, 3);
    acciones->addWidget(etiqueta(QStringLiteral("A&lumno:"), alumno_), 2, 0);
    acciones->addWidget(alumno_, 2, 1, 1, 2);
    acciones->addWidget(boton(QStringLiteral("Iniciar sesión"), this, [this] { iniciarSesion(); }), 2, 3);
    acciones->addWidget(etiqueta(QStringLiteral("&Teclas:"), teclas_), 3, 0);
    acciones->addWidget(teclas_, 3, 1, 1, 2);
    acciones->addWidget(boton(QStringLiteral("Enviar teclas"), this, [this] { enviarTeclas(); }), 3, 3);
    auto* fin = new QHBoxLayout;
    fin->addWidget(boton(QStringLiteral("Cerrar sesión"), this, [this] { cerrarSesion(); }));
    fin->addWidget(boton(QStringLiteral("Cerrar Quizpilot"), this, [this] { cerrarPlayer(); }));
    fin->addWidget(boton(QStringLiteral("Apagar…"), this, [this] { apagar(); }));
    fin->addStretch();
    acciones->addLayout(fin, 0, 1, 1, 3);
    acciones->setColumnStretch(1, 1);

    auto* arriba = new QWidget(this);
    auto* la = new QVBoxLayout(arriba);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(tabla_, 1);
    la->addLayout(acciones);
    auto* division = new QSplitter(Qt::Vertical, this);
    division->addWidget(arriba);
    division->addWidget(registro_);
    division->setStretchFactor(0, 3);
    division->setStretchFactor(1, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(division);

    // Qt runs slots in the order they were connected, so what the model connects here is run
    // before the log's handlers below.
    sala_->conectar(servidor_);
    // The notice's own time is ignored: anotar() stamps the line with hora_().
    connect(sala_, &Sala_Aula::aviso, this, [this](const QDateTime&, const QString& equipo, const QString& texto) {
        anotar(texto, equipo);
    });
    connect(&servidor_, &Servidor_Aula::equipoConectado, this, [this](int id) {
        // The computer may no longer be known to the server, in which case the line is written
        // with an empty address.
        const std::optional<Equipo_Aula> e = servidor_.equipo(id);
        anotar(QStringLiteral("Equipo %1 conectado desde %2").arg(id).arg(e ? e->direccion : QString()));
    });
    // Uses the name that comes with the signal instead of asking the server for a computer that
    // has just left; one that never gave a name is shown by its id.
    connect(&servidor_, &Servidor_Aula::equipoDesconectado, this, [this](int id, const QString& nombre) {
        anotar(QStringLiteral("%1 desconectado").arg(nombre.isEmpty() ? QStringLiteral("Equipo %1").arg(id) : nombre));
    });
    connect(&servidor_, &Servidor_Aula::conexionRechazada, this, [this](const QString& direccion, int enUso) {
        anotar(QStringLiteral("Conexión rechazada de %1: ya tiene %2 conexiones").arg(direccion).arg(enUso));
    });
    connect(&servidor_, &Servidor_Aula::equipoCallado, this, [this](int id) {
        anotar(QStringLiteral("%1 no responde: se cierra su conexión").arg(nombreDe(id)));
    });
    connect(&servidor_, &Servidor_Aula::nombreRepetido, this, [this](int id, const QString& nombre, int) {
        anotar(QStringLiteral("El equipo %1 dice llamarse %2, nombre que ya tiene otro equipo conectado").arg(id).arg(nombre));
    });

    reloj_ = new QTimer(this);
    reloj_->setInterval(1000);
    connect(reloj_, &QTimer::timeout, this, &Pestana_Sala::repasar);
    reloj_->start();
}

// Gives the model the new class list and rebuilds the login list from it. The chosen student is
// kept by number, not by position: if student 7 was chosen and the list now starts with a
// newcomer, 7 is still chosen. If that number is gone, the combo box stays on its first entry.
void Pestana_Sala::ponerAlumnos(const QList<Alumno_Aula>& alumnos)
{
    sala_->ponerAlumnos(alumnos);
    const QVariant elegido = alumno_->currentData();
    alumno_->clear();
    for (const Alumno_Aula& a : alumnos) alumno_->addItem(QStringLiteral("%1 %2").arg(a.numero).arg(a.nombre), a.numero);
    const int i = alumno_->findData(elegido);
    if (i >= 0) alumno_->setCurrentIndex(i);
}

int Pestana_Sala::fila(const QString& nombreEquipo) const
{
    for (int f = 0; f < sala_->rowCount(); ++f)
        if (sala_->nombre(f).compare(nombreEquipo, Qt::CaseInsensitive) == 0) return f;
    return -1;
}

// The name to show for a connection. Falls back to the id when the computer is unknown or has not
// given a name, so that log lines and messages can always say which one they mean.
QString Pestana_Sala::nombreDe(int id) const
{
    const std::optional<Equipo_Aula> e = servidor_.equipo(id);
    return e && !e->nombre.isEmpty() ? e->nombre : QStringLiteral("equipo %1").arg(id);
}

void Pestana_Sala::repasar() { sala_->refrescar(); }

void Pestana_Sala::anotar(const QString& texto, const QString& equipo)
{
    // Notices come from the students' computers: no control characters reach the pane.
    const QDateTime cuando = hora_();
    // The length limit leaves 200 characters beyond the longest notice for the computer's name and
    // the words added around the text.
    registro_->appendPlainText(cuando.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("  ") +
                               Texto_Consola(equipo + QStringLiteral("  ") + texto, Servidor_Aula::kLargoAviso + 200));
    // The file gets the same moment as the pane, read once above, so the two can be matched line
    // by line.
    const Hecho_Aula h = Carpeta_Aula::Anotar_Aviso(carpeta_, cuando, equipo, texto);
    if (!h.ok() && !falloAnotado_) registro_->appendPlainText(QStringLiteral("No se puede escribir en avisos.log: ") + h.error);
    // A line written well clears the mark, so a later failure is told again.
    falloAnotado_ = !h.ok();
}

QString Pestana_Sala::registro() const { return registro_->toPlainText(); }

// Turns the selected rows into the ids of connected computers; a row whose id is 0 has no
// connection and is left out. With three rows of ids 4, 0 and 7 the result is 4 and 7, with no
// message about the missing one. An empty result has already been explained to the teacher, so
// callers need not say anything more.
QList<int> Pestana_Sala::elegidos(bool unoSolo)
{
    QList<int> ids;
    int elegidas = 0;
    for (const QModelIndex& i : tabla_->selectionModel()->selectedRows()) {
        ++elegidas;
        if (const int id = sala_->id(i.row())) ids << id;
    }
    if (elegidas == 0) {
        avisos_.mensaje(QStringLiteral("Elija antes uno o varios equipos de la lista."), QStringLiteral("Aula"),
                        Avisos::Icono::Informacion);
        return {};
    }
    // Counts selected rows, not connections: two rows are refused even if only one of them is
    // connected.
    if (unoSolo && elegidas > 1) {
        avisos_.mensaje(QStringLiteral("Elija un solo equipo."), QStringLiteral("Aula"), Avisos::Icono::Informacion);
        return {};
    }
    if (ids.isEmpty())
        avisos_.mensaje(QStringLiteral("Ninguno de los equipos elegidos está conectado."), QStringLiteral("Aula"),
                        Avisos::Icono::Informacion);
    return ids;
}

// Sends the typed text, with the code of the chosen type at its end, to each selected computer.
// The text is checked before the selection, so the teacher sees one complaint at a time. The log
// shows the text without the code.
void Pestana_Sala::enviarMensaje()
{
    const QString texto = textoMensaje_->text().trimmed();
    if (texto.isEmpty()) {
        avisos_.mensaje(QStringLiteral("Escriba el texto del mensaje."), QStringLiteral("Aula"), Avisos::Icono::Informacion);
        return;
    }
    const QString codigo = tipoMensaje_->currentData().toString();
    for (int id : elegidos(false)) {
        if (servidor_.mensaje(id, texto + codigo)) anotar(QStringLiteral("Mensaje a %1: %2").arg(nombreDe(id), texto));
    }
}

void Pestana_Sala::iniciarSesion()
{
    if (alumno_->currentIndex() < 0) {
        avisos_.mensaje(QStringLiteral("La lista de alumnos está vacía."), QStringLiteral("Aula"), Avisos::Icono::Informacion);
        return;
    }
    const int alumno = alumno_->currentData().toInt();
    // With elegidos(true) there is one id at most, so the loop runs once or not at all.
    for (int id : elegidos(true)) {
        const std::optional<Equipo_Aula> e = servidor_.equipo(id);
        // Only an activity known to be something other than the keypad stops the login; while it
        // is still unknown the order is sent.
        if (e && e->actividadConocida && e->actividad != kActividadTeclado) {
            avisos_.mensaje(QStringLiteral("%1 no muestra el teclado de entrada: cierre antes la sesión que tiene.")
                                .arg(nombreDe(id)),
                            QStringLiteral("Aula"), Avisos::Icono::Exclamacion);
            continue;
        }
        if (servidor_.entrar(id, alumno))
            anotar(QStringLiteral("Entrada del alumno %1 en %2").arg(alumno_->currentText(), nombreDe(id)));
    }
}

void Pestana_Sala::cerrarSesion()
{
    // The student menu's change of user answers to the key 0.
    for (int id : elegidos(false)) {
        const std::optional<Equipo_Aula> e = servidor_.equipo(id);
        // Stricter than iniciarSesion(): an unknown activity is refused too, since the key 0
        // changes the user only in the student menu. The refusal goes to the log instead of a
        // dialog, so the other computers are dealt with without a pause.
        if (!e || !e->actividadConocida || e->actividad != kActividadMenu) {
            anotar(QStringLiteral("%1 no está en el menú del alumno: su sesión no se cierra").arg(nombreDe(id)));
            continue;
        }
        if (servidor_.teclas(id, QStringLiteral("0"))) anotar(QStringLiteral("Cierre de sesión en %1").arg(nombreDe(id)));
    }
}

// Sends the keys as typed, in the notation of the field's tooltip. The text is not trimmed, so
// spaces at either end are sent as well.
void Pestana_Sala::enviarTeclas()
{
    const QString cadena = teclas_->text();
    if (cadena.isEmpty()) return;
    for (int id : elegidos(false))
        if (servidor_.teclas(id, cadena)) anotar(QStringLiteral("Teclas a %1: %2").arg(nombreDe(id), cadena));
}

void Pestana_Sala::cerrarPlayer()
{
    // Taken before the question so that it can give the real number: with five rows selected and
    // three connected it asks about 3. The same ids are used after the answer.
    const QList<int> ids = elegidos(false);
    if (ids.isEmpty()) return;
    if (avisos_.mensaje(QStringLiteral("¿Cerrar Quizpilot en %1 equipos?").arg(ids.size()), QStringLiteral("Cerrar Quizpilot"),
                        Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No) != Avisos::Respuesta::Si)
        return;
    for (int id : ids)
        if (servidor_.cerrar(id)) anotar(QStringLiteral("Cierre de Quizpilot en %1").arg(nombreDe(id)));
}

void Pestana_Sala::apagar()
{
    // The protocol has no order to switch off: the keypad's administrator number does
    // it, with the computers' administrator code, asked each time and kept nowhere.
    const QList<int> ids = elegidos(false);
    if (ids.isEmpty()) return;
    if (avisos_.mensaje(QStringLiteral("¿Apagar %1 equipos? Los alumnos que estén trabajando perderán lo que no hayan "
                                       "terminado.")
                            .arg(ids.size()),
                        QStringLiteral("Apagar equipos"), Avisos::Icono::Exclamacion, Avisos::Botones::SiNo,
                        Avisos::Respuesta::No) != Avisos::Respuesta::Si)
        return;
    const std::optional<QString> clave =
        avisos_.entrada(QStringLiteral("Clave de administrador de los equipos:"), QStringLiteral("Apagar equipos"));
    // A cancelled dialog and an empty code both end the order without a message.
    if (!clave || clave->isEmpty()) return;
    // Typed as keys: anything but digits would be read as key names or modifiers.
    static const QRegularExpression cifras(QStringLiteral("^[0-9]{1,8}$"));
    // A plus sign, for instance, would be sent as Shift and {ESC} as the Escape key. The whole
    // text must be digits, so a code of nine digits or one with a space is refused before anything
    // is sent.
    if (!cifras.match(*clave).hasMatch()) {
        avisos_.mensaje(QStringLiteral("La clave de administrador son de 1 a 8 cifras."), QStringLiteral("Apagar equipos"),
                        Avisos::Icono::Exclamacion);
        return;
    }
    for (int id : ids) {
        // The activity is read here, after the dialogs, because it may have changed while they
        // were open. Unknown counts as not showing the keypad: the number and the code mean
        // something only there, and on another screen they would be stray keys.
        const std::optional<Equipo_Aula> e = servidor_.equipo(id);
        if (!e || !e->actividadConocida || e->actividad != kActividadTeclado) {
            anotar(QStringLiteral("%1 no muestra el teclado de entrada: no se apaga").arg(nombreDe(id)));
            continue;
        }
        // The keypad's administrator number for switching off, then the code.
        if (servidor_.teclas(id, QStringLiteral("*586*{ENTER}") + *clave + QStringLiteral("{ENTER}")))
            anotar(QStringLiteral("Orden de apagado a %1").arg(nombreDe(id)));
    }
}
