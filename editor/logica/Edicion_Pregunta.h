#pragma once
// The question being edited, without any window: its record, its twelve texts as
// documents (0 question, 1..10 answers A..J, 11 explanation), the media of its two
// screens, the part last chosen and whether anything is unsaved. The question
// window shows these documents in its boxes; every rule of the window (answers
// added, removed and moved, correct marks and single choice, mark styles, the title
// taken from the question text, the answer rows' geometry) lives here.

#include "core/formatos/Archivo_Pregunta.h"

#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class QTextDocument;

class Edicion_Pregunta
{
public:
    static constexpr int kPartes = 12;
    static constexpr int kExplicacion = parte_pregunta::kExplicacion;
    static constexpr int kMinRespuestas = 2;
    static constexpr int kMaxRespuestas = Registro_Pregunta::kMaxRespuestas;

    Registro_Pregunta registro;
    // Question and explanation screen media: a file path, "log" or empty.
    std::array<QString, 2> multimedia;
    int parte = 0;        // the box last chosen, 0..11
    bool guardada = true; // false once anything changed since the last load or save
    // The size of the theme's answer mark, which the answer rows are laid out with.
    QSize tamanoMarca;

    Edicion_Pregunta();
    ~Edicion_Pregunta();

    // Text i (0..11). Typing into it marks the question unsaved.
    QTextDocument& texto(int i) const { return *textos_[size_t(i)]; }

    // Takes a question as read from its file (or a new record with no texts): the mark
    // style is held to 0..2, the question text is chosen and nothing is unsaved.
    void cargar(const Registro_Pregunta& r, const Contenido_Pregunta& c);
    // The texts as RTF and the media, ready for Guardar_Pregunta.
    Contenido_Pregunta contenido() const;

    int respuestas() const { return registro.Num_Respuestas; }
    bool esRespuesta(int p) const { return p >= 1 && p <= respuestas(); }

    // Which of the four answer buttons the chosen part allows.
    struct Botones
    {
        bool subir = false, anadir = false, eliminar = false, bajar = false;
        friend bool operator==(const Botones&, const Botones&) = default;
    };
    Botones botones() const;

    // Each false, with nothing changed, when the rule does not allow it.
    bool anadir();   // a new last answer, chosen; a returning one keeps its text and mark
    bool eliminar(); // drops the last answer, whichever is chosen
    bool subir();    // exchanges the chosen answer with the one above; it stays chosen
    bool bajar();

    // Sets answer i's correct mark and chooses it; true when single choice had to
    // become multiple choice because more than one answer is now correct.
    bool marcar(int i, bool correcta);
    // Single or multiple choice as the author sets it; true when single choice was
    // refused (more than one correct answer) and the question stays multiple choice.
    bool ponerMultiple(bool multiple);

    // The answer mark style: 0 letters, 1 numbers, 2 none.
    void ponerMarcas(int estilo);
    static QString Marca(int estilo, int i);

    // The title from the question text, when the title is empty or still the
    // untitled text; true (and unsaved) when it changed. A typed title stays.
    bool tomarTitulo();

    // Save into the question file / a copy under another name. Marks saved or unsaved
    // as the editor does; an export never marks saved. The answer rows are laid out
    // again from the panel first, so that the player shows exactly the answers the
    // question has, also those added since the panel was last placed.
    [[nodiscard]] Resultado guardar(const QString& ruta, const Reloj_Fecha& reloj = Reloj_Sistema());
    [[nodiscard]] Resultado exportar(const QString& ruta, const Reloj_Fecha& reloj = Reloj_Sistema());
    // Loads another question file's content (Abrir_Pregunta); unchanged on failure.
    [[nodiscard]] Resultado abrir(const QString& ruta, const QString& carpetaTmp);

    // Where the mark, the toggle and the text of each shown answer row go in a panel of
    // `panel` pixels: rows of equal height, the text taking the width that is left.
    struct Fila { QRect marca, boton, texto; };
    static std::vector<Fila> Disponer_Filas(QSize panel, int respuestas, int anchoMarca, int anchoBoton);

    // The icon of a media indicator for a media name: its Clase_Por_Final (kNinguna
    // for no name); a name the table does not know keeps `anterior`.
    static int Icono_Multimedia(const QString& nombre, int anterior);

private:
    int correctas() const;

    std::array<std::unique_ptr<QTextDocument>, kPartes> textos_;
    bool cargando_ = false;
};
