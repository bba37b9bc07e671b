#pragma once
// Builds a QTextDocument from what the RTF reader finds. Twips become pixels at 15 a
// pixel; pictures become image resources of the document holding their original bytes.
// What a screen could never show is left out, so a hostile file cannot make laying
// the document out take minutes or gigabytes: characters past kMaxCaracteres, and
// pictures that Qt cannot measure, past kMaxImagenes, or beyond the decoded size
// allowed to one picture or to all of a document's.

#include "core/rtf/Destino_Rtf.h"

#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

namespace rtf {

class Constructor_Documento final : public Destino_Rtf
{
public:
    // Empties the document; the content arrives through the Destino_Rtf calls. With
    // `cortarTramos`, a run of more than kMaxTramo characters without a place to wrap
    // gets a zero-width space after every kMaxTramo of them (see rtf::Lectura).
    explicit Constructor_Documento(QTextDocument& documento, bool cortarTramos = false);
    ~Constructor_Documento() override;

    void texto(const QString& texto, const Formato_Caracter& formato) override;
    void finParrafo(const Formato_Parrafo& parrafo, const Formato_Caracter& marca) override;
    void imagen(const Imagen_Rtf& imagen, const Formato_Caracter& formato) override;
    void finDocumento(const Formato_Parrafo& parrafo) override;

    // Name of the n-th picture resource of a read document.
    static QString nombreImagen(int n);

    // About five hundred pages: far more than a question, answer or explanation holds.
    static constexpr qsizetype kMaxCaracteres = 1'000'000;
    // More letters than fit across a screen at any readable size (500 at 6 points
    // take some 1,500 pixels), so no ordinary word is cut.
    static constexpr int kMaxTramo = 500;
    static constexpr int kMaxImagenes = 256;
    // Decoded size, at four bytes a pixel, of one picture (a 16-megapixel photograph)
    // and of all of a document's. Only what is in view is decoded, but a question
    // screen shows eleven documents at once.
    static constexpr qint64 kMaxBytesImagen = qint64(64) << 20;
    static constexpr qint64 kMaxBytesImagenes = qint64(128) << 20;

private:
    const QTextCharFormat& formatoQt(const Formato_Caracter& f);
    void abrirParrafoPendiente();
    qsizetype libres() const; // characters still allowed
    QString conCortes(const QString& texto);

    QTextDocument& doc;
    QTextCursor cursor;
    bool deshacer;
    bool cortarTramos;
    int tramo = 0; // characters since the last place the layout may wrap at
    bool parrafoPendiente = false;
    bool parrafoVacio = true;
    int imagenes = 0;
    qint64 bytesImagenes = 0;
    qsizetype caracteres = 0;
    Formato_Caracter ultimo;
    QTextCharFormat ultimoQt;
    bool hayUltimo = false;
};

} // namespace rtf
