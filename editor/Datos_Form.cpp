/*
 * Builds the dialog that edits one question's data and carries the values between its controls and
 * the record. Rellenar() loads the record into the controls, edits then pass through editado() to
 * the cambiado signal, and Cerrar() gathers the controls with leer() and writes them back. The
 * mode takes a shorter path: elegirModo() puts it in the record as soon as a button is chosen. The
 * flag rellenando_ is shared by these paths and keeps a fill from being taken for the user's
 * edits. The buttons that store defaults read the controls, not the record.
 */
#include "editor/Datos_Form.h"

#include "editor/Bloque_Datos.h"
#include "core/ajustes/ClavesAjustes.h"
#include "editor/Entrada_DEC.h"
#include "editor/Entrada_INT.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace datos_pregunta;

namespace {
// Width in pixels of the number part of a score box; decimal() adds the button's width to it.
constexpr int kAnchoDecimal = 70;
} // namespace

// Makes one score box with the limits, width and change signals the scores share, so the three
// differ only in name and texts. The dialog owns the box as its parent.
Entrada_DEC* Datos_Form::decimal(const char* nombre, const QString& accesible, const QString& ayuda)
{
    auto* e = new Entrada_DEC(this);
    e->setObjectName(QString::fromLatin1(nombre));
    e->ponerNombre(accesible);
    e->ponerAyuda(ayuda);
    e->ponerMin(kMinPuntuacion);
    e->ponerMax(kMaxPuntuacion);
    e->setFixedWidth(kAnchoDecimal + Entrada_Numerica::kAnchoBoton);
    // Every score marks the question changed, the no-answer one by its arrows too.
    connect(e, &Entrada_Numerica::Cambiando, this, &Datos_Form::editado);
    // Both signals end in editado(), so one edit may announce cambiado more than once; listeners
    // should bear repeats.
    connect(e, &Entrada_Numerica::Cambio, this, &Datos_Form::editado);
    return e;
}

QToolButton* Datos_Form::predefinido(const char* nombre, const QString& deQue)
{
    return Bloque_Datos::Boton_Predefinido(this, nombre, deQue);
}

// The record and the notices are held by reference and must outlive the dialog. The order of the
// steps matters: the block is made first, because its rows bring the buttons and its time grid
// takes the gold box, and the controls are filled last.
Datos_Form::Datos_Form(Registro_Pregunta& registro, Avisos& avisos, std::function<QString()> textoPregunta,
                       QWidget* padre)
    : QDialog(padre), registro_(registro), avisos_(avisos), textoPregunta_(std::move(textoPregunta))
{
    setObjectName(QStringLiteral("Datos_Form"));
    setWindowTitle(QStringLiteral("  Datos."));

    marco_ = new QGroupBox(this);
    marco_->setObjectName(QStringLiteral("Marco"));
    const auto etiqueta = [](const QString& t, QWidget* padre) { return new QLabel(t, padre); };

    // Author, title, related documentation, response time, age and difficulty, with
    // the buttons at the end of their rows.
    QToolButton* Command4 = nullptr;
    // These pointers stay null until the callback below fills them, and the tab order and the
    // connections further down use them.
    QToolButton* Command1 = nullptr;
    QToolButton* Command16 = nullptr;
    QToolButton* Command_Edad = nullptr;
    QToolButton* Command_dificultad = nullptr;
    const Bloque_Datos::Textos textos{
        QStringLiteral("Nombre del autor"),
        QStringLiteral("Título"),
        QStringLiteral("Título del de la pregunta"),
        QStringLiteral("Documentación relacionada con la pregunta"),
        QStringLiteral("."),
        QStringLiteral("Tiempo de respuesta."),
        QStringLiteral("tiempo de respuesta"),
        QStringLiteral("de la preguntas"),
        {QStringLiteral("Horas"), QStringLiteral("Min."), QStringLiteral("Seg.")},
        QStringLiteral("Dificultad estimada de la pregunta [0/100]"),
    };
    const Bloque_Datos::Claves_Documentacion claves{&ajustes::Doc_Relacionada, &ajustes::Doc_ISBN,
                                                    &ajustes::Doc_Autor, &ajustes::Doc_Pagina,
                                                    &ajustes::Doc_Capitulo};
    // The block calls this with a row, its grid and the row number, and the matching button goes
    // in the column after that row's boxes. It captures the local pointers by reference, so it
    // must not be called once the constructor has returned.
    const auto alFinal = [&](Bloque_Datos::Fila f, QGridLayout& g, int fila) {
        switch (f) {
        case Bloque_Datos::Fila::Autor:
            Command4 = predefinido("Command4", QStringLiteral("Autor"));
            g.addWidget(Command4, fila, 2);
            break;
        case Bloque_Datos::Fila::Titulo:
            Command1 = new QToolButton(this);
            Command1->setObjectName(QStringLiteral("Command1"));
            Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
            Command1->setToolTip(QStringLiteral("Toma el título del texto de la pregunta"));
            Command1->setAccessibleName(Command1->toolTip());
            g.addWidget(Command1, fila, 2);
            break;
        case Bloque_Datos::Fila::Tiempo:
            Command16 = predefinido("Command16", QStringLiteral("Tiempo de respuesta"));
            g.addWidget(Command16, fila, 4);
            break;
        case Bloque_Datos::Fila::Edad:
            Command_Edad = predefinido("Command_Edad", QStringLiteral("Edad"));
            g.addWidget(Command_Edad, fila, 2, Qt::AlignLeft);
            break;
        case Bloque_Datos::Fila::Dificultad:
            Command_dificultad = predefinido("Command_dificultad", QStringLiteral("Dificultad"));
            g.addWidget(Command_dificultad, fila, 2, Qt::AlignLeft);
            break;
        }
    };
    bloque_ = new Bloque_Datos(this, this, textos, claves, avisos_, alFinal);
    connect(bloque_, &Bloque_Datos::editado, this, &Datos_Form::editado);
    connect(bloque_, &Bloque_Datos::cambiando, this, &Datos_Form::editado);
    ORO_ = new QCheckBox(QStringLiteral("Pregunta de oro"), this);
    ORO_->setObjectName(QStringLiteral("ORO"));
    ORO_->setToolTip(QStringLiteral("Pregunta de ORO"));
    connect(ORO_, &QCheckBox::toggled, this, &Datos_Form::editado);

    QGridLayout* tiempo = bloque_->tiempo();
    // The gold box spans the first four columns of the block's time grid, and the stretch on
    // column 5 takes the spare width so the boxes stay together on the left.
    tiempo->addWidget(ORO_, 4, 0, 1, 4);
    tiempo->setColumnStretch(5, 1);

    // Scores.
    auto* puntuacion = new QGroupBox(QStringLiteral("Puntuación"), this);
    EntraOK_ = decimal("EntraOK", QStringLiteral("Puntuación en caso de acierto"),
                       QStringLiteral("Puntuación en caso de ser CORRECTA [-100.00/100.00]"));
    EntraERR_ = decimal("EntraERR", QStringLiteral("Puntuación en caso de fallo"),
                        QStringLiteral("Puntuación en caso de FALLO [-100.00/100.00]"));
    EntraNC_ = decimal("EntraNC", QStringLiteral("Puntuación en caso de no contestar"),
                       QStringLiteral("Puntuación en caso de NO CONTESTAR [-100.00/100.00]"));
    auto* Command12 = predefinido("Command12", QStringLiteral("Acierto"));
    auto* Command13 = predefinido("Command13", QStringLiteral("Fallo"));
    auto* Command2 = predefinido("Command2", QStringLiteral("NC"));
    auto* rejillaPuntos = new QGridLayout(puntuacion);
    const std::pair<QString, std::pair<Entrada_DEC*, QToolButton*>> filas[] = {
        {QStringLiteral("Acierto."), {EntraOK_, Command12}},
        {QStringLiteral("Fallo."), {EntraERR_, Command13}},
        {QStringLiteral("NC."), {EntraNC_, Command2}}};
    int fila = 0;
    for (const auto& [t, controles] : filas) {
        rejillaPuntos->addWidget(etiqueta(t, puntuacion), fila, 0);
        rejillaPuntos->addWidget(controles.first, fila, 1);
        // The row number goes up only here, in the last of the three calls, so label, box and
        // button share one row.
        rejillaPuntos->addWidget(controles.second, fila++, 2);
    }
    rejillaPuntos->setColumnStretch(3, 1);

    // Mode.
    auto* modo = new QGroupBox(QStringLiteral("Modo"), this);
    auto* cajaModo = new QVBoxLayout(modo);
    // The position in this list is the number kept in Modo_Test: 0 for Test, 1 for Test / Curso, 2
    // for Curso.
    const QString kModosTexto[kModos] = {QStringLiteral("Test"), QStringLiteral("Test / Curso"), QStringLiteral("Curso")};
    for (int k = 0; k < kModos; ++k) {
        auto* r = new QRadioButton(kModosTexto[k], modo);
        r->setObjectName(QStringLiteral("Modo_%1").arg(k));
        // A change of mode fires toggled twice, once for the button that loses the mark and once
        // for the one that gains it. Going from Test to Curso, button 0 reports false and is
        // ignored, and button 2 reports true and stores 2.
        connect(r, &QRadioButton::toggled, this, [this, k](bool marcado) {
            if (marcado) elegirModo(k);
        });
        cajaModo->addWidget(r);
        Modo_[size_t(k)] = r;
    }
    auto* Command3 = predefinido("Command3", QStringLiteral("Modo"));
    cajaModo->addWidget(Command3, 0, Qt::AlignRight);

    auto* abajo = new QHBoxLayout;
    abajo->addWidget(puntuacion);
    abajo->addWidget(modo);

    auto* cajaMarco = new QVBoxLayout(marco_);
    cajaMarco->addLayout(bloque_->cabecera());
    cajaMarco->addWidget(bloque_->documentacion());
    cajaMarco->addLayout(tiempo);
    cajaMarco->addLayout(abajo);

    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("Cerrar"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text box
    // could then press this one and close the dialog.
    cerrar->setAutoDefault(false);
    connect(cerrar, &QPushButton::clicked, this, &Datos_Form::Cerrar);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco_);
    todo->addWidget(cerrar, 0, Qt::AlignRight);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes as the eye reads: each box, then its button.
    const auto& doc = bloque_->textosDocumentacion();
    const auto& hms = bloque_->horasMinutosSegundos();
    // The pointers filled by the callback and every control made above must exist by now. A new
    // control needs its place in this list, or Tab will reach it out of turn.
    QWidget* const orden[] = {bloque_->autor(), Command4, bloque_->titulo(), Command1, doc[0],
                              bloque_->predefinirDocumentacion(), doc[1], doc[2], doc[3], doc[4], hms[0], hms[1],
                              hms[2], Command16, bloque_->edad(), Command_Edad, bloque_->dificultad(),
                              Command_dificultad, ORO_, EntraOK_, Command12, EntraERR_, Command13, EntraNC_, Command2,
                              Modo_[0], Modo_[1], Modo_[2], Command3, cerrar};
    // setTabOrder links two widgets at a time, so the loop starts at 1 and joins each entry to the
    // one before it, in list order.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    // Pressing the button counts as an edit even when the title comes out the same as before.
    connect(Command1, &QToolButton::clicked, this, [this] {
        Titulo_Desde_Pregunta();
        editado();
    });
    // The default is taken from the box as it stands, so a value not yet stored in the record can
    // already become the default.
    connect(Command4, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Autor, bloque_->autor()->text().trimmed()}}); });
    connect(Command16, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Tiempo_Respuesta, QString::number(bloque_->segundos())}}); });
    connect(Command_Edad, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Edad, QString::number(bloque_->edad()->Value())}}); });
    connect(Command_dificultad, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Dificultad, QString::number(bloque_->dificultad()->Value())}}); });
    // The scores go through Texto_Decimal_Ajuste to become settings text, unlike the whole numbers
    // above, which use QString::number.
    connect(Command12, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Punt_Acierto, Texto_Decimal_Ajuste(EntraOK_->Value())}}); });
    connect(Command13, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Punt_Fallo, Texto_Decimal_Ajuste(EntraERR_->Value())}}); });
    connect(Command2, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Punt_NC, Texto_Decimal_Ajuste(EntraNC_->Value())}}); });
    // Writes the position of the marked button. With none marked, as happens when the record's
    // mode is outside the three, no setting is written.
    connect(Command3, &QToolButton::clicked, this, [this] {
        for (int k = 0; k < kModos; ++k)
            if (Modo_[size_t(k)]->isChecked()) predefinir({{&ajustes::Modo_Test, QString::number(k)}});
    });

    // Every control must exist before this call, since it sets them all without checking.
    Rellenar();
}

void Datos_Form::Rellenar()
{
    // The setters below can fire the same signals as the user's edits. While this is true,
    // editado() stays silent and elegirModo() leaves the record alone.
    rellenando_ = true;
    const Datos_Pregunta d = Datos_Pregunta::De_Registro(registro_);
    marco_->setTitle(Titulo_Marco(registro_.Fecha));
    bloque_->poner(d);
    ORO_->setChecked(d.Oro);
    EntraOK_->ponerValue(d.Punt_Acierto);
    EntraERR_->ponerValue(d.Punt_Fallo);
    EntraNC_->ponerValue(d.Punt_NC);
    // A mode outside the three leaves none chosen, and the record as it is.
    for (int k = 0; k < kModos; ++k) {
        QRadioButton* r = Modo_[size_t(k)];
        // Qt refuses to unmark the chosen button of an exclusive set, so exclusivity is lifted
        // while the mark is set. With a mode of 7, all three are cleared and the record keeps its
        // 7.
        r->setAutoExclusive(false);
        r->setChecked(k == registro_.Modo_Test);
        r->setAutoExclusive(true);
    }
    rellenando_ = false;
}

void Datos_Form::editado()
{
    if (!rellenando_) Q_EMIT cambiado();
}

// The mode is written here and not in leer(), so it stays in the record even if Cerrar() then
// refuses to close.
void Datos_Form::elegirModo(int k)
{
    if (rellenando_) return;
    registro_.Modo_Test = quint8(k);
    Q_EMIT cambiado();
}

void Datos_Form::Titulo_Desde_Pregunta()
{
    // Calling an empty std::function would throw, so a dialog made without one works from an empty
    // text.
    bloque_->titulo()->setText(Titulo_De_Texto(textoPregunta_ ? textoPregunta_() : QString()));
}

Datos_Pregunta Datos_Form::leer()
{
    Datos_Pregunta d;
    // Assigns only the documentation part, which the block reads from its own boxes; the gold flag
    // and scores are added after it.
    static_cast<Datos_Documentacion&>(d) = bloque_->leer();
    d.Oro = ORO_->isChecked();
    d.Punt_Acierto = EntraOK_->Value();
    d.Punt_Fallo = EntraERR_->Value();
    d.Punt_NC = EntraNC_->Value();
    return d;
}

// A title of blanks counts as empty. The question's text is tried first, and only if that gives
// nothing does the author get the message.
bool Datos_Form::Cerrar()
{
    QLineEdit* titulo = bloque_->titulo();
    if (titulo->text().trimmed().isEmpty()) Titulo_Desde_Pregunta();
    if (titulo->text().trimmed().isEmpty()) {
        avisos_.mensaje(QStringLiteral("El título de la pregunta no puede estar vacío."), QStringLiteral("Atención."),
                        Avisos::Icono::Critico);
        // The placeholder stays in the box, so closing again without touching it succeeds with
        // that title. Nothing from the boxes has been stored at this point.
        titulo->setText(kSinTitulo);
        titulo->selectAll();
        titulo->setFocus();
        return false;
    }
    // The record is compared as bytes before and after storing, so closing without a real
    // difference signals nothing. A mode chosen earlier is already in both copies and was
    // announced then.
    const QByteArray antes = registro_.A_Bytes();
    leer().Guardar_En(registro_);
    // A title taken from the question or a value the boxes had to clamp is a change too.
    if (registro_.A_Bytes() != antes) Q_EMIT cambiado();
    QDialog::accept();
    return true;
}

// Esc therefore stores the edits and ends with the accepted result; there is no way to cancel.
// When Cerrar() refuses, the dialog stays visible and Qt ignores the close event.
void Datos_Form::reject()
{
    Cerrar();
}

void Datos_Form::predefinir(std::initializer_list<std::pair<const ClaveAjuste*, QString>> valores)
{
    Bloque_Datos::Predefinir(avisos_, valores);
}
