/*
 * Runs the window that edits one question: its text, up to ten answers and an explanation. The
 * question's state lives in e_, and the widgets only show it: a command changes e_ first, then the
 * redraw methods bring documents, marks, colours, rows and buttons into line. The constructor
 * builds the widgets, the first showEvent() starts Cargar() by timer, and closing goes through
 * reject() and puedeCerrar(). Two pieces of shared state steer this: e_.parte, the selected box (0
 * the question, 1 to 10 the answers, kExplicacion the explanation), and e_.guardada, which decides
 * whether closing asks.
 */
#include "editor/Pregunta.h"

#include "editor/Caja_Texto.h"
#include "editor/logica/Carpeta_Dialogos.h"
#include "core/ajustes/ClavesAjustes.h"
#include "ui/Cursor_Ocupado.h"
#include "editor/Datos_Form.h"
#include "editor/Diseg1.h"
#include "editor/Diseg2.h"
#include "core/formatos/Elementos_Diseno.h"
#include "editor/MTXT.h"
#include "ui/Poner_Marcado.h"
#include "core/formatos/Tema.h"
#include "ui/Valores_Pantalla.h"
#include "editor/Visualizador.h"
#include "core/rtf/Rtf.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kError = QStringLiteral("ERROR");
const QString kFiltro = QStringLiteral("Pregunta|*.prk");

// Inner geometry of the window, in pixels: the three text areas on the left, the
// picture column with the commands on the right.
constexpr int kAncho = 792, kAlto = 552;
// The panel ends at 8 + 700 = 708, so the command column starts 8 pixels after it; its 68-pixel
// buttons end at 784, which leaves 8 to the window's edge at 792.
constexpr int kColumna = 716;
const QRect kCajaPregunta(8, 30, 652, 104);
const QRect kPanel(8, 142, 700, 292);
const QRect kCajaExplicacion(8, 442, 652, 102);
constexpr int kAnchoMarca = 26, kAnchoBoton = 26;

// The media indicator's pictures: none, video, sound, Flash, picture, logo.
QIcon Icono_Medio(int clase)
{
    // The class indexes both tables directly, so it must be 0 to 5, and sign and colour of a class
    // must stand at the same position in each.
    static const char16_t* const kSignos[] = {u"", u"\u25B6", u"\u266B", u"f", u"\u25A3", u"\u2605"};
    static const QColor kColores[] = {QColor(160, 160, 160), QColor(30, 90, 200), QColor(0, 140, 70),
                                      QColor(200, 40, 40), QColor(150, 80, 0), QColor(170, 120, 0)};
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kColores[clase], 2));
    g.setBrush(QColor(255, 255, 255));
    g.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
    QFont f = g.font();
    f.setPixelSize(clase == 3 ? 22 : 18);
    f.setBold(true);
    f.setItalic(clase == 3);
    g.setFont(f);
    g.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, QString::fromUtf16(kSignos[clase]));
    return QIcon(p);
}

// The correct-mark toggle: an empty box, or a green tick in it when the answer is right.
QIcon Icono_Correcta()
{
    // Both pictures go into one icon under the On and Off states, so a checkable button swaps them
    // by itself and nobody has to change the icon when an answer is ticked.
    QIcon icono;
    for (bool marcada : {false, true}) {
        QPixmap p(20, 20);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(90, 90, 90), 1.5));
        g.setBrush(Qt::white);
        g.drawRoundedRect(QRectF(1.5, 1.5, 17, 17), 3, 3);
        if (marcada) {
            g.setPen(QPen(QColor(0, 150, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            g.drawPolyline(QPolygonF({QPointF(5, 10), QPointF(8.5, 14), QPointF(15, 5.5)}));
        }
        // Painting ends here explicitly, because the painter would otherwise still be active on
        // the pixmap when the icon takes it.
        g.end();
        icono.addPixmap(p, QIcon::Normal, marcada ? QIcon::On : QIcon::Off);
    }
    return icono;
}

// The spoken name of a box. Answers count from 1, so part 1 is 'A' + 1 - 1 = "Respuesta A" and
// part 10 is "Respuesta J", the same letters the correct-mark buttons use.
QString Nombre_Caja(int parte)
{
    if (parte == 0) return QStringLiteral("Texto de la pregunta");
    if (parte == Edicion_Pregunta::kExplicacion) return QStringLiteral("Explicación");
    return QStringLiteral("Respuesta %1").arg(QChar(u'A' + parte - 1));
}

} // namespace

Pregunta::Pregunta(Contexto_Editor& contexto, QWidget* padre) : QDialog(padre), c_(contexto)
{
    setObjectName(QStringLiteral("Pregunta"));
    setWindowTitle(QStringLiteral("  Pregunta."));
    setAccessibleName(QStringLiteral("Pregunta"));
    setFixedSize(kAncho, kAlto);

    numero_ = new QLabel(QStringLiteral("Nº "), this);
    numero_->setObjectName(QStringLiteral("Label1"));
    numero_->setToolTip(QStringLiteral("Número de trabajo editado"));
    numero_->setGeometry(kCajaPregunta.left(), 6, 200, 20);
    QFont negrita = numero_->font();
    negrita.setBold(true);
    numero_->setFont(negrita);

    contenedor_ = new QFrame(this);
    contenedor_->setObjectName(QStringLiteral("Contenedor"));
    contenedor_->setAccessibleName(QStringLiteral("Respuestas"));
    contenedor_->setGeometry(kPanel);

    for (int p = 0; p < Edicion_Pregunta::kPartes; ++p) {
        const bool respuesta = p >= 1 && p <= 10;
        // Answers are children of the panel, so the row geometry is in the panel's coordinates;
        // question and explanation sit on the window itself. The cast gives the two pointer types
        // a common one.
        auto* caja = new Caja_Texto(respuesta ? static_cast<QWidget*>(contenedor_) : this);
        caja->setObjectName(QStringLiteral("RTB%1").arg(p));
        caja->setAccessibleName(Nombre_Caja(p));
        // Tab leaves the box instead of inserting a tab character, so the whole window can be
        // walked with the keyboard.
        caja->setTabChangesFocus(true);
        caja->alPulsar = [this, p] { if (e_.parte != p) Seleccionar(p); };
        caja->alDoblePulsar = [this, p] { Editar_Texto(p); };
        cajas_[size_t(p)] = caja;
    }
    cajas_[0]->setGeometry(kCajaPregunta);
    cajas_[Edicion_Pregunta::kExplicacion]->setGeometry(kCajaExplicacion);

    QFont marcaFont = font();
    marcaFont.setBold(true);
    marcaFont.setPointSize(11);
    for (int i = 1; i <= 10; ++i) {
        auto* m = new QLabel(Edicion_Pregunta::Marca(0, i), contenedor_);
        m->setObjectName(QStringLiteral("pUESTO%1").arg(i));
        m->setFont(marcaFont);
        m->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        marcas_[size_t(i - 1)] = m;
        auto* b = new QToolButton(contenedor_);
        b->setObjectName(QStringLiteral("OK%1").arg(i));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(Icono_Correcta());
        b->setIconSize(QSize(20, 20));
        const QString nombre = QStringLiteral("Respuesta correcta %1").arg(QChar(u'A' + i - 1));
        b->setToolTip(nombre);
        b->setAccessibleName(nombre);
        // On `toggled`: the accessible Toggle emits no `clicked`.
        connect(b, &QToolButton::toggled, this, [this, i] { Pulsar_Correcta(i); });
        correctas_[size_t(i - 1)] = b;
    }

    for (int k = 0; k < 2; ++k) {
        auto* ind = new QToolButton(this);
        ind->setObjectName(QStringLiteral("PictureINFO%1").arg(k));
        ind->setToolTip(QStringLiteral("Visor multimedia"));
        ind->setAccessibleName(k == 0 ? QStringLiteral("Visor multimedia de la pregunta")
                                      : QStringLiteral("Visor multimedia de la explicación"));
        ind->setIconSize(QSize(32, 32));
        ind->setAutoRaise(true);
        const QRect caja = k == 0 ? kCajaPregunta : kCajaExplicacion;
        // QRect::right() is left + width - 1, here 659, so the button starts at 667 and takes 40
        // pixels, which keeps it clear of the column at 716.
        ind->setGeometry(caja.right() + 8, caja.top(), 40, 40);
        ind->setIcon(Icono_Medio(0));
        connect(ind, &QToolButton::clicked, this, [this, k] { Abrir_Diseno(k); });
        indicadores_[size_t(k)] = ind;
    }

    // The picture column, top to bottom.
    struct Orden { const char* nombre; const char16_t* consejo; QStyle::StandardPixmap icono; void (Pregunta::*orden)(); };
    // The order of the entries is the order on screen, since the loop below places them one under
    // another.
    const Orden ordenes[] = {
        {"Boton_Abrir", u"Abre una pregunta", QStyle::SP_DialogOpenButton, &Pregunta::Abrir_Otra},
        {"Boton_Guardar", u"Guarda la pregunta", QStyle::SP_DialogSaveButton, &Pregunta::Guardar},
        {"Command3", u"Exporta la pregunta", QStyle::SP_DriveFDIcon, &Pregunta::Exportar},
        {"Command4", u"Datos adicionales de la pregunta", QStyle::SP_FileDialogDetailedView, &Pregunta::Datos},
        {"Arriba", u"Sube en el orden", QStyle::SP_ArrowUp, &Pregunta::Subir_Respuesta},
        {"ResADD", u"Añadir respuesta", QStyle::SP_FileDialogNewFolder, &Pregunta::Anadir_Respuesta},
        {"ResDEL", u"Eliminar respuesta", QStyle::SP_TrashIcon, &Pregunta::Eliminar_Respuesta},
        {"Abajo", u"Baja en el orden", QStyle::SP_ArrowDown, &Pregunta::Bajar_Respuesta},
    };
    // Buttons are 34 pixels high and placed 36 apart. Thirteen of them and two gaps of 12 bring y
    // from 6 to 6 + 468 + 24 = 498, which fits the window's height of 552; another button must fit
    // in what is left.
    int y = 6;
    auto colocar = [&](QToolButton* b) {
        b->setGeometry(kColumna, y, 68, 34);
        y += 36;
    };
    for (const Orden& o : ordenes) {
        QToolButton* b = nuevoBoton(o.nombre, QString::fromUtf16(o.consejo), this);
        b->setIcon(style()->standardIcon(o.icono));
        connect(b, &QToolButton::clicked, this, o.orden);
        colocar(b);
        if (o.orden == &Pregunta::Datos) y += 12;
    }
    y += 12;
    const char16_t* const estilos[] = {u"Atributos de las respuestas (letras)", u"Atributos de las respuestas (números)",
                                       u"Sin atributos de las respuestas"};
    const char* const rotulos[] = {"A", "1", "·"};
    for (int k = 0; k < 3; ++k) {
        // The temporary byte array lives until the end of this statement, long enough because
        // nuevoBoton() turns the name into a QString of its own.
        QToolButton* b = nuevoBoton(QStringLiteral("LETR%1").arg(k).toLatin1().constData(), QString::fromUtf16(estilos[k]), this);
        b->setText(QString::fromUtf8(rotulos[k]));
        b->setFont(marcaFont);
        connect(b, &QToolButton::clicked, this, [this, k] { Estilo_Marcas(k); });
        colocar(b);
    }
    QToolButton* multiple = nuevoBoton("Muliplex", QStringLiteral("Selección múltiple o simple"), this);
    multiple->setCheckable(true);
    multiple->setText(QStringLiteral("Múltiple"));
    connect(multiple, &QToolButton::toggled, this, &Pregunta::Pulsar_Multiple);
    colocar(multiple);
    QToolButton* predefinido = nuevoBoton("Command5", QStringLiteral("Guarda el valor como predefinido"), this);
    predefinido->setText(QStringLiteral("\u2605"));
    predefinido->setFont(marcaFont);
    connect(predefinido, &QToolButton::clicked, this, &Pregunta::Predefinidos);
    colocar(predefinido);

    // These stay off until the first refrescar(), which takes their state from e_.botones() for
    // the selected part.
    for (const char* n : {"Arriba", "ResADD", "ResDEL", "Abajo"}) boton(n)->setEnabled(false);

    ponerDocumentos();
    disponerFilas();

    // The answer rows are laid out with the open work's own mark picture.
    const QSize marca = QImageReader(c_.documento.Partes[size_t(Ranura_Tema(Imagen_Tema::On))]).size();
    // A picture that is missing or unreadable gives an invalid size; e_ then keeps the mark size
    // it already had.
    if (marca.isValid() && !marca.isEmpty()) e_.tamanoMarca = marca;
}

Pregunta::~Pregunta() = default;

QToolButton* Pregunta::nuevoBoton(const char* nombre, const QString& consejo, QWidget* padre)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(consejo);
    b->setAccessibleName(consejo);
    b->setIconSize(QSize(24, 24));
    // Tab reaches the button but a click does not give it the focus, so the text box in use keeps
    // the keyboard while a command is clicked.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Looks the button up by the object name set in the constructor. A name no button carries gives
// null, so a renamed button needs its strings changed wherever it is looked up.
QToolButton* Pregunta::boton(const char* nombre) const { return findChild<QToolButton*>(QString::fromLatin1(nombre)); }

void Pregunta::showEvent(QShowEvent* ev)
{
    QDialog::showEvent(ev);
    // The question is read once the window is on screen, so the busy pointer shows over it.
    if (!cargada_) {
        cargada_ = true;
        // A dialog can get several show events, hence the flag; the timer lets this event finish
        // before the reading starts.
        QTimer::singleShot(1, this, [this] {
            if (!Cargar()) {
                // Marks the closing as decided, so that a reject() arriving from now on does not
                // ask about changes to a question that was never loaded.
                cerrando_ = true;
                Carpetas_Editor::Vaciar(c_.carpetas.tmp_pregunta());
                done(QDialog::Rejected);
            }
        });
    }
}

bool Pregunta::Cargar()
{
    // Set here as well as in showEvent(), so that a call made before the window is shown is not
    // followed by a second load.
    cargada_ = true;
    numero_->setText(QStringLiteral("Nº ") + QString::number(c_.documento.Actual));
    const QString archivo = c_.documento.Archivo_Actual;
    // Without a current file there is nothing to read: the window stays as the constructor left
    // it, and this is no failure.
    if (archivo.isEmpty()) return true;
    {
        Cursor_Ocupado ocupado;
        if (const Resultado r = e_.abrir(archivo, c_.carpetas.tmp_pregunta()); !r) {
            c_.avisos.mensaje(QStringLiteral("Problemas al abrir el archivo: '") + archivo + u'\'', kError,
                              Avisos::Icono::Critico);
            return false;
        }
    }
    ponerDocumentos();
    aplicarMarcas();
    aplicarColores();
    Poner_Marcado(boton("Muliplex"), e_.registro.Multiple != 0);
    // A true result means that the question has to be multiple choice even though its record says
    // otherwise. Unlike in Pulsar_Multiple(), the button is corrected without a message, because
    // the author did nothing yet.
    if (e_.ponerMultiple(e_.registro.Multiple != 0)) Poner_Marcado(boton("Muliplex"), true);
    disponerFilas();
    Seleccionar(0);
    // Comes after ponerMultiple(), which the author's own edits use too, so that merely loading a
    // question does not count as a change.
    e_.guardada = true;
    ponerTitulo();
    return true;
}

void Pregunta::ponerDocumentos()
{
    // The boxes show e_'s own documents, not copies, so text read into one appears at once. A box
    // that already has the right document is skipped, since setDocument() would throw away its
    // cursor position.
    for (int p = 0; p < Edicion_Pregunta::kPartes; ++p)
        if (cajas_[size_t(p)]->document() != &e_.texto(p)) cajas_[size_t(p)]->setDocument(&e_.texto(p));
    aplicarColores();
}

void Pregunta::aplicarColores()
{
    auto pintar = [](QTextEdit* caja, qint32 color) {
        QPalette p = caja->palette();
        p.setColor(QPalette::Base, Color_VB(color));
        caja->setPalette(p);
    };
    pintar(cajas_[0], e_.registro.Color_Pregunta);
    // The ten answers share one background colour, while question and explanation have one each.
    for (int i = 1; i <= 10; ++i) pintar(cajas_[size_t(i)], e_.registro.Color_Respuestas);
    pintar(cajas_[Edicion_Pregunta::kExplicacion], e_.registro.Color_Explicacion);
}

void Pregunta::aplicarMarcas()
{
    // The colour of the marks comes from the open work's header, but their style, letters or
    // numbers, from the question's own record.
    const QColor color = Color_VB(c_.documento.Cabecera.Letras_Color);
    for (int i = 1; i <= 10; ++i) {
        QLabel* m = marca(i);
        m->setText(Edicion_Pregunta::Marca(e_.registro.Numerica, i));
        m->setAccessibleName(QStringLiteral("Marca ") + m->text().trimmed());
        QPalette p = m->palette();
        p.setColor(QPalette::WindowText, color);
        m->setPalette(p);
    }
}

void Pregunta::disponerFilas()
{
    const int n = e_.respuestas();
    // Row positions depend on the panel's size and the number of answers. Only the first n are
    // applied; boxes beyond them are hidden and keep their old geometry until an added answer
    // brings them back.
    const auto filas = Edicion_Pregunta::Disponer_Filas(contenedor_->size(), n, kAnchoMarca, kAnchoBoton);
    for (int i = 1; i <= 10; ++i) {
        const bool vista = i <= n;
        if (vista) {
            const auto& f = filas[size_t(i - 1)];
            marca(i)->setGeometry(f.marca);
            correcta(i)->setGeometry(f.boton);
            cajas_[size_t(i)]->setGeometry(f.texto);
        }
        marca(i)->setVisible(vista);
        correcta(i)->setVisible(vista);
        cajas_[size_t(i)]->setVisible(vista);
    }
}

void Pregunta::Seleccionar(int parte)
{
    // The answer commands take no index: the selected part reaches them through e_.parte, which is
    // also where the focus returns after a command.
    e_.parte = parte;
    refrescar();
}

void Pregunta::refrescar()
{
    refrescarIndicadores();
    const Edicion_Pregunta::Botones b = e_.botones();
    boton("Arriba")->setEnabled(b.subir);
    boton("ResADD")->setEnabled(b.anadir);
    boton("ResDEL")->setEnabled(b.eliminar);
    boton("Abajo")->setEnabled(b.bajar);
    for (int i = 1; i <= 10; ++i) {
        const bool vista = i <= e_.respuestas();
        cajas_[size_t(i)]->setEnabled(vista);
        correcta(i)->setVisible(vista);
        // Correcta counts from 0, so answer 1 is entry 0. The state goes in through Poner_Marcado,
        // because a setChecked() that changes it would emit toggled and run Pulsar_Correcta() from
        // inside this redraw.
        Poner_Marcado(correcta(i), e_.registro.Correcta[size_t(i - 1)] != 0);
    }
}

void Pregunta::refrescarIndicadores()
{
    for (int k = 0; k < 2; ++k) {
        // The class shown last is passed along too, so the answer may depend on it. A new icon is
        // painted only when the class changed or the button still has none.
        const int nuevo = Edicion_Pregunta::Icono_Multimedia(e_.multimedia[size_t(k)], iconos_[size_t(k)]);
        if (nuevo != iconos_[size_t(k)] || indicador(k)->icon().isNull()) indicador(k)->setIcon(Icono_Medio(nuevo));
        iconos_[size_t(k)] = nuevo;
    }
}

void Pregunta::ponerTitulo(bool espacios)
{
    setWindowTitle((espacios ? QStringLiteral("  Pregunta: ") : QStringLiteral("Pregunta: ")) + e_.registro.Titulo.trimmed());
}

void Pregunta::Estilo_Marcas(int estilo)
{
    e_.ponerMarcas(estilo);
    aplicarMarcas();
}

void Pregunta::Pulsar_Correcta(int i)
{
    // A true result means this tick made the question multiple choice. The ticks are redrawn
    // first, then the author is told and the Múltiple button is set to match.
    const bool forzada = e_.marcar(i, correcta(i)->isChecked());
    refrescar();
    cajas_[size_t(i)]->setFocus();
    if (forzada) {
        c_.avisos.mensaje(QStringLiteral("Tiene una selección múltiple."), kError, Avisos::Icono::Exclamacion);
        Poner_Marcado(boton("Muliplex"), true);
    }
}

void Pregunta::Pulsar_Multiple()
{
    QToolButton* m = boton("Muliplex");
    // The button has already flipped when this runs. If e_ cannot accept single choice, it returns
    // true, and the button is put back on after the message.
    if (e_.ponerMultiple(m->isChecked())) {
        c_.avisos.mensaje(QStringLiteral("Tiene una selección múltiple."), kError, Avisos::Icono::Exclamacion);
        Poner_Marcado(m, true);
    }
    e_.guardada = false;
}

// This command and the three after it redraw only when e_ reports a change; on false the boxes,
// rows and focus stay as they are.
void Pregunta::Anadir_Respuesta() { if (e_.anadir()) trasCambiarRespuestas(); }

void Pregunta::Eliminar_Respuesta() { if (e_.eliminar()) trasCambiarRespuestas(); }

void Pregunta::Subir_Respuesta() { if (e_.subir()) trasCambiarRespuestas(); }

void Pregunta::Bajar_Respuesta() { if (e_.bajar()) trasCambiarRespuestas(); }

void Pregunta::trasCambiarRespuestas()
{
    // A move exchanged two documents; an added or removed answer changed the rows.
    ponerDocumentos();
    disponerFilas();
    refrescar();
    // The focus comes last because a disabled box would not take it: a newly added answer is first
    // shown by disponerFilas() and enabled by refrescar().
    cajas_[size_t(e_.parte)]->setFocus();
}

// Returns the stored colour itself, so Editar_Texto() can read it and assign to it. For parts 1 to
// 10 that is the common answer colour: a new background chosen while editing answer C shows in all
// the answers.
qint32& Pregunta::colorDe(int parte)
{
    Registro_Pregunta& r = e_.registro;
    if (parte == 0) return r.Color_Pregunta;
    return parte == Edicion_Pregunta::kExplicacion ? r.Color_Explicacion : r.Color_Respuestas;
}

void Pregunta::Editar_Texto(int parte)
{
    Seleccionar(parte);
    QTextDocument& doc = e_.texto(parte);
    // The modal editor works on this exchange copy, not on the document, and holds a reference to
    // it. It must therefore outlive the editor, which the inner block destroys before the result
    // is read.
    Texto_Compartido compartido{rtf::escribir(doc), Color_VB(colorDe(parte))};
    const QByteArray antes = compartido.rtf;
    {
        MTXT editor(compartido, c_.avisos, c_.dialogos, this);
        c_.modales.mostrar(editor);
    }
    // The document is parsed again only when the RTF differs from what was handed over; an
    // untouched text never makes the round trip.
    if (compartido.rtf != antes) {
        (void)rtf::leer(compartido.rtf, doc);
    } else if (const auto aviso = mtxt::Aviso_Longitud(compartido.rtf.size())) {
        // The rich-text editor warned already when it kept a changed text.
        c_.avisos.mensaje(*aviso, QString::fromUtf16(mtxt::kTituloPrecaucion), Avisos::Icono::Exclamacion);
    }
    // Set whatever the editor gave back, because the background colour may have changed while the
    // text did not.
    e_.guardada = false;
    colorDe(parte) = A_Color_VB(compartido.color);
    aplicarColores();
    cajas_[size_t(parte)]->setFocus();
}

void Pregunta::Datos()
{
    // The dialog works directly on the question's record and reports edits through its signal. The
    // question's plain text is passed as a function, so it is read when asked for; the title is
    // shown again afterwards.
    Datos_Form datos(e_.registro, c_.avisos, [this] { return e_.texto(0).toPlainText(); }, this);
    connect(&datos, &Datos_Form::cambiado, this, [this] { e_.guardada = false; });
    c_.modales.mostrar(datos);
    ponerTitulo();
}

void Pregunta::Abrir_Diseno(int pantalla)
{
    std::unique_ptr<Disenador_Pantalla> d;
    if (pantalla == 0) d = std::make_unique<Diseg1>(c_, e_, this, fabricaMedia);
    else d = std::make_unique<Diseg2>(c_, e_, this, fabricaMedia);
    // Inside this lambda importarImagen is the window's own hook, not the designer's member being
    // assigned. When it is set, it takes the place of the Visualizador dialog.
    d->importarImagen = [this](int p) {
        if (importarImagen) return importarImagen(p);
        Visualizador v(c_, e_, p, this);
        c_.modales.mostrar(v);
    };
    c_.modales.mostrar(*d);
    // The designer is destroyed before the indicators are read again from e_.multimedia and the
    // focus returns to the selected box.
    d.reset();
    refrescarIndicadores();
    cajas_[size_t(e_.parte)]->setFocus();
}

void Pregunta::Predefinidos()
{
    // Takes the number of answers, the choice mode and the mark style from the question as it
    // stands; texts and colours are not among the stored values.
    const Registro_Pregunta& r = e_.registro;
    (void)ajustes::Num_Respuestas.guardar(QString::number(r.Num_Respuestas));
    (void)ajustes::Multiple.guardar(QString::number(r.Multiple));
    (void)ajustes::Numerica.guardar(QString::number(r.Numerica));
}

bool Pregunta::guardarEn(const QString& ruta, bool exportando)
{
    Cursor_Ocupado ocupado;
    // Saving and exporting share the pointer and the failure message, so callers only need the
    // result to decide whether to go on.
    const Resultado r = exportando ? e_.exportar(ruta) : e_.guardar(ruta);
    if (!r) {
        c_.avisos.mensaje(QStringLiteral("Problemas al crear el archivo."), kError, Avisos::Icono::Critico);
        return false;
    }
    return true;
}

void Pregunta::Guardar()
{
    if (!guardarEn(c_.documento.Archivo_Actual, false)) return;
    guardo_ = true;
    // Two levels are tracked: e_.guardada is about the question, this flag about the work that
    // contains it, which now has a change of its own to save.
    c_.documento.Guardado = false;
    ponerTitulo();
}

void Pregunta::Exportar()
{
    // The title is taken before the file is written, so the exported question carries the current
    // one. Unlike Guardar(), an export leaves guardo_ and the work's flag alone.
    e_.tomarTitulo();
    using carpeta_dialogos::Tipo;
    const QString ruta = c_.dialogos.guardar(QStringLiteral("Guarda pregunta independiente."), kFiltro,
                                             carpeta_dialogos::Inicio(Tipo::Preguntas));
    if (ruta.isEmpty()) return;
    carpeta_dialogos::Recordar(Tipo::Preguntas, ruta);
    guardarEn(ruta, true);
    ponerTitulo(false);
}

void Pregunta::Abrir_Otra()
{
    using carpeta_dialogos::Tipo;
    const QStringList elegidos = c_.dialogos.abrir(QStringLiteral("Abre pregunta."), kFiltro,
                                                   carpeta_dialogos::Inicio(Tipo::Preguntas), false);
    if (elegidos.isEmpty()) return;
    carpeta_dialogos::Recordar(Tipo::Preguntas, elegidos.first());
    Resultado r;
    {
        Cursor_Ocupado ocupado;
        // Only e_ takes in the chosen file. Archivo_Actual stays as it was, so a later Guardar()
        // writes this content to the question being edited, not back to the file picked here.
        r = e_.abrir(elegidos.first(), c_.carpetas.tmp_pregunta());
    }
    if (!r) {
        c_.avisos.mensaje(QStringLiteral("Problemas al abrir el archivo: '") + QFileInfo(elegidos.first()).fileName() + u'\'',
                          kError, Avisos::Icono::Critico);
        return;
    }
    // The widgets are brought into line with the new e_ much as in Cargar(); the colours follow
    // too, because ponerDocumentos() ends with aplicarColores().
    ponerDocumentos();
    aplicarMarcas();
    Poner_Marcado(boton("Muliplex"), e_.registro.Multiple != 0);
    disponerFilas();
    Seleccionar(0);
    e_.guardada = true;
    ponerTitulo();
}

// Decides whether the window may go. With no changes, or after "No", it may; after "Sí" only once
// the save has worked. A false return leaves the window open with its contents.
bool Pregunta::puedeCerrar()
{
    e_.tomarTitulo();
    if (!e_.guardada) {
        const auto respuesta = c_.avisos.mensaje(QStringLiteral("¿Desea guardar los cambios?"), QStringLiteral("Atención."),
                                                 Avisos::Icono::Informacion, Avisos::Botones::SiNo);
        if (respuesta == Avisos::Respuesta::Si) {
            // A panel never laid out is laid out first; the author closes again after.
            if (e_.registro.Diseno_Opcion[elemento::kPanelRespuestas] == elemento::kSinDisponer) {
                c_.avisos.mensaje(QStringLiteral("Es necesario editar las posiciones de los objetos."),
                                  QStringLiteral("Atención"), Avisos::Icono::Informacion);
                Abrir_Diseno(0);
                return false;
            }
            Guardar();
            // A failed save was told; the window stays so that nothing is lost.
            if (!e_.guardada) return false;
        }
    }
    // Emptied only when closing is certain, since an open window may still need the question's
    // temporary files.
    Carpetas_Editor::Vaciar(c_.carpetas.tmp_pregunta());
    return true;
}

void Pregunta::closeEvent(QCloseEvent* ev)
{
    // The closing rule lives in reject(), which Esc runs too.
    ev->ignore();
    // The close event has been refused, so the window disappears only if reject() agrees to it.
    reject();
}

void Pregunta::reject()
{
    if (cerrando_ || puedeCerrar()) {
        // Set before the base class hides the window, so a further close request during that time
        // skips puedeCerrar() and its question.
        cerrando_ = true;
        QDialog::reject();
    }
}
