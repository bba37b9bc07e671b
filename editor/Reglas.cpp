/*
 * Builds the dialog for the test-wide rules and moves values between its widgets and the header of
 * the open document. The constructor creates the three tabs, connects the signals and ends in
 * rellenar, which computes the statistics, sets the limits and loads the fields. While rellenando_
 * is true, editado and the handlers that write to the header ignore the signals that loading
 * raises. From then on a few controls write to the header directly, and the others keep their
 * value in the widget until Cerrar collects them through leer. Choosing a mode runs modoElegido,
 * which enables or disables controls on two tabs from one row of kModosReglas.
 */
#include "editor/Reglas.h"

#include "editor/Bloque_Datos.h"
#include "core/ajustes/ClavesAjustes.h"
#include "editor/Entrada_DEC.h"
#include "editor/Entrada_INT.h"
#include "editor/logica/Datos_Pregunta.h"
#include "ui/Etiqueta_Valor.h"
#include "ui/Poner_Marcado.h"
#include "core/rutinas/Rutinas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

using namespace reglas_test;

namespace {
// Widths in pixels of the typing area alone; entero and decimal add Entrada_Numerica::kAnchoBoton
// for the buttons.
constexpr int kAnchoEntero = 44;
constexpr int kAnchoDecimal = 70;

// The step switch: a click turns it on, or off when it was on; the third state (2)
// only comes from the file, and shows as partly checked.
class Casilla_Paso : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    // Replaces Qt's tristate cycle, which would let a click reach the partly checked state. From
    // partly checked a click goes to checked, and the next one to unchecked, so a 2 from the file
    // cannot be brought back by clicking.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// Not a cast, because Qt numbers the states the other way round: Qt::PartiallyChecked is 1 and
// Qt::Checked is 2, while the header stores 1 for checked and 2 for partly checked.
int Estado_Paso(Qt::CheckState s)
{
    return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
}
// Inverse of Estado_Paso for 0, 1 and 2; any other number shows as unchecked.
Qt::CheckState De_Paso(int v)
{
    return v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

// The "<" says nothing by itself, so the same sentence serves as tooltip and as accessible name.
// The caller places the button and connects its click.
QToolButton* copiar(QWidget* padre, const char* nombre, const QString& accesible)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setText(QStringLiteral("<"));
    b->setToolTip(accesible);
    b->setAccessibleName(accesible);
    return b;
}
} // namespace

// Makes a whole-number field that reports its changes to editado. It sets no limits: those depend
// on the questions, so rellenar sets them. The dialog is only the first parent; the layout that
// takes the field moves it to its own group box.
Entrada_INT* Reglas::entero(const char* nombre, const QString& accesible, const QString& ayuda)
{
    auto* e = new Entrada_INT(this);
    e->setObjectName(QString::fromLatin1(nombre));
    e->ponerNombre(accesible);
    e->ponerAyuda(ayuda);
    e->setFixedWidth(kAnchoEntero + Entrada_Numerica::kAnchoBoton);
    connect(e, &Entrada_Numerica::Cambio, this, &Reglas::editado);
    return e;
}

// Same recipe as entero with a wider typing area. Both connect through Cambio of the base
// Entrada_Numerica, so a change in how edits are tracked has to be made in both.
Entrada_DEC* Reglas::decimal(const char* nombre, const QString& accesible, const QString& ayuda)
{
    auto* e = new Entrada_DEC(this);
    e->setObjectName(QString::fromLatin1(nombre));
    e->ponerNombre(accesible);
    e->ponerAyuda(ayuda);
    e->setFixedWidth(kAnchoDecimal + Entrada_Numerica::kAnchoBoton);
    connect(e, &Entrada_Numerica::Cambio, this, &Reglas::editado);
    return e;
}

QCheckBox* Reglas::casilla(const char* nombre, const QString& t)
{
    auto* c = new QCheckBox(t, this);
    c->setObjectName(QString::fromLatin1(nombre));
    // On `toggled`, which the accessible Toggle emits too (it emits no `clicked`);
    // filling the dialog counts as no edit.
    connect(c, &QCheckBox::toggled, this, &Reglas::editado);
    return c;
}

QLabel* Reglas::dato(const char* nombre, const QString& que)
{
    // A text that says what it is is its own name; a bare value is read with what it is.
    auto* l = que.isEmpty() ? new QLabel(this) : new Etiqueta_Valor(que, this);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

// d_ is a reference into the context, so the context must outlive the dialog. The order matters at
// the end: the signals are connected before rellenar runs, because choosing the initial mode
// relies on the option's toggled signal to reach modoElegido.
Reglas::Reglas(Contexto_Editor& c, QWidget* padre) : QDialog(padre), c_(c), d_(c.documento)
{
    setObjectName(QStringLiteral("Reglas"));
    setWindowTitle(QStringLiteral("  Reglas"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const auto etiqueta = [](const QString& t, QWidget* p) { return new QLabel(t, p); };

    pestanas_ = new QTabWidget(this);
    pestanas_->setObjectName(QStringLiteral("Pestanas"));
    pestanas_->setAccessibleName(QStringLiteral("Reglas del test"));

    // "Configuración": author, title, related documentation, time, age, difficulty.
    auto* configuracion = new QWidget(pestanas_);
    Label16_ = dato("Label16");
    // The "<" copies and the sums they copy end the time, age and difficulty rows.
    QToolButton* Command1 = nullptr;
    QToolButton* Command2 = nullptr;
    QToolButton* Command3 = nullptr;
    const Bloque_Datos::Textos textos{
        QStringLiteral("Nombre del autor."),
        QStringLiteral("Título."),
        QStringLiteral("Título del test."),
        QStringLiteral("Documentación relacionada con el test."),
        QString(),
        QStringLiteral("Tiempo total"),
        QStringLiteral("tiempo total"),
        QStringLiteral("del test."),
        {QStringLiteral("Horas      Min.      Seg.")},
        QStringLiteral("Dificultad estimada del test [0/100]"),
    };
    const Bloque_Datos::Claves_Documentacion claves{&ajustes::TDoc_Relacionada, &ajustes::TDoc_ISBN,
                                                    &ajustes::TDoc_Autor, &ajustes::TDoc_Pagina,
                                                    &ajustes::TDoc_Capitulo};
    // Adds a copy button in column 4 and its sum in column 5 of the given row, and returns both so
    // that std::tie can store the button in a local and the label in a member.
    const auto copia = [this](QGridLayout& g, int fila, const char* boton, const QString& accion, const char* nombre,
                              const QString& suma, const QString& ayuda) {
        auto* b = copiar(this, boton, accion);
        QLabel* l = dato(nombre, suma);
        l->setToolTip(ayuda);
        g.addWidget(b, fila, 4);
        g.addWidget(l, fila, 5);
        return std::pair{b, l};
    };
    // Completes one row of the block with its copy button. It captures constructor locals by
    // reference, so it must not be kept and called later. The three buttons and labels start as
    // null and are used further down and in rellenar, so the time, age and difficulty rows must
    // all have passed through here by then.
    const auto alFinal = [&](Bloque_Datos::Fila f, QGridLayout& g, int fila) {
        using enum Bloque_Datos::Fila;
        if (f == Tiempo)
            std::tie(Command1, Label18_) =
                copia(g, fila, "Command1", QStringLiteral("Copia la suma del tiempo de las preguntas"), "Label18",
                      QStringLiteral("Suma del tiempo de las preguntas"),
                      QStringLiteral("Suma del tiempo de las preguntas."));
        else if (f == Edad)
            std::tie(Command2, Label19_) =
                copia(g, fila, "Command2", QStringLiteral("Copia la edad media de las preguntas"), "Label19",
                      QStringLiteral("Edad media de las preguntas"), QStringLiteral("Edad media de las preguntas."));
        else if (f == Dificultad)
            std::tie(Command3, Label22_) =
                copia(g, fila, "Command3", QStringLiteral("Copia la dificultad media de las preguntas"), "Label22",
                      QStringLiteral("Dificultad media de las preguntas"),
                      QStringLiteral("Dificultad media de las preguntas"));
    };
    bloque_ = new Bloque_Datos(this, configuracion, textos, claves, c_.avisos, alFinal);
    connect(bloque_, &Bloque_Datos::editado, this, &Reglas::editado);
    // Column 6 lies beyond the sums in column 5 and takes the spare width, which keeps the fields
    // together on the left.
    bloque_->tiempo()->setColumnStretch(6, 1);

    auto* cajaConfiguracion = new QVBoxLayout(configuracion);
    cajaConfiguracion->addWidget(Label16_);
    cajaConfiguracion->addLayout(bloque_->cabecera());
    cajaConfiguracion->addWidget(bloque_->documentacion());
    cajaConfiguracion->addLayout(bloque_->tiempo());
    cajaConfiguracion->addStretch(1);
    pestanas_->addTab(configuracion, QStringLiteral("Configuración"));

    // "Puntuación": what fails a test, and the scores for the time.
    auto* puntuacion = new QWidget(pestanas_);
    // Kept as a member because modoElegido enables or disables the whole group with one call,
    // which covers the two whole-number fields, Check3_ and Entrada_DEC3_ inside it.
    Preguntas_ = new QGroupBox(QStringLiteral("Preguntas."), puntuacion);
    Preguntas_->setObjectName(QStringLiteral("Preguntas"));
    Entrada_INT1_ = entero("Entrada_INT1", QStringLiteral("Respuestas erróneas para un test fallido"),
                           QStringLiteral("Respuestas erróneas para considerar un test fallido."));
    Check3_ = casilla("Check3", QStringLiteral("Test FALLIDO con puntuación <= de"));
    Entrada_DEC3_ = decimal("Entrada_DEC3", QStringLiteral("Puntuación de test fallido"),
                            QStringLiteral("Puntuación minima a considerar test fallido."));
    Entrada_INT3_ = entero("Entrada_INT3", QStringLiteral("Respuestas de ORO erróneas para un test fallido"),
                           QStringLiteral("Preguntas de ORO para dar por fallido un test."));
    Label2_ = dato("Label2");
    Label17_ = dato("Label17");
    Label24_ = dato("Label24");
    Label30_ = dato("Label30");
    auto* rejillaPreguntas = new QGridLayout(Preguntas_);
    rejillaPreguntas->addWidget(etiqueta(QStringLiteral("Test FALLIDO con "), Preguntas_), 0, 0);
    rejillaPreguntas->addWidget(Entrada_INT1_, 0, 1);
    rejillaPreguntas->addWidget(etiqueta(QStringLiteral("o más respuestas erróneas"), Preguntas_), 0, 2);
    rejillaPreguntas->addWidget(Check3_, 1, 0);
    rejillaPreguntas->addWidget(Entrada_DEC3_, 1, 1);
    rejillaPreguntas->addWidget(etiqueta(QStringLiteral("Test FALLIDO <= de"), Preguntas_), 2, 0);
    rejillaPreguntas->addWidget(Entrada_INT3_, 2, 1);
    rejillaPreguntas->addWidget(etiqueta(QStringLiteral("respuestas de ORO erróneas"), Preguntas_), 2, 2);
    auto* estadisticas = new QVBoxLayout;
    for (QLabel* l : {Label2_, Label17_, Label24_, Label30_}) estadisticas->addWidget(l);
    rejillaPreguntas->addLayout(estadisticas, 3, 0, 1, 3);
    rejillaPreguntas->setColumnStretch(3, 1);

    auto* marcoTiempo = new QGroupBox(QStringLiteral("Tiempo."), puntuacion);
    Entrada_DEC1_ = decimal("Entrada_DEC1", QStringLiteral("Puntuación por finalizar dentro de tiempo"),
                            QStringLiteral("Puntuación por finalizar dentro de tiempo el test."));
    Entrada_DEC4_ = decimal("Entrada_DEC4", QStringLiteral("Puntuación por finalizar fuera de tiempo"),
                            QStringLiteral("Puntuación por finalizar fuera de tiempo el test."));
    Check6_ = casilla("Check6", QStringLiteral("Fuera de tiempo test FALLIDO"));
    Check6_->setToolTip(QStringLiteral("Marca el test como FALLIDO."));
    // This wording is only the initial one; modoElegido swaps it for kFinCurso in the modes that
    // ask for it.
    Check11_ = casilla("Check11", kFinTest);
    auto* rejillaTiempo = new QGridLayout(marcoTiempo);
    rejillaTiempo->addWidget(etiqueta(QStringLiteral(" Finalizar dentro de tiempo."), marcoTiempo), 0, 0);
    rejillaTiempo->addWidget(Entrada_DEC1_, 0, 1);
    rejillaTiempo->addWidget(etiqueta(QStringLiteral("Fuera de tiempo."), marcoTiempo), 1, 0);
    rejillaTiempo->addWidget(Entrada_DEC4_, 1, 1);
    rejillaTiempo->addWidget(Check6_, 2, 0, 1, 2);
    rejillaTiempo->addWidget(Check11_, 3, 0, 1, 2);
    rejillaTiempo->setColumnStretch(2, 1);

    auto* cajaPuntuacion = new QVBoxLayout(puntuacion);
    cajaPuntuacion->addWidget(Preguntas_);
    cajaPuntuacion->addWidget(marcoTiempo);
    cajaPuntuacion->addStretch(1);
    pestanas_->addTab(puntuacion, QStringLiteral("Puntuación"));

    // "Navegación": random order, evaluation, time bars, run mode and step.
    auto* navegacion = new QWidget(pestanas_);
    auto* azar = new QGroupBox(QStringLiteral("Azar."), navegacion);
    Check2_ = casilla("Check2", QStringLiteral("Azar en el orden de las preguntas."));
    Check1_ = casilla("Check1", QStringLiteral("Azar en el orden de las respuestas."));
    auto* Label6 = new QLabel(
        QStringLiteral("En el caso de aplicar azar a las preguntas, no se aplicará a la primera y última pregunta para no "
                       "modificar la forma de entrada y de salida. Si se aplica azar en el orden de las respuestas no se "
                       "marcará con letras o números."),
        azar);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setWordWrap(true);
    auto* cajaAzar = new QVBoxLayout(azar);
    cajaAzar->addWidget(Check2_);
    cajaAzar->addWidget(Check1_);
    cajaAzar->addWidget(Label6);

    auto* respuestas = new QGroupBox(QStringLiteral("Respuestas."), navegacion);
    Check4_ = casilla("Check4", QStringLiteral("Mostrar evaluación al finalizar test."));
    (new QVBoxLayout(respuestas))->addWidget(Check4_);

    auto* barras = new QGroupBox(QStringLiteral("Barras de tiempo."), navegacion);
    Check7_ = casilla("Check7", QStringLiteral("Barra de tiempo de test."));
    Check8_ = casilla("Check8", QStringLiteral("Barra de tiempo de pregunta."));
    auto* cajaBarras = new QVBoxLayout(barras);
    cajaBarras->addWidget(Check7_);
    cajaBarras->addWidget(Check8_);

    auto* modo = new QGroupBox(QStringLiteral("Modo test."), navegacion);
    auto* rejillaModo = new QGridLayout(modo);
    // k is at once the mode number stored in the header, the row in kModosReglas, the index in
    // MMODO_ and the grid row, so these must stay in the same order. The options share the parent
    // modo, which makes them exclusive.
    for (int k = 0; k < reglas_test::kModos; ++k) {
        auto* r = new QRadioButton(kModosReglas[size_t(k)].Titulo, modo);
        r->setObjectName(QStringLiteral("MMODO_%1").arg(k));
        // A change of mode fires toggled twice, once for the option that goes off and once for the
        // one that comes on; only the second may apply a mode.
        connect(r, &QRadioButton::toggled, this, [this, k](bool marcado) {
            if (marcado) modoElegido(k);
        });
        rejillaModo->addWidget(r, k, 0);
        MMODO_[size_t(k)] = r;
    }
    Check5_ = new Casilla_Paso(QStringLiteral("Paso por tiempo"), modo);
    Check5_->setObjectName(QStringLiteral("Check5"));
    Check5_->setTristate(true);
    Check5_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    Check5_->setToolTip(QStringLiteral("Paso por tiempo o pulsación"));
    Check5_->setAccessibleName(Check5_->toolTip());
    rejillaModo->addWidget(Check5_, 0, 1, Qt::AlignRight);
    Label5_ = dato("Label5", QStringLiteral("Descripción del modo"));
    Label5_->setWordWrap(true);
    // Room for five lines is reserved because the dialog follows its size hint; otherwise it could
    // change height with each mode's description.
    Label5_->setMinimumHeight(Label5_->fontMetrics().lineSpacing() * 5);
    Label5_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The options fill rows 0 to kModos - 1, so the description takes row kModos and the media
    // notice the one after it.
    rejillaModo->addWidget(Label5_, reglas_test::kModos, 0, 1, 2);
    Aviso_Medios_ = dato("Aviso_Medios", QString()); // a sentence: its text is its name
    Aviso_Medios_->setWordWrap(true);
    Aviso_Medios_->setStyleSheet(QStringLiteral("color: #a00000;"));
    // Starts hidden because a header with an unknown mode never reaches modoElegido, the only
    // place that shows or hides it.
    Aviso_Medios_->hide();
    rejillaModo->addWidget(Aviso_Medios_, reglas_test::kModos + 1, 0, 1, 2);

    auto* cajaNavegacion = new QVBoxLayout(navegacion);
    auto* arriba = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(respuestas);
    izquierda->addWidget(barras);
    arriba->addWidget(azar, 1);
    arriba->addLayout(izquierda);
    cajaNavegacion->addLayout(arriba);
    cajaNavegacion->addWidget(modo);
    cajaNavegacion->addStretch(1);
    pestanas_->addTab(navegacion, QStringLiteral("Navegación"));

    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("Cerrar"));
    // In a QDialog a push button is auto-default, so without this Enter in a text field could
    // press it and close the dialog.
    cerrar->setAutoDefault(false);
    connect(cerrar, &QPushButton::clicked, this, &Reglas::Cerrar);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(pestanas_);
    todo->addWidget(cerrar, 0, Qt::AlignRight);
    // Ties the window to its size hint: the author cannot resize it, and it adapts by itself when
    // the media notice appears or goes.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // Immediate changes.
    connect(Check4_, &QCheckBox::toggled, this, [this](bool marcada) {
        // Only stores the value; marking the document as unsaved is done by the connection casilla
        // made on the same signal.
        if (!rellenando_) d_.Cabecera.Mostrar_Evaluacion = marcada ? 1 : 0;
    });
    // Its third state leaves with no `toggled` (it counts as checked): every change of state.
    connect(Check5_, &QCheckBox::stateChanged, this, [this] {
        // While loading, the header is the source and the box the copy, so nothing may be written
        // back.
        if (rellenando_) return;
        d_.Cabecera.Paso_Por_Tiempo = quint8(Estado_Paso(Check5_->checkState()));
        editado();
    });
    connect(Command1, &QToolButton::clicked, this, [this] {
        // The sum goes to the fields as well as to the header, because closing reads the fields
        // again and would otherwise bring back the old time.
        d_.Cabecera.Tiempo_Total = Copia_Tiempo(estadisticas_);
        bloque_->ponerTiempo(d_.Cabecera.Tiempo_Total);
        editado();
    });
    connect(Command2, &QToolButton::clicked, this, [this] {
        // The field is set first and the header takes the value read back from it, so both hold
        // the same number. The difficulty copy below works the same way.
        bloque_->edad()->ponerValue(Copia_Media(estadisticas_.Edad));
        d_.Cabecera.Edad = quint8(bloque_->edad()->Value());
        editado();
    });
    connect(Command3, &QToolButton::clicked, this, [this] {
        bloque_->dificultad()->ponerValue(Copia_Media(estadisticas_.Dificultad));
        d_.Cabecera.Dificultad = quint8(bloque_->dificultad()->Value());
        editado();
    });

    rellenar();
}

// Loads the dialog from the header in a fixed order: title, statistics, limits, values, mode and
// step. It also corrects the header itself, in the title and the step, without this counting as an
// edit.
void Reglas::rellenar()
{
    // Remembered because rellenando_ is not enough: modoElegido clears Guardado without looking at
    // that flag. A saved document turns unsaved when the mode is applied below and gets its true
    // back on the last line; an unsaved one stays unsaved.
    const bool guardado = d_.Guardado;
    rellenando_ = true;
    Cabecera_Test& c = d_.Cabecera;
    // Settled in the header before De_Cabecera reads it, so the title field shows the same text.
    c.Titulo = Titulo_Al_Abrir(c.Titulo, Nombre_Aleatorio());

    estadisticas_ = Calcular_Estadisticas(d_);
    const Textos_Estadisticas t = Textos_De(estadisticas_);
    Label18_->setText(t.Tiempo);
    Label19_->setText(t.Edad);
    Label22_->setText(t.Dificultad);
    Label2_->setText(t.Maxima);
    Label17_->setText(t.Minima);
    Label24_->setText(t.Media);
    Label30_->setText(t.Oro);

    // Limits go in before values, so that each value meets the range of this document and not the
    // one the field was created with. If estadisticas_.Preguntas is 20, Entrada_INT1_ runs from 0
    // to 20.
    Entrada_DEC1_->ponerMin(kMinPuntosTiempo);
    Entrada_DEC1_->ponerMax(kMaxPuntosTiempo);
    Entrada_DEC4_->ponerMin(kMinPuntosTiempo);
    Entrada_DEC4_->ponerMax(kMaxPuntosTiempo);
    Entrada_INT1_->ponerMin(0);
    Entrada_INT1_->ponerMax(estadisticas_.Preguntas);
    Entrada_DEC3_->ponerMin(estadisticas_.Minima);
    Entrada_DEC3_->ponerMax(estadisticas_.Maxima);
    Entrada_INT3_->ponerMin(0);
    Entrada_INT3_->ponerMax(int(estadisticas_.Oro));

    const Datos_Reglas d = Datos_Reglas::De_Cabecera(c, estadisticas_);
    bloque_->poner(d);
    Entrada_DEC1_->ponerValue(d.Punt_En_Tiempo);
    Entrada_DEC4_->ponerValue(d.Punt_Fuera_Tiempo);
    Entrada_INT1_->ponerValue(d.Max_Fallos);
    Entrada_DEC3_->ponerValue(d.Punt_Fallido);
    Check3_->setChecked(d.Usar_Punt_Fallido);
    Check6_->setChecked(d.Fuera_Tiempo_Fallido);
    Check11_->setChecked(d.Fin_Por_Tiempo);
    Check4_->setChecked(d.Mostrar_Evaluacion);
    Check2_->setChecked(d.Azar_Preguntas);
    Check1_->setChecked(d.Azar_Respuestas);
    Check7_->setChecked(d.Barra_Test);
    Check8_->setChecked(d.Barra_Pregunta);
    Entrada_INT3_->ponerValue(d.Max_Fallos_Oro);

    // A mode no option names (a newer editor's) stays as it is, with no option chosen.
    if (c.Modo_Test < reglas_test::kModos) Elegir_Modo(c.Modo_Test);
    Label16_->setText(Titulo_Marco(c.Fecha));
    // Read after the mode is applied, since a mode with Paso_A_Cero has just set the step to 0. A
    // stored number above kMaxPaso is lowered to it in the header too, not just on screen.
    c.Paso_Por_Tiempo = quint8(std::min<int>(c.Paso_Por_Tiempo, kMaxPaso));
    Poner_Marcado(Check5_, De_Paso(c.Paso_Por_Tiempo));

    rellenando_ = false;
    d_.Guardado = guardado;
}

// Numbers outside 0 to kModos - 1 are ignored. For the rest, modoElegido runs exactly once:
// directly if the option is already on, or through its toggled signal if it is not.
void Reglas::Elegir_Modo(int modo)
{
    if (modo < 0 || modo >= reglas_test::kModos) return;
    if (MMODO_[size_t(modo)]->isChecked()) modoElegido(modo); // the option's toggle would not fire again
    else MMODO_[size_t(modo)]->setChecked(true);
}

// Applies a mode to the header and to the controls that depend on it. The caller must pass 0 to
// kModos - 1, as the index is not checked here. It marks the document unsaved even while loading,
// which rellenar then undoes.
void Reglas::modoElegido(int modo)
{
    const Modo_Reglas& m = kModosReglas[size_t(modo)];
    d_.Cabecera.Modo_Test = quint8(modo);
    d_.Guardado = false;
    if (m.Paso_A_Cero) {
        // Box and header are both cleared here, so the result does not depend on whether the box
        // emits a signal.
        Poner_Marcado(Check5_, Qt::Unchecked);
        d_.Cabecera.Paso_Por_Tiempo = 0;
    }
    // Disabling keeps a control's value: leer reads disabled controls too, so their values are
    // stored on closing and return if the author goes back to the earlier mode.
    Check5_->setEnabled(m.Paso);
    Check4_->setEnabled(m.Evaluacion);
    Preguntas_->setEnabled(m.Preguntas);
    Check6_->setEnabled(m.Fuera_Fallido);
    Entrada_DEC1_->setEnabled(m.Puntos_Tiempo);
    Entrada_DEC4_->setEnabled(m.Puntos_Tiempo);
    // The end-of-time box has one wording for tests and another for courses. Desactivado greys it
    // but keeps its text, and Sin_Tocar keeps whatever the previous mode left: after a Curso mode
    // it still reads kFinCurso and stays enabled.
    switch (m.Fin_Tiempo) {
    case Modo_Reglas::Fin::Test:
    case Modo_Reglas::Fin::Curso:
        Check11_->setText(m.Fin_Tiempo == Modo_Reglas::Fin::Test ? kFinTest : kFinCurso);
        Check11_->setEnabled(true);
        break;
    case Modo_Reglas::Fin::Desactivado: Check11_->setEnabled(false); break;
    case Modo_Reglas::Fin::Sin_Tocar: break;
    }
    Label5_->setText(Texto_Modo(modo));
    // Worked out again at each choice of mode; an empty text hides the label, which frees its row
    // in the layout.
    const QString aviso = Aviso_Medios_Sin_Mostrar(modo, d_);
    Aviso_Medios_->setText(aviso);
    Aviso_Medios_->setVisible(!aviso.isEmpty());
}

// Common slot for the fields and switches. It changes only the flag, not the header, which gets
// most values later through leer. Qt drops the signal arguments it does not take.
void Reglas::editado()
{
    if (!rellenando_) d_.Guardado = false;
}

// Gathers the state of the widgets without touching the header. Mode and step are absent because
// the header already has them from the moment they were chosen.
Datos_Reglas Reglas::leer()
{
    Datos_Reglas d;
    // Assigns only the base part of d, the data Bloque_Datos manages; the lines below fill in the
    // rules.
    static_cast<Datos_Documentacion&>(d) = bloque_->leer();
    d.Max_Fallos = Entrada_INT1_->Value();
    d.Punt_Fallido = Entrada_DEC3_->Value();
    d.Usar_Punt_Fallido = Check3_->isChecked();
    d.Fuera_Tiempo_Fallido = Check6_->isChecked();
    d.Fin_Por_Tiempo = Check11_->isChecked();
    d.Max_Fallos_Oro = Entrada_INT3_->Value();
    d.Punt_En_Tiempo = Entrada_DEC1_->Value();
    d.Punt_Fuera_Tiempo = Entrada_DEC4_->Value();
    d.Mostrar_Evaluacion = Check4_->isChecked();
    d.Azar_Preguntas = Check2_->isChecked();
    d.Azar_Respuestas = Check1_->isChecked();
    d.Barra_Test = Check7_->isChecked();
    d.Barra_Pregunta = Check8_->isChecked();
    return d;
}

// A title of blanks alone counts as empty. In that case nothing is stored: the first tab comes
// forward so that the focused field can be seen, and a generated title is put in, so closing again
// without touching it succeeds.
bool Reglas::Cerrar()
{
    if (bloque_->titulo()->text().trimmed().isEmpty()) {
        c_.avisos.mensaje(kTituloVacio, QStringLiteral("Atención."), Avisos::Icono::Critico);
        pestanas_->setCurrentIndex(0);
        bloque_->titulo()->setFocus();
        bloque_->titulo()->setText(Titulo_Generado(Nombre_Aleatorio()));
        return false;
    }
    // ponerReloj may have been given an empty clock, which cannot be called; the system time
    // stands in for it. Guardado is left as the edits set it.
    leer().Guardar_En(d_.Cabecera, estadisticas_, reloj_ ? reloj_() : fecha::ahora());
    // Calls the base class directly. The result is Accepted whichever way the dialog was closed.
    QDialog::accept();
    return true;
}

// There is no way to cancel: Esc stores the fields as the button does. Qt's close event also comes
// through here, and when Cerrar refuses a blank title the dialog is still visible, so Qt ignores
// the close.
void Reglas::reject()
{
    Cerrar();
}
