// Hostile texts and theme pictures on the question screen, made here: a question of
// one endless word, theme pictures far larger than the screen and theme pictures that
// are no picture at all. What the screen holds stays within what it can show.
#include "tests/comun/Avisos_Grabados.h"
#include "player/logica/Carga_Paquete.h"
#include "tests/comun/Entradas_Hostiles.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "ui/Imagen_Pulsable.h"
#include "core/formatos/Imagenes_Tema.h"
#include "player/pantallas/Pantalla_Test.h"
#include "core/rtf/Constructor_Documento.h"

#include <QAbstractTextDocumentLayout>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

constexpr QChar kCorte(u'\u200B');

// Where each laid-out line of the document starts, laid out at `ancho` pixels.
QList<int> inicioDeLineas(QTextDocument& doc, qreal ancho)
{
    doc.setTextWidth(ancho);
    doc.documentLayout()->documentSize(); // lays the whole document out
    QList<int> r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i) r << b.position() + b.layout()->lineAt(i).textStart();
    return r;
}

} // namespace

class tst_EntradasHostiles : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<Estado_Run> e;
    std::unique_ptr<Ordenes_Run> ordenes;
    std::unique_ptr<Carga_Paquete> carga;
    Avisos_Grabados avisos;
    std::unique_ptr<Contexto_Pantalla> c;

    void cargar(const std::function<void(int, Registro_Pregunta&, Contenido_Pregunta&)>& preg = {})
    {
        static int cuenta = 0;
        QString p = dir.filePath(QStringLiteral("p%1.trk").arg(++cuenta));
        QVERIFY(fabrica::paquete(p, 1, 3, {}, preg));
        QVERIFY(carga->Cargar_Paquete(p));
        QVERIFY(carga->Extraer_Pregunta(1));
        e->limpiarRun();
    }
    // Replaces the extracted theme picture i with other bytes.
    void cambiarTema(Imagen_Tema i, const QByteArray& bytes)
    {
        const QString ruta = e->Partes[size_t(Ranura_Tema(i))];
        QVERIFY(!ruta.isEmpty());
        QVERIFY(fabrica::escribir(ruta, bytes));
    }
    static QImage imagenDe(QWidget* w)
    {
        auto* l = qobject_cast<QLabel*>(w);
        return l ? l->pixmap().toImage() : QImage();
    }

private Q_SLOTS:
    void init()
    {
        e = std::make_unique<Estado_Run>();
        e->Ruta_Aplicacion = dir.filePath(QStringLiteral("app/"));
        e->Raiz_Temporal = dir.filePath(QStringLiteral("cache/"));
        ordenes = std::make_unique<Ordenes_Run>(*e);
        carga = std::make_unique<Carga_Paquete>(*e, *ordenes);
        c = std::make_unique<Contexto_Pantalla>(Contexto_Pantalla{*e, *ordenes, avisos});
        c->modales.ejecutar = [](QDialog& d) { d.close(); };
    }

    // A question of one word of 20,000 letters once took minutes to lay out, as Qt
    // looked ahead over the whole rest of the word for every line. The question box
    // now holds a place to wrap every kMaxTramo letters; an ordinary answer, with a
    // word just short of that, is laid out line for line as the file reads.
    void palabraSinFin()
    {
        const int tramo = rtf::Constructor_Documento::kMaxTramo;
        const QByteArray respuesta = QByteArray("Una respuesta corriente con ").repeated(8) + QByteArray(tramo - 1, 'x')
                                     + QByteArray(" y el final de la frase.").repeated(8);
        cargar([&](int, Registro_Pregunta&, Contenido_Pregunta& cont) {
            cont.rtf[parte_pregunta::kTexto] = hostil::rtfDeTexto("a", 20000);
            cont.rtf[parte_pregunta::kPrimeraRespuesta] = hostil::rtfDeTexto(respuesta, respuesta.size());
        });
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        auto* pregunta = t.findChild<QTextEdit*>(QStringLiteral("RTL"));
        QVERIFY(pregunta);
        QString texto = pregunta->document()->toPlainText();
        QCOMPARE(texto.count(kCorte), 20000 / tramo - 1);
        QCOMPARE(texto.remove(kCorte), QString(20000, u'a'));

        auto* caja = t.findChild<QTextEdit*>(QStringLiteral("RTB_1"));
        QVERIFY(caja);
        QTextDocument fiel;
        QVERIFY(rtf::leer(hostil::rtfDeTexto(respuesta, respuesta.size()), fiel));
        QCOMPARE(caja->document()->toPlainText(), fiel.toPlainText());
        std::unique_ptr<QTextDocument> mostrado(caja->document()->clone());
        for (const qreal ancho : {180.0, 333.0, 700.0}) {
            const QList<int> lineas = inicioDeLineas(fiel, ancho);
            QVERIFY(lineas.size() > 3);
            QCOMPARE(inicioDeLineas(*mostrado, ancho), lineas);
        }
    }

    // Pictures of 2000 x 1500 (the were 5000 x 5000) are held at the size the
    // screen can show: the background's top left 800 x 600, the marks shrunk whole.
    void temaEnorme()
    {
        cargar();
        const QByteArray grande = hostil::png(2000, 1500);
        for (Imagen_Tema i : {Imagen_Tema::Fondo, Imagen_Tema::On, Imagen_Tema::Off, Imagen_Tema::Boton4c}) cambiarTema(i, grande);
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        QCOMPARE(t.fondo().size(), kMaxImagenTema);
        for (const char* n : {"OPCI_1", "OPCI_2", "boton_3"}) {
            QWidget* w = t.findChild<QWidget*>(QLatin1String(n));
            QVERIFY2(w && w->isVisibleTo(&t), n);
            QCOMPARE(imagenDe(w).size(), kMaxImagenTema);
        }
    }

    // Theme pictures that cannot be decoded once left the answer marks and buttons
    // invisible though clickable; they show the carried default of their slot.
    void temaIlegible()
    {
        cargar();
        for (const Grafico_Tema& g : Graficos_Tema()) cambiarTema(g.imagen, "no es una imagen");
        cambiarTema(Imagen_Tema::On, hostil::pngSinDatos(30000, 30000));
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        QVERIFY(!t.fondo().isNull());
        const auto igual = [&t](QWidget* w, Imagen_Tema i) {
            const QImage esperada = QImage::fromData(Tema_Predeterminado::Bytes(i)).convertToFormat(QImage::Format_ARGB32);
            return w && w->isVisibleTo(&t) && imagenDe(w).convertToFormat(QImage::Format_ARGB32) == esperada;
        };
        QVERIFY(igual(t.findChild<QWidget*>(QStringLiteral("OPCI_1")), Imagen_Tema::Off));
        QTest::mouseClick(t.findChild<QWidget*>(QStringLiteral("OPCI_1")), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(igual(t.findChild<QWidget*>(QStringLiteral("OPCI_1")), Imagen_Tema::On));
        int botones = 0;
        for (int k = 0; k < boton::kTotal; ++k) {
            QWidget* b = t.findChild<QWidget*>(QStringLiteral("boton_%1").arg(k));
            if (!b || !b->isVisibleTo(&t)) continue;
            ++botones;
            QVERIFY2(igual(b, Imagen_Boton_Activo(k)) || igual(b, Imagen_Boton_Inactivo(k)), qPrintable(b->objectName()));
        }
        QVERIFY(botones > 0);
    }

    // Layout sizes of 30000 once made the screen scale its pictures to that size
    // (gigabytes). Every element is drawn within the 800 x 600 surface, whatever the
    // record says; the screen still shows its buttons and marks, and draws.
    void disenoEnorme_data()
    {
        QTest::addColumn<QList<int>>("elementos");
        QTest::newRow("botones") << QList<int>{0, 1, 2, 3, 4};
        QList<int> marcas, todos;
        for (int i = 1; i <= 10; ++i) marcas << elemento::Marca(i);
        for (int e = 0; e <= elemento::Texto_Respuesta(10); ++e) todos << e;
        QTest::newRow("marcas") << marcas;
        QTest::newRow("todos, también negativos") << todos;
    }
    void disenoEnorme()
    {
        QFETCH(QList<int>, elementos);
        const bool negativos = QByteArray(QTest::currentDataTag()).contains("negativos");
        cargar([&](int, Registro_Pregunta& r, Contenido_Pregunta&) {
            for (int e : elementos) {
                r.Diseno_Ancho[size_t(e)] = 30000;
                r.Diseno_Alto[size_t(e)] = negativos && e % 2 ? -30000 : 30000;
            }
            for (int b = 0; b < boton::kTotal; ++b) r.Diseno_Opcion[size_t(b)] = opcion_boton::kActivo;
        });
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        int vistos = 0;
        for (QWidget* w : t.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&t)) continue;
            ++vistos;
            QVERIFY2(w->width() <= superficie::kAncho && w->height() <= superficie::kAlto,
                     qPrintable(QStringLiteral("%1: %2 x %3").arg(w->objectName()).arg(w->width()).arg(w->height())));
        }
        QVERIFY(vistos > 5);
        QVERIFY(t.findChild<QWidget*>(QStringLiteral("boton_0"))->isVisibleTo(&t));
        QVERIFY(t.findChild<QWidget*>(QStringLiteral("OPCI_1"))->isVisibleTo(&t));
        // Drawing scales each picture to its element: bounded now, and only the part of
        // the element the screen shows is scaled.
        QCOMPARE(t.grab().size(), QSize(superficie::kAncho, superficie::kAlto));
        const QRect pantalla(0, 0, superficie::kAncho, superficie::kAlto);
        int escaladas = 0;
        for (Imagen_Pulsable* w : t.findChildren<Imagen_Pulsable*>()) {
            if (!w->isVisibleTo(&t)) continue;
            const QSize dibujado = w->geometry().intersected(pantalla).size() * w->devicePixelRatio();
            QVERIFY2(w->tamanoEscalado().width() <= dibujado.width() && w->tamanoEscalado().height() <= dibujado.height(),
                     qPrintable(QStringLiteral("%1: %2 x %3 escalada en %4 x %5")
                                    .arg(w->objectName())
                                    .arg(w->tamanoEscalado().width())
                                    .arg(w->tamanoEscalado().height())
                                    .arg(dibujado.width())
                                    .arg(dibujado.height())));
            if (!w->tamanoEscalado().isEmpty()) ++escaladas;
        }
        QVERIFY(escaladas > 0);
    }
};

QTEST_MAIN(tst_EntradasHostiles)
#include "tst_EntradasHostiles.moc"
