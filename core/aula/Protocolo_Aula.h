#pragma once
// The classroom's text protocol over one TCP connection: every message is
// Windows-1252 text, an eight-character tag in square brackets followed by its
// content, with no length and no terminator. The receiver takes each block of data
// that arrives as one message, whole. Both ends use these readers and builders: the
// player and the classroom server.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace protocolo_aula {

inline constexpr int kLargoEtiqueta = 8;
// A block is whatever one read brings, at most this many bytes: a longer arrival is
// read as several blocks, as a slow network would have cut it, so no peer can make
// the other end hold or scan an unbounded message.
inline constexpr qsizetype kMaximoBloque = 8192;
// Send_Mensaje keeps this many characters of a notice.
inline constexpr int kMaximoMensaje = 1024;

// Tags are case-sensitive and exactly these.
inline constexpr char kMensaJ[] = "[MensaJ]";
inline constexpr char kaCEPTa[] = "[aCEPTa]";
inline constexpr char kTeclad[] = "[Teclad]";
inline constexpr char kStatus[] = "[Status]";
inline constexpr char kENDAPP[] = "[ENDAPP]";
inline constexpr char kComput[] = "[Comput]";
inline constexpr char kAlumnO[] = "[AlumnO]";

enum class Orden {
    Ninguna, // a block under eight bytes, or a tag that side does not take
    MensaJ,
    aCEPTa,
    Teclad,
    Status,
    ENDAPP,
    Comput,
    AlumnO,
};

// Which side reads the block: each side takes only the tags the other may send.
enum class Lado {
    Del_Servidor, // read by the player: MensaJ, aCEPTa, Teclad, Status, ENDAPP, Comput, AlumnO
    Del_Alumno,   // read by the server: Status, aCEPTa, MensaJ, Comput, AlumnO
};

struct Bloque
{
    bool leido = false; // eight bytes or more: its tag was looked at
    QString etiqueta;   // the first eight characters
    Orden orden = Orden::Ninguna;
    QString texto; // the whole block decoded
};

// One received block (at most kMaximoBloque bytes are looked at).
Bloque Leer_Bloque(QByteArrayView datos, Lado lado);

// The messages of a student computer that reached the server in one block: the
// network may join two sends that followed each other closely ("[Status]1[Status]"
// then "[AlumnO]0"). A block is cut where a student-side tag starts right after the
// end of a message: "[Status]" and "[aCEPTa]" end at their closing tag, "[Comput]"
// and "[AlumnO]" at the next tag; "[MensaJ]" takes the rest of the block, as the
// protocol reads it, up to a second "[MensaJ]" (two notices joined). Anything else
// stays one block, so nothing is ever dropped here.
QList<QByteArray> Separar_Mensajes_Alumno(QByteArrayView datos);

// The text with every occurrence of the tag removed (as the receiving end does
// with the tag of the message it handles, wherever it stands).
QString Quitar_Etiqueta(QString texto, const char* etiqueta);

// The student number an "[aCEPTa]" block from the server carries: the whole part of
// the absolute numeric value of what follows the tags, 0 when above 9999.
qint16 Numero_Aceptado(const QString& texto);

// The content of a message from a student computer: for "[Status]" and "[aCEPTa]"
// what stands between the tags, for the others what follows the tag (the server's
// reading of Send_Status, Send_Alumno, Send_Mensaje, "[Comput]" and "[AlumnO]").
QString Contenido(const Bloque& bloque);

// Messages of a student computer.
QByteArray Mensaje_Status(const QString& codigo);    // "[Status]" + code trimmed + "[Status]"
QByteArray Mensaje_aCEPTa(qint16 numero);             // "[aCEPTa]" + |n| + "[aCEPTa]"
QByteArray Mensaje_MensaJ(QString& texto);            // cuts `texto` to kMaximoMensaje, "[MensaJ]" + trimmed
QByteArray Mensaje_Comput(const QString& ordenador);  // "[Comput]" + host name
QByteArray Mensaje_AlumnO(qint16 numero);             // "[AlumnO]" + n

// Messages of the server: a tag and its content, or the bare requests.
QByteArray Mensaje(const char* etiqueta, const QString& contenido = {});

} // namespace protocolo_aula
