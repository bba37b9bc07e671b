// quizarion import / export: summary lines, exit codes, all-or-nothing, packages of
// 100, and banks that go out and come back as the same questions.
#include "core/formatos/Archivo_Pregunta.h"
#include "tools/Herramienta.h"
#include "core/formatos/Paquete.h"
#include "core/rtf/Rtf.h"
#include "tests/comun/Dibujos_Xml.h"
#include "tests/comun/Parser_Gift_Npm.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

struct Salida
{
    int codigo;
    QString out, err;
};

Salida ejecutar(const QStringList& args)
{
    QString o, e;
    QTextStream out(&o), err(&e);
    const int c = Ejecutar_Herramienta(args, out, err);
    out.flush();
    err.flush();
    return {c, o, e};
}

bool escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

QByteArray png(int ancho, int alto)
{
    QImage im(ancho, alto, QImage::Format_RGB32);
    im.fill(Qt::darkGreen);
    QByteArray b;
    QBuffer out(&b);
    out.open(QIODevice::WriteOnly);
    im.save(&out, "PNG");
    return b;
}

bool hayNegrita(const QByteArray& rtfBytes)
{
    QTextDocument d;
    if (!rtf::leer(rtfBytes, d)) return false;
    for (QTextBlock b = d.begin(); b != d.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold) return true;
    return false;
}

// What a played question shows and scores, read back from a package.
struct Pregunta_Paquete
{
    Registro_Pregunta registro;
    QStringList textos; // plain text of parts 0..11
    bool negrita = false;
    QByteArray medio;
    QStringList enlaces; // the links of its texts
};

std::vector<Pregunta_Paquete> preguntas(const QString& ruta, QString* titulo = nullptr)
{
    std::vector<Pregunta_Paquete> r;
    QFile f(ruta);
    Cabecera_Test c;
    if (!f.open(QIODevice::ReadOnly) || !Leer_Cabecera(f, c)) return r;
    if (titulo) *titulo = c.Titulo;
    for (int s = 0; s < c.Num_Preguntas; ++s) {
        Pregunta_Leida l;
        if (!Leer_Pregunta(f, c.Parte_Posicion[size_t(s + 1)], c.Parte_Longitud[size_t(s + 1)], l)) return {};
        Pregunta_Paquete p{l.registro, {}, false, {}};
        for (int i = 0; i < 12; ++i) {
            QByteArray d;
            if (i <= l.registro.Num_Respuestas || i == parte_pregunta::kExplicacion) (void)Leer_Parte_Pregunta(f, l, i, d);
            p.textos << rtf::textoPlano(d);
            if (i == 0) p.negrita = hayNegrita(d);
            QTextDocument doc;
            if (!d.isEmpty() && rtf::leer(d, doc))
                for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
                    for (auto it = b.begin(); !it.atEnd(); ++it)
                        if (it.fragment().charFormat().isAnchor()) p.enlaces << it.fragment().charFormat().anchorHref();
        }
        if (!l.registro.Parte_Tipo[parte_pregunta::kMultimediaPregunta].trimmed().isEmpty())
            (void)Leer_Parte_Pregunta(f, l, parte_pregunta::kMultimediaPregunta, p.medio);
        r.push_back(p);
    }
    return r;
}

} // namespace

class tst_ImportarExportar : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString ruta(const QString& n) const { return dir.filePath(n); }

private Q_SLOTS:
    void importar_data();
    void importar();
    void exportarMal_data();
    void exportarMal();
    void bancoEnorme();
    void paquetesDeCien();
    void bancoPasadoDelLimite();
    void dibujosDeFuera();
    void idaYVuelta_data();
    void idaYVuelta();
};

void tst_ImportarExportar::importar_data()
{
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("salida");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("mensaje"); // the start of the summary, or of the error
    QTest::newRow("gift con omitida") << "a.gift" << QByteArray("Uno {=a ~b}\n\nEnsayo {}\n") << "a.trk" << 0
                                      << "importadas 1, omitidas 1: línea 3: pregunta de tipo ensayo → ";
    QTest::newRow("aiken") << "b.txt" << QByteArray("Uno\nA) a\nB) b\nANSWER: B\n") << "b.trk" << 0
                           << "importadas 1, omitidas 0 → ";
    QTest::newRow("gift con una mal escrita") << "c.gift" << QByteArray("Uno {=a ~b}\n\nDos {=a ~b\n") << "c.trk" << 0
                                              << "importadas 1, omitidas 1: línea 3: la llave '{' no se cierra → ";
    QTest::newRow("xml con un sonido")
        << "g.xml"
        << QByteArray("<?xml version=\"1.0\"?>\n<quiz><question type=\"multichoice\"><questiontext><text>Oye</text>\n"
                      "<file name=\"hola.mp3\" encoding=\"base64\">SUQzAwBzb25pZG8=</file></questiontext>"
                      "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"0\"><text>b</text></answer>"
                      "</question></quiz>")
        << "g.trk" << 0
        << "importadas 1, omitidas 0; avisos: línea 3: archivo «hola.mp3» no incluido: no es un dibujo en un formato conocido → ";
    QTest::newRow("xml no válido") << "d.xml" << QByteArray("<quiz><question type=\"multichoice\">\n</quiz>") << "d.trk" << 2
                                   << "quizarion: d.xml: línea 2: XML no válido";
    QTest::newRow("nada que importar") << "e.gift" << QByteArray("Ensayo {}\n") << "e.trk" << 1
                                       << "quizarion: ninguna pregunta que importar";
    QTest::newRow("salida que no es paquete") << "f.gift" << QByteArray("Uno {=a ~b}\n") << "f.xml" << 1 << "uso:";
}

void tst_ImportarExportar::importar()
{
    QFETCH(QString, banco);
    QFETCH(QByteArray, contenido);
    QFETCH(QString, salida);
    QFETCH(int, codigo);
    QFETCH(QString, mensaje);
    QVERIFY(escribir(ruta(banco), contenido));
    const Salida s = ejecutar({"import", ruta(banco), ruta(salida)});
    QCOMPARE(s.codigo, codigo);
    QVERIFY2((codigo == 0 ? s.out : s.err).startsWith(mensaje), qPrintable(s.out + s.err));
    if (codigo == 0) {
        QCOMPARE(s.out.trimmed(), mensaje + ruta(salida));
        QCOMPARE(ejecutar({"verify", ruta(salida)}).codigo, 0);
    } else {
        QVERIFY(!QFileInfo::exists(ruta(salida)));
    }
}

void tst_ImportarExportar::exportarMal_data()
{
    QTest::addColumn<QByteArray>("paquete");
    QTest::addColumn<QString>("salida");
    QTest::addColumn<int>("codigo");
    QTest::newRow("salida sin formato") << QByteArray() << "x.doc" << 1;
    QTest::newRow("paquete ilegible") << QByteArray("no es un paquete") << "x.xml" << 2;
}

void tst_ImportarExportar::exportarMal()
{
    QFETCH(QByteArray, paquete);
    QFETCH(QString, salida);
    QFETCH(int, codigo);
    QVERIFY(escribir(ruta("roto.trk"), paquete));
    QVERIFY(escribir(ruta("b.gift"), "Uno {=a ~b}\n"));
    const QString entrada = paquete.isEmpty() ? ruta("b.trk") : ruta("roto.trk");
    if (paquete.isEmpty()) QCOMPARE(ejecutar({"import", ruta("b.gift"), entrada}).codigo, 0);
    const Salida s = ejecutar({"export", entrada, ruta(salida)});
    QCOMPARE(s.codigo, codigo);
    QVERIFY(s.err.startsWith(QStringLiteral("quizarion: ")));
    QVERIFY(!QFileInfo::exists(ruta(salida)));
}

void tst_ImportarExportar::bancoEnorme()
{
    QFile f(ruta("enorme.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(100 * 1024 * 1024));
    f.close();
    const Salida s = ejecutar({"import", ruta("enorme.xml"), ruta("enorme.trk")});
    QCOMPARE(s.codigo, 2);
    QVERIFY2(s.err.contains(QStringLiteral("ocupa 100 MB")), qPrintable(s.err));
    QVERIFY(!QFileInfo::exists(ruta("enorme.trk")));
}

void tst_ImportarExportar::paquetesDeCien()
{
    QByteArray gift;
    for (int i = 1; i <= 250; ++i) gift += QStringLiteral("P%1 {=a ~b}\n\n").arg(i).toUtf8();
    QVERIFY(escribir(ruta("grande.gift"), gift));
    const Salida s = ejecutar({"import", ruta("grande.gift"), ruta("grande.trk"), "--title", "Banco"});
    QCOMPARE(s.codigo, 0);
    const QStringList paquetes{ruta("grande.trk"), ruta("grande_2.trk"), ruta("grande_3.trk")};
    QCOMPARE(s.out.trimmed(), QStringLiteral("importadas 250, omitidas 0 → ") + paquetes.join(QStringLiteral(", ")));
    const QList<int> cuantas{100, 100, 50};
    for (int k = 0; k < 3; ++k) {
        QString titulo;
        const auto ps = preguntas(paquetes[k], &titulo);
        QCOMPARE(int(ps.size()), cuantas[k]);
        QCOMPARE(titulo, QStringLiteral("Banco (%1)").arg(k + 1));
        QCOMPARE(ps.front().textos[0], QStringLiteral("P%1").arg(k * 100 + 1));
    }
}

void tst_ImportarExportar::bancoPasadoDelLimite()
{
    // 5,001 tiny questions (70 KB) would make 51 packages: refused before any is
    // written, and a package already standing at the output is left as it was.
    QByteArray gift;
    for (int i = 1; i <= 5001; ++i) gift += "P{=a ~b}\n\n";
    QVERIFY(escribir(ruta("diminutas.gift"), gift));
    QDir().mkpath(ruta("limite"));
    QVERIFY(escribir(ruta("limite/salida.trk"), "anterior"));
    const Salida s = ejecutar({"import", ruta("diminutas.gift"), ruta("limite/salida.trk")});
    QCOMPARE(s.codigo, 1);
    QVERIFY2(s.err.contains(QStringLiteral("el banco tiene 5001 preguntas: una importación no puede pasar de 5000 "
                                           "(50 paquetes de 100)")),
             qPrintable(s.err));
    QCOMPARE(QDir(ruta("limite")).entryList(QDir::Files | QDir::Hidden), QStringList{"salida.trk"});
    QFile f(ruta("limite/salida.trk"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("anterior"));
}

void tst_ImportarExportar::dibujosDeFuera()
{
    // A bank naming a picture on the importing computer: the package holds nothing of
    // it, the summary says which, and the picture the bank carries is there.
    const QByteArray secreto = png(91, 17);
    QVERIFY(escribir(ruta("secreto.png"), secreto));
    const QByteArray xml = "<?xml version=\"1.0\"?><quiz><question type=\"multichoice\"><questiontext format=\"html\"><text>"
                           "<![CDATA[Uno <img src=\"" + ruta("secreto.png").toUtf8() + "\">]]></text></questiontext>"
                           "<answer fraction=\"100\"><text><![CDATA[<img src=\"file://" + ruta("secreto.png").toUtf8()
                           + "\"> <img src=\"@@PLUGINFILE@@/propio.png\">]]></text><file name=\"propio.png\" "
                             "encoding=\"base64\">" + png(12, 12).toBase64() + "</file></answer>"
                           "<answer fraction=\"0\"><text>b</text></answer></question></quiz>";
    QVERIFY(escribir(ruta("fuera.xml"), xml));
    const Salida s = ejecutar({"import", ruta("fuera.xml"), ruta("fuera.trk")});
    QCOMPARE(s.codigo, 0);
    QVERIFY2(s.out.contains(QStringLiteral("avisos: línea 1: dibujo «%1» no incluido").arg(ruta("secreto.png"))), qPrintable(s.out));
    QVERIFY2(s.out.contains(QStringLiteral("línea 1: dibujo «file://%1» no incluido").arg(ruta("secreto.png"))), qPrintable(s.out));
    QFile f(ruta("fuera.trk"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray paquete = f.readAll();
    QVERIFY(!paquete.contains(secreto.toHex().left(64)) && !paquete.contains(secreto.mid(16, 64)));
    QVERIFY(paquete.contains(png(12, 12).toHex().left(64)));
}

void tst_ImportarExportar::idaYVuelta_data()
{
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("exportado");
    QTest::addColumn<QString>("titulo"); // the package's title, from the bank's category
    QTest::newRow("gift")
        << "curso.gift"
        << QByteArray("$CATEGORY: $course$/top/Geografía\n\n::Ríos::[html]<p><b>¿El río</b> más largo? "
                      "<a href\\=\"https\\://es.wikipedia.org/wiki/Nilo\">Míralo</a> <img src\\=\"data\\:image/png;base64," +
                      png(20, 10).toBase64().replace("=", "\\=") + "\"></p> {\n=Nilo#Sí\n~%-50%Tajo#No\n####Mide 6650 km\n}\n\n"
                      "Primos {~%50%2 ~%50%3 ~%-100%4}\n\n¿El sol es una estrella? {T#Falla#Acierta####Lo es}\n")
        << "vuelta.gift" << "Geografía";
    QTest::newRow("xml")
        << "curso.xml"
        << QByteArray("<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"category\"><category><text>$course$/Mapas</text>"
                      "</category></question>\n<question type=\"multichoice\"><name><text>Mapa</text></name>"
                      "<questiontext format=\"html\"><text><![CDATA[<p>¿Qué <b>país</b> es <i>este</i>? "
                      "<a href=\"https://es.wikipedia.org/wiki/Chile\">pista</a></p>"
                      "<img src=\"@@PLUGINFILE@@/mapa.png\">]]></text><file name=\"mapa.png\" encoding=\"base64\">" +
                      png(300, 200).toBase64() +
                      "</file></questiontext><generalfeedback format=\"html\"><text>Es <b>Chile</b></text></generalfeedback>"
                      "<defaultgrade>2</defaultgrade><single>false</single>"
                      "<correctfeedback format=\"html\"><text>¡Bien!</text></correctfeedback>"
                      "<incorrectfeedback format=\"html\"><text>Repasa</text></incorrectfeedback>"
                      "<answer fraction=\"100\"><text><![CDATA[Chile <img src=\"@@PLUGINFILE@@/b.png\">]]></text>"
                      "<file name=\"b.png\" encoding=\"base64\">" + png(12, 8).toBase64() + "</file>"
                      "<feedback><text>Sí</text></feedback></answer><answer fraction=\"-50\"><text>Perú</text></answer>"
                      "</question>\n<question type=\"truefalse\"><questiontext><text>Agua moja</text></questiontext>"
                      "<answer fraction=\"100\"><text>true</text><feedback><text>Claro</text></feedback></answer>"
                      "<answer fraction=\"0\"><text>false</text></answer></question>\n</quiz>\n")
        << "vuelta.xml" << "Mapas";
}

void tst_ImportarExportar::idaYVuelta()
{
    // As a teacher would: import a bank, export the package, import the export again.
    QFETCH(QString, banco);
    QFETCH(QByteArray, contenido);
    QFETCH(QString, exportado);
    QFETCH(QString, titulo);
    QVERIFY(escribir(ruta(banco), contenido));
    const QString ida = ruta(banco + ".ida.trk"), vuelta = ruta(banco + ".vuelta.trk");
    const Salida i = ejecutar({"import", ruta(banco), ida});
    QVERIFY2(i.codigo == 0, qPrintable(i.err));
    const Salida e = ejecutar({"export", ida, ruta(exportado)});
    QCOMPARE(e.codigo, 0);
    QVERIFY2(e.out.startsWith(QStringLiteral("exportadas ")), qPrintable(e.out));
    const Salida s = ejecutar({"import", ruta(exportado), vuelta});
    QVERIFY2(s.codigo == 0, qPrintable(s.err));

    QString tituloIda, tituloVuelta;
    const auto a = preguntas(ida, &tituloIda), b = preguntas(vuelta, &tituloVuelta);
    QCOMPARE(tituloIda, titulo);
    QCOMPARE(tituloVuelta, titulo);
    QCOMPARE(b.size(), a.size());
    QVERIFY(a.size() >= 2);
    for (size_t i = 0; i < a.size(); ++i) {
        const Registro_Pregunta &ra = a[i].registro, &rb = b[i].registro;
        QCOMPARE(rb.Titulo, ra.Titulo);
        QCOMPARE(rb.Num_Respuestas, ra.Num_Respuestas);
        QCOMPARE(rb.Correcta, ra.Correcta);
        QCOMPARE(rb.Multiple, ra.Multiple);
        QCOMPARE(rb.Punt_Acierto, ra.Punt_Acierto);
        QCOMPARE(rb.Punt_Fallo, ra.Punt_Fallo);
        QCOMPARE(rb.Punt_NC, ra.Punt_NC);
        QCOMPARE(b[i].textos, a[i].textos); // texts, answers and every feedback in the explanation
        QCOMPARE(b[i].medio, a[i].medio);
        QCOMPARE(b[i].negrita, a[i].negrita);
        QCOMPARE(b[i].enlaces, a[i].enlaces);
    }
    QVERIFY(a[0].negrita);
    QCOMPARE(a[0].enlaces.size(), 1);
    QVERIFY(!a[0].medio.isEmpty());
    QCOMPARE(a.back().textos.mid(1, 2), (QStringList{QStringLiteral("Verdadero"), QStringLiteral("Falso")}));

    QFile f(ruta(exportado));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray salida = f.readAll();
    if (exportado.endsWith(u"xml")) {
        QCOMPARE(QImage::fromData(a[0].medio).size(), QSize(300, 200));
        QCOMPARE(a[0].registro.Punt_Acierto, 2.0);
        const QString dibujos = dibujosPorElemento(salida);
        QVERIFY2(!dibujos.contains(QStringLiteral("FALLO")), qPrintable(dibujos));
        QCOMPARE(dibujos, QStringLiteral("questiontext:imagen.jpg\nanswer:imagen2.png"));
        QVERIFY(salida.contains("type=\"truefalse\"") && salida.contains("<text>Mapas</text>"));
        return;
    }
    // The GIFT written parses in an independent parser as the same kinds.
    if (const QString falta = Falta_Parser_Gift_Npm(); !falta.isEmpty()) QSKIP(qPrintable(falta));
    QJsonArray leidas;
    QString error;
    QVERIFY2(Analizar_Con_Gift_Npm(ruta(exportado), leidas, error), qPrintable(error + u'\n' + QString::fromUtf8(salida)));
    QStringList tipos;
    for (const QJsonValue v : leidas) tipos << v.toObject().value(QStringLiteral("type")).toString();
    QCOMPARE(tipos, (QStringList{QStringLiteral("Category"), QStringLiteral("MC"), QStringLiteral("MC"), QStringLiteral("TF")}));
    QCOMPARE(leidas[0].toObject().value(QStringLiteral("title")).toString(), titulo);
}

QTEST_MAIN(tst_ImportarExportar)
#include "tst_ImportarExportar.moc"
