/*
 * Makes a set of edit boxes, lays them out in two grids and a frame, and copies a documentation
 * record into and out of them. The constructor gets its boxes from two factories, texto and
 * entero, which also tie them to the change signals. The record then goes in through poner and
 * comes back through leer, while ponerTiempo and segundos handle the time alone as a total in
 * seconds. Filling a text box with different text emits editado too, so a dialog that tracks
 * changes has to tell its own filling from the user's edits.
 */
#include "editor/Bloque_Datos.h"

#include "core/ajustes/ClavesAjustes.h"
#include "editor/Entrada_INT.h"
#include "ui/Avisos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

using namespace datos_documentacion;

namespace {
const QString kPredefinido = QStringLiteral("Guarda el valor como predefinido");
constexpr int kAnchoEntero = 44;
constexpr int kAnchoCorto = 90; // page and chapter
} // namespace

// The parent must not be null, because the icon is taken from its style.
QToolButton* Bloque_Datos::Boton_Predefinido(QWidget* padre, const char* nombre, const QString& deQue)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setIcon(padre->style()->standardIcon(QStyle::SP_DialogSaveButton));
    b->setToolTip(kPredefinido);
    b->setAccessibleName(kPredefinido + QStringLiteral(": ") + deQue);
    return b;
}

void Bloque_Datos::Predefinir(Avisos& avisos, std::initializer_list<std::pair<const ClaveAjuste*, QString>> valores)
{
    bool bien = true;
    // The write stands before the && so that one failure does not stop the rest: if the second of
    // five fails, the third to fifth are still written and a single message follows the loop.
    for (const auto& [clave, valor] : valores) bien = clave->guardar(valor) && bien;
    // A setting that could not be written is said, never passed over.
    if (!bien)
        avisos.mensaje(QStringLiteral("No se pudo guardar el valor como predefinido."), QStringLiteral("ERROR"),
                       Avisos::Icono::Critico);
}

QLineEdit* Bloque_Datos::texto(const char* nombre, const QString& accesible, const QString& ayuda, int longitud)
{
    auto* t = new QLineEdit(ventana_);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setAccessibleName(accesible);
    t->setToolTip(ayuda);
    // The limit holds for text set by code as well: poner with a longer value leaves it cut in the
    // box, and leer then returns the cut text.
    t->setMaxLength(longitud);
    // Any text but the one filling puts there is an edit, typed or set through the
    // accessibility tree (which emits no textEdited).
    connect(t, &QLineEdit::textChanged, this, &Bloque_Datos::editado);
    return t;
}

Entrada_INT* Bloque_Datos::entero(const char* nombre, const QString& accesible, const QString& ayuda, int max)
{
    auto* e = new Entrada_INT(ventana_);
    e->setObjectName(QString::fromLatin1(nombre));
    e->ponerNombre(accesible);
    e->ponerAyuda(ayuda);
    e->ponerMin(0);
    e->ponerMax(max);
    // 44 pixels for the digits, plus the room the base class gives its button.
    e->setFixedWidth(kAnchoEntero + Entrada_Numerica::kAnchoBoton);
    connect(e, &Entrada_Numerica::Cambiando, this, &Bloque_Datos::cambiando);
    connect(e, &Entrada_Numerica::Cambio, this, &Bloque_Datos::editado);
    return e;
}

// alFinal must hold a callable: it is called once for each of the five values of Fila with no
// check, and an empty std::function throws when called.
Bloque_Datos::Bloque_Datos(QWidget* ventana, QWidget* pagina, const Textos& t, const Claves_Documentacion& claves,
                           Avisos& avisos, const Al_Final& alFinal)
    : QObject(ventana), ventana_(ventana)
{
    const auto etiqueta = [](const QString& texto, QWidget* padre) { return new QLabel(texto, padre); };

    // Author and title.
    autor_ = texto("Text_autor", QStringLiteral("Autor"), t.ayudaAutor, kLongitudAutor);
    titulo_ = texto("Text1", QStringLiteral("Título"), t.ayudaTitulo, kLongitudTitulo);
    cabecera_ = new QGridLayout;
    cabecera_->addWidget(etiqueta(QStringLiteral("Autor"), ventana), 0, 0);
    cabecera_->addWidget(autor_, 0, 1);
    alFinal(Fila::Autor, *cabecera_, 0);
    cabecera_->addWidget(etiqueta(t.etiquetaTitulo, ventana), 1, 0);
    cabecera_->addWidget(titulo_, 1, 1);
    alFinal(Fila::Titulo, *cabecera_, 1);
    cabecera_->setColumnMinimumWidth(1, 380);

    // Related documentation.
    documentacion_ = new QGroupBox(QStringLiteral("Documentación relacionada"), pagina);
    // The order in this array is a contract: the settings in claves, the texts in poner and the
    // fields in leer are matched to it by index. The object names do not follow that order.
    textosDoc_ = {texto("Text4", QStringLiteral("Documentación"), t.ayudaDocumentacion, kLongitudDocumentacion),
                  texto("Text2", QStringLiteral("ISBN"), QString(), kLongitudISBN),
                  texto("Text3", QStringLiteral("Autor de la documentación"), QString(), kLongitudDocAutor),
                  texto("Text5", QStringLiteral("Página"), QString(), kLongitudPagina),
                  texto("Text6", QStringLiteral("Capítulo"), QString(), kLongitudCapitulo)};
    predefinirDoc_ = Boton_Predefinido(ventana, "Command8", QStringLiteral("Documentación relacionada"));
    auto* rejillaDoc = new QGridLayout(documentacion_);
    rejillaDoc->addWidget(etiqueta(QStringLiteral("Documentación"), documentacion_), 0, 0);
    // Spans columns 1 to 3, so the box reaches across both label and box pairs of the rows below.
    rejillaDoc->addWidget(textosDoc_[0], 0, 1, 1, 3);
    rejillaDoc->addWidget(predefinirDoc_, 0, 4);
    const QString etiquetas[] = {QStringLiteral("ISBN"), QStringLiteral("Autor"), QStringLiteral("Página"),
                                 QStringLiteral("Capítulo")};
    // Fills two rows of two pairs. i = 0 puts ISBN in row 1, columns 0 and 1; i = 1 puts the
    // author in row 1, columns 2 and 3; i = 2 and 3 do the same in row 2. The box index is 1 + i
    // because box 0 is the documentation above.
    for (int i = 0; i < 4; ++i) {
        rejillaDoc->addWidget(etiqueta(etiquetas[i] + t.punto, documentacion_), 1 + i / 2, 2 * (i % 2));
        rejillaDoc->addWidget(textosDoc_[size_t(1 + i)], 1 + i / 2, 2 * (i % 2) + 1);
    }
    textosDoc_[3]->setMaximumWidth(kAnchoCorto);
    textosDoc_[4]->setMaximumWidth(kAnchoCorto);
    // The keys are copied into the handler but avisos is held by reference, so it must outlive
    // this object. The values are trimmed here, while leer returns the texts as typed.
    connect(predefinirDoc_, &QToolButton::clicked, this, [this, claves, &avisos] {
        Predefinir(avisos, {{claves[0], textosDoc_[0]->text().trimmed()},
                            {claves[1], textosDoc_[1]->text().trimmed()},
                            {claves[2], textosDoc_[2]->text().trimmed()},
                            {claves[3], textosDoc_[3]->text().trimmed()},
                            {claves[4], textosDoc_[4]->text().trimmed()}});
    });

    // Time, age and difficulty.
    hms_ = {entero("EntraH", QStringLiteral("Horas del ") + t.tiempo,
                   QStringLiteral("Horas de duración estimadas ") + t.estimado, kMaxHoras),
            entero("EntraM", QStringLiteral("Minutos del ") + t.tiempo,
                   QStringLiteral("Minutos de duración estimados ") + t.estimado, kMaxMinutos),
            entero("EntraS", QStringLiteral("Segundos del ") + t.tiempo,
                   QStringLiteral("Segundos de duración estimados ") + t.estimado, kMaxSegundos)};
    tiempo_ = new QGridLayout;
    tiempo_->addWidget(etiqueta(t.etiquetaTiempo, ventana), 0, 0);
    for (int i = 0; i < 3; ++i) tiempo_->addWidget(hms_[size_t(i)], 0, 1 + i);
    alFinal(Fila::Tiempo, *tiempo_, 0);
    // A single caption is centred under the three boxes; otherwise caption i goes in column 1 + i,
    // under box i. Row 1 is kept for captions, which is why the age starts at row 2.
    if (t.unidades.size() == 1)
        tiempo_->addWidget(etiqueta(t.unidades[0], ventana), 1, 1, 1, 3, Qt::AlignHCenter);
    else
        for (int i = 0; i < t.unidades.size(); ++i)
            tiempo_->addWidget(etiqueta(t.unidades[i], ventana), 1, 1 + i, Qt::AlignHCenter);
    edad_ = entero("Entrada_Edad", QStringLiteral("Edad"), QStringLiteral("Edad recomendada [0/100]"), kMaxEdad);
    tiempo_->addWidget(etiqueta(QStringLiteral("Edad:"), ventana), 2, 0);
    tiempo_->addWidget(edad_, 2, 1);
    alFinal(Fila::Edad, *tiempo_, 2);
    dificultad_ = entero("Entrada_Dificultad", QStringLiteral("Dificultad"), t.ayudaDificultad, kMaxDificultad);
    tiempo_->addWidget(etiqueta(QStringLiteral("Dificultad:"), ventana), 3, 0);
    tiempo_->addWidget(dificultad_, 3, 1);
    alFinal(Fila::Dificultad, *tiempo_, 3);
}

void Bloque_Datos::poner(const Datos_Documentacion& d)
{
    autor_->setText(d.Autor);
    titulo_->setText(d.Titulo);
    const QString textos[] = {d.Doc_Relacionada, d.Doc_ISBN, d.Doc_Autor, d.Doc_Pagina, d.Doc_Capitulo};
    // textos lists the fields in the order of textosDoc_; swapping two entries would put them in
    // each other's boxes.
    for (size_t i = 0; i < textosDoc_.size(); ++i) textosDoc_[i]->setText(textos[i]);
    ponerHMS(d.Tiempo);
    edad_->ponerValue(d.Edad);
    dificultad_->ponerValue(d.Dificultad);
}

// Changes the three time boxes alone; the rest of the record stays as shown.
void Bloque_Datos::ponerTiempo(int segundos)
{
    ponerHMS(Partir_Tiempo(segundos));
}

void Bloque_Datos::ponerHMS(const Tiempo_HMS& t)
{
    hms_[0]->ponerValue(t.horas);
    hms_[1]->ponerValue(t.minutos);
    hms_[2]->ponerValue(t.segundos);
}

// Not const, because Value() can commit a number still being typed, and that commit may emit
// editado during the read.
Datos_Documentacion Bloque_Datos::leer()
{
    Datos_Documentacion d;
    d.Autor = autor_->text();
    d.Titulo = titulo_->text();
    d.Doc_Relacionada = textosDoc_[0]->text();
    d.Doc_ISBN = textosDoc_[1]->text();
    d.Doc_Autor = textosDoc_[2]->text();
    d.Doc_Pagina = textosDoc_[3]->text();
    d.Doc_Capitulo = textosDoc_[4]->text();
    // Braces evaluate from left to right, so the boxes are read, and what is typed in them
    // committed, as hours, minutes, seconds.
    d.Tiempo = {hms_[0]->Value(), hms_[1]->Value(), hms_[2]->Value()};
    d.Edad = edad_->Value();
    d.Dificultad = dificultad_->Value();
    return d;
}

int Bloque_Datos::segundos()
{
    // Reads the boxes as leer does, with the same commit, and joins the parts into one total.
    return Unir_Tiempo({hms_[0]->Value(), hms_[1]->Value(), hms_[2]->Value()});
}
