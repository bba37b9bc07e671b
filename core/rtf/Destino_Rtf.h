#pragma once
// Receiver of what the RTF reader finds in the body of a document, in order. Runs of
// text come with their formatting; a paragraph's formatting arrives with its end.

#include "core/rtf/Formato_Rtf.h"

namespace rtf {

class Destino_Rtf
{
public:
    virtual ~Destino_Rtf() = default;
    virtual void texto(const QString& texto, const Formato_Caracter& formato) = 0;
    // A paragraph ends (\par): its formatting and that of its paragraph mark.
    virtual void finParrafo(const Formato_Parrafo& parrafo, const Formato_Caracter& marca) = 0;
    virtual void imagen(const Imagen_Rtf& imagen, const Formato_Caracter& formato) = 0;
    // The document ends; the formatting in force applies to a last paragraph that has
    // no \par of its own.
    virtual void finDocumento(const Formato_Parrafo& parrafo) = 0;
    // A receiver that has no use for pictures lets the reader skip their data unread.
    virtual bool quiereImagenes() const { return true; }
};

} // namespace rtf
