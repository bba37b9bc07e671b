#pragma once
// The RTF reader: interprets a document (as the Windows rich-text control and word
// processors write it) and hands its text, formatting and pictures to a Destino_Rtf.
// Unknown control words are ignored; damaged, truncated or absurdly nested input is
// read as far as it makes sense, in time linear in its size.

#include "core/rtf/Destino_Rtf.h"

#include <QByteArrayView>

namespace rtf {

class Lector_Rtf
{
public:
    // Distinct code pages a document may use (\ansicpgN, \cpgN, \fcharsetN); text in
    // any further one is read as Windows-1252. Real documents use two or three.
    static constexpr int kMaxPaginas = 32;

    // False, with a message in error, only when the bytes are not RTF at all.
    [[nodiscard]] static bool leer(QByteArrayView rtf, Destino_Rtf& destino, QString* error = nullptr);
    // Whether the bytes start like an RTF document ("{\rtf" after optional blanks).
    static bool esRtf(QByteArrayView rtf);
};

} // namespace rtf
