#include "editor/Datos_Form.h"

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
const QString kPredefinido = QStringLiteral("Guarda el valor como predefinido");
constexpr int kAnchoEntero = 44;
constexpr int kAnchoDecimal = 70;
} // namespace

QLineEdit* Datos_Form::texto(const char* nombre, const QString& accesible, const QString& ayuda, int longitud)
{
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setAccessibleName(accesible);
    t->setToolTip(ayuda);
    t->setMaxLength(longitud);
    // Any text but the one filling puts there is an edit, typed or set through the
    // accessibility tree (which emits no textEdited).
    connect(t, &QLineEdit::textChanged, this, &Datos_Form::editado);
    return t;
}

Entrada_INT* Datos_Form::entero(const char* nombre, const QString& accesible, const QString& ayuda, int max)
{
    auto* e = new Entrada_INT(this);
    e->setObjectName(QString::fromLatin1(nombre));
    e->ponerNombre(accesible);
    e->ponerAyuda(ayuda);
    e->ponerMin(0);
    e->ponerMax(max);
    e->setFixedWidth(kAnchoEntero + Entrada_Numerica::kAnchoBoton);
    connect(e, &Entrada_Numerica::Cambiando, this, &Datos_Form::editado);
    connect(e, &Entrada_Numerica::Cambio, this, &Datos_Form::editado);
    return e;
}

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
    connect(e, &Entrada_Numerica::Cambio, this, &Datos_Form::editado);
    return e;
}

QToolButton* Datos_Form::predefinido(const char* nombre, const QString& deQue)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    b->setToolTip(kPredefinido);
    // Several of them sit in the dialog: each name says whose value it keeps.
    b->setAccessibleName(kPredefinido + QStringLiteral(": ") + deQue);
    return b;
}

Datos_Form::Datos_Form(Registro_Pregunta& registro, Avisos& avisos, std::function<QString()> textoPregunta,
                       QWidget* padre)
    : QDialog(padre), registro_(registro), avisos_(avisos), textoPregunta_(std::move(textoPregunta))
{
    setObjectName(QStringLiteral("Datos_Form"));
    setWindowTitle(QStringLiteral("  Datos."));

    marco_ = new QGroupBox(this);
    marco_->setObjectName(QStringLiteral("Marco"));
    const auto etiqueta = [](const QString& t, QWidget* padre) { return new QLabel(t, padre); };

    // Author and title.
    Text_autor_ = texto("Text_autor", QStringLiteral("Autor"), QStringLiteral("Nombre del autor"), kLongitudAutor);
    Text1_ = texto("Text1", QStringLiteral("Título"), QStringLiteral("Título del de la pregunta"), kLongitudTitulo);
    auto* Command4 = predefinido("Command4", QStringLiteral("Autor"));
    auto* Command1 = new QToolButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    Command1->setToolTip(QStringLiteral("Toma el título del texto de la pregunta"));
    Command1->setAccessibleName(Command1->toolTip());
    auto* cabecera = new QGridLayout;
    cabecera->addWidget(etiqueta(QStringLiteral("Autor"), this), 0, 0);
    cabecera->addWidget(Text_autor_, 0, 1);
    cabecera->addWidget(Command4, 0, 2);
    cabecera->addWidget(etiqueta(QStringLiteral("Título"), this), 1, 0);
    cabecera->addWidget(Text1_, 1, 1);
    cabecera->addWidget(Command1, 1, 2);
    cabecera->setColumnMinimumWidth(1, 380);

    // Related documentation.
    auto* documentacion = new QGroupBox(QStringLiteral("Documentación relacionada"), this);
    Text4_ = texto("Text4", QStringLiteral("Documentación"), QStringLiteral("Documentación relacionada con la pregunta"),
                   kLongitudDocumentacion);
    Text2_ = texto("Text2", QStringLiteral("ISBN"), QString(), kLongitudISBN);
    Text3_ = texto("Text3", QStringLiteral("Autor de la documentación"), QString(), kLongitudDocAutor);
    Text5_ = texto("Text5", QStringLiteral("Página"), QString(), kLongitudPagina);
    Text6_ = texto("Text6", QStringLiteral("Capítulo"), QString(), kLongitudCapitulo);
    auto* Command8 = predefinido("Command8", QStringLiteral("Documentación relacionada"));
    auto* rejillaDoc = new QGridLayout(documentacion);
    rejillaDoc->addWidget(etiqueta(QStringLiteral("Documentación"), documentacion), 0, 0);
    rejillaDoc->addWidget(Text4_, 0, 1, 1, 3);
    rejillaDoc->addWidget(Command8, 0, 4);
    rejillaDoc->addWidget(etiqueta(QStringLiteral("ISBN."), documentacion), 1, 0);
    rejillaDoc->addWidget(Text2_, 1, 1);
    rejillaDoc->addWidget(etiqueta(QStringLiteral("Autor."), documentacion), 1, 2);
    rejillaDoc->addWidget(Text3_, 1, 3);
    rejillaDoc->addWidget(etiqueta(QStringLiteral("Página."), documentacion), 2, 0);
    rejillaDoc->addWidget(Text5_, 2, 1);
    rejillaDoc->addWidget(etiqueta(QStringLiteral("Capítulo."), documentacion), 2, 2);
    rejillaDoc->addWidget(Text6_, 2, 3);
    Text5_->setMaximumWidth(90);
    Text6_->setMaximumWidth(90);

    // Response time, age, difficulty and the gold flag.
    EntraH_ = entero("EntraH", QStringLiteral("Horas del tiempo de respuesta"),
                     QStringLiteral("Horas de duración estimadas de la preguntas"), kMaxHoras);
    EntraM_ = entero("EntraM", QStringLiteral("Minutos del tiempo de respuesta"),
                     QStringLiteral("Minutos de duración estimados de la preguntas"), kMaxMinutos);
    EntraS_ = entero("EntraS", QStringLiteral("Segundos del tiempo de respuesta"),
                     QStringLiteral("Segundos de duración estimados de la preguntas"), kMaxSegundos);
    auto* Command16 = predefinido("Command16", QStringLiteral("Tiempo de respuesta"));
    Entrada_Edad_ = entero("Entrada_Edad", QStringLiteral("Edad"), QStringLiteral("Edad recomendada [0/100]"), kMaxEdad);
    auto* Command_Edad = predefinido("Command_Edad", QStringLiteral("Edad"));
    Entrada_Dificultad_ = entero("Entrada_Dificultad", QStringLiteral("Dificultad"),
                                 QStringLiteral("Dificultad estimada de la pregunta [0/100]"), kMaxDificultad);
    auto* Command_dificultad = predefinido("Command_dificultad", QStringLiteral("Dificultad"));
    ORO_ = new QCheckBox(QStringLiteral("Pregunta de oro"), this);
    ORO_->setObjectName(QStringLiteral("ORO"));
    ORO_->setToolTip(QStringLiteral("Pregunta de ORO"));
    connect(ORO_, &QCheckBox::toggled, this, &Datos_Form::editado);

    auto* tiempo = new QGridLayout;
    tiempo->addWidget(etiqueta(QStringLiteral("Tiempo de respuesta."), this), 0, 0);
    tiempo->addWidget(EntraH_, 0, 1);
    tiempo->addWidget(EntraM_, 0, 2);
    tiempo->addWidget(EntraS_, 0, 3);
    tiempo->addWidget(Command16, 0, 4);
    for (int i = 0; i < 3; ++i) {
        static const char* kUnidades[] = {"Horas", "Min.", "Seg."};
        tiempo->addWidget(etiqueta(QString::fromLatin1(kUnidades[i]), this), 1, 1 + i, Qt::AlignHCenter);
    }
    tiempo->addWidget(etiqueta(QStringLiteral("Edad:"), this), 2, 0);
    tiempo->addWidget(Entrada_Edad_, 2, 1);
    tiempo->addWidget(Command_Edad, 2, 2, Qt::AlignLeft);
    tiempo->addWidget(etiqueta(QStringLiteral("Dificultad:"), this), 3, 0);
    tiempo->addWidget(Entrada_Dificultad_, 3, 1);
    tiempo->addWidget(Command_dificultad, 3, 2, Qt::AlignLeft);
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
        rejillaPuntos->addWidget(controles.second, fila++, 2);
    }
    rejillaPuntos->setColumnStretch(3, 1);

    // Mode.
    auto* modo = new QGroupBox(QStringLiteral("Modo"), this);
    auto* cajaModo = new QVBoxLayout(modo);
    const QString kModosTexto[kModos] = {QStringLiteral("Test"), QStringLiteral("Test / Curso"), QStringLiteral("Curso")};
    for (int k = 0; k < kModos; ++k) {
        auto* r = new QRadioButton(kModosTexto[k], modo);
        r->setObjectName(QStringLiteral("Modo_%1").arg(k));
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
    cajaMarco->addLayout(cabecera);
    cajaMarco->addWidget(documentacion);
    cajaMarco->addLayout(tiempo);
    cajaMarco->addLayout(abajo);

    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("Cerrar"));
    cerrar->setAutoDefault(false);
    connect(cerrar, &QPushButton::clicked, this, &Datos_Form::Cerrar);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco_);
    todo->addWidget(cerrar, 0, Qt::AlignRight);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes as the eye reads: each box, then its button.
    QWidget* const orden[] = {Text_autor_, Command4, Text1_, Command1, Text4_, Command8, Text2_, Text3_, Text5_, Text6_,
                              EntraH_, EntraM_, EntraS_, Command16, Entrada_Edad_, Command_Edad, Entrada_Dificultad_,
                              Command_dificultad, ORO_, EntraOK_, Command12, EntraERR_, Command13, EntraNC_, Command2,
                              Modo_[0], Modo_[1], Modo_[2], Command3, cerrar};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    connect(Command1, &QToolButton::clicked, this, [this] {
        Titulo_Desde_Pregunta();
        editado();
    });
    connect(Command4, &QToolButton::clicked, this, [this] { predefinir({{&ajustes::Autor, Text_autor_->text().trimmed()}}); });
    connect(Command8, &QToolButton::clicked, this, [this] {
        predefinir({{&ajustes::Doc_Relacionada, Text4_->text().trimmed()},
                    {&ajustes::Doc_ISBN, Text2_->text().trimmed()},
                    {&ajustes::Doc_Autor, Text3_->text().trimmed()},
                    {&ajustes::Doc_Pagina, Text5_->text().trimmed()},
                    {&ajustes::Doc_Capitulo, Text6_->text().trimmed()}});
    });
    connect(Command16, &QToolButton::clicked, this, [this] {
        const int t = Unir_Tiempo({EntraH_->Value(), EntraM_->Value(), EntraS_->Value()});
        predefinir({{&ajustes::Tiempo_Respuesta, QString::number(t)}});
    });
    connect(Command_Edad, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Edad, QString::number(Entrada_Edad_->Value())}}); });
    connect(Command_dificultad, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Dificultad, QString::number(Entrada_Dificultad_->Value())}}); });
    connect(Command12, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Punt_Acierto, Texto_Decimal_Ajuste(EntraOK_->Value())}}); });
    connect(Command13, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Punt_Fallo, Texto_Decimal_Ajuste(EntraERR_->Value())}}); });
    connect(Command2, &QToolButton::clicked, this,
            [this] { predefinir({{&ajustes::Punt_NC, Texto_Decimal_Ajuste(EntraNC_->Value())}}); });
    connect(Command3, &QToolButton::clicked, this, [this] {
        for (int k = 0; k < kModos; ++k)
            if (Modo_[size_t(k)]->isChecked()) predefinir({{&ajustes::Modo_Test, QString::number(k)}});
    });

    Rellenar();
}

void Datos_Form::Rellenar()
{
    rellenando_ = true;
    const Datos_Pregunta d = Datos_Pregunta::De_Registro(registro_);
    marco_->setTitle(Titulo_Marco(registro_.Fecha));
    Text_autor_->setText(d.Autor);
    Text1_->setText(d.Titulo);
    Text4_->setText(d.Doc_Relacionada);
    Text2_->setText(d.Doc_ISBN);
    Text3_->setText(d.Doc_Autor);
    Text5_->setText(d.Doc_Pagina);
    Text6_->setText(d.Doc_Capitulo);
    // Each part of the time as its box holds it, before the next is worked out.
    EntraH_->ponerValue(d.Tiempo.horas);
    EntraM_->ponerValue(d.Tiempo.minutos);
    EntraS_->ponerValue(d.Tiempo.segundos);
    Entrada_Edad_->ponerValue(d.Edad);
    Entrada_Dificultad_->ponerValue(d.Dificultad);
    ORO_->setChecked(d.Oro);
    EntraOK_->ponerValue(d.Punt_Acierto);
    EntraERR_->ponerValue(d.Punt_Fallo);
    EntraNC_->ponerValue(d.Punt_NC);
    // A mode outside the three leaves none chosen, and the record as it is.
    for (int k = 0; k < kModos; ++k) {
        QRadioButton* r = Modo_[size_t(k)];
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

void Datos_Form::elegirModo(int k)
{
    if (rellenando_) return;
    registro_.Modo_Test = quint8(k);
    Q_EMIT cambiado();
}

void Datos_Form::Titulo_Desde_Pregunta()
{
    Text1_->setText(Titulo_De_Texto(textoPregunta_ ? textoPregunta_() : QString()));
}

Datos_Pregunta Datos_Form::leer()
{
    Datos_Pregunta d;
    d.Autor = Text_autor_->text();
    d.Titulo = Text1_->text();
    d.Doc_Relacionada = Text4_->text();
    d.Doc_ISBN = Text2_->text();
    d.Doc_Autor = Text3_->text();
    d.Doc_Pagina = Text5_->text();
    d.Doc_Capitulo = Text6_->text();
    d.Tiempo = {EntraH_->Value(), EntraM_->Value(), EntraS_->Value()};
    d.Edad = Entrada_Edad_->Value();
    d.Dificultad = Entrada_Dificultad_->Value();
    d.Oro = ORO_->isChecked();
    d.Punt_Acierto = EntraOK_->Value();
    d.Punt_Fallo = EntraERR_->Value();
    d.Punt_NC = EntraNC_->Value();
    return d;
}

bool Datos_Form::Cerrar()
{
    if (Text1_->text().trimmed().isEmpty()) Titulo_Desde_Pregunta();
    if (Text1_->text().trimmed().isEmpty()) {
        avisos_.mensaje(QStringLiteral("El título de la pregunta no puede estar vacío."), QStringLiteral("Atención."),
                        Avisos::Icono::Critico);
        Text1_->setText(kSinTitulo);
        Text1_->selectAll();
        Text1_->setFocus();
        return false;
    }
    const QByteArray antes = registro_.A_Bytes();
    leer().Guardar_En(registro_);
    // A title taken from the question or a value the boxes had to clamp is a change too.
    if (registro_.A_Bytes() != antes) Q_EMIT cambiado();
    QDialog::accept();
    return true;
}

void Datos_Form::reject()
{
    Cerrar();
}

void Datos_Form::predefinir(std::initializer_list<std::pair<const ClaveAjuste*, QString>> valores)
{
    bool bien = true;
    for (const auto& [clave, valor] : valores) bien = clave->guardar(valor) && bien;
    if (!bien)
        avisos_.mensaje(QStringLiteral("No se pudo guardar el valor como predefinido."), QStringLiteral("ERROR"),
                        Avisos::Icono::Critico);
}
