#pragma once
// Builds a QTextDocument from what the RTF reader finds. Twips become pixels at 15 a
// pixel; pictures become image resources of the document holding their original bytes.

#include "Destino_Rtf.h"

#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

namespace rtf {

class Constructor_Documento final : public Destino_Rtf
{
public:
    // Empties the document; the content arrives through the Destino_Rtf calls.
    explicit Constructor_Documento(QTextDocument& documento);
    ~Constructor_Documento() override;

    void texto(const QString& texto, const Formato_Caracter& formato) override;
    void finParrafo(const Formato_Parrafo& parrafo, const Formato_Caracter& marca) override;
    void imagen(const Imagen_Rtf& imagen, const Formato_Caracter& formato) override;
    void finDocumento(const Formato_Parrafo& parrafo) override;

    // Name of the n-th picture resource of a read document.
    static QString nombreImagen(int n);

private:
    const QTextCharFormat& formatoQt(const Formato_Caracter& f);
    void abrirParrafoPendiente();

    QTextDocument& doc;
    QTextCursor cursor;
    bool deshacer;
    bool parrafoPendiente = false;
    bool parrafoVacio = true;
    int imagenes = 0;
    Formato_Caracter ultimo;
    QTextCharFormat ultimoQt;
    bool hayUltimo = false;
};

} // namespace rtf
