/*
 * Edits one question as a record plus twelve text documents. Loading fills both with change
 * tracking held off; after that, typing reaches the saved mark through a signal, while the button
 * rules change the record and set the mark themselves. Texts are indexed by part and correct marks
 * by part - 1, so a move has to swap both. Saving and exporting first settle the title and the
 * answer layout, then write everything out.
 */
#include "editor/logica/Edicion_Pregunta.h"

#include "editor/logica/Abrir_Pregunta.h"
#include "editor/logica/Datos_Pregunta.h"
#include "core/formatos/Diseno_Pregunta.h"
#include "core/formatos/Multimedia.h"
#include "core/formatos/Tema_Predeterminado.h"
#include "core/rtf/Rtf.h"

#include <QFont>
#include <QTextDocument>

Edicion_Pregunta::Edicion_Pregunta() : tamanoMarca(Tema_Predeterminado::Tamano(Imagen_Tema::On))
{
    for (auto& t : textos_) {
        t = std::make_unique<QTextDocument>();
        // What is typed into an empty box is in the suite's usual text font.
        t->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
        // The lambda captures this object, which stays at one address: the unique_ptr members rule
        // out copying and the declared destructor suppresses the implicit move.
        QObject::connect(t.get(), &QTextDocument::contentsChanged, t.get(), [this] {
            if (!cargando_) guardada = false;
        });
    }
}

// Defined here because the header only forward-declares QTextDocument, and unique_ptr needs the
// complete type to delete it.
Edicion_Pregunta::~Edicion_Pregunta() = default;

void Edicion_Pregunta::cargar(const Registro_Pregunta& r, const Contenido_Pregunta& c)
{
    // Clearing and filling the documents emits contentsChanged; this flag keeps that from counting
    // as an edit.
    cargando_ = true;
    registro = r;
    registro.Numerica = quint8(qMin<int>(registro.Numerica, 2));
    // Held to the allowed range, since the count serves as an index limit in the methods below: a
    // record with 0 answers is edited with 2.
    registro.Num_Respuestas = quint8(qBound<int>(kMinRespuestas, registro.Num_Respuestas, kMaxRespuestas));
    for (int i = 0; i < kPartes; ++i) {
        QTextDocument& d = texto(i);
        d.clear();
        // Unreadable bytes leave the box empty, as an empty part does.
        if (!c.rtf[size_t(i)].isEmpty()) (void)rtf::leer(c.rtf[size_t(i)], d);
        // Without this, undo could bring back text of the question loaded before.
        d.clearUndoRedoStacks();
    }
    multimedia = {c.multimedia_pregunta, c.multimedia_explicacion};
    cargando_ = false;
    parte = 0;
    guardada = true;
}

Contenido_Pregunta Edicion_Pregunta::contenido() const
{
    Contenido_Pregunta c;
    // All twelve texts are written, also those of answers beyond the current count.
    for (int i = 0; i < kPartes; ++i) c.rtf[size_t(i)] = rtf::escribir(texto(i));
    c.multimedia_pregunta = multimedia[0];
    c.multimedia_explicacion = multimedia[1];
    return c;
}

Edicion_Pregunta::Botones Edicion_Pregunta::botones() const
{
    if (!esRespuesta(parte)) return {};
    // In the order up, add, remove, down. With 2 answers and part 2 chosen, up and add are
    // allowed, remove and down are not.
    return {parte > 1, respuestas() < kMaxRespuestas, respuestas() > kMinRespuestas, parte < respuestas()};
}

bool Edicion_Pregunta::anadir()
{
    if (!botones().anadir) return false;
    ++registro.Num_Respuestas;
    parte = respuestas();
    guardada = false;
    return true;
}

bool Edicion_Pregunta::eliminar()
{
    if (!botones().eliminar) return false;
    --registro.Num_Respuestas;
    // The choice moves up one even when the chosen answer remains: of 5 answers, part 5 becomes 4
    // and part 3 becomes 2. It thus never points past the new last answer.
    if (parte >= 3) --parte;
    guardada = false;
    return true;
}

bool Edicion_Pregunta::subir()
{
    if (!botones().subir) return false;
    // For part 3 this swaps texts 3 and 2 and marks [2] and [1]. Only the pointers change hands,
    // so no contentsChanged arrives and a reference taken earlier from texto() now belongs to the
    // other position.
    std::swap(textos_[size_t(parte)], textos_[size_t(parte - 1)]);
    std::swap(registro.Correcta[size_t(parte - 1)], registro.Correcta[size_t(parte - 2)]);
    --parte;
    guardada = false;
    return true;
}

bool Edicion_Pregunta::bajar()
{
    if (!botones().bajar) return false;
    // botones() allows this only below the last answer, so parte + 1 is still an answer and the
    // explanation is not reached.
    std::swap(textos_[size_t(parte)], textos_[size_t(parte + 1)]);
    std::swap(registro.Correcta[size_t(parte - 1)], registro.Correcta[size_t(parte)]);
    ++parte;
    guardada = false;
    return true;
}

int Edicion_Pregunta::correctas() const
{
    int n = 0;
    // Marks left behind by removed answers are not counted.
    for (int i = 0; i < respuestas(); ++i) n += registro.Correcta[size_t(i)] != 0;
    return n;
}

bool Edicion_Pregunta::marcar(int i, bool correcta)
{
    if (i < 1 || i > kMaxRespuestas) return false;
    registro.Correcta[size_t(i - 1)] = correcta ? 1 : 0;
    parte = i;
    guardada = false;
    // Passing the current setting checks it again: with single choice and A correct, marking C
    // gives two correct answers, so the question turns multiple and true is returned. Unmarking C
    // later does not turn it back.
    return ponerMultiple(registro.Multiple != 0);
}

bool Edicion_Pregunta::ponerMultiple(bool multiple)
{
    registro.Multiple = multiple ? 1 : 0;
    if (multiple || correctas() <= 1) return false;
    registro.Multiple = 1;
    return true;
}

void Edicion_Pregunta::ponerMarcas(int estilo)
{
    registro.Numerica = quint8(qBound(0, estilo, 2));
    guardada = false;
}

QString Edicion_Pregunta::Marca(int estilo, int i)
{
    switch (estilo) {
    // Counts from 1: i = 3 gives "C".
    case 0: return QString(QChar(u'A' + i - 1));
    // The number as the old number-to-text function wrote it: a blank for the sign.
    case 1: return u' ' + QString::number(i);
    default: return QStringLiteral(".");
    }
}

bool Edicion_Pregunta::tomarTitulo()
{
    using datos_pregunta::kSinTitulo;
    const QString nuevo = Titulo_Desde_Texto(texto(0).toPlainText());
    const QString actual = registro.Titulo.trimmed();
    // Goes on only for an empty title, or for the untitled text when the question now offers
    // something better; replacing untitled with untitled would mark a change for nothing.
    if (!actual.isEmpty() && !(actual == kSinTitulo && nuevo != kSinTitulo)) return false;
    registro.Titulo = nuevo;
    guardada = false;
    return true;
}

Resultado Edicion_Pregunta::guardar(const QString& ruta, const Reloj_Fecha& reloj)
{
    tomarTitulo();
    Disponer_Panel_Respuestas(registro, tamanoMarca);
    const Resultado r = Guardar_Pregunta(ruta, registro, contenido(), {}, reloj);
    guardada = r.ok();
    return r;
}

Resultado Edicion_Pregunta::exportar(const QString& ruta, const Reloj_Fecha& reloj)
{
    tomarTitulo();
    Disponer_Panel_Respuestas(registro, tamanoMarca);
    const Resultado r = Guardar_Pregunta(ruta, registro, contenido(), {}, reloj);
    // Success leaves the mark as it was, but a title taken just above has already made the
    // question unsaved.
    if (!r) guardada = false;
    return r;
}

Resultado Edicion_Pregunta::abrir(const QString& ruta, const QString& carpetaTmp)
{
    Registro_Pregunta r;
    Contenido_Pregunta c;
    // Reads into locals, so a failed read has not touched the question being edited.
    if (auto e = Abrir_Pregunta(ruta, carpetaTmp, r, c); !e) return e;
    cargar(r, c);
    return Resultado::bien();
}

std::vector<Edicion_Pregunta::Fila> Edicion_Pregunta::Disponer_Filas(QSize panel, int respuestas, int anchoMarca,
                                                                    int anchoBoton)
{
    std::vector<Fila> filas;
    // Also guards the division below against zero rows.
    if (respuestas < 1) return filas;
    // Whole pixels only: a height of 400 for 3 rows gives 133 each and leaves 1 pixel unused at
    // the bottom.
    const int h = panel.height() / respuestas;
    const int anchoTexto = panel.width() - anchoMarca - anchoBoton - 3;
    for (int i = 0; i < respuestas; ++i) {
        const int y = h * i;
        // The toggle is square at the top of its row, and becomes flatter when the row is lower
        // than the toggle is wide.
        filas.push_back({QRect(0, y, anchoMarca, h), QRect(anchoMarca, y, anchoBoton, qMin(h, anchoBoton)),
                         QRect(anchoMarca + anchoBoton, y, anchoTexto, h)});
    }
    return filas;
}

int Edicion_Pregunta::Icono_Multimedia(const QString& nombre, int anterior)
{
    if (nombre.isEmpty()) return clase_multimedia::kNinguna;
    const int clase = Clase_Por_Final(nombre);
    return clase == clase_multimedia::kNinguna ? anterior : clase;
}
