// Question banks in and out: each GIFT, Aiken and Moodle XML construct, the skip
// reports, malformed input, and the mapping onto question files.
#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Elementos_Diseno.h"
#include "core/formatos/Texto1252.h"
#include "core/intercambio/Banco_Preguntas.h"
#include "core/intercambio/Conversion_Pregunta.h"
#include "core/intercambio/Escritores_Banco.h"
#include "core/intercambio/Html_Banco.h"
#include "core/rtf/Rtf.h"
#include "tests/comun/Dibujos_Xml.h"
#include "tests/comun/Parser_Gift_Npm.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

using namespace intercambio;

namespace {

// The prefix that tells formats apart in a summary: the answer "a" reads "html:a", "md:a" or, when
// plain, just "a". Plano leaves the switch and gets the empty string.
QString formato(Formato_Texto f)
{
    switch (f) {
    case Formato_Texto::Html: return QStringLiteral("html:");
    case Formato_Texto::Markdown: return QStringLiteral("md:");
    case Formato_Texto::Plano: break;
    }
    return {};
}

QString texto(const Texto& t) { return formato(t.formato) + t.fuente; }

// Walks each fragment of each paragraph and stops at the first one at least as heavy as bold. RTF
// that cannot be read gives false, the same as text without bold.
bool hayNegrita(const QByteArray& rtfBytes)
{
    QTextDocument d;
    if (!rtf::leer(rtfBytes, d)) return false;
    for (QTextBlock b = d.begin(); b != d.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold) return true;
    return false;
}

// Six significant digits without trailing zeros: 0.5 gives "50", -0.25 gives "-25", and a third
// gives "33.3333".
QString porcentaje(double f) { return QString::number(f * 100, 'g', 6); }

// One line per question and per skipped one, holding what each test row checks.
QString resumen(const Banco& b)
{
    // After the origin line and the text, most fields are added where they differ from their
    // default, in a fixed order. An expected line therefore also checks what it leaves out:
    // without "nota=" the mark is 1, without "varias" the question takes a single answer.
    QStringList lineas;
    for (const Pregunta& p : b.preguntas) {
        QStringList partes;
        partes << QStringLiteral("L%1").arg(p.origen);
        if (!p.categoria.isEmpty()) partes << QStringLiteral("cat=") + p.categoria;
        if (!p.titulo.isEmpty()) partes << QStringLiteral("t=") + p.titulo;
        // The text is added even when empty, which shows as two bars in a row: "L6||a=100|b=0" is
        // a question without text.
        partes << texto(p.texto);
        for (const Respuesta& r : p.respuestas)
            partes << texto(r.texto) + u'=' + porcentaje(r.fraccion) + (r.retro.vacio() ? QString() : u'#' + texto(r.retro));
        if (!p.unica) partes << QStringLiteral("varias");
        if (p.verdadero_falso) partes << QStringLiteral("vf");
        if (!p.retro_general.vacio()) partes << QStringLiteral("general=") + texto(p.retro_general);
        if (!p.retro_correcta.vacio()) partes << QStringLiteral("si bien=") + texto(p.retro_correcta);
        if (!p.retro_parcial.vacio()) partes << QStringLiteral("si en parte=") + texto(p.retro_parcial);
        if (!p.retro_incorrecta.vacio()) partes << QStringLiteral("si mal=") + texto(p.retro_incorrecta);
        if (p.nota != 1) partes << QStringLiteral("nota=") + QString::number(p.nota);
        if (p.penalizacion != kPenalizacionPorDefecto) partes << QStringLiteral("penal=") + QString::number(p.penalizacion);
        if (!p.barajar) partes << QStringLiteral("sin barajar");
        for (const Imagen& im : p.imagenes) {
            // The size is taken from the decoded bytes and not from anything the bank says, so a
            // picture that does not decode would show as 0x0. "aparte" marks one that does not
            // belong to the question text.
            const QImage i = QImage::fromData(im.datos);
            partes << QStringLiteral("img=%1 %2x%3%4").arg(im.nombre).arg(i.width()).arg(i.height())
                          .arg(im.del_enunciado ? QString() : QStringLiteral(" aparte"));
        }
        lineas << partes.join(u'|');
    }
    for (const Omitida& o : b.omitidas) lineas << QStringLiteral("omitida L%1: %2").arg(o.origen).arg(o.motivo);
    for (const Omitida& o : b.avisos) lineas << QStringLiteral("aviso L%1: %2").arg(o.origen).arg(o.motivo);
    return lineas.join(u'\n');
}

// Encodes one flat colour in memory. Tests that need to tell two pictures apart give them
// different sizes or colours, so that their bytes differ.
QByteArray png(int ancho, int alto, QColor color = Qt::red)
{
    QImage im(ancho, alto, QImage::Format_RGB32);
    im.fill(color);
    QByteArray b;
    QBuffer out(&b);
    out.open(QIODevice::WriteOnly);
    im.save(&out, "PNG");
    return b;
}

// The checksum that closes each PNG chunk, computed bit by bit without a table. 0 - (c & 1) is all
// ones when the low bit is set and zero when it is not, so the constant is mixed in just for set
// bits.
quint32 crc32(QByteArrayView datos)
{
    quint32 c = 0xFFFFFFFF;
    for (const char b : datos) {
        c ^= quint8(b);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
    }
    return ~c;
}

// A small PNG whose header claims `ancho` x `alto` pixels (its check value kept right).
QByteArray pngImposible(quint32 ancho, quint32 alto)
{
    QByteArray b = png(4, 4);
    // Writes the number with its highest byte first, as PNG stores it: 60000 is 0x0000EA60 and
    // becomes the bytes 00 00 EA 60.
    auto be32 = [&](int en, quint32 v) { for (int i = 0; i < 4; ++i) b[en + i] = char((v >> (24 - 8 * i)) & 0xFF); };
    be32(16, ancho); // IHDR data starts at 16: 8 signature + 4 length + 4 type
    be32(20, alto);
    // The checksum covers the chunk type and its data, 4 + 13 = 17 bytes from offset 12, and
    // stands right after them at 29. With the old value left in place the header would be refused
    // as damaged, and the claimed size would not be what is tested.
    be32(29, crc32(QByteArrayView(b).sliced(12, 17)));
    return b;
}

QByteArray xml(const QByteArray& preguntas)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + preguntas + "\n</quiz>\n";
}

QByteArray multichoice(const QByteArray& dentro)
{
    return "<question type=\"multichoice\">\n" + dentro + "\n</question>";
}

Formato_Banco formatoDe(const QString& nombre) { return Formato_De(nombre, {}); }

// The picture's bytes are registered in the document under the name "x" and the image format
// refers to that same name, which is how the writer can find them. The picture comes right after
// the text.
QByteArray rtfConDibujo(const QString& texto, const QByteArray& dibujo)
{
    QTextDocument d;
    d.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("x")), dibujo);
    QTextCursor c(&d);
    c.insertText(texto);
    QTextImageFormat f;
    f.setName(QStringLiteral("x"));
    c.insertImage(f);
    return rtf::escribir(d);
}

// Same as png() but in the other format, for a picture of the question that must be told apart
// from one pasted in its text.
QByteArray jpeg(int ancho, int alto)
{
    QImage im(ancho, alto, QImage::Format_RGB32);
    im.fill(Qt::darkYellow);
    QByteArray b;
    QBuffer out(&b);
    out.open(QIODevice::WriteOnly);
    im.save(&out, "JPEG");
    return b;
}

// A suite question of two answers (the first right) with plain texts.
Registro_Pregunta registroDos(std::array<QByteArray, 12>& rtfs, const QString& a = QStringLiteral("Uno"),
                              const QString& b = QStringLiteral("Dos"), int correcta = 0)
{
    Registro_Pregunta r = Registro_Pregunta::Nueva({});
    // Slot 0 of rtfs is the question, 1 and 2 the two answers, 11 the explanation. Slots 3 to 10
    // are left as the caller passes them, and the count of two says that they are not answers.
    r.Num_Respuestas = 2;
    r.Multiple = 0;
    r.Correcta.fill(0);
    // The index counts from 0: with 0 answer A is the right one, with 1 answer B. The fill above
    // clears whatever the new record had, so exactly one answer is right.
    r.Correcta[size_t(correcta)] = 1;
    rtfs[0] = rtf::desdeTextoPlano(QStringLiteral("Texto"));
    rtfs[1] = rtf::desdeTextoPlano(a);
    rtfs[2] = rtf::desdeTextoPlano(b);
    rtfs[11] = rtf::desdeTextoPlano(QStringLiteral("Explicación"));
    return r;
}


} // namespace

// Qt Test runs the private slots in this order and feeds each one the rows of the slot with the
// same name plus "_data". The class has no fields: each test builds its own bank and its own
// temporary folder, so rows and tests do not depend on one another. Reading is checked through
// resumen(); conversion goes through A_Pregunta_Suite() into a record with its texts, and through
// Desde_Pregunta_Suite() back to a Pregunta.
class tst_Intercambio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leer_data();
    void leer();
    void codificacion_data();
    void codificacion();
    void malformado_data();
    void malformado();
    void omitidasYAvisos_data();
    void omitidasYAvisos();
    void archivoEnorme();
    void puntuacion_data();
    void puntuacion();
    void aPreguntaSuite();
    void escribirPreguntasTodoONada();
    void soloDibujosDelBanco_data();
    void soloDibujosDelBanco();
    void mismoDibujoMuchasVeces();
    void importacionAcotada();
    void idaYVuelta_data();
    void idaYVuelta();
    void exportarDibujos_data();
    void exportarDibujos();
    void dibujoQueNoSeEscribe();
    void verdaderoFalsoSale_data();
    void verdaderoFalsoSale();
    void retroalimentacion_data();
    void retroalimentacion();
    void penalizacion_data();
    void penalizacion();
    void categoria_data();
    void categoria();
    void dibujoDeLaPregunta_data();
    void dibujoDeLaPregunta();
    void tablaAplanada();
    void htmlLimpio_data();
    void htmlLimpio();
};

void tst_Intercambio::leer_data()
{
    // Just a name: no such file is written. Its extension goes to Formato_De() together with the
    // content, and the bytes are read from memory.
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QString>("esperado");

    // GIFT
    QTest::newRow("gift una correcta") << "b.gift" << QByteArray("¿Capital de Francia? {=París ~Lyon ~Niza}")
                                       << "L1|¿Capital de Francia?|París=100|Lyon=0|Niza=0";
    // No answer carries "=", the weights decide: %50% is a fraction of 0.5, shown as 50. Two
    // answers that each give a part of the mark make it a question with several right answers.
    QTest::newRow("gift varias con pesos")
        << "b.gift" << QByteArray("Primos {~%50%2 ~%50%3 ~%-100%4}") << "L1|Primos|2=50|3=50|4=-100|varias";
    QTest::newRow("gift verdadero") << "b.gift" << QByteArray("El sol es una estrella.{T}")
                                    << "L1|El sol es una estrella.|Verdadero=100|Falso=0|vf";
    // The first feedback belongs to the wrong choice and the second to the right one. For FALSE
    // the wrong choice is Verdadero, which therefore gets "No lo es".
    QTest::newRow("gift falso con retros") << "b.gift" << QByteArray("2+2=5 {FALSE#No lo es#Bien visto}")
                                           << "L1|2+2=5|Verdadero=0#No lo es|Falso=100#Bien visto|vf";
    // Four # signs start the general feedback; a single one after an answer starts the feedback of
    // that answer.
    QTest::newRow("gift título y retro")
        << "b.gift" << QByteArray("::Ríos::¿El más largo? {\n=Nilo#Exacto\n~Tajo#No\n####Mide 6650 km\n}")
        << "L1|t=Ríos|¿El más largo?|Nilo=100#Exacto|Tajo=0#No|general=Mide 6650 km";
    QTest::newRow("gift comentarios y categoría")
        << "b.gift" << QByteArray("// banco de prueba\n$CATEGORY: $course$/Geo\n\n// otra\nUno {=a ~b}\n\nDos {=c ~d}")
        << "L5|cat=$course$/Geo|Uno|a=100|b=0\nL7|cat=$course$/Geo|Dos|c=100|d=0";
    // A backslash takes the special meaning from the sign after it, and backslash with n is a line
    // break inside the text, not the end of it.
    QTest::newRow("gift escapes") << "b.gift" << QByteArray("a\\=b \\{x\\} 1\\:2 \\~ \\#\\nfin {=sí \\= yes ~no \\#1}")
                                  << "L1|a=b {x} 1:2 ~ #\nfin|sí = yes=100|no #1=0";
    // The format mark at the start of the question holds for its answers as well, although they
    // carry none of their own.
    QTest::newRow("gift html") << "b.gift" << QByteArray("[html]<b>Negrita</b> {=<i>a</i> ~b}")
                               << "L1|html:<b>Negrita</b>|html:<i>a</i>=100|html:b=0";
    QTest::newRow("gift markdown") << "b.gift" << QByteArray("[markdown]**Negrita** {=a ~b}")
                                   << "L1|md:**Negrita**|md:a=100|md:b=0";
    QTest::newRow("gift plano") << "b.gift" << QByteArray("[plain]<b>no</b> {=a ~b}") << "L1|<b>no</b>|a=100|b=0";
    // Text on both sides of the answer block makes it a missing word: the place of the block is
    // filled with a line of underscores.
    QTest::newRow("gift palabra que falta") << "b.gift" << QByteArray("El {=sol ~mar} brilla.")
                                           << "L1|El _____ brilla.|sol=100|mar=0";
    // Here the statement is true, so the first feedback, for the wrong choice, goes to Falso and
    // the second to Verdadero: the opposite of the FALSE row above.
    QTest::newRow("gift verdadero con retro general")
        << "b.gift" << QByteArray("Sol {T#No#Sí####Es una estrella}")
        << "L1|Sol|Verdadero=100#Sí|Falso=0#No|vf|general=Es una estrella";
    QTest::newRow("gift falso solo con retro general")
        << "b.gift" << QByteArray("Luna {F####Refleja la luz}") << "L1|Luna|Verdadero=0|Falso=100|vf|general=Refleja la luz";
    // An arrow inside an option is plain text as long as the block also has options marked "~": it
    // must not turn the question into a matching one.
    QTest::newRow("gift flechas en opciones")
        << "b.gift" << QByteArray("Acceso {=p->dato ~p.dato ~A -> B}") << "L1|Acceso|p->dato=100|p.dato=0|A -> B=0";
    // Two of the three options look like pairs, but the "~" option makes it a choice question, and
    // the arrows stay in the answer texts.
    QTest::newRow("gift emparejamiento con una opción")
        << "b.gift" << QByteArray("Pares {=a -> 1 =b -> 2 ~c}") << "L1|Pares|a -> 1=100|b -> 2=100|c=0";
    // A block without any sign is a short answer. So is the last one, where just one of its two
    // "=" answers has an arrow: matching needs the arrow in all of them.
    QTest::newRow("gift respuesta corta sin signo")
        << "b.gift" << QByteArray("Uno {One}\n\nDos {=a ~b}\n\nTres {=x =y ->z}")
        << "L3|Dos|a=100|b=0\nomitida L1: pregunta de respuesta corta\nomitida L5: pregunta de respuesta corta";
    // Each question takes one line and is followed by an empty one, hence the odd numbers. The
    // good question comes last to show that none of the skipped ones stops the reading.
    QTest::newRow("gift omitidas")
        << "b.gift"
        << QByteArray("Ensayo {}\n\nNum {#3:1}\n\nCorta {=uno =dos}\n\nPares {=a -> 1 =b -> 2 =c -> 3}\n\n"
                      "Once {=1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~10 ~11}\n\nSolo texto\n\nBuena {=x ~y}")
        << "L13|Buena|x=100|y=0\nomitida L1: pregunta de tipo ensayo\nomitida L3: pregunta de tipo numérica\n"
           "omitida L5: pregunta de respuesta corta\nomitida L7: pregunta de emparejamiento\n"
           "omitida L9: más de diez respuestas (11)\nomitida L11: texto sin respuestas (descripción)";

    // Aiken
    QTest::newRow("aiken paréntesis") << "b.txt" << QByteArray("¿Río de Sevilla?\nA) Ebro\nB) Guadalquivir\nANSWER: B\n")
                                      << "L1|¿Río de Sevilla?|Ebro=0|Guadalquivir=100";
    // Both "A." and "A)" are accepted after the letter, and the letter of ANSWER may be lower
    // case: "c" marks the third answer.
    QTest::newRow("aiken punto y dos preguntas")
        << "b.txt" << QByteArray("Uno\nA. x\nB. y\nANSWER: A\n\nDos\nA. z\nB. w\nC. v\nANSWER: c\n")
        << "L1|Uno|x=100|y=0\nL6|Dos|z=0|w=0|v=100";
    QTest::newRow("aiken once respuestas")
        << "b.txt" << QByteArray("Q\nA) 1\nB) 2\nC) 3\nD) 4\nE) 5\nF) 6\nG) 7\nH) 8\nI) 9\nJ) 10\nK) 11\nANSWER: A\n")
        << "omitida L1: más de diez respuestas (11)";

    // Moodle XML
    QTest::newRow("xml única")
        << "b.xml"
        << xml(multichoice("<name><text>Capital</text></name>"
                           "<questiontext format=\"html\"><text><![CDATA[<p>¿Capital de <b>Italia</b>?</p>]]></text></questiontext>"
                           "<generalfeedback format=\"html\"><text>Roma, claro</text></generalfeedback>"
                           "<defaultgrade>2.0000000</defaultgrade><penalty>0.1</penalty>"
                           "<shuffleanswers>0</shuffleanswers><single>true</single>"
                           "<answer fraction=\"100\" format=\"html\"><text>Roma</text><feedback format=\"html\"><text>Sí</text></feedback></answer>"
                           "<answer fraction=\"-25\" format=\"html\"><text>Milán</text></answer>"))
        << "L3|t=Capital|html:<p>¿Capital de <b>Italia</b>?</p>|html:Roma=100#html:Sí|html:Milán=-25|"
           "general=html:Roma, claro|nota=2|penal=0.1|sin barajar";
    QTest::newRow("xml varias y categoría")
        << "b.xml"
        << xml("<question type=\"category\"><category><text>$course$/Mates</text></category></question>\n" +
               multichoice("<questiontext format=\"plain_text\"><text>Pares</text></questiontext><single>false</single>"
                           "<answer fraction=\"50\"><text>2</text></answer><answer fraction=\"50\"><text>4</text></answer>"
                           "<answer fraction=\"0\"><text>3</text></answer>"))
        << "L4|cat=$course$/Mates|Pares|2=50|4=50|3=0|varias";
    // The bank writes the answers as "true" and "false"; they come in with the suite's own words,
    // and each keeps the fraction it had.
    QTest::newRow("xml verdadero falso")
        << "b.xml"
        << xml("<question type=\"truefalse\"><questiontext format=\"html\"><text>La Tierra es plana</text></questiontext>"
               "<answer fraction=\"0\"><text>true</text></answer><answer fraction=\"100\"><text>false</text></answer></question>")
        << "L3|html:La Tierra es plana|Verdadero=0|Falso=100|vf";
    // The text names the picture percent-encoded, the file element with a plain space, and both
    // must be taken as the same file. The second one has line breaks around its base64 and hangs
    // from the general feedback, so it is listed as "aparte".
    QTest::newRow("xml dibujo")
        << "b.xml"
        << xml(multichoice("<questiontext format=\"html\"><text><![CDATA[Mira <img src=\"@@PLUGINFILE@@/mapa%20uno.png\">]]></text>"
                           "<file name=\"mapa uno.png\" path=\"/\" encoding=\"base64\">" + png(40, 30).toBase64() + "</file></questiontext>"
                           "<generalfeedback format=\"html\"><text>x</text><file name=\"b.png\" encoding=\"base64\">\n" +
                           png(8, 8).toBase64() + "\n</file></generalfeedback>"
                           "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"0\"><text>b</text></answer>"))
        << "L3|html:Mira <img src=\"@@PLUGINFILE@@/mapa%20uno.png\">|a=100|b=0|general=html:x|img=mapa uno.png 40x30|img=b.png 8x8 aparte";
    QTest::newRow("xml omitidas")
        << "b.xml"
        << xml("<question type=\"essay\"><questiontext><text>a</text></questiontext></question>\n"
               "<question type=\"matching\"/>\n<question type=\"numerical\"/>\n<question type=\"shortanswer\"/>\n"
               "<question type=\"cloze\"/>\n" +
               multichoice(QByteArray("<questiontext><text>Once</text></questiontext>") +
                           QByteArray("<answer fraction=\"100\"><text>x</text></answer>").repeated(11)))
        << "omitida L3: pregunta de tipo ensayo (<question type=\"essay\">)\n"
           "omitida L4: pregunta de tipo emparejamiento (<question type=\"matching\">)\n"
           "omitida L5: pregunta de tipo numérica (<question type=\"numerical\">)\n"
           "omitida L6: pregunta de tipo respuesta corta (<question type=\"shortanswer\">)\n"
           "omitida L7: pregunta de tipo varios huecos (cloze) (<question type=\"cloze\">)\n"
           "omitida L8: más de diez respuestas (11)";
}

void tst_Intercambio::leer()
{
    QFETCH(QString, archivo);
    QFETCH(QByteArray, entrada);
    QFETCH(QString, esperado);
    Banco b;
    const Resultado r = Leer_Banco(entrada, Formato_De(archivo, entrada), b);
    // A bank is read well even when all its questions are skipped: the reasons are in the bank,
    // not in the result.
    QVERIFY2(r.ok(), qPrintable(r.descripcion));
    QCOMPARE(resumen(b), esperado);
}

void tst_Intercambio::codificacion_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString t = QStringLiteral("¿Qué año? {=Él ~Ñu}");
    // The three marker bytes must not end up in the text: all the rows are compared with the same
    // summary, which starts with the question mark.
    QTest::newRow("utf-8 con BOM") << QByteArray("\xEF\xBB\xBF") + t.toUtf8();
    QTest::newRow("utf-8 sin BOM") << t.toUtf8();
    // In this encoding the opening question mark is the single byte BF, which cannot start a
    // character in UTF-8. The bytes alone show that this is not UTF-8; nothing tells the reader
    // beforehand.
    QTest::newRow("windows-1252") << texto1252::codificar(t);
}

void tst_Intercambio::codificacion()
{
    QFETCH(QByteArray, bytes);
    Banco b;
    QVERIFY(Leer_Banco(bytes, Formato_Banco::Gift, b).ok());
    QCOMPARE(resumen(b), QStringLiteral("L1|¿Qué año?|Él=100|Ñu=0"));
}

void tst_Intercambio::malformado_data()
{
    // Only a bank that cannot be read at all is refused.
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("xml no válido") << "b.xml" << xml(multichoice("<questiontext><text>a</questiontext>")) << "línea 4: XML no válido";
    // The document is refused for having a DTD at all, on the line where it stands, and not for
    // what the entity would expand to.
    QTest::newRow("xml con entidades")
        << "b.xml" << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY a \"aaaa\">]>\n<quiz>&a;</quiz>")
        << "línea 2: el documento trae una DTD";
}

void tst_Intercambio::omitidasYAvisos_data()
{
    // A question the bank gets wrong is left out with its line, a file that cannot be a
    // picture is left out of its question with its line; the rest of the bank comes in.
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QString>("esperado");
    // A right and a wrong answer, enough for a valid question, so that the fault under test is the
    // one thing that can be reported.
    const QByteArray dos = "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"0\"><text>b</text></answer>";
    auto adjunto = [&](const QByteArray& nombre, const QByteArray& base64) {
        return xml(multichoice("<questiontext><text>Q</text>\n<file name=\"" + nombre + "\" encoding=\"base64\">" + base64 +
                               "</file></questiontext>" + dos));
    };
    QTest::newRow("gift llave sin cerrar") << "b.gift" << QByteArray("Uno {=a ~b}\n\n// c\nDos {=a ~b\n")
                                           << "L1|Uno|a=100|b=0\nomitida L4: la llave '{' no se cierra";
    QTest::newRow("gift sin correcta") << "b.gift" << QByteArray("Uno {~a ~b}\n\nDos {=c ~d}")
                                       << "L3|Dos|c=100|d=0\nomitida L1: ninguna respuesta es correcta";
    QTest::newRow("gift título sin cerrar") << "b.gift" << QByteArray("::Uno {=a ~b}\n\nDos {=c ~d}")
                                            << "L3|Dos|c=100|d=0\nomitida L1: el título no se cierra con '::'";
    // The last question ends with the file, without its key. The one before it, complete, still
    // comes in.
    QTest::newRow("aiken sin ANSWER") << "b.txt" << QByteArray("Uno\nA) a\nB) b\nANSWER: A\n\nDos\nA) a\nB) b\n")
                                      << "L1|Uno|a=100|b=0\nomitida L6: la pregunta no termina con «ANSWER: X»";
    QTest::newRow("aiken letra que no está")
        << "b.txt" << QByteArray("Uno\nA) a\nB) b\nANSWER: D\n\nDos\nA) c\nB) d\nANSWER: B\n")
        << "L6|Dos|c=0|d=100\nomitida L1: la respuesta «D» no es ninguna de las letras dadas";
    QTest::newRow("aiken sin clave antes de otra")
        << "b.txt" << QByteArray("Uno\nA) a\nB) b\nDos\nA) c\nB) d\nANSWER: A\n")
        << "L4|Dos|c=100|d=0\nomitida L1: la pregunta no termina con «ANSWER: X»";
    QTest::newRow("xml sin correcta") << "b.xml" << xml(multichoice("<answer fraction=\"0\"><text>a</text></answer>"))
                                      << "omitida L3: ninguna respuesta es correcta (fraction > 0)";
    QTest::newRow("xml fraction no numérica")
        << "b.xml" << xml(multichoice("<answer fraction=\"mucho\"><text>a</text></answer>") + "\n" + multichoice(dos))
        << "L6||a=100|b=0\nomitida L3: fraction no es un número: «mucho»";
    // The base64 is right, but what it holds is not a picture. The question still comes in and the
    // notice names just the file.
    QTest::newRow("xml sonido adjunto") << "b.xml" << adjunto("hola.mp3", QByteArray("ID3\x03 una voz").toBase64())
                                        << "L3|Q|a=100|b=0\naviso L5: archivo «hola.mp3» no incluido: no es un dibujo en un formato conocido";
    QTest::newRow("xml base64 roto") << "b.xml" << adjunto("x.png", "@@no es base64!!")
                                     << "L3|Q|a=100|b=0\naviso L5: archivo «x.png» no incluido: no es base64 válido";
    // Cut to 60 bytes, the base64 is still valid, so the fault lies in the picture itself and gets
    // another message than the row above.
    QTest::newRow("xml dibujo que no decodifica")
        << "b.xml" << adjunto("x.png", png(10, 10).left(60).toBase64())
        << "L3|Q|a=100|b=0\naviso L5: archivo «x.png» no incluido: su cabecera no se puede leer (dañada o de dimensiones "
           "imposibles)";
    // The checksum of this header is right, so the claimed size can be read and is what gets the
    // picture refused, with its numbers in the message.
    QTest::newRow("xml dimensiones absurdas")
        << "b.xml" << adjunto("x.png", pngImposible(60000, 60000).toBase64())
        << "L3|Q|a=100|b=0\naviso L5: archivo «x.png» no incluido: dimensiones imposibles (60000 × 60000)";
}

void tst_Intercambio::omitidasYAvisos()
{
    QFETCH(QString, archivo);
    QFETCH(QByteArray, entrada);
    Banco b;
    const Resultado r = Leer_Banco(entrada, Formato_De(archivo, entrada), b);
    QVERIFY2(r.ok(), qPrintable(r.descripcion));
    // QTEST compares with the column of that name in the current row, which is why "esperado" is
    // not fetched above.
    QTEST(resumen(b), "esperado");
}

void tst_Intercambio::malformado()
{
    QFETCH(QString, archivo);
    QFETCH(QByteArray, entrada);
    QFETCH(QString, mensaje);
    Banco b;
    const Resultado r = Leer_Banco(entrada, Formato_De(archivo, entrada), b);
    QVERIFY(!r.ok());
    // Just the start is compared: the line and the kind of fault are fixed, and more detail may
    // follow them.
    QVERIFY2(r.descripcion.startsWith(mensaje), qPrintable(r.descripcion));
}

void tst_Intercambio::archivoEnorme()
{
    // Refused by its size: the file's bytes (sparse zeros) are never read.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("enorme.gift"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Gives the file its size without writing any data, so the test does not have to produce a
    // hundred megabytes.
    QVERIFY(f.resize(100 * 1024 * 1024));
    f.close();
    Banco b;
    const Resultado r = Leer_Banco(ruta, b);
    QVERIFY(!r.ok());
    // The message counts 1024 x 1024 bytes to the megabyte: in millions of bytes the same file
    // would come to almost 105.
    QVERIFY2(r.descripcion.contains(QStringLiteral("ocupa 100 MB")), qPrintable(r.descripcion));
}

void tst_Intercambio::puntuacion_data()
{
    QTest::addColumn<QList<double>>("fracciones");
    QTest::addColumn<bool>("unica");
    QTest::addColumn<double>("nota");
    // One digit for each answer, "1" where it counts as right: "110" means the first two of three.
    QTest::addColumn<QString>("correctas");
    QTest::addColumn<int>("multiple");
    QTest::addColumn<double>("acierto");
    QTest::addColumn<double>("fallo");
    QTest::newRow("una correcta") << QList<double>{1, 0, 0} << true << 1.0 << "100" << 0 << 1.0 << 0.0;
    // The points of a failure are the lowest fraction times the mark: -0.5 x 2 = -1. The milder
    // -0.25 has no effect.
    QTest::newRow("negativas y nota") << QList<double>{1, -0.25, -0.5} << true << 2.0 << "100" << 0 << 2.0 << -1.0;
    // With a single choice, an answer worth a part of the mark does not count as right: just the
    // one with the whole mark does. Nor does it change the points of a failure, which stay at 0.
    QTest::newRow("única con parcial") << QList<double>{1, 0.5, 0} << true << 1.0 << "100" << 0 << 1.0 << 0.0;
    // With several choices, each answer with a positive fraction is right. The whole mark, 3, goes
    // to the success and -1 x 3 = -3 to the failure.
    QTest::newRow("varias") << QList<double>{0.5, 0.5, -1} << false << 3.0 << "110" << 1 << 3.0 << -3.0;
    // The bank says that several may be chosen, and that is kept although one answer alone is
    // right.
    QTest::newRow("varias con una") << QList<double>{1, 0} << false << 1.0 << "10" << 1 << 1.0 << 0.0;
    // The bank says one choice, but two answers give the whole mark: both count as right, and the
    // question has to become a multiple one.
    QTest::newRow("dos al máximo") << QList<double>{1, 1, 0} << true << 1.0 << "110" << 1 << 1.0 << 0.0;
}

void tst_Intercambio::puntuacion()
{
    QFETCH(QList<double>, fracciones);
    QFETCH(bool, unica);
    QFETCH(double, nota);
    Pregunta p;
    p.texto = {QStringLiteral("¿?"), Formato_Texto::Plano};
    p.unica = unica;
    p.nota = nota;
    for (double f : fracciones) p.respuestas.push_back({{QStringLiteral("r"), Formato_Texto::Plano}, f, {}});
    Registro_Pregunta r = Registro_Pregunta::Nueva({});
    Contenido_Pregunta c;
    // No path for a picture is given, as the texts hold none.
    QVERIFY(A_Pregunta_Suite(p, QString(), r, c).ok());
    QString correctas;
    for (int i = 0; i < r.Num_Respuestas; ++i) correctas += r.Correcta[size_t(i)] ? u'1' : u'0';
    QTEST(correctas, "correctas");
    QTEST(int(r.Multiple), "multiple");
    QTEST(r.Punt_Acierto, "acierto");
    QTEST(r.Punt_Fallo, "fallo");
    // Holds for all the rows: a question left unanswered gives no points, whatever the mark and
    // the fractions are.
    QCOMPARE(r.Punt_NC, 0.0);
}

void tst_Intercambio::aPreguntaSuite()
{
    // Formatted text, a large picture that becomes the medium, feedback into the explanation.
    QTemporaryDir dir;
    Banco b;
    QVERIFY(Leer_Banco(xml(multichoice(
                           "<questiontext format=\"html\"><text><![CDATA[<p><b>Negrita</b> y <span style=\"color:#ff0000\">rojo</span>"
                           "<img src=\"@@PLUGINFILE@@/g.png\"></p><p><img src=\"@@PLUGINFILE@@/p.png\"></p>]]></text>"
                           "<file name=\"g.png\" encoding=\"base64\">" + png(1280, 960).toBase64() + "</file>"
                           "<file name=\"p.png\" encoding=\"base64\">" + png(20, 10, Qt::blue).toBase64() + "</file></questiontext>"
                           "<generalfeedback><text>General</text></generalfeedback>"
                           "<answer fraction=\"100\"><text>a</text><feedback><text>Bien</text></feedback></answer>"
                           "<answer fraction=\"0\"><text>b</text></answer>")),
                       Formato_Banco::Moodle_Xml, b)
                .ok());
    QCOMPARE(b.preguntas.size(), size_t(1));
    Registro_Pregunta r = Registro_Pregunta::Nueva({});
    Contenido_Pregunta c;
    // Nothing stands at this path yet. The conversion writes the picture there and gives the path
    // back in the content when the question has one.
    const QString medio = dir.filePath(QStringLiteral("m.jk2"));
    QVERIFY(A_Pregunta_Suite(b.preguntas[0], medio, r, c).ok());

    QCOMPARE(c.multimedia_pregunta, medio);
    // The part's type follows the extension of the path that was passed in, "m.jk2".
    QCOMPARE(r.Parte_Tipo[parte_pregunta::kMultimediaPregunta], QStringLiteral("jk2"));
    // 1280 x 960 is halved to 640 x 480. The proportions are kept, and the layout checked below
    // must have the size of the saved picture, not the bank's.
    QCOMPARE(QImage(medio).size(), QSize(640, 480));
    QCOMPARE(r.Diseno_Ancho[elemento::kMultimedia], 640);
    QCOMPARE(r.Diseno_Alto[elemento::kMultimedia], 480);

    QTextDocument doc;
    QVERIFY(rtf::leer(c.rtf[0], doc));
    // A text document holds a special character where an inline picture stands. Without it, the
    // second paragraph, which held just the small picture, is empty, and so the text ends in a
    // line break.
    QCOMPARE(doc.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("Negrita y rojo\n"));
    QVERIFY(hayNegrita(c.rtf[0]));
    QVERIFY(c.rtf[0].contains("\\red255\\green0\\blue0"));
    // The medium left the text; the other picture stays in it.
    QCOMPARE(c.rtf[0].count("{\\pict"), 1);
    // The general feedback comes first, then a line for each answer that has one, led by its
    // letter. Answer B has none and gets no line.
    QCOMPARE(rtf::textoPlano(c.rtf[parte_pregunta::kExplicacion]), QStringLiteral("General\nA) Bien"));
    QCOMPARE(rtf::textoPlano(c.rtf[1]), QStringLiteral("a"));
}

void tst_Intercambio::escribirPreguntasTodoONada()
{
    // The second question cannot become a suite question: the first one's file,
    // already written, is removed again.
    QTemporaryDir dir;
    Banco b;
    QVERIFY(Leer_Banco(QByteArray("Uno {=a ~b}\n\nDos {=c ~d}"), Formato_Banco::Gift, b).ok());
    std::vector<QString> rutas;
    Cabecera_Test tema = Cabecera_Test::Nueva({});
    QVERIFY(Escribir_Preguntas(b, dir.path(), {}, tema, rutas).ok());
    QCOMPARE(rutas.size(), size_t(2));
    // Each path must be a real file directly in the folder asked for, not in a folder below it.
    for (const QString& r : rutas) QVERIFY(QFileInfo(r).isFile() && QFileInfo(r).dir() == QDir(dir.path()));

    QTemporaryDir otra;
    // The answers are taken out after the reading because the reader would have skipped such a
    // question, and it would never have reached the writing.
    b.preguntas[1].respuestas.clear(); // no answer: cannot become a question
    const Resultado r = Escribir_Preguntas(b, otra.path(), {}, tema, rutas);
    QVERIFY(!r.ok());
    QVERIFY2(r.descripcion.startsWith(QStringLiteral("línea 3:")), qPrintable(r.descripcion));
    // The list still held the two paths of the call before, so this also shows that a failure
    // empties it.
    QVERIFY(rutas.empty());
    QCOMPARE(QDir(otra.path()).entryList(QDir::Files), QStringList());
}

void tst_Intercambio::soloDibujosDelBanco_data()
{
    // "%D" stands for the folder of the test's own picture file.
    QTest::addColumn<QByteArray>("texto"); // the question text, HTML unless it starts with "md:"
    QTest::addColumn<QString>("dejado");   // what the report names; empty: the picture is used
    QTest::newRow("ruta absoluta") << QByteArray("Mira <img src=\"%D/secreto.png\">") << "«%D/secreto.png»";
    QTest::newRow("file://") << QByteArray("Mira <img src=\"file://%D/secreto.png\">") << "«file://%D/secreto.png»";
    QTest::newRow("ruta relativa") << QByteArray("Mira <img src=\"secreto.png\">") << "«secreto.png»";
    QTest::newRow("markdown") << QByteArray("md:Mira ![x](%D/secreto.png)") << "«%D/secreto.png»";
    // The name has the form of a picture carried by the bank, but no file element brings it. It is
    // reported like a foreign one and not left out unsaid.
    QTest::newRow("del banco pero que no lleva") << QByteArray("Mira <img src=\"@@PLUGINFILE@@/falta.png\">")
                                                 << "«@@PLUGINFILE@@/falta.png»";
    // The picture's bytes are in the text itself, so nothing has to be looked up. The empty second
    // value tells the test to expect it as the question's picture.
    QTest::newRow("data URI") << QByteArray("Mira <img src=\"data:image/png;base64," + png(30, 20, Qt::blue).toBase64() + "\">")
                              << "";
}

void tst_Intercambio::soloDibujosDelBanco()
{
    // A bank's text names a picture on the importing computer's disk: it is not taken
    // into the question (nor read), and the report says so; a data URI is the bank's own.
    QFETCH(QByteArray, texto);
    QFETCH(QString, dejado);
    QTemporaryDir dir;
    // Its size and colour are like those of no other picture here, so its bytes can be recognised
    // in a text.
    const QByteArray secreto = png(77, 55, Qt::green);
    QFile f(dir.filePath(QStringLiteral("secreto.png")));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(secreto) == secreto.size());
    f.close();
    const QString antes = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path())); // where a relative path would be looked for
    texto.replace("%D", dir.path().toUtf8());
    dejado.replace(QStringLiteral("%D"), dir.path());
    Pregunta p;
    const bool md = texto.startsWith("md:");
    p.texto = {QString::fromUtf8(md ? texto.mid(3) : texto), md ? Formato_Texto::Markdown : Formato_Texto::Html};
    // The answer names the file by its full path in all the rows. Its notice is thus expected each
    // time, also in the row where the question's own picture is accepted.
    p.respuestas.push_back({{QStringLiteral("a <img src=\"") + dir.filePath("secreto.png") + "\">", Formato_Texto::Html}, 1, {}});
    Registro_Pregunta r = Registro_Pregunta::Nueva({});
    Contenido_Pregunta c;
    QStringList avisos;
    const Resultado hecho = A_Pregunta_Suite(p, dir.filePath(QStringLiteral("m.jk2")), r, c, &avisos);
    // The old folder is set again before the checks. A QVERIFY that fails leaves the method at
    // once, and the tests after it would run in a temporary folder that has been removed.
    QDir::setCurrent(antes);
    QVERIFY(hecho.ok());
    QVERIFY(!c.rtf[1].contains("{\\pict"));
    // RTF holds pictures as hexadecimal digits. 64 digits are the first 32 bytes of the PNG, which
    // include its width and height, so they cannot match the 30 x 20 picture of the data URI row.
    QVERIFY(!c.rtf[0].contains(secreto.toHex().left(64)) && !c.rtf[1].contains(secreto.toHex().left(64)));
    // The bank's own picture, the first of the question text, becomes its picture.
    QCOMPARE(c.multimedia_pregunta.isEmpty(), !dejado.isEmpty());
    const QString respuesta = QStringLiteral("dibujo «%1» no incluido (solo se toman los dibujos que lleva el banco)")
                                  .arg(dir.filePath("secreto.png"));
    if (dejado.isEmpty()) {
        // It has become the picture of the question and left the text, so no copy of it may remain
        // there.
        QCOMPARE(c.rtf[0].count("{\\pict"), 0);
        QCOMPARE(avisos, QStringList{respuesta});
    } else {
        QVERIFY(!c.rtf[0].contains("{\\pict"));
        QStringList esperados{QStringLiteral("dibujo %1 no incluido (solo se toman los dibujos que lleva el banco)").arg(dejado)};
        // Where the question text names the same path as the answer, the notice is expected once.
        // Where it names the file in another way, there are two, the question's before the
        // answer's.
        if (!esperados.contains(respuesta)) esperados << respuesta;
        QCOMPARE(avisos, esperados);
    }
}

void tst_Intercambio::mismoDibujoMuchasVeces()
{
    // One 4000 x 4000 picture named 100 times in one answer (and again in the text) is
    // prepared once, at the size the screen can show, for every place it appears.
    const QByteArray grande = png(4000, 4000, Qt::darkCyan);
    const QByteArray xmlTexto = "<questiontext format=\"html\"><text><![CDATA[Uno <img src=\"@@PLUGINFILE@@/p.png\">]]></text>"
                                "<file name=\"p.png\" encoding=\"base64\">" + png(10, 10).toBase64() + "</file></questiontext>";
    // The large picture stands in the first answer and its file comes with that answer. The second
    // answer uses p.png, whose file belongs to the question text: a file serves all the texts of
    // its question.
    QByteArray respuesta = "<answer fraction=\"100\"><text><![CDATA[";
    for (int i = 0; i < 100; ++i) respuesta += "<img src=\"@@PLUGINFILE@@/g.png\">";
    respuesta += "]]></text><file name=\"g.png\" encoding=\"base64\">" + grande.toBase64() + "</file></answer>"
                 "<answer fraction=\"0\"><text><![CDATA[<img src=\"@@PLUGINFILE@@/p.png\"> y "
                 "<img src=\"@@PLUGINFILE@@/p.png\">]]></text></answer>";
    Banco b;
    QVERIFY(Leer_Banco(xml(multichoice(xmlTexto + respuesta)), Formato_Banco::Moodle_Xml, b).ok());
    QCOMPARE(b.preguntas.size(), size_t(1));
    QTemporaryDir dir;
    Registro_Pregunta r = Registro_Pregunta::Nueva({});
    Contenido_Pregunta c;
    QVERIFY(A_Pregunta_Suite(b.preguntas[0], dir.filePath(QStringLiteral("m.jk2")), r, c).ok());
    QCOMPARE(c.rtf[1].count("{\\pict"), 100);
    // 4000 x 4000 comes down to 600 x 600, and each of the hundred places must declare that size.
    QCOMPARE(c.rtf[1].count("\\picw600\\pich600"), 100);
    // A small PNG that fits keeps its own bytes, in each place.
    QCOMPARE(c.rtf[2].count("{\\pict"), 2);
    // The first 60 hexadecimal digits, 30 bytes, take in the PNG's signature and its size, which
    // must appear as they were in both places.
    QCOMPARE(c.rtf[2].count(png(10, 10).toHex().left(60)), 2);
    // Each copy is the one shrunk picture: all of them alike, none near the original's size.
    const qsizetype una = c.rtf[1].size() / 100;
    // Each byte takes two digits in the RTF, so a copy of the picture in its full size would need
    // at least twice its bytes. The average length of a copy has to stay below that.
    QVERIFY2(una < grande.size() * 2, qPrintable(QString::number(una)));
}

void tst_Intercambio::importacionAcotada()
{
    // A bank past the bound of one import is refused before any question is made or
    // written, with the bound in the message; one at the bound goes through.
    QByteArray gift;
    // One question more than the bound. Each is followed by an empty line, so that they are read
    // as separate ones.
    for (int i = 1; i <= kMaximoPreguntasImportadas + 1; ++i) gift += "P{=a ~b}\n\n";
    Banco b;
    // Reading has no such bound: all 5001 questions come in, and it is the import that refuses
    // them.
    QVERIFY(Leer_Banco(gift, Formato_Banco::Gift, b).ok());
    QCOMPARE(int(b.preguntas.size()), kMaximoPreguntasImportadas + 1);
    QTemporaryDir dir;
    int hechas = 0;
    QStringList avisos;
    Resultado r = Importar_Preguntas(b, {}, dir.path(), avisos, [&](const Pregunta&, Registro_Pregunta&, Contenido_Pregunta&) {
        ++hechas;
        return Resultado::bien();
    });
    QVERIFY(!r.ok());
    // The call that makes each question has not run even once, so the count is checked before the
    // work and not on reaching question 5001.
    QCOMPARE(hechas, 0);
    QVERIFY2(r.descripcion.contains(QStringLiteral("el banco tiene 5001 preguntas: una importación no puede pasar de 5000 "
                                                   "(50 paquetes de 100)")),
             qPrintable(r.descripcion));
    // The editor's way in: no question file appears.
    std::vector<QString> rutas;
    r = Escribir_Preguntas(b, dir.path(), {}, Cabecera_Test::Nueva({}), rutas);
    QVERIFY(!r.ok());
    QVERIFY(rutas.empty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // Drops the last question and leaves exactly the bound, which must still be accepted. The
    // counter goes on from 0, because the refused import did not touch it.
    b.preguntas.resize(size_t(kMaximoPreguntasImportadas));
    r = Importar_Preguntas(b, {}, dir.path(), avisos, [&](const Pregunta&, Registro_Pregunta&, Contenido_Pregunta&) {
        ++hechas;
        return Resultado::bien();
    });
    QVERIFY(r.ok());
    QCOMPARE(hechas, kMaximoPreguntasImportadas);
}

void tst_Intercambio::idaYVuelta_data()
{
    QTest::addColumn<bool>("html");
    QTest::newRow("gift") << false;
    QTest::newRow("moodle xml") << true;
}

void tst_Intercambio::idaYVuelta()
{
    // Suite questions written out and read back give the same suite questions.
    QFETCH(bool, html);
    QTemporaryDir dir;
    Banco b;
    // Covers the three kinds that have to survive: one right answer with bold text, escaped signs
    // and a failure of -0.5 points; several right answers with weights; and true or false.
    QVERIFY(Leer_Banco(QByteArray("::Ríos::[html]<b>¿El</b> más largo? 1\\=1 \\{x\\} {\n=Nilo\n~%-50%Tajo\n####Mide 6650 km\n}\n\n"
                                  "Primos {~%50%2 ~%50%3 ~%-100%4}\n\nSol {T}"),
                       Formato_Banco::Gift, b)
                .ok());
    QCOMPARE(b.preguntas.size(), size_t(3));
    auto aSuite = [&](const Banco& banco) {
        std::vector<std::pair<Registro_Pregunta, Contenido_Pregunta>> r;
        for (const Pregunta& p : banco.preguntas) {
            Registro_Pregunta reg = Registro_Pregunta::Nueva({});
            Contenido_Pregunta c;
            // On a failure it returns the questions made so far. For the bank read back, that
            // shorter list shows up when the two counts are compared below.
            if (!A_Pregunta_Suite(p, dir.filePath(QStringLiteral("m.jk2")), reg, c).ok()) return r;
            r.emplace_back(reg, c);
        }
        return r;
    };
    const auto antes = aSuite(b);
    std::vector<Pregunta> fuera;
    for (const auto& [reg, c] : antes) {
        std::array<QByteArray, 12> rtfs;
        // The texts go into an array of twelve, the form Desde_Pregunta_Suite() is given them in,
        // with each one keeping its slot.
        std::copy(c.rtf.begin(), c.rtf.end(), rtfs.begin());
        Pregunta q;
        QVERIFY(Desde_Pregunta_Suite(reg, rtfs, {}, q).ok());
        fuera.push_back(std::move(q));
    }
    const QByteArray escrito = html ? Escribir_Moodle_Xml(fuera) : Escribir_Gift(fuera);
    Banco vuelta;
    const Resultado r = Leer_Banco(escrito, html ? Formato_Banco::Moodle_Xml : Formato_Banco::Gift, vuelta);
    QVERIFY2(r.ok(), qPrintable(r.descripcion + u'\n' + QString::fromUtf8(escrito)));
    const auto despues = aSuite(vuelta);
    // Compared before the loop because the loop uses the same index in both lists.
    QCOMPARE(despues.size(), antes.size());
    for (size_t i = 0; i < antes.size(); ++i) {
        const auto& [a, ca] = antes[i];
        const auto& [d, cd] = despues[i];
        QCOMPARE(d.Titulo, a.Titulo);
        QCOMPARE(d.Num_Respuestas, a.Num_Respuestas);
        QCOMPARE(d.Correcta, a.Correcta);
        QCOMPARE(d.Multiple, a.Multiple);
        QCOMPARE(d.Punt_Acierto, a.Punt_Acierto);
        QCOMPARE(d.Punt_Fallo, a.Punt_Fallo);
        QCOMPARE(d.Punt_NC, a.Punt_NC);
        // The plain text of the twelve slots is compared and not the RTF, whose codes may differ
        // for the same text. Empty slots must be empty on both sides.
        for (int k = 0; k < 12; ++k) QCOMPARE(rtf::textoPlano(cd.rtf[size_t(k)]), rtf::textoPlano(ca.rtf[size_t(k)]));
        // Bold survives where the format can carry it.
        if (html) QCOMPARE(hayNegrita(cd.rtf[0]), hayNegrita(ca.rtf[0]));
    }
    // Without this, the comparison of bold in the loop would also hold if neither side had any.
    QVERIFY(hayNegrita(antes[0].second.rtf[0]));
}

void tst_Intercambio::exportarDibujos_data()
{
    QTest::addColumn<int>("parte");  // the text with a pasted picture: 0 question, 1 answer A, 11 explanation
    QTest::addColumn<bool>("medio"); // the question has its picture too
    QTest::addColumn<QString>("esperado");
    QTest::newRow("en el texto") << 0 << false << "questiontext:imagen1.png";
    QTest::newRow("en una respuesta") << 1 << false << "answer:imagen1.png";
    QTest::newRow("en la explicación") << 11 << false << "generalfeedback:imagen1.png";
    // The picture of the question goes out beside the question text too. The pasted one is then
    // named imagen2.png and comes first, and the question's own one is imagen.jpg.
    QTest::newRow("con el dibujo de la pregunta") << 0 << true << "questiontext:imagen2.png,imagen.jpg";
}

void tst_Intercambio::exportarDibujos()
{
    // Every picture of every text goes out beside its text, with its own bytes.
    QFETCH(int, parte);
    QFETCH(bool, medio);
    const QByteArray dibujo = png(30, 20, Qt::blue), foto = jpeg(64, 48);
    std::array<QByteArray, 12> rtfs;
    const Registro_Pregunta r = registroDos(rtfs);
    // Replaces the text that registroDos() has put in that slot; the other texts stay without
    // pictures, so just one element should carry a file.
    rtfs[size_t(parte)] = rtfConDibujo(QStringLiteral("Con dibujo "), dibujo);
    Pregunta p;
    const Resultado e = Desde_Pregunta_Suite(r, rtfs, medio ? foto : QByteArray(), p);
    QVERIFY2(e.ok(), qPrintable(e.descripcion));
    // Inside this method the name hides the helper xml(), which cannot be called after this line.
    const QByteArray xml = Escribir_Moodle_Xml({p});
    QTEST(dibujosPorElemento(xml), "esperado");
    // Looks for the base64 of the very bytes that went in: a picture decoded and encoded again
    // would not be sure to match.
    QVERIFY(xml.contains(dibujo.toBase64()));
    if (medio) QVERIFY(xml.contains(foto.toBase64()));
}

void tst_Intercambio::dibujoQueNoSeEscribe()
{
    // A picture whose header reads but whose data is cut cannot go out: the question
    // fails, naming the text, instead of leaving it out unsaid.
    std::array<QByteArray, 12> rtfs;
    const Registro_Pregunta r = registroDos(rtfs);
    QByteArray roto = png(40, 40, Qt::red);
    // indexOf() gives the place of the chunk's type. Four bytes further the data starts, and two
    // more skip the header of the compressed stream, so the damage falls on the compressed bytes
    // themselves.
    const qsizetype datos = roto.indexOf("IDAT") + 6; // inside the compressed data, past the header
    for (qsizetype i = datos; i < datos + 6; ++i) roto[i] = char(0x55);
    // The RTF is written by hand so that the broken bytes go in just as they are. Slot 2 is answer
    // B, the text that the message has to name.
    rtfs[2] = "{\\rtf1\\ansi Mira {\\pict\\pngblip\\picw40\\pich40 " + roto.toHex() + "}\\par}";
    Pregunta p;
    const Resultado e = Desde_Pregunta_Suite(r, rtfs, {}, p);
    QVERIFY(!e.ok());
    QCOMPARE(e.descripcion, QStringLiteral("la respuesta B: el dibujo 1 del texto no se puede escribir (sus datos no se pueden leer)"));
}

void tst_Intercambio::verdaderoFalsoSale_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("correcta");
    QTest::addColumn<QString>("gift"); // the answer block GIFT gets; empty: not true/false
    // Neither answer has feedback of its own, so the block goes from the letter straight to the
    // four signs and the explanation.
    QTest::newRow("verdadero") << "Verdadero" << "Falso" << 0 << "{T####Explicación}";
    QTest::newRow("falso") << "Verdadero" << "Falso" << 1 << "{F####Explicación}";
    // The letter follows the words and not the position: the first answer is the right one, but it
    // says Falso, so the block is F.
    QTest::newRow("al revés") << "Falso" << "Verdadero" << 0 << "{F####Explicación}";
    // Other words for the same, in capitals or not, are recognised too.
    QTest::newRow("cierto") << "cierto" << "FALSO" << 0 << "{T####Explicación}";
    QTest::newRow("en inglés") << "True" << "False" << 1 << "{F####Explicación}";
    // A pair of yes and no is not taken as true or false, although it has two answers and one is
    // right. It goes out as an ordinary choice.
    QTest::newRow("sí y no") << "Sí" << "No" << 0 << "";
}

void tst_Intercambio::verdaderoFalsoSale()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, correcta);
    QFETCH(QString, gift);
    std::array<QByteArray, 12> rtfs;
    const Registro_Pregunta r = registroDos(rtfs, a, b, correcta);
    Pregunta p;
    QVERIFY(Desde_Pregunta_Suite(r, rtfs, {}, p).ok());
    const QString g = QString::fromUtf8(Escribir_Gift({p}));
    const QByteArray x = Escribir_Moodle_Xml({p});
    if (gift.isEmpty()) {
        QVERIFY(!g.contains(QStringLiteral("{T")) && !g.contains(QStringLiteral("{F")));
        QVERIFY(x.contains("type=\"multichoice\""));
        // The check of reading back below expects a true or false question, so this row ends here.
        return;
    }
    // "Texto " is the question text that registroDos() sets, followed directly by the answer
    // block.
    QVERIFY2(g.contains(QStringLiteral("Texto ") + gift), qPrintable(g));
    QVERIFY(x.contains("type=\"truefalse\""));
    // Read back, it is the same question: the same answer right.
    for (const auto& [datos, formato] : {std::pair{g.toUtf8(), Formato_Banco::Gift}, std::pair{x, Formato_Banco::Moodle_Xml}}) {
        Banco v;
        QVERIFY(Leer_Banco(datos, formato, v).ok());
        QCOMPARE(v.preguntas.size(), size_t(1));
        QVERIFY(v.preguntas[0].verdadero_falso);
        // What counts is the meaning of the answer that was right, wherever it stood. With Falso
        // first and right, this gives false.
        const bool verdad = Es_Verdadero(correcta == 0 ? a : b);
        // Read back, Verdadero comes first whatever the order was before, so its fraction alone
        // tells which of the two is right.
        QCOMPARE(v.preguntas[0].respuestas[0].fraccion, verdad ? 1.0 : 0.0);
    }
}

void tst_Intercambio::retroalimentacion_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QString>("explicacion"); // what the student reads
    QTest::addColumn<QString>("devuelta");    // the feedback export gives back
    QTest::newRow("gift por respuesta")
        << "b.gift" << QByteArray("P {=a #Bien ~b #No, es a\n####Repaso}")
        << "Repaso\nA) Bien\nB) No, es a" << "general=Repaso|A=Bien|B=No, es a";
    // In the bank the feedback of the wrong choice comes first. In the explanation it follows the
    // order of the answers, with Verdadero as A, so "Acierta" comes before "Falla".
    QTest::newRow("gift verdadero falso")
        << "b.gift" << QByteArray("Sol {T#Falla#Acierta####Una estrella}")
        << "Una estrella\nA) Acierta\nB) Falla" << "general=Una estrella|A=Acierta|B=Falla";
    // The three combined feedbacks come last, each with its own label. A second paragraph has no
    // label and belongs to the one above it: "el tema" has to return as part of the feedback for a
    // failure.
    QTest::newRow("xml combinada")
        << "b.xml"
        << xml(multichoice("<questiontext><text>P</text></questiontext><generalfeedback format=\"html\"><text>"
                           "<![CDATA[<p>Uno</p><p>Dos</p>]]></text></generalfeedback>"
                           "<correctfeedback format=\"html\"><text>¡Bien!</text></correctfeedback>"
                           "<partiallycorrectfeedback format=\"html\"><text>Casi</text></partiallycorrectfeedback>"
                           "<incorrectfeedback format=\"html\"><text><![CDATA[<p>Repasa</p><p>el tema</p>]]></text></incorrectfeedback>"
                           "<answer fraction=\"100\"><text>a</text><feedback><text>Sí</text></feedback></answer>"
                           "<answer fraction=\"0\"><text>b</text></answer>"))
        << "Uno\nDos\nA) Sí\nSi acierta: ¡Bien!\nSi acierta en parte: Casi\nSi falla: Repasa\nel tema"
        << "general=Uno\nDos|A=Sí|bien=¡Bien!|parte=Casi|mal=Repasa\nel tema";
}

void tst_Intercambio::retroalimentacion()
{
    // Feedback comes in marked in the explanation and goes back where it came from, also
    // after the explanation is read and written again as the editor does.
    QFETCH(QString, archivo);
    QFETCH(QByteArray, entrada);
    Banco b;
    QVERIFY(Leer_Banco(entrada, Formato_De(archivo, entrada), b).ok());
    QCOMPARE(b.preguntas.size(), size_t(1));
    Registro_Pregunta r = Registro_Pregunta::Nueva({});
    Contenido_Pregunta c;
    QVERIFY(A_Pregunta_Suite(b.preguntas[0], QString(), r, c).ok());
    QTEST(rtf::textoPlano(c.rtf[parte_pregunta::kExplicacion]), "explicacion");
    QTextDocument editado;
    QVERIFY(rtf::leer(c.rtf[parte_pregunta::kExplicacion], editado));
    std::array<QByteArray, 12> rtfs;
    std::copy(c.rtf.begin(), c.rtf.end(), rtfs.begin());
    // The explanation has been through a text document and is written anew, so the labels have to
    // be found in the text itself and not through codes that the import might have left.
    rtfs[parte_pregunta::kExplicacion] = rtf::escribir(editado);
    Pregunta p;
    QVERIFY(Desde_Pregunta_Suite(r, rtfs, {}, p).ok());
    QStringList devuelta{QStringLiteral("general=") + Texto_Plano(p.retro_general)};
    // Rebuilds the letter from the position, 0 for A and 1 for B, and skips the answers without
    // feedback, just as the explanation does.
    for (size_t i = 0; i < p.respuestas.size(); ++i)
        if (!p.respuestas[i].retro.vacio())
            devuelta << QStringLiteral("%1=%2").arg(QChar(u'A' + int(i))).arg(Texto_Plano(p.respuestas[i].retro));
    if (!p.retro_correcta.vacio()) devuelta << QStringLiteral("bien=") + Texto_Plano(p.retro_correcta);
    if (!p.retro_parcial.vacio()) devuelta << QStringLiteral("parte=") + Texto_Plano(p.retro_parcial);
    if (!p.retro_incorrecta.vacio()) devuelta << QStringLiteral("mal=") + Texto_Plano(p.retro_incorrecta);
    QTEST(devuelta.join(u'|'), "devuelta");
    // Written out, the XML holds each in its own element.
    const QByteArray x = Escribir_Moodle_Xml({p});
    Banco vuelta;
    QVERIFY(Leer_Banco(x, Formato_Banco::Moodle_Xml, vuelta).ok());
    // Two samples of the second trip: the feedback of an answer and the one for a failure. In the
    // GIFT rows the latter is empty before and after.
    QCOMPARE(Texto_Plano(vuelta.preguntas[0].respuestas[0].retro), Texto_Plano(p.respuestas[0].retro));
    QCOMPARE(Texto_Plano(vuelta.preguntas[0].retro_incorrecta), Texto_Plano(p.retro_incorrecta));
}

void tst_Intercambio::penalizacion_data()
{
    QTest::addColumn<double>("acierto");
    QTest::addColumn<double>("fallo");
    QTest::addColumn<QString>("penalty");
    // A third, written with seven decimals. The suite's record gives no penalty of its own here,
    // so the default goes out.
    QTest::newRow("por defecto") << 1.0 << 0.0 << "0.3333333";
    // The points lost by a failure do not change the penalty: it is the same as in the row above.
    QTest::newRow("con fallo negativo") << 2.0 << -0.5 << "0.3333333";
    // A question that gives no points cannot lose any for a new attempt, so the default gives way
    // to 0.
    QTest::newRow("sin puntos") << 0.0 << 0.0 << "0";
}

void tst_Intercambio::penalizacion()
{
    QFETCH(double, acierto);
    QFETCH(double, fallo);
    std::array<QByteArray, 12> rtfs;
    Registro_Pregunta r = registroDos(rtfs);
    r.Punt_Acierto = acierto;
    r.Punt_Fallo = fallo;
    Pregunta p;
    QVERIFY(Desde_Pregunta_Suite(r, rtfs, {}, p).ok());
    QFETCH(QString, penalty);
    QVERIFY(Escribir_Moodle_Xml({p}).contains(QStringLiteral("<penalty>%1</penalty>").arg(penalty).toUtf8()));
}

void tst_Intercambio::categoria_data()
{
    QTest::addColumn<QString>("categoria");
    QTest::addColumn<QString>("titulo");
    // The title is the last step of the path; the course and "top" are not part of it.
    QTest::newRow("del curso") << "$course$/top/Geografía" << "Geografía";
    // Two slashes together are one slash inside a name and do not split the path. The last step is
    // therefore "Física/Química" and not "Química".
    QTest::newRow("con barra") << "$course$/Física//Química" << "Física/Química";
    QTest::newRow("sin ruta") << "Repaso" << "Repaso";
    // With the course and "top" taken away no name is left, and the title is empty rather than
    // "top".
    QTest::newRow("solo contexto") << "$course$/top" << "";
    QTest::newRow("vacía") << "" << "";
}

void tst_Intercambio::categoria()
{
    QFETCH(QString, categoria);
    QTEST(Titulo_De_Categoria(categoria), "titulo");
}

void tst_Intercambio::dibujoDeLaPregunta_data()
{
    // The question text's HTML: "%P" is a 300 x 200 picture of the bank, "%D" a
    // 100 x 50 one as a data URI.
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QSize>("medio");   // the question's picture
    QTest::addColumn<int>("enElTexto"); // pictures left in the text
    // The picture that becomes the question's own is taken out of the text, so none is left in it.
    QTest::newRow("del banco") << QByteArray("<p>Mira <img src=\"@@PLUGINFILE@@/p.png\"></p>") << QSize(300, 200) << 0;
    QTest::newRow("data URI") << QByteArray("<p>Mira <img src=\"%D\"></p>") << QSize(100, 50) << 0;
    // The order in the text decides, not where the picture comes from: the smaller data URI is
    // first and is taken, and the bank's file stays in the text.
    QTest::newRow("la primera del texto")
        << QByteArray("<p><img src=\"%D\"> y <img src=\"@@PLUGINFILE@@/p.png\"></p>") << QSize(100, 50) << 1;
    // Just the first place is emptied. The second, although it is the same picture, stays.
    QTest::newRow("la misma dos veces")
        << QByteArray("<p><img src=\"@@PLUGINFILE@@/p.png\"> y <img src=\"@@PLUGINFILE@@/p.png\"></p>") << QSize(300, 200) << 1;
    // The picture comes in an element of its own, outside the text. The bank also brings p.png
    // here, but no text names it, and so it is not the one chosen.
    QTest::newRow("image_base64") << QByteArray("<p>Sin dibujo en el texto</p>") << QSize(40, 30) << 0;
}

void tst_Intercambio::dibujoDeLaPregunta()
{
    QFETCH(QByteArray, html);
    html.replace("%D", "data:image/png;base64," + png(100, 50, Qt::green).toBase64());
    // The row is recognised by its name, so the name here and in the data method have to change
    // together. In the other rows nothing is added.
    const QByteArray viejo = QTest::currentDataTag() == QByteArray("image_base64")
                                 ? "<image>viejo.png</image><image_base64>" + png(40, 30).toBase64() + "</image_base64>"
                                 : QByteArray();
    Banco b;
    QVERIFY(Leer_Banco(xml(multichoice("<questiontext format=\"html\"><text><![CDATA[" + html + "]]></text>"
                                       "<file name=\"p.png\" encoding=\"base64\">" + png(300, 200, Qt::blue).toBase64() +
                                       "</file></questiontext>" + viejo +
                                       "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"0\"><text>b</text></answer>")),
                       Formato_Banco::Moodle_Xml, b)
                .ok());
    QCOMPARE(b.preguntas.size(), size_t(1));
    QTemporaryDir dir;
    Registro_Pregunta r = Registro_Pregunta::Nueva({});
    Contenido_Pregunta c;
    QVERIFY(A_Pregunta_Suite(b.preguntas[0], dir.filePath(QStringLiteral("m.jk2")), r, c).ok());
    // The file is opened again from the path the conversion gave back, so this checks what was
    // saved and not just what was recorded.
    QTEST(QImage(c.multimedia_pregunta).size(), "medio");
    QTEST(int(c.rtf[0].count("{\\pict")), "enElTexto");
}

void tst_Intercambio::tablaAplanada()
{
    // A table's rows become lines with their cells separated, and the summary says so.
    Banco b;
    QVERIFY(Leer_Banco(xml(multichoice("<questiontext format=\"html\"><text><![CDATA[<p>Datos:</p><table><tr><td>Río</td>"
                                       "<td>km</td></tr><tr><td>Nilo</td><td><b>6650</b></td></tr></table>]]></text></questiontext>"
                                       "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"0\"><text>b</text></answer>")),
                       Formato_Banco::Moodle_Xml, b)
                .ok());
    QStringList avisos;
    QTemporaryDir dir;
    QString texto;
    // The import hands over each finished question here. The text is kept for the checks below,
    // and the good result lets the import go on.
    QVERIFY(Importar_Preguntas(b, {}, dir.path(), avisos, [&](const Pregunta&, Registro_Pregunta&, Contenido_Pregunta& c) {
        texto = rtf::textoPlano(c.rtf[0]);
        return Resultado::bien();
    }).ok());
    // The paragraph before the table stays a line of its own; each row gives one more, with a bar
    // between its cells. The bold of a cell does not show in plain text.
    QCOMPARE(texto, QStringLiteral("Datos:\nRío | km\nNilo | 6650"));
    // The notice names the line of the question in the bank, not the line of the table inside it.
    QCOMPARE(avisos, QStringList{QStringLiteral("línea 3: tabla de 2 filas pasada a líneas (celdas separadas por «|»)")});
}

void tst_Intercambio::htmlLimpio_data()
{
    // The question text as the editor writes it ("|" separates paragraphs; "*b*" bold,
    // "_u_" underlined, "#c#" red at 14 points, "[l]" a link), and the HTML that goes out.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("alineacion"); // of every paragraph: 0 left, 1 centre
    QTest::addColumn<QString>("html");
    // A single paragraph on the left with nothing set gives the bare text, without even a
    // paragraph tag.
    QTest::newRow("plano") << "Hola" << 0 << "Hola";
    QTest::newRow("negrita y subrayado") << "Es *muy* _claro_" << 0 << "Es <b>muy</b> <u>claro</u>";
    QTest::newRow("color y tamaño") << "Ojo #rojo#" << 0 << "Ojo <span style=\"color:#ff0000;font-size:14pt\">rojo</span>";
    // The alignment is set for the whole paragraph, so each one needs its tag to carry it.
    QTest::newRow("párrafos centrados") << "Uno|Dos" << 1
                                        << "<p style=\"text-align:center\">Uno</p><p style=\"text-align:center\">Dos</p>";
    // The ampersand is escaped both in the address and in the text. The test also sets the link
    // blue and underlined, and neither may go out, as that is how a link looks anyway.
    QTest::newRow("enlace") << "Ver [l] & más" << 0 << "Ver <a href=\"https://ejemplo.org/?a=1&amp;b=2\">aquí</a> &amp; más";
}

void tst_Intercambio::htmlLimpio()
{
    // Only what the text sets goes out: no font family, no size it did not change, no
    // properties of the layout engine.
    QFETCH(QString, texto);
    QFETCH(int, alineacion);
    QTextDocument d;
    d.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor c(&d);
    QTextCharFormat normal;
    // The same family and size as the document's default font, set openly on the text as an editor
    // does. They change nothing, so they must not appear in the HTML.
    normal.setFontFamilies({QStringLiteral("Arial")});
    normal.setFontPointSize(10);
    const QStringList parrafos = texto.split(u'|');
    for (qsizetype k = 0; k < parrafos.size(); ++k) {
        // A new document already has one empty paragraph. Adding another for the first text would
        // leave an empty one at the start.
        if (k > 0) c.insertBlock();
        QTextBlockFormat b;
        b.setAlignment(alineacion ? Qt::AlignHCenter : Qt::AlignLeft);
        c.setBlockFormat(b);
        // Three marks with one capture each, for bold, underlined and red, and a fourth for the
        // link, which captures nothing.
        static const QRegularExpression re(QStringLiteral("\\*([^*]+)\\*|_([^_]+)_|#([^#]+)#|\\[l\\]"));
        qsizetype desde = 0;
        for (auto it = re.globalMatch(parrafos[k]); it.hasNext();) {
            const auto m = it.next();
            // The text between the last mark and this one, without format. For "Es *muy* _claro_"
            // the pieces are "Es ", "muy" in bold, a space, and "claro" underlined.
            c.insertText(parrafos[k].mid(desde, m.capturedStart() - desde), normal);
            QTextCharFormat f = normal;
            // At most one of the three captures holds text, so joining them gives the marked words
            // whichever mark it was.
            QString que = m.captured(1) + m.captured(2) + m.captured(3);
            if (!m.captured(1).isEmpty()) f.setFontWeight(QFont::Bold);
            if (!m.captured(2).isEmpty()) f.setFontUnderline(true);
            if (!m.captured(3).isEmpty()) {
                f.setForeground(QColor(255, 0, 0));
                f.setFontPointSize(14);
            }
            // Nothing captured means the link mark. Its text is fixed, and it gets the colour and
            // the line that a browser would give it.
            if (que.isEmpty()) {
                que = QStringLiteral("aquí");
                f.setAnchor(true);
                f.setAnchorHref(QStringLiteral("https://ejemplo.org/?a=1&b=2"));
                f.setFontUnderline(true);
                f.setForeground(QColor(0, 0, 255));
            }
            c.insertText(que, f);
            // The next plain piece starts after the closing mark, so the marks themselves do not
            // get into the text.
            desde = m.capturedEnd();
        }
        // What is left after the last mark, or the whole paragraph when it has none.
        c.insertText(parrafos[k].mid(desde), normal);
    }
    std::array<QByteArray, 12> rtfs;
    const Registro_Pregunta r = registroDos(rtfs);
    rtfs[0] = rtf::escribir(d);
    Pregunta p;
    QVERIFY(Desde_Pregunta_Suite(r, rtfs, {}, p).ok());
    QTEST(p.texto.fuente, "html");
    const QByteArray xml = Escribir_Moodle_Xml({p});
    // The whole file is searched, so the answers and the explanation must be free of these as
    // well, not just the question text.
    QVERIFY(!xml.contains("font-family") && !xml.contains("-qt-") && !xml.contains("<!DOCTYPE"));
}

// An application with fonts and not the guiless one, because the texts go through QTextDocument
// and its formats.
QTEST_MAIN(tst_Intercambio)
#include "tst_Intercambio.moc"
