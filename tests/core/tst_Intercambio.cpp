// Question banks in and out: each GIFT, Aiken and Moodle XML construct, the skip
// reports, malformed input, and the mapping onto question files.
#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Elementos_Diseno.h"
#include "core/formatos/Texto1252.h"
#include "core/intercambio/Banco_Preguntas.h"
#include "core/intercambio/Conversion_Pregunta.h"
#include "core/intercambio/Escritores_Banco.h"
#include "core/rtf/Rtf.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace intercambio;

namespace {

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

bool hayNegrita(const QByteArray& rtfBytes)
{
    QTextDocument d;
    if (!rtf::leer(rtfBytes, d)) return false;
    for (QTextBlock b = d.begin(); b != d.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold) return true;
    return false;
}

QString porcentaje(double f) { return QString::number(f * 100, 'g', 6); }

// One line per question and per skipped one, holding what each test row checks.
QString resumen(const Banco& b)
{
    QStringList lineas;
    for (const Pregunta& p : b.preguntas) {
        QStringList partes;
        partes << QStringLiteral("L%1").arg(p.origen);
        if (!p.categoria.isEmpty()) partes << QStringLiteral("cat=") + p.categoria;
        if (!p.titulo.isEmpty()) partes << QStringLiteral("t=") + p.titulo;
        partes << texto(p.texto);
        for (const Respuesta& r : p.respuestas)
            partes << texto(r.texto) + u'=' + porcentaje(r.fraccion) + (r.retro.vacio() ? QString() : u'#' + texto(r.retro));
        if (!p.unica) partes << QStringLiteral("varias");
        if (!p.retro_general.vacio()) partes << QStringLiteral("general=") + texto(p.retro_general);
        if (p.nota != 1) partes << QStringLiteral("nota=") + QString::number(p.nota);
        if (p.penalizacion != 0) partes << QStringLiteral("penal=") + QString::number(p.penalizacion);
        if (!p.barajar) partes << QStringLiteral("sin barajar");
        for (const Imagen& im : p.imagenes) {
            const QImage i = QImage::fromData(im.datos);
            partes << QStringLiteral("img=%1 %2x%3%4").arg(im.nombre).arg(i.width()).arg(i.height())
                          .arg(im.del_enunciado ? QString() : QStringLiteral(" aparte"));
        }
        lineas << partes.join(u'|');
    }
    for (const Omitida& o : b.omitidas) lineas << QStringLiteral("omitida L%1: %2").arg(o.origen).arg(o.motivo);
    return lineas.join(u'\n');
}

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
    auto be32 = [&](int en, quint32 v) { for (int i = 0; i < 4; ++i) b[en + i] = char((v >> (24 - 8 * i)) & 0xFF); };
    be32(16, ancho); // IHDR data starts at 16: 8 signature + 4 length + 4 type
    be32(20, alto);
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

} // namespace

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
};

void tst_Intercambio::leer_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QString>("esperado");

    // GIFT
    QTest::newRow("gift una correcta") << "b.gift" << QByteArray("¿Capital de Francia? {=París ~Lyon ~Niza}")
                                       << "L1|¿Capital de Francia?|París=100|Lyon=0|Niza=0";
    QTest::newRow("gift varias con pesos")
        << "b.gift" << QByteArray("Primos {~%50%2 ~%50%3 ~%-100%4}") << "L1|Primos|2=50|3=50|4=-100|varias";
    QTest::newRow("gift verdadero") << "b.gift" << QByteArray("El sol es una estrella.{T}")
                                    << "L1|El sol es una estrella.|Verdadero=100|Falso=0";
    QTest::newRow("gift falso con retros") << "b.gift" << QByteArray("2+2=5 {FALSE#No lo es#Bien visto}")
                                           << "L1|2+2=5|Verdadero=0#No lo es|Falso=100#Bien visto";
    QTest::newRow("gift título y retro")
        << "b.gift" << QByteArray("::Ríos::¿El más largo? {\n=Nilo#Exacto\n~Tajo#No\n####Mide 6650 km\n}")
        << "L1|t=Ríos|¿El más largo?|Nilo=100#Exacto|Tajo=0#No|general=Mide 6650 km";
    QTest::newRow("gift comentarios y categoría")
        << "b.gift" << QByteArray("// banco de prueba\n$CATEGORY: $course$/Geo\n\n// otra\nUno {=a ~b}\n\nDos {=c ~d}")
        << "L5|cat=$course$/Geo|Uno|a=100|b=0\nL7|cat=$course$/Geo|Dos|c=100|d=0";
    QTest::newRow("gift escapes") << "b.gift" << QByteArray("a\\=b \\{x\\} 1\\:2 \\~ \\#\\nfin {=sí \\= yes ~no \\#1}")
                                  << "L1|a=b {x} 1:2 ~ #\nfin|sí = yes=100|no #1=0";
    QTest::newRow("gift html") << "b.gift" << QByteArray("[html]<b>Negrita</b> {=<i>a</i> ~b}")
                               << "L1|html:<b>Negrita</b>|html:<i>a</i>=100|html:b=0";
    QTest::newRow("gift markdown") << "b.gift" << QByteArray("[markdown]**Negrita** {=a ~b}")
                                   << "L1|md:**Negrita**|md:a=100|md:b=0";
    QTest::newRow("gift plano") << "b.gift" << QByteArray("[plain]<b>no</b> {=a ~b}") << "L1|<b>no</b>|a=100|b=0";
    QTest::newRow("gift palabra que falta") << "b.gift" << QByteArray("El {=sol ~mar} brilla.")
                                           << "L1|El _____ brilla.|sol=100|mar=0";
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
                           "<defaultgrade>2.0000000</defaultgrade><penalty>0.3333333</penalty>"
                           "<shuffleanswers>0</shuffleanswers><single>true</single>"
                           "<answer fraction=\"100\" format=\"html\"><text>Roma</text><feedback format=\"html\"><text>Sí</text></feedback></answer>"
                           "<answer fraction=\"-25\" format=\"html\"><text>Milán</text></answer>"))
        << "L3|t=Capital|html:<p>¿Capital de <b>Italia</b>?</p>|html:Roma=100#html:Sí|html:Milán=-25|"
           "general=html:Roma, claro|nota=2|penal=0.333333|sin barajar";
    QTest::newRow("xml varias y categoría")
        << "b.xml"
        << xml("<question type=\"category\"><category><text>$course$/Mates</text></category></question>\n" +
               multichoice("<questiontext format=\"plain_text\"><text>Pares</text></questiontext><single>false</single>"
                           "<answer fraction=\"50\"><text>2</text></answer><answer fraction=\"50\"><text>4</text></answer>"
                           "<answer fraction=\"0\"><text>3</text></answer>"))
        << "L4|cat=$course$/Mates|Pares|2=50|4=50|3=0|varias";
    QTest::newRow("xml verdadero falso")
        << "b.xml"
        << xml("<question type=\"truefalse\"><questiontext format=\"html\"><text>La Tierra es plana</text></questiontext>"
               "<answer fraction=\"0\"><text>true</text></answer><answer fraction=\"100\"><text>false</text></answer></question>")
        << "L3|html:La Tierra es plana|Verdadero=0|Falso=100";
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
    QVERIFY2(r.ok(), qPrintable(r.descripcion));
    QCOMPARE(resumen(b), esperado);
}

void tst_Intercambio::codificacion_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString t = QStringLiteral("¿Qué año? {=Él ~Ñu}");
    QTest::newRow("utf-8 con BOM") << QByteArray("\xEF\xBB\xBF") + t.toUtf8();
    QTest::newRow("utf-8 sin BOM") << t.toUtf8();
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
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("gift llave sin cerrar") << "b.gift" << QByteArray("Uno {=a ~b}\n\n// c\nDos {=a ~b\n")
                                           << "línea 4: la llave '{' no se cierra";
    QTest::newRow("gift sin correcta") << "b.gift" << QByteArray("Uno {~a ~b}") << "línea 1: ninguna respuesta es correcta";
    QTest::newRow("gift título sin cerrar") << "b.gift" << QByteArray("::Uno {=a ~b}") << "línea 1: el título no se cierra";
    QTest::newRow("aiken sin ANSWER") << "b.txt" << QByteArray("Uno\nA) a\nB) b\nANSWER: A\n\nDos\nA) a\nB) b\n")
                                      << "línea 6: la pregunta no termina con «ANSWER: X»";
    QTest::newRow("aiken letra que no está") << "b.txt" << QByteArray("Uno\nA) a\nB) b\nANSWER: D\n") << "línea 4:";
    QTest::newRow("xml no válido") << "b.xml" << xml(multichoice("<questiontext><text>a</questiontext>")) << "línea 4: XML no válido";
    QTest::newRow("xml con entidades")
        << "b.xml" << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY a \"aaaa\">]>\n<quiz>&a;</quiz>")
        << "línea 2: el documento trae una DTD";
    QTest::newRow("xml sin correcta")
        << "b.xml" << xml(multichoice("<answer fraction=\"0\"><text>a</text></answer>")) << "línea 3: ninguna respuesta";
    QTest::newRow("xml base64 roto")
        << "b.xml"
        << xml(multichoice("<questiontext><text>a</text>\n<file name=\"x.png\" encoding=\"base64\">@@no es base64!!</file></questiontext>"))
        << "línea 5: el dibujo «x.png» no es base64 válido";
    QTest::newRow("xml dibujo que no decodifica")
        << "b.xml"
        << xml(multichoice("<questiontext><text>a</text>\n<file name=\"x.png\" encoding=\"base64\">" +
                           png(10, 10).left(60).toBase64() + "</file></questiontext>"))
        << "línea 5: el dibujo «x.png»:";
    QTest::newRow("xml dimensiones absurdas")
        << "b.xml"
        << xml(multichoice("<questiontext><text>a</text>\n<file name=\"x.png\" encoding=\"base64\">" +
                           pngImposible(60000, 60000).toBase64() + "</file></questiontext>"))
        << "línea 5: el dibujo «x.png»: dimensiones imposibles (60000 × 60000)";
    QTest::newRow("xml fraction no numérica")
        << "b.xml" << xml(multichoice("<answer fraction=\"mucho\"><text>a</text></answer>")) << "línea 4: fraction no es un número";
}

void tst_Intercambio::malformado()
{
    QFETCH(QString, archivo);
    QFETCH(QByteArray, entrada);
    QFETCH(QString, mensaje);
    Banco b;
    const Resultado r = Leer_Banco(entrada, Formato_De(archivo, entrada), b);
    QVERIFY(!r.ok());
    QVERIFY2(r.descripcion.startsWith(mensaje), qPrintable(r.descripcion));
}

void tst_Intercambio::archivoEnorme()
{
    // Refused by its size: the file's bytes (sparse zeros) are never read.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("enorme.gift"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(100 * 1024 * 1024));
    f.close();
    Banco b;
    const Resultado r = Leer_Banco(ruta, b);
    QVERIFY(!r.ok());
    QVERIFY2(r.descripcion.contains(QStringLiteral("ocupa 100 MB")), qPrintable(r.descripcion));
}

void tst_Intercambio::puntuacion_data()
{
    QTest::addColumn<QList<double>>("fracciones");
    QTest::addColumn<bool>("unica");
    QTest::addColumn<double>("nota");
    QTest::addColumn<QString>("correctas");
    QTest::addColumn<int>("multiple");
    QTest::addColumn<double>("acierto");
    QTest::addColumn<double>("fallo");
    QTest::newRow("una correcta") << QList<double>{1, 0, 0} << true << 1.0 << "100" << 0 << 1.0 << 0.0;
    QTest::newRow("negativas y nota") << QList<double>{1, -0.25, -0.5} << true << 2.0 << "100" << 0 << 2.0 << -1.0;
    QTest::newRow("única con parcial") << QList<double>{1, 0.5, 0} << true << 1.0 << "100" << 0 << 1.0 << 0.0;
    QTest::newRow("varias") << QList<double>{0.5, 0.5, -1} << false << 3.0 << "110" << 1 << 3.0 << -3.0;
    QTest::newRow("varias con una") << QList<double>{1, 0} << false << 1.0 << "10" << 1 << 1.0 << 0.0;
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
    QVERIFY(A_Pregunta_Suite(p, QString(), r, c).ok());
    QString correctas;
    for (int i = 0; i < r.Num_Respuestas; ++i) correctas += r.Correcta[size_t(i)] ? u'1' : u'0';
    QTEST(correctas, "correctas");
    QTEST(int(r.Multiple), "multiple");
    QTEST(r.Punt_Acierto, "acierto");
    QTEST(r.Punt_Fallo, "fallo");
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
    const QString medio = dir.filePath(QStringLiteral("m.jk2"));
    QVERIFY(A_Pregunta_Suite(b.preguntas[0], medio, r, c).ok());

    QCOMPARE(c.multimedia_pregunta, medio);
    QCOMPARE(r.Parte_Tipo[parte_pregunta::kMultimediaPregunta], QStringLiteral("jk2"));
    QCOMPARE(QImage(medio).size(), QSize(640, 480));
    QCOMPARE(r.Diseno_Ancho[elemento::kMultimedia], 640);
    QCOMPARE(r.Diseno_Alto[elemento::kMultimedia], 480);

    QTextDocument doc;
    QVERIFY(rtf::leer(c.rtf[0], doc));
    QCOMPARE(doc.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("Negrita y rojo\n"));
    QVERIFY(hayNegrita(c.rtf[0]));
    QVERIFY(c.rtf[0].contains("\\red255\\green0\\blue0"));
    // The medium left the text; the other picture stays in it.
    QCOMPARE(c.rtf[0].count("{\\pict"), 1);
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
    for (const QString& r : rutas) QVERIFY(QFileInfo(r).isFile() && QFileInfo(r).dir() == QDir(dir.path()));

    QTemporaryDir otra;
    b.preguntas[1].respuestas.clear(); // no answer: cannot become a question
    const Resultado r = Escribir_Preguntas(b, otra.path(), {}, tema, rutas);
    QVERIFY(!r.ok());
    QVERIFY2(r.descripcion.startsWith(QStringLiteral("línea 3:")), qPrintable(r.descripcion));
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
    QTest::newRow("del banco pero que no lleva") << QByteArray("Mira <img src=\"@@PLUGINFILE@@/falta.png\">")
                                                 << "«@@PLUGINFILE@@/falta.png»";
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
    p.respuestas.push_back({{QStringLiteral("a <img src=\"") + dir.filePath("secreto.png") + "\">", Formato_Texto::Html}, 1, {}});
    Registro_Pregunta r = Registro_Pregunta::Nueva({});
    Contenido_Pregunta c;
    QStringList avisos;
    const Resultado hecho = A_Pregunta_Suite(p, dir.filePath(QStringLiteral("m.jk2")), r, c, &avisos);
    QDir::setCurrent(antes);
    QVERIFY(hecho.ok());
    QVERIFY(!c.rtf[1].contains("{\\pict"));
    QVERIFY(!c.rtf[0].contains(secreto.toHex().left(64)) && !c.rtf[1].contains(secreto.toHex().left(64)));
    QVERIFY(c.multimedia_pregunta.isEmpty());
    const QString respuesta = QStringLiteral("dibujo «%1» no incluido (solo se toman los dibujos que lleva el banco)")
                                  .arg(dir.filePath("secreto.png"));
    if (dejado.isEmpty()) {
        QCOMPARE(c.rtf[0].count("{\\pict"), 1);
        QCOMPARE(avisos, QStringList{respuesta});
    } else {
        QVERIFY(!c.rtf[0].contains("{\\pict"));
        QStringList esperados{QStringLiteral("dibujo %1 no incluido (solo se toman los dibujos que lleva el banco)").arg(dejado)};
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
    QCOMPARE(c.rtf[1].count("\\picw600\\pich600"), 100);
    // A small PNG that fits keeps its own bytes, in each place.
    QCOMPARE(c.rtf[2].count("{\\pict"), 2);
    QCOMPARE(c.rtf[2].count(png(10, 10).toHex().left(60)), 2);
    // Each copy is the one shrunk picture: all of them alike, none near the original's size.
    const qsizetype una = c.rtf[1].size() / 100;
    QVERIFY2(una < grande.size() * 2, qPrintable(QString::number(una)));
}

void tst_Intercambio::importacionAcotada()
{
    // A bank past the bound of one import is refused before any question is made or
    // written, with the bound in the message; one at the bound goes through.
    QByteArray gift;
    for (int i = 1; i <= kMaximoPreguntasImportadas + 1; ++i) gift += "P{=a ~b}\n\n";
    Banco b;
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
            if (!A_Pregunta_Suite(p, dir.filePath(QStringLiteral("m.jk2")), reg, c).ok()) return r;
            r.emplace_back(reg, c);
        }
        return r;
    };
    const auto antes = aSuite(b);
    std::vector<Pregunta> fuera;
    for (const auto& [reg, c] : antes) {
        std::array<QByteArray, 12> rtfs;
        std::copy(c.rtf.begin(), c.rtf.end(), rtfs.begin());
        fuera.push_back(Desde_Pregunta_Suite(reg, rtfs, {}, html));
    }
    const QByteArray escrito = html ? Escribir_Moodle_Xml(fuera) : Escribir_Gift(fuera);
    Banco vuelta;
    const Resultado r = Leer_Banco(escrito, html ? Formato_Banco::Moodle_Xml : Formato_Banco::Gift, vuelta);
    QVERIFY2(r.ok(), qPrintable(r.descripcion + u'\n' + QString::fromUtf8(escrito)));
    const auto despues = aSuite(vuelta);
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
        for (int k = 0; k < 12; ++k) QCOMPARE(rtf::textoPlano(cd.rtf[size_t(k)]), rtf::textoPlano(ca.rtf[size_t(k)]));
        // Bold survives where the format can carry it.
        if (html) QCOMPARE(hayNegrita(cd.rtf[0]), hayNegrita(ca.rtf[0]));
    }
    QVERIFY(hayNegrita(antes[0].second.rtf[0]));
}

QTEST_MAIN(tst_Intercambio)
#include "tst_Intercambio.moc"
