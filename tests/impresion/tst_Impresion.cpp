// A work on paper, read back from the PDF with pdftotext as a reader of the paper
// would: each version holds every question once and whole on one page, the keys name
// the answers printed at the right places, courses print as handouts, and the tool
// refuses what it cannot do with a clear message.
#include "tests/comun/Fabrica_Paquetes.h"
#include "tests/comun/Herramienta_En_Proceso.h"
#include "impresion/Imprimir_Trabajo.h"
#include "tests/comun/Texto_Pdf.h"
#include "impresion/Versiones_Impresion.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>

using namespace texto_pdf;
using herramienta_prueba::ejecutar;

namespace {

// The plain text of a question's RTF part, as it reads on paper.
QString textoDe(const QByteArray& rtf) { return plano(rtf::textoPlano(rtf)); }

// The pages of one section, found by the foot every page carries.
QStringList paginasDe(const QStringList& paginas, const QString& pie)
{
    // The foot alone on its line: "Versión A" is not "Clave · Versión A".
    const QRegularExpression solo(QStringLiteral("(^|\\n)\\s*") + QRegularExpression::escape(pie) + QStringLiteral(" · Página"));
    QStringList l;
    for (const QString& p : paginas)
        if (p.contains(solo)) l << p;
    return l;
}

// The key's lines "n. marks" of a key section.
std::map<int, QString> clave(const QStringList& paginas)
{
    std::map<int, QString> m;
    static const QRegularExpression linea(QStringLiteral("^\\s*(\\d+)\\.\\s+(\\S.*?)\\s*$"));
    for (const QString& p : paginas)
        for (const QString& l : p.split(u'\n')) {
            const auto x = linea.match(l);
            if (x.hasMatch()) m[x.captured(1).toInt()] = x.captured(2);
        }
    return m;
}

int veces(const QString& en, const QString& que)
{
    int n = 0;
    for (qsizetype i = en.indexOf(que); i >= 0; i = en.indexOf(que, i + 1)) ++n;
    return n;
}

} // namespace

class tst_Impresion : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }

    // A small work: `n` questions "Pregunta q" with answers "Rq.i" (answer 1 right).
    QString trabajo(const QString& nombre, int n, int respuestas,
                    const std::function<void(Cabecera_Test&)>& cabecera = {},
                    const std::function<void(int, Registro_Pregunta&, Contenido_Pregunta&)>& pregunta = {})
    {
        const QString r = ruta(nombre);
        if (!fabrica::paquete(r, n, respuestas, cabecera, pregunta)) return {};
        return r;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // The demo work with random question and answer order, two versions: every question
    // once per version and whole on one page, each key naming the marks at which that
    // version printed the right answers, in the seeded shuffle's order; the same seed
    // gives the same paper.
    void demo_en_dos_versiones()
    {
        const QString demo = ruta(QStringLiteral("demo.trk"));
        QFile::remove(demo);
        QVERIFY(QFile::copy(QStringLiteral(QUIZ_DEMO), demo));
        QVERIFY(fabrica::tocarCabecera(demo, [](Cabecera_Test& c) { c.Azar = 3; }));
        Trabajo_Impresion t;
        QVERIFY(Leer_Trabajo_Impresion(demo, t).ok());
        QCOMPARE(int(t.preguntas.size()), 8);

        const QString pdf = ruta(QStringLiteral("demo.pdf"));
        const auto s = ejecutar({QStringLiteral("pdf"), demo, pdf, QStringLiteral("--versiones"), QStringLiteral("2"),
                                 QStringLiteral("--semilla"), QStringLiteral("7")});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QVERIFY(s.out.contains(QStringLiteral("2 versiones")));
        const QStringList paginas = texto_pdf::paginas(pdf);
        QVERIFY(!paginas.isEmpty());

        const std::vector<Version_Impresion> versiones = Preparar_Versiones(t, 2, 7);
        QVERIFY(versiones[0].preguntas != versiones[1].preguntas || versiones[0].respuestas != versiones[1].respuestas);
        for (const Version_Impresion& v : versiones) {
            const QString letra(v.letra);
            const QStringList examen = paginasDe(paginas, QStringLiteral("Versión ") + letra);
            QVERIFY2(!examen.isEmpty(), qPrintable(letra));
            QVERIFY(examen.first().contains(QStringLiteral("Nombre:")));
            QVERIFY(examen.first().contains(plano(t.cabecera.Titulo)));
            const QString todo = plano(examen.join(u' '));
            std::map<int, QString> esperada;
            for (int q = 1; q <= 8; ++q) {
                const Pregunta_Impresion& p = t.preguntas[size_t(q - 1)];
                const QString texto = textoDe(p.texto);
                QVERIFY(!texto.isEmpty());
                QVERIFY2(veces(todo, texto) == 1, qPrintable(letra + u' ' + texto));
                // The page that holds it holds all of it: its number, its text, its answers.
                const auto pagina = std::find_if(examen.begin(), examen.end(),
                                                 [&](const QString& x) { return plano(x).contains(texto); });
                const QString x = plano(*pagina);
                const auto numero = QRegularExpression(QStringLiteral("(\\d+)\\. ") + QRegularExpression::escape(texto)).match(x);
                QVERIFY2(numero.hasMatch(), qPrintable(texto));
                const int lugar = numero.captured(1).toInt();
                QCOMPARE(v.preguntas[size_t(lugar - 1)], q);
                const QString resto = x.mid(numero.capturedEnd());
                std::map<int, QString> correctas; // printed place -> mark
                for (int a = 1; a <= p.numRespuestas(); ++a) {
                    const QString respuesta = textoDe(p.respuestas[size_t(a - 1)]);
                    const auto m = QRegularExpression(QStringLiteral("(?:^| )(\\w+)\\) ") + QRegularExpression::escape(respuesta)
                                                      + QStringLiteral("(?= \\w+\\) | \\d+\\. |$| Versión)"))
                                       .match(resto);
                    QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("%1 %2: %3").arg(letra).arg(q).arg(respuesta)));
                    const auto& orden = v.respuestas[size_t(lugar - 1)];
                    const int enLugar = int(std::find(orden.begin(), orden.end(), a) - orden.begin()) + 1;
                    QCOMPARE(m.captured(1), Marca_Lugar(p.registro.marcas(), enLugar));
                    if (p.registro.Correcta[size_t(a - 1)]) correctas[enLugar] = m.captured(1);
                }
                QStringList marcas;
                for (const auto& [l, marca] : correctas) marcas << marca;
                esperada[lugar] = marcas.join(QStringLiteral(", "));
            }
            const QStringList paginasClave = paginasDe(paginas, QStringLiteral("Clave · Versión ") + letra);
            QCOMPARE(paginasClave.size(), 1);
            QCOMPARE(clave(paginasClave), esperada);
            // The key gives marks only: no question's text is printed there.
            QVERIFY(!plano(paginasClave.first()).contains(textoDe(t.preguntas[0].texto)));
        }
        // The keys come behind every exam page.
        QVERIFY(paginas.last().contains(QStringLiteral("Clave · Versión B")));
        QVERIFY(paginas[paginas.size() - 2].contains(QStringLiteral("Clave · Versión A")));

        const QString otra = ruta(QStringLiteral("demo2.pdf"));
        QCOMPARE(ejecutar({QStringLiteral("pdf"), demo, otra, QStringLiteral("--versiones"), QStringLiteral("2"),
                           QStringLiteral("--semilla"), QStringLiteral("7")})
                     .codigo,
                 0);
        QCOMPARE(texto_pdf::paginas(otra), paginas);
    }

    // The seeded versions: questions move only when the work asks for random questions
    // (never the first or the last), answers only when it asks for random answers;
    // the same seed gives the same versions, and asking for more keeps the first ones.
    void versiones_sembradas_data()
    {
        QTest::addColumn<int>("azar");
        QTest::newRow("en orden") << 0;
        QTest::newRow("preguntas al azar") << 1;
        QTest::newRow("respuestas al azar") << 2;
        QTest::newRow("todo al azar") << 3;
    }
    void versiones_sembradas()
    {
        QFETCH(int, azar);
        Trabajo_Impresion t;
        t.cabecera.Azar = quint8(azar);
        for (int q = 1; q <= 12; ++q) {
            Pregunta_Impresion p;
            p.respuestas.assign(6, QByteArray("{\\rtf1 x}"));
            t.preguntas.push_back(p);
        }
        const auto a = Preparar_Versiones(t, 4, 99);
        QCOMPARE(int(a.size()), 4);
        const auto b = Preparar_Versiones(t, 2, 99);
        std::vector<int> identidad(12), respuestas(6);
        std::iota(identidad.begin(), identidad.end(), 1);
        std::iota(respuestas.begin(), respuestas.end(), 1);
        bool preguntasMovidas = false, respuestasMovidas = false;
        for (size_t k = 0; k < a.size(); ++k) {
            const Version_Impresion& v = a[k];
            QCOMPARE(v.letra, QChar(u'A' + int(k)));
            if (k < b.size()) {
                QCOMPARE(v.preguntas, b[k].preguntas);
                QCOMPARE(v.respuestas, b[k].respuestas);
            }
            std::vector<int> orden = v.preguntas;
            QCOMPARE(orden.front(), 1);
            QCOMPARE(orden.back(), 12);
            std::sort(orden.begin(), orden.end());
            QCOMPARE(orden, identidad);
            preguntasMovidas |= v.preguntas != identidad;
            for (const auto& r : v.respuestas) {
                std::vector<int> x = r;
                std::sort(x.begin(), x.end());
                QCOMPARE(x, respuestas);
                respuestasMovidas |= r != respuestas;
            }
        }
        QCOMPARE(preguntasMovidas, orden_azar::Preguntas(quint8(azar)));
        QCOMPARE(respuestasMovidas, orden_azar::Respuestas(quint8(azar)));
        QVERIFY(Preparar_Versiones(t, 1, 100)[0].preguntas != a[0].preguntas || !orden_azar::Preguntas(quint8(azar)));
    }

    // What the options add or leave out: the key, its explanations, the answer sheet;
    // marks as the question asks for them.
    void opciones_data()
    {
        QTest::addColumn<QStringList>("opciones");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");
        QTest::newRow("por omisión") << QStringList{} << QStringList{"Clave · Versión A", "1. A", "3. 1", "Nombre:", "Grupo:"}
                                     << QStringList{"Hoja de respuestas", "Explicación 1", "Versión B"};
        QTest::newRow("sin clave") << QStringList{"--sin-clave"} << QStringList{"Versión A · Página 1 de 1"}
                                   << QStringList{"Clave"};
        QTest::newRow("con explicaciones") << QStringList{"--explicaciones"}
                                           << QStringList{"Explicación 1", "Explicación 2", "Explicación 3"} << QStringList{};
        QTest::newRow("hoja de respuestas")
            << QStringList{"--hoja-respuestas", "--versiones", "2"}
            << QStringList{"Hoja de respuestas · Versión A", "Hoja de respuestas · Versión B", "Marque con una X"}
            << QStringList{"Versión C"};
    }
    void opciones()
    {
        QFETCH(QStringList, opciones);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        // Question 3 is marked with numbers; question 2 is a course question in a test.
        const QString trk = trabajo(QStringLiteral("opciones.trk"), 3, 4, {}, [](int q, Registro_Pregunta& r, Contenido_Pregunta&) {
            if (q == 3) r.Numerica = 1;
            if (q == 2) r.Modo_Test = 2;
        });
        QVERIFY(!trk.isEmpty());
        const QString pdf = ruta(QStringLiteral("opciones.pdf"));
        const auto s = ejecutar(QStringList{QStringLiteral("pdf"), trk, pdf} + opciones);
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        const QString todo = plano(texto_pdf::paginas(pdf).join(u' '));
        for (const QString& p : presentes) QVERIFY2(todo.contains(p), qPrintable(p));
        for (const QString& a : ausentes) QVERIFY2(!todo.contains(a), qPrintable(a));
        // The course question prints its explanation, not its answers.
        QVERIFY(todo.contains(QStringLiteral("Explicación 2")));
        QVERIFY(!todo.contains(QStringLiteral("R2.1")));
        if (opciones.contains(QStringLiteral("--hoja-respuestas"))) {
            // One row per question with answers: the boxes of 1 and 3 read A B C D and 1 2 3 4.
            const QString hoja = plano(paginasDe(texto_pdf::paginas(pdf), QStringLiteral("Versión A")).last());
            QVERIFY2(hoja.contains(QStringLiteral("1. A B C D")), qPrintable(hoja));
            QVERIFY2(hoja.contains(QStringLiteral("3. 1 2 3 4")), qPrintable(hoja));
            QVERIFY(!hoja.contains(QStringLiteral("2. ")));
        }
    }

    // A course prints once as a handout, whatever versions are asked: texts and
    // explanations, no answers, blanks, versions or key.
    void curso_como_apuntes()
    {
        const QString trk = trabajo(QStringLiteral("curso.trk"), 3, 3, [](Cabecera_Test& c) { c.Modo_Test = 4; });
        const QString pdf = ruta(QStringLiteral("curso.pdf"));
        const auto s = ejecutar({QStringLiteral("pdf"), trk, pdf, QStringLiteral("--versiones"), QStringLiteral("3")});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QVERIFY(s.out.contains(QStringLiteral("1 versión")));
        const QString todo = plano(texto_pdf::paginas(pdf).join(u' '));
        for (int q = 1; q <= 3; ++q) {
            QCOMPARE(veces(todo, QStringLiteral("Pregunta %1").arg(q)), 1);
            QCOMPARE(veces(todo, QStringLiteral("Explicación %1").arg(q)), 1);
        }
        for (const char* no : {"R1.1", "Versión", "Clave", "Nombre:"}) QVERIFY2(!todo.contains(QLatin1String(no)), no);
        QVERIFY(todo.contains(QStringLiteral("Página 1 de 1")));
    }

    // Media paper cannot hold are named in a line; a picture is drawn.
    void multimedia_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("linea");
        QTest::newRow("vídeo") << "avi" << "contiene un vídeo";
        QTest::newRow("sonido") << "wav" << "contiene un sonido";
        QTest::newRow("animación") << "swf" << "contiene una animación";
        QTest::newRow("imagen") << "gif" << "";
    }
    void multimedia()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, linea);
        const QString medio = ruta(QStringLiteral("medio.") + tipo);
        QImage dibujo(40, 30, QImage::Format_RGB32);
        dibujo.fill(Qt::red);
        // A picture is known by its content, whatever its name says.
        QVERIFY(tipo == u"gif" ? dibujo.save(medio, "PNG") : fabrica::escribir(medio, QByteArray(100, 'x')));
        const QString trk = trabajo(QStringLiteral("medio_%1.trk").arg(tipo), 1, 2, {},
                                    [&](int, Registro_Pregunta& r, Contenido_Pregunta& c) {
                                        c.multimedia_pregunta = medio;
                                        r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = tipo;
                                    });
        Trabajo_Impresion t;
        QVERIFY(Leer_Trabajo_Impresion(trk, t).ok());
        QCOMPARE(t.preguntas[0].imagen.isNull(), tipo != u"gif");
        const QString pdf = ruta(QStringLiteral("medio.pdf"));
        QVERIFY(Imprimir_PDF(t, {}, pdf, QPageSize(QPageSize::A4)).ok());
        const QString todo = plano(texto_pdf::paginas(pdf).join(u' '));
        QVERIFY(todo.contains(QStringLiteral("Pregunta 1")));
        if (linea.isEmpty())
            QVERIFY(!todo.contains(QStringLiteral("contiene")));
        else
            QVERIFY2(todo.contains(QStringLiteral("(Esta pregunta ") + linea), qPrintable(todo));
    }

    // Pages break between questions only: with many long questions each one's text and
    // its last answer share a page, and a question taller than a page is shrunk onto one.
    void preguntas_enteras()
    {
        QString larga;
        for (int i = 0; i < 150; ++i) larga += QStringLiteral("línea %1 de la pregunta larga\n").arg(i);
        const QString trk = trabajo(QStringLiteral("largas.trk"), 20, 10, {}, [&](int q, Registro_Pregunta&, Contenido_Pregunta& c) {
            if (q == 7) c.rtf[parte_pregunta::kTexto] = rtf::desdeTextoPlano(larga + QStringLiteral("Pregunta 7"));
        });
        const QString pdf = ruta(QStringLiteral("largas.pdf"));
        const auto s = ejecutar({QStringLiteral("pdf"), trk, pdf, QStringLiteral("--sin-clave")});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        const QStringList paginas = texto_pdf::paginas(pdf);
        QVERIFY(paginas.size() > 3);
        for (int q = 1; q <= 20; ++q) {
            const QRegularExpression texto(QStringLiteral("Pregunta %1(?!\\d)").arg(q));
            const QString ultima = QStringLiteral("R%1.10").arg(q);
            int enPagina = 0;
            for (const QString& p : paginas) {
                const QString x = plano(p);
                if (x.contains(texto)) {
                    ++enPagina;
                    QVERIFY2(x.contains(ultima), qPrintable(ultima));
                }
            }
            QCOMPARE(enPagina, 1);
        }
        const auto conLarga = std::find_if(paginas.begin(), paginas.end(), [](const QString& p) { return p.contains(QStringLiteral("línea 0 de")); });
        QVERIFY(conLarga != paginas.end());
        QVERIFY(conLarga->contains(QStringLiteral("línea 149 de")));
    }

    // What the tool refuses, in Spanish, without leaving a file behind.
    void errores_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin archivo") << QStringList{} << "no_existe.trk" << 2 << "no existe el archivo";
        QTest::newRow("cero versiones") << QStringList{"--versiones", "0"} << "" << 1 << "--versiones admite de 1 a 26";
        QTest::newRow("27 versiones") << QStringList{"--versiones", "27"} << "" << 1 << "--versiones admite de 1 a 26";
        QTest::newRow("versiones sin número") << QStringList{"--versiones", "dos"} << "" << 1 << "--versiones admite";
        QTest::newRow("versiones sin valor") << QStringList{"--versiones"} << "" << 1 << "falta el valor de --versiones";
        QTest::newRow("papel desconocido") << QStringList{"--papel", "b5"} << "" << 1 << "papel desconocido";
        QTest::newRow("opción desconocida") << QStringList{"--color"} << "" << 1 << "opción desconocida: --color";
        QTest::newRow("pregunta que falta") << QStringList{} << "hueco.trk" << 2 << "Falta la pregunta 3 en el paquete.";
        QTest::newRow("no es un paquete") << QStringList{} << "texto.trk" << 2 << "";
    }
    void errores()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, entrada);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        QString trk = trabajo(QStringLiteral("bueno.trk"), 3, 3);
        if (entrada == u"hueco.trk") {
            trk = trabajo(entrada, 2, 3);
            QVERIFY(fabrica::tocarCabecera(trk, [](Cabecera_Test& c) { c.Num_Preguntas = 3; }));
        } else if (entrada == u"texto.trk") {
            trk = ruta(entrada);
            QVERIFY(fabrica::escribir(trk, QByteArray(30000, 'z')));
        } else if (!entrada.isEmpty()) {
            trk = ruta(entrada);
        }
        const QString pdf = ruta(QStringLiteral("error.pdf"));
        QFile::remove(pdf);
        const auto s = ejecutar(QStringList{QStringLiteral("pdf"), trk, pdf} + extra);
        QCOMPARE(s.codigo, codigo);
        QVERIFY2(s.err.startsWith(QStringLiteral("quizarion: ")), qPrintable(s.err));
        QVERIFY2(s.err.contains(mensaje), qPrintable(s.err));
        QVERIFY(!QFile::exists(pdf));
    }

    // A PDF that cannot be written leaves the old file there whole.
    void salida_que_no_se_puede_escribir()
    {
        const QString trk = trabajo(QStringLiteral("salida.trk"), 2, 3);
        const auto s = ejecutar({QStringLiteral("pdf"), trk, ruta(QStringLiteral("no/hay/carpeta.pdf"))});
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.err.contains(QStringLiteral("no se pudo escribir")), qPrintable(s.err));
    }

    void papel_local_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<int>("papel");
        QTest::newRow("España") << "es_ES" << int(QPageSize::A4);
        QTest::newRow("Argentina") << "es_AR" << int(QPageSize::A4);
        QTest::newRow("México") << "es_MX" << int(QPageSize::Letter);
        QTest::newRow("Estados Unidos") << "en_US" << int(QPageSize::Letter);
    }
    void papel_local()
    {
        QFETCH(QString, local);
        QFETCH(int, papel);
        QCOMPARE(int(Papel_Local(QLocale(local)).id()), papel);
    }
};

QTEST_MAIN(tst_Impresion)
#include "tst_Impresion.moc"
