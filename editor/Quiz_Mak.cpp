/*
 * Builds the main window of the test editor, a toolbar of commands beside a table of questions,
 * and turns each command into work on the document d_. Commands check the document's state first,
 * ask or warn through c_.avisos and c_.dialogos, change the document, and then redraw the table
 * from it. Questions are numbered from 1 in d_.Actual while table rows and the document's vectors
 * start at 0, so the code converts between the two at each crossing. MYACTYALIZA refills the whole
 * table, escribirFila rewrites one row, and Seleccionar moves the current question; the first two
 * also change d_.Actual, which is why some commands select again afterwards. d_.Guardado decides
 * whether leaving or replacing the work needs a question first.
 */
#include "editor/Quiz_Mak.h"

#include "editor/AC.h"
#include "editor/CDROM.h"
#include "editor/logica/Arranque_Editor.h"
#include "editor/logica/Bloqueo_Trabajo.h"
#include "editor/logica/Carpeta_Dialogos.h"
#include "ui/Cursor_Ocupado.h"
#include "editor/Diseg_Intro.h"
#include "editor/Graficos.h"
#include "editor/logica/Importar_Bancos.h"
#include "editor/Imprimir.h"
#include "core/ajustes/Iniciales_Ajustes.h"
#include "editor/Reglas.h"
#include "core/rutinas/Rutinas.h"

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
const QString kAtencion = QStringLiteral("Atención.");
const QString kError = QStringLiteral("ERROR");
const QString kFiltroTest = QStringLiteral("Test|*.trk");
// A twip is 1/1440 inch, so at 96 dots per inch one pixel is 15 twips: a designed width of 1500
// gives 100 pixels.
constexpr int kTwipsPorPixel = 15;
using carpeta_dialogos::Tipo;
} // namespace

Quiz_Mak::Quiz_Mak(Contexto_Editor& contexto, QWidget* padre)
    : QMainWindow(padre), c_(contexto), d_(contexto.documento)
{
    setObjectName(QStringLiteral("Quiz_Mak"));
    setWindowTitle(QStringLiteral("Quizarion"));
    setAccessibleName(QStringLiteral("Quizarion"));

    auto* barra = new QToolBar(QStringLiteral("Herramientas"), this);
    barra->setObjectName(QStringLiteral("Barra"));
    barra->setAccessibleName(QStringLiteral("Herramientas"));
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(32, 32));
    addToolBar(Qt::RightToolBarArea, barra);
    using S = QStyle;
    // One row per toolbar button, in the order they appear. The name is also the lookup key for
    // boton(), so renaming a row means changing its callers too.
    const struct
    {
        const char* nombre;
        const char16_t* consejo;
        int icono;
        void (Quiz_Mak::*orden)();
    } botones[] = {
        {"Boton_Abrir", u"Abre un Test", S::SP_DialogOpenButton, &Quiz_Mak::Abrir_Test},
        {"Boton_Guardar", u"Guarda Test", S::SP_DialogSaveButton, &Quiz_Mak::Guardar_Test},
        {"Command3", u"Nuevo Test", S::SP_FileIcon, &Quiz_Mak::Nuevo_Test},
        {"Command5", u"Guarda test como...", S::SP_DriveFDIcon, &Quiz_Mak::Guardar_Como},
        {"Nueva_preg", u"Nueva pregunta", S::SP_FileDialogNewFolder, &Quiz_Mak::Nueva_Pregunta},
        {"Command4", u"Texto de introducción al test", S::SP_FileDialogDetailedView, &Quiz_Mak::Disenar_Introduccion},
        {"Command6", u"Configuración del test", S::SP_FileDialogInfoView, &Quiz_Mak::Configurar_Test},
        {"Command7", u"Configuración de gráficos / herramientas", S::SP_DesktopIcon, &Quiz_Mak::Configurar_Graficos},
        {"Command9", u"Crear carpetas para CD-ROM / DVD", S::SP_DriveCDIcon, &Quiz_Mak::Crear_CDROM},
        {"Command2", u"Visualiza el TEST", S::SP_MediaPlay, &Quiz_Mak::Visualizar},
        {"BOT_UP", u"Desplaza una pregunta hacia arriba", S::SP_ArrowUp, &Quiz_Mak::Subir_Pregunta},
        {"BOT_DOWN", u"Desplaza una pregunta hacia abajo", S::SP_ArrowDown, &Quiz_Mak::Bajar_Pregunta},
        {"Command8", u"Añade una/s pregunta/s al final", S::SP_DirOpenIcon, &Quiz_Mak::Anadir_Preguntas},
        {"Command1", u"Elimina una pregunta", S::SP_TrashIcon, &Quiz_Mak::Eliminar_Pregunta},
        {"Command10", u"Manual OnLine", S::SP_DialogHelpButton, &Quiz_Mak::Acerca_De},
    };
    for (const auto& b : botones) barra->addWidget(nuevoBoton(b.nombre, QString::fromUtf16(b.consejo), b.icono, b.orden));
    barra->addSeparator();
    Label1_ = new QLabel(QStringLiteral("Nº 0 [0]"), barra);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAlignment(Qt::AlignCenter);
    barra->addWidget(Label1_);
    // There is no work to save, preview or reorder yet. The commands that open, fill or save a
    // work switch these on later.
    for (const char* n : {"Boton_Guardar", "Command2", "BOT_UP", "BOT_DOWN"}) boton(n)->setEnabled(false);
    // A plain click signal reports neither the right button nor the modifier keys, so the export
    // gesture needs the raw mouse event. An event already consumed by the application-wide filter
    // does not arrive here again.
    boton("Command5")->installEventFilter(this);
    // The toolbar's own button for what does not fit on a small screen.
    if (auto* mas = barra->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        mas->setAccessibleName(QStringLiteral("Más herramientas"));

    MSF_ = new QTableWidget(this);
    MSF_->setObjectName(QStringLiteral("MSF"));
    MSF_->setAccessibleName(QStringLiteral("Lista de preguntas"));
    MSF_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSF_->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSF_->setSelectionMode(QAbstractItemView::SingleSelection);
    MSF_->verticalHeader()->hide();
    MSF_->setWordWrap(false);
    setCentralWidget(MSF_);
    cabeceraLista();
    // Table row 0 is question 1, hence the + 1.
    connect(MSF_, &QTableWidget::cellClicked, this, [this](int fila, int) { Seleccionar(fila + 1); });
    // Covers moves made with the keyboard, which produce no click. Row -1 means no current cell,
    // and a move inside the same row or onto the question already current needs no work.
    connect(MSF_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (fila >= 0 && fila != anterior && fila + 1 != d_.Actual) Seleccionar(fila + 1);
    });
    // The cell position is ignored because Editar_Pregunta works on d_.Actual, which the selection
    // handlers above have already moved to this row.
    connect(MSF_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Editar_Pregunta(); });

    // Paper versions of the work: a key of the window, so the toolbar stays as it is.
    auto* imprimir = new QAction(QStringLiteral("Imprimir / PDF..."), this);
    imprimir->setObjectName(QStringLiteral("Accion_Imprimir"));
    imprimir->setShortcut(QKeySequence::Print);
    connect(imprimir, &QAction::triggered, this, [this] { Abrir_Imprimir(c_, this); });
    addAction(imprimir);

    // The window sees keys before its controls: the lock dialog's key works wherever
    // the focus is.
    qApp->installEventFilter(this);
}

// Creates one command button and connects its click to the given method. The tooltip doubles as
// the accessible name, since the button shows only an icon. The toolbar takes over as parent when
// the button is added to it.
QToolButton* Quiz_Mak::nuevoBoton(const char* nombre, const QString& consejo, int icono, void (Quiz_Mak::*orden)())
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(consejo);
    b->setAccessibleName(consejo);
    b->setIcon(style()->standardIcon(QStyle::StandardPixmap(icono)));
    b->setAutoRaise(true);
    // Reachable with Tab, but a mouse click does not take the keyboard focus away from the
    // question list.
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QToolButton::clicked, this, orden);
    return b;
}

// Searches the window's whole child tree by object name. An unknown name gives a null pointer, and
// callers use the result directly, so they must pass a name that exists in the constructor's
// table.
QToolButton* Quiz_Mak::boton(const char* nombre) const { return findChild<QToolButton*>(QString::fromLatin1(nombre)); }

// Empties the table and rebuilds its columns without touching the document. When the document
// holds questions, MYACTYALIZA must follow to bring the rows back.
void Quiz_Mak::cabeceraLista()
{
    MSF_->clear();
    MSF_->setColumnCount(kColumnasLista);
    MSF_->setRowCount(0);
    QStringList cabeceras;
    for (const Columna_Lista& col : kColumnasDeLista) cabeceras << QString::fromUtf16(col.cabecera);
    MSF_->setHorizontalHeaderLabels(cabeceras);
    // The designed widths, widened where this platform's font needs more for a header.
    const QFontMetrics m(MSF_->horizontalHeader()->font());
    // The larger of the two widths wins. With 600 twips the designed width is 40 pixels; a header
    // text 45 pixels wide needs 45 + 12 = 57, so 57 is used.
    for (int i = 0; i < kColumnasLista; ++i)
        MSF_->setColumnWidth(i, std::max(kColumnasDeLista[size_t(i)].twips / kTwipsPorPixel,
                                         m.horizontalAdvance(cabeceras[i]) + 12));
}

// Writes question n (from 1) into table row n - 1, which must already exist. Numbers outside the
// document are ignored. It also makes n the current question, so a caller that wants another one
// current has to select it afterwards.
void Quiz_Mak::escribirFila(int n)
{
    if (n < 1 || n > d_.cuenta()) return;
    const auto celdas = Celdas_Fila(n, d_.resumen(n));
    for (int col = 0; col < kColumnasLista; ++col) {
        // Items are created once and then reused, which is what lets a skipped cell keep its
        // earlier text.
        QTableWidgetItem* it = MSF_->item(n - 1, col);
        if (!it) {
            it = new QTableWidgetItem;
            MSF_->setItem(n - 1, col, it);
        }
        // A mode the list does not name leaves its cell as it was.
        if (col == 7 && celdas[size_t(col)].isEmpty()) continue;
        it->setText(celdas[size_t(col)]);
        it->setTextAlignment(kColumnasDeLista[size_t(col)].centrada ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // After a loop over several rows the last one written is the current question.
    d_.Actual = n;
}

// Redraws the whole list from the document. With no questions it only clears the rows and
// refreshes the label. Filling the rows moves d_.Actual, so callers that must keep a position save
// it first, as Eliminar_Pregunta does.
void Quiz_Mak::MYACTYALIZA()
{
    if (d_.cuenta() == 0) {
        MSF_->setRowCount(0);
        ponerEtiqueta();
        return;
    }
    Cursor_Ocupado ocupado;
    // Holds back painting while the rows are filled; it must be switched on again before leaving,
    // or the table would stay frozen on screen.
    MSF_->setUpdatesEnabled(false);
    MSF_->setRowCount(d_.cuenta());
    for (int n = 1; n <= d_.cuenta(); ++n) {
        escribirFila(n);
        if (QTableWidgetItem* t = MSF_->item(n - 1, 1)) t->setBackground(Qt::white);
    }
    d_.Rellenado();
    MSF_->setUpdatesEnabled(true);
    MSF_->setEnabled(true);
    ponerMovimientos();
    reseleccionar();
}

// Makes the table's selection follow d_.Actual, never the other way round. A current number
// outside the document leaves the selection alone, but the label is refreshed in either case.
void Quiz_Mak::reseleccionar()
{
    if (d_.Actual >= 1 && d_.Actual <= d_.cuenta()) {
        // Moving the current cell from code would otherwise emit the same signals as a move by the
        // user and run the list's handlers.
        const QSignalBlocker b(MSF_);
        MSF_->setCurrentCell(d_.Actual - 1, 0);
        MSF_->selectRow(d_.Actual - 1);
    }
    ponerEtiqueta();
}

// Makes question n current and brings the selection, label and arrow buttons into line. A number
// out of range keeps the current question and still refreshes the rest.
void Quiz_Mak::Seleccionar(int n)
{
    if (n >= 1 && n <= d_.cuenta()) d_.Actual = n;
    reseleccionar();
    MSF_->setEnabled(d_.cuenta() > 0);
    ponerMovimientos();
}

void Quiz_Mak::ponerMovimientos()
{
    boton("BOT_UP")->setEnabled(d_.puedeSubir());
    boton("BOT_DOWN")->setEnabled(d_.puedeBajar());
}

void Quiz_Mak::ponerEtiqueta() { Label1_->setText(Texto_Etiqueta(d_.Actual, d_.cuenta())); }

// Keeps the title in tituloBase_ as well, because progress reports overwrite the window title and
// the plain one has to be put back afterwards.
void Quiz_Mak::ponerTitulo(const QString& t)
{
    tituloBase_ = t;
    setWindowTitle(t);
}

// The callback writes only the window title and leaves tituloBase_ intact, so whoever passes it on
// must restore the title when the work ends. It holds this window's pointer and must not outlive
// it.
std::function<void(int)> Quiz_Mak::progreso()
{
    return [this](int p) { setWindowTitle(Titulo_Progreso(tituloBase_, p)); };
}

void Quiz_Mak::Iniciar(const QString& lineaComandos)
{
    // Marking the work as saved first keeps Nuevo_Test from asking about lost changes at start-up.
    d_.Guardado = true;
    d_.Desbloqueado = false;
    Nuevo_Test();
    if (lineaComandos.isEmpty()) return;
    Abrir_Paquete_Ruta(lineaComandos, true);
}

// Starts an empty work. Unsaved changes are asked about before anything is touched: new questions
// are created in the scratch folder, so emptying it earlier would lose them even if the author
// then refused.
void Quiz_Mak::Nuevo_Test()
{
    if (!d_.Guardado
        && c_.avisos.mensaje(QStringLiteral("Se perderán sus modificaciones, ¿Desea continuar?"), kAtencion,
                             Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No)
               != Avisos::Respuesta::Si)
        return;
    // This copy's own scratch folder: no other running copy keeps its parts there.
    Carpetas_Editor::Vaciar(c_.carpetas.tmp_test());
    ponerTitulo(QStringLiteral("Quizarion"));
    d_.Nuevo(Iniciales_Cabecera_De_Ajustes(), c_.carpetas.sistema());
    boton("Boton_Guardar")->setEnabled(false);
    boton("Command2")->setEnabled(false);
    cabeceraLista();
    ponerMovimientos();
    ponerEtiqueta();
}

// Opens a test file and shows its questions; it does not ask about unsaved changes, which is the
// caller's job. On both success and failure the list is rebuilt, the work is marked as saved and
// the window is enabled again.
void Quiz_Mak::Abrir_Paquete_Ruta(const QString& ruta, bool deLineaComandos)
{
    Cursor_Ocupado ocupado;
    // Blocks input while the document is being replaced, so no command can run on a half-loaded
    // work.
    setEnabled(false);
    const Resultado r = d_.Abrir(ruta, c_.carpetas.tmp_test(), true, Iniciales_Cabecera_De_Ajustes(),
                                 c_.carpetas.sistema(), progreso());
    // Removes the last progress title before any message appears.
    setWindowTitle(tituloBase_);
    if (r) {
        boton("Boton_Guardar")->setEnabled(true);
        boton("Command2")->setEnabled(true);
        boton("Command5")->setEnabled(true);
    } else {
        c_.avisos.mensaje(QStringLiteral("Problemas al abrir el archivo."), kError, Avisos::Icono::Critico);
        // The failed work is dropped: an empty one, with nothing to save or preview.
        boton("Boton_Guardar")->setEnabled(!deLineaComandos);
        boton("Command5")->setEnabled(!deLineaComandos);
        boton("Command2")->setEnabled(false);
    }
    cabeceraLista();
    MYACTYALIZA();
    // Set after the list is redrawn, so a work that has just been loaded does not count as
    // modified.
    d_.Guardado = true;
    // From the command line the window keeps the title that Nuevo_Test gave it.
    if (!deLineaComandos) ponerTitulo(Titulo_Documento(d_.Ruta));
    setEnabled(true);
}

// Asks about unsaved changes, then lets the author choose a file. The dialog starts at the current
// work's path, or at the folder for tests when there is none; cancelling it leaves the open work
// as it was.
void Quiz_Mak::Abrir_Test()
{
    if (!d_.Guardado
        && c_.avisos.mensaje(QStringLiteral("Se perderán los datos no guardados. ¿Desea continuar?"), kAtencion,
                             Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No)
               != Avisos::Respuesta::Si)
        return;
    const QStringList r = c_.dialogos.abrir(QStringLiteral("Abre Test."), kFiltroTest,
                                            d_.Ruta.isEmpty() ? carpeta_dialogos::Inicio(Tipo::Trabajos) : d_.Ruta, false);
    if (r.isEmpty()) return;
    carpeta_dialogos::Recordar(Tipo::Trabajos, r.first());
    Abrir_Paquete_Ruta(r.first(), false);
}

// Writes the work and reports a failure twice, first with the specific cause and then with the
// general notice. Buttons and list are left to the callers, which act on the returned value.
bool Quiz_Mak::guardarEn(const QString& ruta)
{
    Cursor_Ocupado ocupado;
    const Resultado r = d_.Guardar(ruta, progreso());
    setWindowTitle(tituloBase_);
    if (!r) {
        c_.avisos.mensaje(Mensaje_Error_Guardar(r), Titulo_Error_Guardar(r), Avisos::Icono::Critico);
        c_.avisos.mensaje(QStringLiteral("Problemas al crear el archivo."), kError, Avisos::Icono::Critico);
    }
    return r.ok();
}

// Saves to the path the work already has. The checks run from lock to path to empty work, and the
// first one that fails stops the save before anything is written.
void Quiz_Mak::Guardar_Test()
{
    if (!Comprobar_Bloqueo(d_, c_.avisos)) return;
    if (d_.Ruta.isEmpty()) {
        boton("Boton_Guardar")->setEnabled(false);
        c_.avisos.mensaje(QStringLiteral("Sin nombre a guardar."), kError, Avisos::Icono::Critico);
        return;
    }
    if (!guardarSinPreguntas()) return;
    if (guardarEn(d_.Ruta)) {
        boton("Boton_Guardar")->setEnabled(true);
        MYACTYALIZA();
    }
    ponerTitulo(Titulo_Documento(d_.Ruta));
}

void Quiz_Mak::Guardar_Como()
{
    if (!Comprobar_Bloqueo(d_, c_.avisos)) return;
    // Trimmed first, so a title made only of spaces counts as missing. After the dialog closes the
    // command ends, and the author has to start it again.
    if (d_.Cabecera.Titulo.trimmed().isEmpty()) {
        c_.avisos.mensaje(QStringLiteral("Se necesita un título para el 'TEST'."), kError, Avisos::Icono::Critico);
        Configurar_Test(); // the rules dialog, where the title is set
        return;
    }
    if (!guardarSinPreguntas()) return;
    // Only a work that already has a path can be a new version of something, so a first save skips
    // the question. Cancelling stops the save; answering no gives the work a new identity.
    if (!d_.Ruta.isEmpty()) {
        const auto r = c_.avisos.mensaje(
            QStringLiteral("¿Desea mantener la misma identidad para el trabajo?\n\n"
                           "Si mantiene la identidad su trabajo será una versión igual que la anterior pero actualizada.\n"
                           "Si decide NO MANTENER la identidad será un trabajo considerado totalmente distinto.\n"),
            kAtencion, Avisos::Icono::Pregunta, Avisos::Botones::SiNoCancelar);
        if (r == Avisos::Respuesta::Cancelar) return;
        if (r == Avisos::Respuesta::No) d_.Cabecera.Identidad = Nueva_Identidad();
    }
    const QString ruta = c_.dialogos.guardar(QStringLiteral("Guardar TEST."), kFiltroTest,
                                             d_.Ruta.isEmpty() ? carpeta_dialogos::Inicio(Tipo::Trabajos) : d_.Ruta);
    if (ruta.isEmpty()) return;
    carpeta_dialogos::Recordar(Tipo::Trabajos, ruta);
    d_.Ruta = ruta;
    const bool bien = guardarEn(ruta);
    // Preview and plain saving are offered only once the file has really been written.
    boton("Boton_Guardar")->setEnabled(bien);
    boton("Command2")->setEnabled(bien);
    if (bien) MYACTYALIZA();
    ponerTitulo(Titulo_Documento(d_.Ruta));
}

// True means the save may go on. The message is reached only when there are no questions, and any
// answer other than yes stops the save.
bool Quiz_Mak::guardarSinPreguntas()
{
    // The player refuses a work without questions; saving one is the author's choice.
    return d_.cuenta() > 0
        || c_.avisos.mensaje(QStringLiteral("Este trabajo no tiene ninguna pregunta y el reproductor no podrá abrirlo.\n"
                                            "¿Desea guardarlo de todos modos?"),
                             kAtencion, Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No)
               == Avisos::Respuesta::Si;
}

// Adds question files to the document. One message covers the whole batch, however many files were
// left out. The list is not redrawn here; callers do that.
void Quiz_Mak::anadirArchivos(const QStringList& archivos)
{
    const int fuera = d_.Anadir_Varios(archivos);
    if (fuera > 0)
        c_.avisos.mensaje(QStringLiteral("Problemas al cargar la/s Pregunta/s."), kError, Avisos::Icono::Critico);
}

// Adds question files, question banks or a mix of both at the end of the work. A full work is
// refused before the file dialog opens, and cancelling the dialog only redraws the list.
void Quiz_Mak::Anadir_Preguntas()
{
    const QString limite = QStringLiteral("No se puede superar el límite de 100 preguntas por test.");
    if (d_.lleno()) {
        c_.avisos.mensaje(limite, QStringLiteral("Atención"), Avisos::Icono::Informacion);
        return;
    }
    QStringList archivos = c_.dialogos.abrir(
        QStringLiteral("Abre Pregunta/s."),
        QStringLiteral("Pregunta o banco de preguntas|*.prk;*.gift;*.txt;*.xml|Pregunta|*.prk|"
                       "Banco de preguntas (GIFT, Aiken, Moodle XML)|*.gift;*.txt;*.xml"),
        carpeta_dialogos::Inicio(Tipo::Preguntas), true);
    if (archivos.isEmpty()) {
        MYACTYALIZA();
        return;
    }
    carpeta_dialogos::Recordar(Tipo::Preguntas, archivos.first());
    {
        Cursor_Ocupado ocupado;
        // Question banks become question files in the question folder first.
        const bool hayBancos = std::any_of(archivos.begin(), archivos.end(), Es_Banco_Preguntas);
        Bancos_Importados bancos;
        if (hayBancos) {
            // The returned list replaces the chosen one, so from here on only question files are
            // passed to the document.
            bancos = Importar_Bancos(archivos, c_.carpetas.preguntas(), d_.Cabecera, Iniciales_Pregunta_De_Ajustes());
            archivos = bancos.archivos;
        }
        anadirArchivos(archivos);
        if (hayBancos)
            c_.avisos.mensaje(bancos.avisos.join(u'\n'), QStringLiteral("Importación de preguntas"),
                              bancos.fallo ? Avisos::Icono::Critico : Avisos::Icono::Informacion);
    }
    boton("Boton_Guardar")->setEnabled(true);
    d_.Guardado = false;
    MYACTYALIZA();
    boton("Command5")->setEnabled(d_.cuenta() >= 1);
}

// Creates a question file, opens it in the question editor, and adds it to the work only when the
// editor reports success. The list is redrawn whatever the editor returns.
void Quiz_Mak::Nueva_Pregunta()
{
    if (!Comprobar_Bloqueo(d_, c_.avisos)) return;
    if (d_.lleno()) {
        c_.avisos.mensaje(QStringLiteral("No se puede superar el límite de 100 preguntas por test."),
                          QStringLiteral("Atención"), Avisos::Icono::Informacion);
        return;
    }
    if (c_.avisos.mensaje(QStringLiteral("¿Desea crear una nueva pregunta?"), kAtencion, Avisos::Icono::Informacion,
                          Avisos::Botones::SiNo)
        != Avisos::Respuesta::Si)
        return;
    // A free name in the scratch folder keeps the new file from overwriting a question already
    // there.
    const QString archivo = Carpetas_Editor::Nombre_Libre(c_.carpetas.tmp_test(), QStringLiteral(".prk"));
    const Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta_De_Ajustes());
    // The file must exist before the editor opens, because the editor is handed a path and reads
    // the question from it.
    if (const Resultado e = Crear_Pregunta(archivo, r); !e) {
        c_.avisos.mensaje(QStringLiteral("Problemas al crear el archivo."), kError, Avisos::Icono::Critico);
        return;
    }
    d_.Archivo_Actual = archivo;
    if (c_.editorPreguntas.nueva(archivo)) anadirArchivos({archivo});
    MYACTYALIZA();
    if (d_.cuenta() >= 1) boton("Command5")->setEnabled(true);
}

// Opens the current question in its editor, provided this is the first running copy and the work's
// lock allows it.
void Quiz_Mak::Editar_Pregunta()
{
    if (d_.Actual < 1 || d_.Actual > d_.cuenta()) return;
    if (!c_.primeraInstancia) {
        c_.avisos.mensaje(QStringLiteral("No se puede ''ABRIR/EDITAR'' mientras tenga abiertos varios test/cursos."),
                          QStringLiteral("Aperturas mútiples"), Avisos::Icono::Critico);
        return;
    }
    d_.Archivo_Actual = d_.Partes[size_t(d_.Actual - 1)];
    if (!Comprobar_Bloqueo(d_, c_.avisos)) return;
    if (c_.editorPreguntas.editar(d_.Archivo_Actual)) d_.Guardado = false;
    // The summary is read back from the file whatever the editor returned, and must be replaced
    // before the row is rewritten, since escribirFila takes its text from it. Question 3 is entry
    // 2.
    d_.Resumenes[size_t(d_.Actual - 1)] = Resumen_Pregunta::De_Archivo(d_.Archivo_Actual);
    escribirFila(d_.Actual);
    Seleccionar(d_.Actual);
}

void Quiz_Mak::Eliminar_Pregunta()
{
    // The last remaining question cannot be deleted.
    if (d_.cuenta() < 2 || d_.Actual < 1 || d_.Actual > d_.cuenta()) return;
    if (c_.avisos.mensaje(QStringLiteral("Se eliminará la pregunta seleccionada, ¿Desea continuar?"), kAtencion,
                          Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No)
        != Avisos::Respuesta::Si)
        return;
    // The redraw changes d_.Actual, so the position is kept here. After deleting question 2 of 5
    // the new question 2 is selected; after deleting 5 of 5 the limit gives 4.
    const int antes = d_.Actual;
    if (!d_.Eliminar()) return;
    MYACTYALIZA();
    Seleccionar(std::min(antes, d_.cuenta()));
}

// Exchanges the current question with the one above and keeps it selected. Moving question 3
// rewrites rows 3 and 2, then selects 2. The number is saved first because the calls that follow
// change d_.Actual.
void Quiz_Mak::Subir_Pregunta()
{
    const int n = d_.Actual;
    if (!d_.Subir()) return;
    escribirFila(n);
    escribirFila(n - 1);
    Seleccionar(n - 1);
}

// The mirror of Subir_Pregunta: only the two rows involved are rewritten, and the selection
// follows the question to n + 1.
void Quiz_Mak::Bajar_Pregunta()
{
    const int n = d_.Actual;
    if (!d_.Bajar()) return;
    escribirFila(n);
    escribirFila(n + 1);
    Seleccionar(n + 1);
}

void Quiz_Mak::Exportar()
{
    Exportar_Preguntas(d_.Ruta, c_.carpetas.Programa);
    c_.avisos.mensaje(QStringLiteral("Operación realizada"), QStringLiteral("DEGUG ON"), Avisos::Icono::Exclamacion);
    // The export ends the program; unsaved work is never dropped without the question.
    if (!preguntarSalida()) return;
    // The author has already agreed to leave, so this keeps closeEvent from asking the same thing
    // again while the program ends.
    d_.Guardado = true;
    if (c_.terminar) c_.terminar(0);
}

// Starts the preview from the folder given in the context, or from the running program's own
// folder when none is set.
void Quiz_Mak::Visualizar()
{
    arranque_editor::Visualizar(d_, c_.avisos, c_.arrancar,
                                c_.carpetaEjecutable.isEmpty() ? QCoreApplication::applicationDirPath()
                                                               : c_.carpetaEjecutable);
}

void Quiz_Mak::Acerca_De()
{
    Cursor_Ocupado ocupado;
    AC caja(c_.abrirWeb, this);
    c_.modales.mostrar(caja);
}

void Quiz_Mak::Configurar_Test()
{
    Cursor_Ocupado ocupado;
    Reglas dialogo(c_, this);
    c_.modales.mostrar(dialogo);
    update();
}

void Quiz_Mak::Disenar_Introduccion()
{
    Diseg_Intro dialogo(c_, this);
    c_.modales.mostrar(dialogo);
}

// The callback lets the dialog redraw the question list while it is still open.
void Quiz_Mak::Configurar_Graficos()
{
    Graficos dialogo(c_, [this] { MYACTYALIZA(); }, this);
    c_.modales.mostrar(dialogo);
}

void Quiz_Mak::Crear_CDROM()
{
    CDROM ventana(c_, this);
    c_.modales.mostrar(ventana);
}

// The leading :: selects the free function; the plain name would find this method instead.
void Quiz_Mak::Dialogo_Bloqueo() { ::Dialogo_Bloqueo(d_, c_.avisos); }

void Quiz_Mak::noDisponible()
{
    c_.avisos.mensaje(QStringLiteral("Este diálogo todavía no está disponible en esta versión."),
                      QStringLiteral("Atención"), Avisos::Icono::Informacion);
}

// True when the window may go: either nothing is unsaved or the author accepts the loss. It
// changes nothing itself.
bool Quiz_Mak::preguntarSalida()
{
    return d_.Guardado
        || c_.avisos.mensaje(QStringLiteral("Se dispone a SALIR SIN GUARDAR, ¿Desea continuar?"), kAtencion,
                             Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No)
               == Avisos::Respuesta::Si;
}

void Quiz_Mak::closeEvent(QCloseEvent* ev)
{
    if (preguntarSalida())
        ev->accept();
    else
        ev->ignore();
}

// Being installed on the application, it receives events for every object, so each case narrows
// them down first. Returning true consumes the event; everything else goes on to the base class.
bool Quiz_Mak::eventFilter(QObject* o, QEvent* ev)
{
    // The widget test has to come before the cast, as plain objects also pass through here.
    // Comparing window() leaves out keys typed in dialogs, which are windows of their own.
    if (ev->type() == QEvent::KeyPress && o->isWidgetType() && static_cast<QWidget*>(o)->window() == this) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // Keeps only the three modifiers that matter, so a flag such as the keypad's does not
        // spoil the exact comparison. Ctrl+Alt+K matches; Ctrl+Alt+Shift+K does not.
        const auto mods = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        if (k->key() == Qt::Key_K && mods == (Qt::ControlModifier | Qt::AltModifier)) {
            Dialogo_Bloqueo();
            return true;
        }
    }
    // Ctrl (without Shift or Alt) and the right button on "Guarda test como...": export.
    if (o == boton("Command5") && ev->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(ev);
        const auto mods = m->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        if (m->button() == Qt::RightButton && mods == Qt::ControlModifier) {
            Exportar();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, ev);
}
