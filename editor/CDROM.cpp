/*
 * Runs the window where a group of works is edited and turned into a disc folder. The data lives
 * in g_: the toolbar commands change it and redraw through cabecera, ponerControles and rellenar,
 * while typing and ticking write back into it directly. A redraw of the grid ends in seleccionar
 * and then filaCambiada, which brings the counter and the buttons into step; rellenando_ mutes the
 * grid's own signals until then. Construir copies the boxes into g_, has the destination confirmed
 * and runs the build with the controls disabled. The destination follows the identifier until the
 * user chooses a folder.
 */
#include "editor/CDROM.h"

#include "editor/logica/Carpeta_Dialogos.h"
#include "core/ajustes/ClavesAjustes.h"
#include "ui/Cursor_Ocupado.h"
#include "ui/Etiqueta_Valor.h"
#include "ui/Poner_Marcado.h"
#include "core/rutinas/Rutas_Programa.h"
#include "core/rutinas/Rutinas.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kAtencion = QStringLiteral("Atención");
const QString kPerderDatos = QStringLiteral("Se perderán sus datos no guardos. ¿Desea continuar?");
constexpr int kColumnas = 3;
} // namespace

CDROM::CDROM(Contexto_Editor& c, QWidget* padre) : QDialog(padre), c_(c), instalar_(Carpeta_Instalar())
{
    setObjectName(QStringLiteral("CDROM"));
    setWindowTitle(QStringLiteral("  CD-Rom / DVD"));
    setAccessibleName(QStringLiteral("Crear carpeta de CD-ROM / DVD"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* raiz = new QVBoxLayout(this);
    // Holds the whole window except the progress panel, which is a sibling. Construir can
    // therefore disable the controls with one call and leave the panel enabled.
    contenido_ = new QWidget(this);
    raiz->addWidget(contenido_);
    auto* capa = new QVBoxLayout(contenido_);
    capa->setContentsMargins(0, 0, 0, 0);

    using S = QStyle;
    auto* barra = new QHBoxLayout;
    barra->addWidget(nuevoBoton("Command1", QStringLiteral("Nuevo proyecto de carpeta cd CD-ROM / DVD"), S::SP_FileIcon, &CDROM::Nuevo));
    barra->addWidget(nuevoBoton("Boton_Abrir", QStringLiteral("Abre grupos de trabajos"), S::SP_DialogOpenButton, &CDROM::Abrir));
    barra->addWidget(nuevoBoton("Boton_Guardar", QStringLiteral("Guarda grupo de trabajos"), S::SP_DialogSaveButton, &CDROM::Guardar));
    barra->addSpacing(12);
    barra->addWidget(nuevoBoton("Command8", QStringLiteral("Añade un/os trabajo/s"), S::SP_FileDialogNewFolder, &CDROM::Anadir));
    barra->addWidget(nuevoBoton("Command2", QStringLiteral("Elimina una trabajo"), S::SP_TrashIcon, &CDROM::Quitar));
    barra->addWidget(nuevoBoton("BOT_UP", QStringLiteral("Desplaza un trabajo hacia arriba"), S::SP_ArrowUp, &CDROM::Subir));
    barra->addWidget(nuevoBoton("BOT_DOWN", QStringLiteral("Desplaza un trabajo hacia abajo"), S::SP_ArrowDown, &CDROM::Bajar));
    barra->addStretch();
    Label1_ = new QLabel(QStringLiteral("Nº 0 [0]"), contenido_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    barra->addWidget(Label1_);
    barra->addStretch();
    barra->addWidget(nuevoBoton("Command3", QStringLiteral("Crear carpeta de proyecto CD-ROM / DVD"), S::SP_DriveCDIcon, &CDROM::Construir));
    capa->addLayout(barra);

    MSF_ = new QTableWidget(contenido_);
    MSF_->setObjectName(QStringLiteral("MSF"));
    MSF_->setAccessibleName(QStringLiteral("Trabajos del CD-ROM"));
    MSF_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSF_->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSF_->setSelectionMode(QAbstractItemView::SingleSelection);
    MSF_->verticalHeader()->hide();
    MSF_->setWordWrap(false);
    MSF_->setMinimumHeight(220);
    // The signal also comes when just the column changes; filaCambiada then works out the same
    // selection again, which does no harm.
    connect(MSF_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int, int) { filaCambiada(fila); });
    capa->addWidget(MSF_);

    auto* datos = new QHBoxLayout;
    auto* Label4 = new QLabel(QStringLiteral("Título"), contenido_);
    Label4->setObjectName(QStringLiteral("Label4"));
    Text2_ = new QLineEdit(QStringLiteral("Sin título"), contenido_);
    Text2_->setObjectName(QStringLiteral("Text2"));
    Text2_->setAccessibleName(QStringLiteral("Título"));
    Label4->setBuddy(Text2_);
    // The title is not part of the group's changes: editing it does not ask on closing.
    connect(Text2_, &QLineEdit::textEdited, this, [this](const QString& t) { g_.titulo = t; });
    auto* Label2 = new QLabel(QStringLiteral("Nombre e identificación del trabajo"), contenido_);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1_ = new QLineEdit(contenido_);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAccessibleName(QStringLiteral("Nombre e identificación del trabajo"));
    // Also cuts an identifier set by code, such as a longer one read from a group file; Guardar
    // and Construir then take the cut text from the box.
    Text1_->setMaxLength(disco_cd::kLargoIdentificador);
    Text1_->setAlignment(Qt::AlignCenter);
    Label2->setBuddy(Text1_);
    // textEdited comes from the user's typing and not from setText, so ponerControles can fill the
    // box without marking the group as changed.
    connect(Text1_, &QLineEdit::textEdited, this, [this](const QString& t) {
        g_.identificador = t;
        g_.guardado = false;
        destinoPredeterminado();
    });
    datos->addWidget(Label4);
    datos->addWidget(Text2_, 3);
    datos->addSpacing(12);
    datos->addWidget(Label2);
    datos->addWidget(Text1_, 2);
    capa->addLayout(datos);

    auto* opciones = new QHBoxLayout;
    Check1_ = casilla("Check1", QStringLiteral("Autoejecución"), &Grupo_CDROM::autoejecucion);
    Check2_ = casilla("Check2", QStringLiteral("Poner Icono"), &Grupo_CDROM::poner_icono);
    Check3_ = casilla("Check3", QStringLiteral("Incluir Instalador Quizpilot"), &Grupo_CDROM::incluir_instalador);
    for (QCheckBox* b : {Check1_, Check2_, Check3_}) opciones->addWidget(b);
    opciones->addStretch();
    capa->addLayout(opciones);
    auto* filaInstalador = new QHBoxLayout;
    Label_Instalador_ = new QLabel(contenido_);
    Label_Instalador_->setObjectName(QStringLiteral("Label_Instalador"));
    // Plain text keeps a path or reason with characters such as "<" from being read as markup.
    Label_Instalador_->setTextFormat(Qt::PlainText);
    Label_Instalador_->setWordWrap(true);
    filaInstalador->addWidget(Label_Instalador_, 1);
    auto* paquete = new QToolButton(contenido_);
    paquete->setObjectName(QStringLiteral("Boton_Paquete"));
    paquete->setText(QStringLiteral("Paquete de instalación..."));
    paquete->setToolTip(QStringLiteral("Elige el paquete de instalación de Quizpilot (.deb) que se copia al disco"));
    paquete->setAccessibleName(QStringLiteral("Paquete de instalación"));
    paquete->setFocusPolicy(Qt::StrongFocus);
    connect(paquete, &QToolButton::clicked, this, &CDROM::Elegir_Paquete);
    filaInstalador->addWidget(paquete, 0, Qt::AlignTop);
    capa->addLayout(filaInstalador);

    auto* marco = new QGroupBox(QStringLiteral("Carpeta de creación"), contenido_);
    marco->setObjectName(QStringLiteral("Marco_Carpeta"));
    auto* filaCarpeta = new QHBoxLayout(marco);
    Dir1_ = new QLineEdit(marco);
    Dir1_->setObjectName(QStringLiteral("Dir1"));
    Dir1_->setAccessibleName(QStringLiteral("Carpeta de creación"));
    // Typing here counts as choosing a folder, and from then on the identifier no longer moves the
    // destination. Text put in by destinoPredeterminado does not count, as setText emits no
    // textEdited.
    connect(Dir1_, &QLineEdit::textEdited, this, [this] { carpetaElegida_ = true; });
    filaCarpeta->addWidget(Dir1_, 1);
    auto* elegir = new QToolButton(marco);
    elegir->setObjectName(QStringLiteral("Drive1"));
    elegir->setText(QStringLiteral("Elegir carpeta..."));
    elegir->setToolTip(QStringLiteral("Elige la carpeta donde se crea el proyecto"));
    elegir->setAccessibleName(QStringLiteral("Elegir carpeta"));
    elegir->setFocusPolicy(Qt::StrongFocus);
    connect(elegir, &QToolButton::clicked, this, &CDROM::Elegir_Carpeta);
    filaCarpeta->addWidget(elegir);
    capa->addWidget(marco);

    // Child of the dialog and in no layout: Construir gives it its place just before showing it.
    Picture1_ = new QWidget(this);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setAccessibleName(QStringLiteral("Progreso de la creación"));
    auto* panel = new QVBoxLayout(Picture1_);
    Label3_ = new Etiqueta_Valor(QStringLiteral("Paso de la creación"), Picture1_);
    Label3_->setObjectName(QStringLiteral("Label3"));
    List1_ = new QListWidget(Picture1_);
    List1_->setObjectName(QStringLiteral("List1"));
    List1_->setAccessibleName(QStringLiteral("Registro de la creación"));
    panel->addWidget(Label3_);
    panel->addWidget(List1_);
    // Over the grid while a build runs; the rest of the window is disabled meanwhile.
    Picture1_->setAutoFillBackground(true);
    Picture1_->hide();

    setFixedSize(720, 520);
    // Load: an empty group with a fresh identifier, saved.
    g_.Nuevo(Nombre_Aleatorio());
    // The order matters: this reads the option that g_.Nuevo has just set, and ponerControles
    // below needs the instalador_ found here.
    revisarInstalador();
    cabecera();
    ponerControles();
    rellenar();
}

// Searches again at once, so the check box and the label speak of the new folder.
void CDROM::ponerInstalar(const QString& carpeta)
{
    instalar_ = carpeta;
    revisarInstalador();
}

// Looks for the package in the install folder and the stored setting, then shows the result in the
// check box, its tool tip, its description and the label.
void CDROM::revisarInstalador()
{
    instalador_ = Buscar_Instalador_CDROM(instalar_, ajustes::Paquete_Instalador.leer());
    const bool hay = instalador_.disponible();
    Check3_->setEnabled(hay);
    // The box shows the group's choice only when there is a package. With the choice on and no
    // package it is unticked and disabled while g_ keeps true, so a later search that finds one
    // ticks it again. This needs Poner_Marcado to leave the toggled handler out, or the choice
    // would be overwritten.
    Poner_Marcado(Check3_, hay && g_.incluir_instalador);
    const QString texto = hay ? QStringLiteral("Paquete de instalación: %1").arg(instalador_.paquete)
                              : QStringLiteral("Sin instalador: %1").arg(instalador_.motivo);
    Label_Instalador_->setText(texto);
    Check3_->setToolTip(texto);
    Check3_->setAccessibleDescription(texto);
}

void CDROM::destinoPredeterminado()
{
    // A folder the user chose is left alone. Otherwise the path is built from the documents folder
    // and the text in Text1_, so callers must fill that box first.
    if (carpetaElegida_) return;
    Dir1_->setText(QDir::toNativeSeparators(Destino_Predeterminado_CDROM(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), Text1_->text())));
}

// Gives the file dialogs a folder that exists, although the one in Dir1_ may be yet to be created:
// with "/d/x" missing and "/d" present the result is "/d". The home folder is the last resort.
QString CDROM::carpetaExistente() const
{
    QDir d(Dir1_->text().trimmed());
    while (!d.exists() && !d.isRoot() && d.cdUp()) {}
    return d.exists() ? d.absolutePath() : QDir::homePath();
}

// The object name given here is what boton looks up later, so renaming a button means changing
// both places.
QToolButton* CDROM::nuevoBoton(const char* nombre, const QString& consejo, int icono, void (CDROM::*orden)())
{
    auto* b = new QToolButton(contenido_);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(consejo);
    b->setAccessibleName(consejo);
    b->setIcon(style()->standardIcon(QStyle::StandardPixmap(icono)));
    b->setIconSize(QSize(28, 28));
    b->setAutoRaise(true);
    // A tool button takes focus by Tab alone by default; this lets a click focus it too.
    b->setFocusPolicy(Qt::StrongFocus);
    connect(b, &QToolButton::clicked, this, orden);
    return b;
}

QCheckBox* CDROM::casilla(const char* nombre, const QString& texto, bool Grupo_CDROM::*opcion)
{
    auto* b = new QCheckBox(texto, contenido_);
    b->setObjectName(QString::fromLatin1(nombre));
    // Ticked before the handler is connected, so making the box does not mark the group as
    // changed.
    b->setChecked(true);
    // Only the author's changes (a click, a key or the accessible Toggle) change the
    // group, each its own option (a box that is off because its source is missing keeps
    // the group's choice); filling the boxes does not.
    connect(b, &QCheckBox::toggled, this, [this, opcion](bool marcada) {
        // opcion is a pointer to member: it picks the field of g_ that belongs to this box, so one
        // handler serves the three options.
        g_.*opcion = marcada;
        g_.guardado = false;
    });
    return b;
}

// Gives null for a name no button has. filaCambiada uses the result without a check, so its names
// must match those in the constructor.
QToolButton* CDROM::boton(const char* nombre) const { return findChild<QToolButton*>(QString::fromLatin1(nombre)); }

QStringList CDROM::registro() const
{
    QStringList l;
    for (int i = 0; i < List1_->count(); ++i) l << List1_->item(i)->text();
    return l;
}

void CDROM::cabecera()
{
    // Emptying the grid can move its current cell, and without the flag filaCambiada would reset
    // the group's selection to 0.
    rellenando_ = true;
    // Removes the header items as well as the cells, so labels and alignments are set again below.
    // The grid is left without rows; rellenar has to follow.
    MSF_->clear();
    MSF_->setColumnCount(kColumnas);
    MSF_->setRowCount(0);
    MSF_->setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Título"), QStringLiteral("Tipo")});
    // The grid's widths in twips, at 15 twips a pixel.
    const int anchos[kColumnas] = {600, 5800, 800};
    // Integer division gives 40, 386 and 53 pixels; the stretch below then takes over the width of
    // the title column.
    for (int i = 0; i < kColumnas; ++i) MSF_->setColumnWidth(i, anchos[i] / 15);
    // The title takes what the window gives beyond the number and the type.
    MSF_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    MSF_->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignCenter);
    MSF_->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MSF_->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignCenter);
    rellenando_ = false;
}

// Rebuilds the whole grid from g_ and reads the title and mode of each work again, hence the busy
// cursor. Call it after any change to the list or its order.
void CDROM::rellenar()
{
    Cursor_Ocupado ocupado;
    rellenando_ = true;
    // Painting is held back until the cells are in place, so the grid is redrawn once.
    MSF_->setUpdatesEnabled(false);
    MSF_->setRowCount(g_.cuenta());
    for (int p = 1; p <= g_.cuenta(); ++p) {
        // Positions count from 1 as shown in the first column, while the list and the grid's rows
        // count from 0.
        const Fila_Grupo_CDROM f = Leer_Fila_CDROM(g_.trabajos[p - 1]);
        const QString textos[kColumnas] = {QString::number(p), f.titulo, f.tipo};
        for (int col = 0; col < kColumnas; ++col) {
            auto* item = new QTableWidgetItem(textos[col]);
            item->setTextAlignment(col == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            if (col == 1) item->setBackground(Qt::white);
            // The grid takes ownership of the item and deletes the one that was in the cell
            // before.
            MSF_->setItem(p - 1, col, item);
        }
    }
    MSF_->setUpdatesEnabled(true);
    rellenando_ = false;
    seleccionar();
}

// Shows the group's selection in the grid. The signals are muted and filaCambiada is called by
// hand at the end, because the grid sends nothing when the current row stays the same, though the
// count or the buttons may need an update.
void CDROM::seleccionar()
{
    rellenando_ = true;
    if (g_.seleccionado >= 1 && g_.seleccionado <= g_.cuenta()) MSF_->selectRow(g_.seleccionado - 1);
    else MSF_->clearSelection();
    rellenando_ = false;
    // A selection of 0 becomes row -1, which filaCambiada turns back into 0.
    filaCambiada(g_.seleccionado - 1);
}

// The one place where the grid's row becomes the group's selection, and where the counter and the
// buttons that depend on it are updated.
void CDROM::filaCambiada(int fila)
{
    if (rellenando_) return;
    // Row 2 of 5 gives selection 3 and the text "Nº 3 [5]"; row -1, or one past the end, gives 0.
    // With row 0 of 3 the up button is off and the down button on. The buttons below read this
    // value, so it is set first.
    g_.seleccionado = fila >= 0 && fila < g_.cuenta() ? fila + 1 : 0;
    Label1_->setText(QStringLiteral("Nº %1 [%2]").arg(g_.seleccionado).arg(g_.cuenta()));
    MSF_->setEnabled(g_.cuenta() > 0);
    boton("BOT_UP")->setEnabled(g_.Puede_Subir());
    boton("BOT_DOWN")->setEnabled(g_.Puede_Bajar());
    boton("Command3")->setEnabled(g_.cuenta() > 0);
}

// Copies the group into the boxes without marking it as changed. The identifier goes in before the
// destination is worked out from it.
void CDROM::ponerControles()
{
    Text1_->setText(g_.identificador);
    Text2_->setText(g_.titulo);
    Poner_Marcado(Check1_, g_.autoejecucion);
    Poner_Marcado(Check2_, g_.poner_icono);
    Poner_Marcado(Check3_, g_.incluir_instalador && instalador_.disponible());
    destinoPredeterminado();
}

// True when the command may drop the current group: at once if it is saved, otherwise only after a
// Yes. The default answer is No.
bool CDROM::seguirSinGuardar()
{
    return g_.guardado
        || c_.avisos.mensaje(kPerderDatos, kAtencion, Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No)
               == Avisos::Respuesta::Si;
}

void CDROM::Nuevo()
{
    if (!seguirSinGuardar()) return;
    // Comes after the question, since it drops the works. A failure of Crear_Lista is reported but
    // does not bring them back, and the new group is shown either way. A destination the user
    // chose is kept.
    g_.Nuevo(Nombre_Aleatorio());
    if (auto aviso = Modulo_Trabajos::Crear_Lista(c_.carpetas.Programa, 0, disco_cd::kMaxTrabajos))
        c_.avisos.mensaje(aviso->texto, aviso->titulo, Avisos::Icono::Critico);
    cabecera();
    ponerControles();
    rellenar();
}

void CDROM::Abrir()
{
    if (!seguirSinGuardar()) return;
    const QStringList elegidos = c_.dialogos.abrir(QStringLiteral("Abre grupo de trabajos"), QStringLiteral("Grupo|*.grk"),
                                                   carpetaExistente(), false);
    if (elegidos.isEmpty()) return;
    Cursor_Ocupado ocupado;
    // The three results need different redraws. Bien replaces the group, so boxes and grid are
    // filled again; Sin_Marca changes the identifier alone, so the grid is still right and just
    // the box and the destination follow; Error leaves the group as it was.
    switch (g_.Abrir(elegidos.first())) {
    case Grupo_CDROM::Abierto::Bien:
        ponerControles();
        cabecera();
        rellenar();
        break;
    case Grupo_CDROM::Abierto::Sin_Marca:
        Text1_->setText(g_.identificador);
        destinoPredeterminado();
        c_.avisos.mensaje(QStringLiteral("Error de CRC en relación de trabajos..."), kAtencion, Avisos::Icono::Informacion);
        break;
    case Grupo_CDROM::Abierto::Error: break;
    }
}

void CDROM::Guardar()
{
    const QString ruta = c_.dialogos.guardar(QStringLiteral("Guardar grupo de trabajos"), QStringLiteral("Grupo|*.grk"),
                                             carpetaExistente());
    if (ruta.isEmpty()) return;
    Cursor_Ocupado ocupado;
    // Taken from the boxes again because text set without typing, as through the accessibility
    // tree, sends no textEdited and would be missing from the group.
    g_.identificador = Text1_->text();
    g_.titulo = Text2_->text();
    // On failure the message carries the error's number and text, and the group is not marked as
    // saved.
    if (Resultado r = g_.Guardar(ruta); !r)
        c_.avisos.mensaje(r.descripcion, QStringLiteral("Error nº:") + QString::number(r.numero), Avisos::Icono::Critico);
}

void CDROM::Anadir()
{
    using carpeta_dialogos::Tipo;
    const QStringList elegidos = c_.dialogos.abrir(QStringLiteral("Abre Trabajos"), QStringLiteral("Test|*.trk"),
                                                   carpeta_dialogos::Inicio(Tipo::Trabajos), true);
    if (elegidos.isEmpty()) return;
    carpeta_dialogos::Recordar(Tipo::Trabajos, elegidos.first());
    // Lleno returns without a redraw, as nothing was added. Algunos tells the user and goes on to
    // rellenar, so the works that did fit are shown.
    switch (g_.Anadir(elegidos)) {
    case Grupo_CDROM::Anadido::Lleno:
        c_.avisos.mensaje(QStringLiteral("Sin espacio para trabajos..."), kAtencion, Avisos::Icono::Critico);
        return;
    case Grupo_CDROM::Anadido::Algunos:
        c_.avisos.mensaje(QStringLiteral("Uno o varios de los trabajos no pudierón añadirse..."), kAtencion,
                          Avisos::Icono::Informacion);
        break;
    case Grupo_CDROM::Anadido::Todos: break;
    }
    rellenar();
}

void CDROM::Quitar()
{
    // With no works or no valid selection the command does nothing, not even ask.
    if (g_.cuenta() == 0 || g_.seleccionado < 1 || g_.seleccionado > g_.cuenta()) return;
    if (g_.Quitar_Pregunta()) {
        g_.guardado = false;
        if (c_.avisos.mensaje(QStringLiteral("Se eliminará el trabajo seleccionado, ¿Desea continuar?"), kAtencion,
                              Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No)
            != Avisos::Respuesta::Si)
            return;
    }
    // The group settles which row is selected afterwards; rellenar then shows it and numbers the
    // remaining works again.
    g_.Quitar();
    rellenar();
}

void CDROM::Subir()
{
    // A move changes the numbers and contents of the rows, so the grid is filled again; when the
    // group refuses it, nothing is redrawn.
    if (g_.Subir()) rellenar();
}

void CDROM::Bajar()
{
    if (g_.Bajar()) rellenar();
}

void CDROM::Elegir_Carpeta()
{
    const QString elegida = c_.dialogos.carpeta(QStringLiteral("Carpeta de creación"), carpetaExistente());
    if (elegida.isEmpty()) return;
    // Set by hand, because the setText below emits no textEdited. Without it the next change of
    // the identifier would replace the chosen folder. A cancelled dialog has already returned and
    // leaves both as they were.
    carpetaElegida_ = true;
    Dir1_->setText(QDir::toNativeSeparators(elegida));
}

void CDROM::Elegir_Paquete()
{
    const QStringList elegidos = c_.dialogos.abrir(QStringLiteral("Paquete de instalación de Quizpilot"),
                                                   QStringLiteral("Paquete de instalación|*.deb"), QDir::homePath(), false);
    if (elegidos.isEmpty()) return;
    // Only a package that serves is kept: a wrong choice must not hide the one found before.
    const Instalador_CDROM elegido = Buscar_Instalador_CDROM(instalar_, elegidos.first());
    // The choice went through the same search revisarInstalador uses, with its path in place of
    // the stored setting, so it is judged by the same rules. The search's own reason becomes the
    // message.
    if (!elegido.disponible()) {
        c_.avisos.mensaje(elegido.motivo, kAtencion, Avisos::Icono::Critico);
        return;
    }
    if (!ajustes::Paquete_Instalador.guardar(elegido.paquete))
        c_.avisos.mensaje(QStringLiteral("No se pudo guardar la ruta del paquete de instalación."), kAtencion,
                          Avisos::Icono::Critico);
    // Naming a package is asking for it on the disc.
    g_.incluir_instalador = true;
    // Searches again from the stored setting, so it has to come after the setting and the option
    // are written. If the setting could not be written, the window shows what the old one leads
    // to.
    revisarInstalador();
}

// Only asks: it removes nothing, and true means the user accepts the loss. The default answer is
// No.
bool CDROM::vaciarCarpetaAjena(const QString& carpeta, const QStringList& aBorrar)
{
    constexpr int kNombrados = 15;
    QString lista;
    // Names up to 15 entries so the message stays readable: with 18 to remove it lists 15 and adds
    // "(y 3 más)".
    for (const QString& a : aBorrar.mid(0, kNombrados)) lista += QStringLiteral("\n    ") + a;
    if (aBorrar.size() > kNombrados) lista += QStringLiteral("\n    (y %1 más)").arg(aBorrar.size() - kNombrados);
    // Both texts go in with one arg call, so a "%2" inside the folder's name is not taken for the
    // place of the list.
    return c_.avisos.mensaje(QStringLiteral("La carpeta %1 no parece un disco de trabajos (no tiene autorun.inf y trabajos/).\n\n"
                                            "Al crear el disco se borrarán o reemplazarán:%2\n\n¿Desea continuar?")
                                 .arg(carpeta, lista),
                             QStringLiteral("Crear carpeta"), Avisos::Icono::Pregunta, Avisos::Botones::SiNo,
                             Avisos::Respuesta::No)
        == Avisos::Respuesta::Si;
}

void CDROM::paso(const QString& texto)
{
    Label3_->setText(texto);
    List1_->addItem(texto);
    List1_->scrollToBottom();
    // Draws the step at once; update would wait for the event loop, which may not run until the
    // build returns.
    Picture1_->repaint();
}

// Steps run from cheap checks to the irreversible one: identifier, path, consent, what would be
// removed, then the build. A refusal before the build leaves the disc untouched.
void CDROM::Construir()
{
    if (Text1_->text().trimmed().isEmpty()) {
        Text1_->setText(Nombre_Aleatorio());
        // Written by hand, since setText does not trigger the handler that keeps the group in
        // step.
        g_.identificador = Text1_->text();
    }
    const QString carpeta = Dir1_->text().trimmed();
    // A folder typed by hand must be a whole path: a relative one would land wherever
    // the editor happens to run.
    if (carpeta.isEmpty() || QDir::isRelativePath(carpeta)) {
        c_.avisos.mensaje(QStringLiteral("Ruta no válida...."), QStringLiteral("Error"), Avisos::Icono::Critico);
        // Cleared first, because destinoPredeterminado returns at once while a folder counts as
        // chosen. The user then sees a valid path and can press the button again.
        carpetaElegida_ = false;
        destinoPredeterminado();
        return;
    }
    if (c_.avisos.mensaje(QStringLiteral("Ruta: ") + carpeta + QStringLiteral("\n\n¿Desea crear la carpeta de CD-ROM en esa ruta?"),
                          QStringLiteral("Crear carpeta"), Avisos::Icono::Pregunta, Avisos::Botones::SiNo,
                          Avisos::Respuesta::No)
        != Avisos::Respuesta::Si)
        return;
    g_.identificador = Text1_->text();
    g_.titulo = Text2_->text();
    Proyecto_CDROM p = g_.Proyecto();
    // Changes the copy p and not the group, so the user's choice survives a build made while no
    // package is available.
    p.incluir_instalador = p.incluir_instalador && instalador_.disponible();
    // Asked before the build starts, with the files named; the build asks again only if
    // what it would remove has changed meanwhile.
    const Destino_CDROM destino = Revisar_Destino_CDROM(carpeta, p);
    // A folder that already is a disc of works, or one where nothing would be removed, goes ahead
    // without this second question.
    if (!destino.es_disco && !destino.a_borrar.isEmpty() && !vaciarCarpetaAjena(carpeta, destino.a_borrar)) return;

    List1_->clear();
    Label3_->clear();
    // The grid lives inside contenido_ and the panel in the dialog, so the grid's corner is
    // converted to the dialog's coordinates. raise puts the panel above its sibling.
    Picture1_->setGeometry(QRect(MSF_->mapTo(this, QPoint(0, 0)), MSF_->size()));
    Picture1_->raise();
    Picture1_->show();
    std::optional<Fallo_CDROM> fallo;
    {
        // Lives in this inner block, so by the time the result is told the busy cursor has gone,
        // the panel is hidden and the controls are enabled again.
        Cursor_Ocupado ocupado;
        // Keeps the user from changing the group or starting a second build while this one runs.
        contenido_->setEnabled(false);
        Entorno_CDROM e{instalar_, c_.carpetas.Programa, reloj_, [this](const QString& s) { paso(s); },
                        [this](const Modulo_Trabajos::Aviso_Fallo& a) {
                            c_.avisos.mensaje(a.texto, a.titulo, Avisos::Icono::Critico);
                        }};
        e.paquete = instalador_.paquete;
        // The list already examined passes without a new question; a different one is shown again.
        // If "a" and "b" were accepted and the build now finds "a", "b" and "c", the user is asked
        // about the three. It captures local variables by reference, so e must not be used after
        // this call.
        e.confirmarBorrado = [&](const QStringList& aBorrar) {
            return aBorrar == destino.a_borrar || vaciarCarpetaAjena(carpeta, aBorrar);
        };
        fallo = Construir_CDROM(carpeta, p, e);
        Picture1_->hide();
        contenido_->setEnabled(true);
    }
    // A cancelled build is the user's own refusal and needs no message. An empty fallo means
    // success.
    if (fallo && fallo->cancelado) return;
    if (fallo) c_.avisos.mensaje(fallo->texto, fallo->titulo, Avisos::Icono::Critico);
    else
        c_.avisos.mensaje(QStringLiteral("Carpeta para creación de CD-ROM creada correctamente"),
                          QStringLiteral("Carpeta creada"), Avisos::Icono::Informacion);
}

// Escape and the window's close button both arrive here. Returning without calling the base keeps
// the dialog visible, and Qt then ignores the close.
void CDROM::reject()
{
    if (!g_.guardado
        && c_.avisos.mensaje(QStringLiteral("Se dispone a salir sin guardar las modificaciones ¿Desea continuar?"),
                             QStringLiteral("Guardar"), Avisos::Icono::Pregunta, Avisos::Botones::SiNo,
                             Avisos::Respuesta::No)
               != Avisos::Respuesta::Si)
        return;
    QDialog::reject();
}
