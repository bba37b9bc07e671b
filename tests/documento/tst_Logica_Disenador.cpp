// The screen designers' rules without their windows: drag limits, the red lines'
// resize limits, the media box's green lines and corner, the sizes by media class,
// the play-mode keys and what inserting and removing media writes into the record.
#include "editor/logica/Logica_Disenador.h"
#include "core/formatos/Multimedia.h"

#include <QtTest>

using namespace disenador;
using namespace elemento;

// Registers the enum with Qt's meta-type system, so that it can be a column of a data table and be
// read back with QFETCH. The macro specialises a Qt template and therefore has to stand outside
// any namespace.
Q_DECLARE_METATYPE(disenador::Linea_Roja)

namespace {
// Five button sizes followed by the size of the answer marks. The buttons are all equal here, so
// tests using this theme say nothing about which size goes to which button;
// pregunta_nueva_al_abrir uses unequal ones for that.
const Logica_Disenador::Tamanos kTema{{QSize(70, 70), QSize(70, 70), QSize(70, 70), QSize(70, 70), QSize(70, 70)},
                                       QSize(35, 35)};

// Builds a fresh record in which only the number of answers is chosen and the rest keeps its
// initial values. Each test makes its own, so whatever the logic writes into it stays within that
// test.
Registro_Pregunta nueva(int respuestas = 4)
{
    Iniciales_Pregunta i;
    i.Num_Respuestas = respuestas;
    return Registro_Pregunta::Nueva(i);
}
} // namespace

// Qt Test runs the private slots in order and calls each one once per row of the slot with the
// same name plus _data. The class holds no fields, so no row depends on an earlier one. The logic
// works directly on the record and media name given to it, which is why the tests read both after
// calling it.
class tst_Logica_Disenador : public QObject
{
    Q_OBJECT
private slots:
    void pregunta_nueva_al_abrir();
    void filas_del_panel_data();
    void filas_del_panel();
    void arrastrar_data();
    void arrastrar();
    void lineas_rojas_data();
    void lineas_rojas();
    void verdes_y_esquina_data();
    void verdes_y_esquina();
    void teclas_de_modo_data();
    void teclas_de_modo();
    void insertar_data();
    void insertar();
    void encajar_medio_data();
    void encajar_medio();
    void insertar_cancelado_sigue_con_el_nombre();
    void logotipo_y_quitar();
    void quitar_sin_multimedia_no_pregunta();
    void explicacion_nunca_dispuesta();
    void botones_y_titulos();
};

// Opening a new question has to fill in the whole layout: buttons along the bottom, text, media
// box, answer panel and its rows.
void tst_Logica_Disenador::pregunta_nueva_al_abrir()
{
    Registro_Pregunta r = nueva();
    QString medio;
    // Button b measures 60 + b by 50 + b, so a size given to the wrong button shows up. The marks
    // are 35 x 30, not square, so that swapped width and height would fail too.
    const Logica_Disenador::Tamanos tema{{QSize(60, 50), QSize(61, 51), QSize(62, 52), QSize(63, 53), QSize(64, 54)},
                                         QSize(35, 30)};
    Logica_Disenador l(r, medio, Pantalla::Pregunta, tema);
    l.abrir();
    // Left edges of the five buttons, 145 apart, whatever their widths.
    const int xs[] = {55, 200, 345, 490, 635};
    for (int b = 0; b < boton::kTotal; ++b) {
        QCOMPARE(l.rect(Boton(b)), QRect(xs[b], 490, 60 + b, 50 + b));
        // The other screen's buttons belong to the other designer.
        QCOMPARE(l.rect(Boton_Explicacion(b)).size(), QSize(70, 70));
    }
    QCOMPARE(l.rect(kTextoPregunta), QRect(55, 40, 527, 134));
    QCOMPARE(l.rect(kMultimedia), QRect(640, 40, 70, 70));
    QCOMPARE(l.clase(), clase_multimedia::kNinguna);
    // With four answers the panel's 213 pixels give rows of 213 / 4 = 53, leaving one pixel over
    // at the bottom.
    QCOMPARE(l.rect(kPanelRespuestas), QRect(55, 225, 654, 213));
    // Opening also writes the laid-out state into the record, so the next opening keeps the
    // geometry instead of computing it again.
    QCOMPARE(r.Diseno_Opcion[kPanelRespuestas], kDispuesto);
    QCOMPARE(l.seleccionado, kPanelRespuestas);
    QCOMPARE(l.rect(Marca(1)), QRect(55, 225, 35, 30));
    // The text starts one pixel after the 35-pixel mark, at 55 + 36 = 91, but its width is the
    // panel's less 35, that is 619. The fourth row starts after three rows of 53, at 384.
    QCOMPARE(l.rect(Texto_Respuesta(4)), QRect(55 + 36, 225 + 3 * 53, 654 - 35, 53));
}

// Row height is the panel height divided by the answers, rounded down: 200 / 4 = 50 exactly, 200 /
// 3 = 66 with 2 pixels left over.
void tst_Logica_Disenador::filas_del_panel_data()
{
    QTest::addColumn<int>("respuestas");
    QTest::addColumn<int>("alto");
    QTest::addColumn<int>("fila");
    QTest::newRow("4 respuestas en 200") << 4 << 200 << 50;
    QTest::newRow("3 respuestas en 200: sobran 2 abajo") << 3 << 200 << 66;
}

// The panel opens at its default height and is then resized, so the rows checked here come from
// the new layout and not from the one made by abrir.
void tst_Logica_Disenador::filas_del_panel()
{
    QFETCH(int, respuestas);
    QFETCH(int, alto);
    QFETCH(int, fila);
    Registro_Pregunta r = nueva(respuestas);
    QString medio;
    Logica_Disenador l(r, medio, Pantalla::Pregunta, kTema);
    l.abrir();
    // Moving the bottom red line re-lays the rows out.
    l.moverLinea(Linea_Roja::Inferior, 225 + alto);
    // Both heights are far from the resize limits, so the panel must take exactly the one asked
    // for.
    QCOMPARE(l.rect(kPanelRespuestas).height(), alto);
    // Rows touch each other with no gap: with three answers they start at 225, 291 and 357.
    for (int i = 1; i <= respuestas; ++i) {
        QCOMPARE(l.rect(Texto_Respuesta(i)), QRect(55 + 36, 225 + fila * (i - 1), 654 - 35, fila));
        // Only the corner is compared, since the mark's size comes from the theme and does not
        // follow the row height.
        QCOMPARE(l.rect(Marca(i)).topLeft(), QPoint(55, 225 + fila * (i - 1)));
    }
    // The remainder stays under the last row and is not shared out. QRect::bottom() is the last
    // pixel inside, hence the + 1: with three answers 425 - 423 = 2, the same as 200 - 66 * 3.
    QCOMPARE(225 + alto - (l.rect(Texto_Respuesta(respuestas)).bottom() + 1), alto - fila * respuestas);
}

// The surface is 800 x 600 and a dragged element stays wholly inside it, each axis limited on its
// own.
void tst_Logica_Disenador::arrastrar_data()
{
    QTest::addColumn<QRect>("inicio");
    QTest::addColumn<QPoint>("desplazamiento");
    QTest::addColumn<QRect>("final");
    // The farthest corner for a 70 x 70 button is 800 - 70 = 730 across and 600 - 70 = 530 down.
    QTest::newRow("botón 70x70 a la esquina") << QRect(55, 490, 70, 70) << QPoint(900, 900) << QRect(730, 530, 70, 70);
    // 55 - 100 and 40 - 60 are both negative, so both coordinates stop at 0.
    QTest::newRow("fuera por arriba a la izquierda") << QRect(55, 40, 527, 134) << QPoint(-100, -60) << QRect(0, 0, 527, 134);
    QTest::newRow("dentro") << QRect(55, 40, 527, 134) << QPoint(10, -5) << QRect(65, 35, 527, 134);
}

// The displacement is added to the starting rectangle, and the size has to come out untouched in
// every row.
void tst_Logica_Disenador::arrastrar()
{
    QFETCH(QRect, inicio);
    QFETCH(QPoint, desplazamiento);
    QFETCH(QRect, final);
    QCOMPARE(Arrastrar(inicio, desplazamiento), final);
}

// A red line moves one edge while the opposite one stays where it is. Two limits apply: the box
// keeps at least 50 pixels in that direction, and the moved edge stays between 0 and 795 across or
// 595 down.
void tst_Logica_Disenador::lineas_rojas_data()
{
    QTest::addColumn<Linea_Roja>("linea");
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QRect>("final");
    // From (100, 100) 300 x 200: right edge 400, bottom 300.
    QTest::newRow("derecha a 799 se queda en 795") << Linea_Roja::Derecha << 799 << QRect(100, 100, 695, 200);
    // 120 would leave a width of 20, so the right edge goes to 150 instead.
    QTest::newRow("derecha a 120: 50 a la derecha de la izquierda") << Linea_Roja::Derecha << 120 << QRect(100, 100, 50, 200);
    // The right edge is fixed at 400, so the left one can reach 350 at most.
    QTest::newRow("izquierda a 390: 50 a la izquierda de la derecha") << Linea_Roja::Izquierda << 390 << QRect(350, 100, 50, 200);
    // The edge stops at 0 and the width grows to 400, because the right edge has not moved.
    QTest::newRow("izquierda fuera") << Linea_Roja::Izquierda << -7 << QRect(0, 100, 400, 200);
    QTest::newRow("izquierda a 1 (< 1 es 0)") << Linea_Roja::Izquierda << 0 << QRect(0, 100, 400, 200);
    // 290 would leave 10 pixels of height; the top stops at 300 - 50 = 250.
    QTest::newRow("arriba a 290") << Linea_Roja::Superior << 290 << QRect(100, 250, 300, 50);
    QTest::newRow("arriba fuera") << Linea_Roja::Superior << -3 << QRect(100, 0, 300, 300);
    // The bottom stops at 595, which from a top of 100 gives a height of 495.
    QTest::newRow("abajo a 599 se queda en 595") << Linea_Roja::Inferior << 599 << QRect(100, 100, 300, 495);
    QTest::newRow("abajo a 110") << Linea_Roja::Inferior << 110 << QRect(100, 100, 300, 50);
}

// All rows start from the same rectangle, so an expected value can be worked out from the line and
// the position alone.
void tst_Logica_Disenador::lineas_rojas()
{
    QFETCH(Linea_Roja, linea);
    QFETCH(int, posicion);
    QFETCH(QRect, final);
    QCOMPARE(Mover_Linea_Roja(QRect(100, 100, 300, 200), linea, posicion), final);
}

// The green lines move the media box without resizing it; the corner resizes it from a fixed top
// left, keeping its proportion.
void tst_Logica_Disenador::verdes_y_esquina_data()
{
    QTest::addColumn<QString>("que");
    QTest::addColumn<QRect>("inicio");
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QRect>("final");
    const QRect flash(100, 100, 320, 240);
    // 160 - 100 asks for 60, below the minimum width of 75. The height follows from the ratio: 75
    // / (4 / 3) = 56.25, kept as 56.
    QTest::newRow("esquina de Flash a 60 de ancho") << "esquina" << flash << 160 << QRect(100, 100, 75, 56);
    // 900 is cut to a width of 800, and so to 600 of height. The limit is on the size and not on
    // the far edge, since the box still starts at 100.
    QTest::newRow("esquina más allá de 800") << "esquina" << flash << 1000 << QRect(100, 100, 800, 600);
    QTest::newRow("esquina a 400 de ancho") << "esquina" << flash << 500 << QRect(100, 100, 400, 300);
    // The box must fit whole, so its left edge goes no farther than 800 - 320 = 480.
    QTest::newRow("verde X fuera a la derecha") << "x" << flash << 700 << QRect(480, 100, 320, 240);
    QTest::newRow("verde X a 0") << "x" << flash << 0 << QRect(0, 100, 320, 240);
    // The same downwards: 600 - 240 = 360.
    QTest::newRow("verde Y fuera abajo") << "y" << flash << 500 << QRect(100, 360, 320, 240);
    QTest::newRow("verde Y negativa") << "y" << flash << -4 << QRect(100, 0, 320, 240);
}

// The first column picks the function under test; whatever is neither "esquina" nor "x" goes to
// the Y line. The ratio is written with decimals because 320 / 240 in whole numbers would be 1 and
// the corner would give squares.
void tst_Logica_Disenador::verdes_y_esquina()
{
    QFETCH(QString, que);
    QFETCH(QRect, inicio);
    QFETCH(int, posicion);
    QFETCH(QRect, final);
    const QRect r = que == u"esquina" ? Redimensionar_Medio(inicio, posicion, 320.0 / 240.0)
                    : que == u"x"     ? Mover_Verde_X(inicio, posicion)
                                      : Mover_Verde_Y(inicio, posicion);
    QCOMPARE(r, final);
}

// Keys 0, 1 and 2 choose a play mode for video and sound. A mode of -1 marks the rows where the
// key must be ignored, either for the class of the media or for the key itself.
void tst_Logica_Disenador::teclas_de_modo_data()
{
    QTest::addColumn<QString>("medio");
    QTest::addColumn<QChar>("tecla");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("1 con vídeo") << "/m/clip.avi" << QChar(u'1') << 1 << "Simple";
    QTest::newRow("2 con sonido") << "/m/son.mp3" << QChar(u'2') << 2 << "Simple Key";
    QTest::newRow("0 con vídeo") << "/m/clip.mpeg" << QChar(u'0') << 0 << "Loop";
    QTest::newRow("1 con imagen: nada") << "/m/foto.gif" << QChar(u'1') << -1 << "";
    QTest::newRow("3 con vídeo: nada") << "/m/clip.avi" << QChar(u'3') << -1 << "";
}

// The class comes from the media name when the screen opens, so the name is set before abrir. The
// expected 7 in the ignored rows also shows that opening leaves the stored mode alone.
void tst_Logica_Disenador::teclas_de_modo()
{
    QFETCH(QString, medio);
    QFETCH(QChar, tecla);
    QFETCH(int, modo);
    QFETCH(QString, titulo);
    Registro_Pregunta r = nueva();
    r.Diseno_Opcion[kMultimedia] = 7; // a value no key sets, to see that nothing changed
    Logica_Disenador l(r, medio, Pantalla::Pregunta, kTema);
    l.abrir();
    // An empty result means the key was not for this screen; otherwise it carries the title to
    // show.
    const auto t = l.tecla(tecla);
    QCOMPARE(t.has_value(), modo >= 0);
    QCOMPARE(int(r.Diseno_Opcion[kMultimedia]), modo >= 0 ? modo : 7);
    if (t) QCOMPARE(*t, titulo);
}

// Each row gives the chosen path and what must be found afterwards: name, stored type, box size,
// play mode and whether the importer ran.
void tst_Logica_Disenador::insertar_data()
{
    QTest::addColumn<int>("pantalla");
    QTest::addColumn<QString>("elegido");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QSize>("caja");
    QTest::addColumn<int>("modo"); // play mode after; -1: left as it was (1)
    QTest::addColumn<bool>("importa");
    // The type is stored in lower case while the name keeps its capitals. The box takes the 176 x
    // 144 given by the movie-size callback.
    QTest::newRow("vídeo toma su tamaño; el nombre como se eligió") << 0 << "/M/Clip.AVI" << "/M/Clip.AVI" << "avi" << QSize(176, 144) << 0 << false;
    QTest::newRow("sonido 70x70") << 1 << "/m/son.mp3" << "/m/son.mp3" << "mp3" << QSize(70, 70) << 0 << false;
    QTest::newRow("Flash 320x240") << 0 << "/m/a.swf" << "/m/a.swf" << "swf" << QSize(320, 240) << 1 << false;
    QTest::newRow("gif pasa por el importador") << 1 << "/m/f.gif" << "/m/f.gif" << "gif" << QSize(90, 60) << 1 << true;
    // The importer runs but leaves the box alone, so it keeps the plain 70 x 70 and the type ends
    // up blank.
    QTest::newRow("jpg sin convertir: tipo en blanco") << 0 << "/m/f.jpg" << "/m/f.jpg" << "" << QSize(70, 70) << 1 << true;
    QTest::newRow("png sin convertir: tipo en blanco") << 0 << "/m/f.png" << "/m/f.png" << "" << QSize(70, 70) << 1 << true;
    QTest::newRow("texto: ninguna") << 0 << "/m/f.txt" << "/m/f.txt" << "" << QSize(70, 70) << 1 << false;
}

// The same body serves both screens, because the indices of the media box and its type are asked
// of the logic and not written here.
void tst_Logica_Disenador::insertar()
{
    QFETCH(int, pantalla);
    QFETCH(QString, elegido);
    QFETCH(QString, nombre);
    QFETCH(QString, tipo);
    QFETCH(QSize, caja);
    QFETCH(int, modo);
    QFETCH(bool, importa);
    Registro_Pregunta r = nueva();
    QString medio;
    Logica_Disenador l(r, medio, Pantalla(pantalla), kTema);
    l.abrir();
    const Elementos_Pantalla e = l.elementos();
    // A type that no row expects, so the rows with a blank one prove that it was cleared and not
    // just left empty.
    r.Parte_Tipo[e.parte] = QStringLiteral("xyz");
    bool importado = false;
    // The importer as the picture import leaves it: the box sized to the picture.
    auto importar = [&] {
        importado = true;
        // This reads the name through the shared variable, so the gif row passes only if insertar
        // has stored the new name before calling the importer. The box is changed through the
        // logic, keeping its corner.
        if (medio.endsWith(u"gif")) l.poner(e.multimedia, QRect(l.rect(e.multimedia).topLeft(), QSize(90, 60)));
    };
    // The movie size is always on offer, yet only the video row may use it: a sound or a Flash
    // file ending at 176 x 144 would fail.
    l.insertar(elegido, importar, [] { return QSize(176, 144); });
    QCOMPARE(medio, nombre);
    QCOMPARE(r.Parte_Tipo[e.parte], tipo);
    // Wholly on the surface: a box too wide for where it stood comes in from the right.
    QCOMPARE(l.rect(e.multimedia), QRect(QPoint(std::min(640, 800 - caja.width()), 40), caja));
    // Video and sound go to mode 0; the other rows keep the 1 of a new record.
    QCOMPARE(int(r.Diseno_Opcion[e.multimedia]), modo);
    QCOMPARE(importado, importa);
    // The ratio must follow the new box, for example 176 / 144 for the video. The cast avoids a
    // whole-number division.
    QCOMPARE(l.proporcion(), double(caja.width()) / caja.height());
}

// A box that fits is only moved; a larger one is first scaled down with its proportion kept, then
// moved until it is wholly on the 800 x 600 surface.
void tst_Logica_Disenador::encajar_medio_data()
{
    QTest::addColumn<QRect>("propio");
    QTest::addColumn<QRect>("encajado");
    QTest::newRow("cabe donde está") << QRect(640, 40, 100, 50) << QRect(640, 40, 100, 50);
    // 640 + 400 passes 800, so the box moves left to 400 and keeps its size.
    QTest::newRow("sale por la derecha") << QRect(640, 40, 400, 300) << QRect(400, 40, 400, 300);
    QTest::newRow("sale por abajo") << QRect(10, 500, 200, 150) << QRect(10, 450, 200, 150);
    QTest::newRow("mayor que la pantalla, 4:3") << QRect(640, 40, 1024, 768) << QRect(0, 0, 800, 600);
    // The width decides: 1600 to 800 halves the height to 300, which fits at 40, so only the x
    // changes.
    QTest::newRow("mayor y apaisado") << QRect(640, 40, 1600, 600) << QRect(0, 40, 800, 300);
    // The height decides: 900 to 600 is two thirds, so the width becomes 200 and the box ends at x
    // = 800 - 200 and y = 0.
    QTest::newRow("mayor y alto") << QRect(640, 40, 300, 900) << QRect(600, 0, 200, 600);
    QTest::newRow("ocupa la pantalla") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
}

// Checks the free function first and then the same rule as the logic applies it to the corner
// stored in the record.
void tst_Logica_Disenador::encajar_medio()
{
    QFETCH(QRect, propio);
    QFETCH(QRect, encajado);
    QCOMPARE(Encajar_Medio(propio), encajado);
    // A movie of its own size, given by the player once loaded, lands the same way.
    Registro_Pregunta r = nueva();
    // The corner has to be in the record before abrir, which then takes the position from it.
    r.Diseno_X[kMultimedia] = qint16(propio.x());
    r.Diseno_Y[kMultimedia] = qint16(propio.y());
    QString medio = QStringLiteral("/m/clip.avi");
    Logica_Disenador l(r, medio, Pantalla::Pregunta, kTema);
    l.abrir();
    l.tamanoPropio(propio.size());
    QCOMPARE(l.rect(kMultimedia), encajado);
    QCOMPARE(l.proporcion(), double(propio.width()) / propio.height());
}

// Cancelling the file dialog is not removal: the current media stays, with its type and class in
// step with its name.
void tst_Logica_Disenador::insertar_cancelado_sigue_con_el_nombre()
{
    Registro_Pregunta r = nueva();
    QString medio = QStringLiteral("/m/son.mp3");
    Logica_Disenador l(r, medio, Pantalla::Pregunta, kTema);
    l.abrir();
    // No file was chosen, and both callbacks are empty: keeping a sound needs neither an importer
    // nor a movie size.
    l.insertar(std::nullopt, {}, {});
    QCOMPARE(medio, QStringLiteral("/m/son.mp3"));
    // Entry 12 holds the question's media type; the explanation's is entry 13.
    QCOMPARE(r.Parte_Tipo[12], QStringLiteral("mp3"));
    QCOMPARE(l.clase(), clase_multimedia::kSonido);
}

// The logo has no file. The word "log" stands both as the media name and as its type, and the
// class follows from it.
void tst_Logica_Disenador::logotipo_y_quitar()
{
    Registro_Pregunta r = nueva();
    QString medio;
    Logica_Disenador l(r, medio, Pantalla::Explicacion, kTema);
    l.abrir();
    // The caller gives the logo's size; the box takes it from its usual corner, and 120 / 80 gives
    // the ratio of 1.5.
    l.insertarLogotipo(QSize(120, 80));
    QCOMPARE(medio, QStringLiteral("log"));
    QCOMPARE(r.Parte_Tipo[13], QStringLiteral("log"));
    QCOMPARE(l.clase(), clase_multimedia::kLogotipo);
    QCOMPARE(l.rect(kMultimediaExplicacion), QRect(640, 40, 120, 80));
    QCOMPARE(l.proporcion(), 1.5);

    // Counts the confirmations, so that each quitar is seen to ask exactly once.
    int preguntas = 0;
    l.quitar([&] { ++preguntas; return false; });
    QCOMPARE(preguntas, 1);
    QCOMPARE(medio, QStringLiteral("log")); // "No" leaves it
    // A "yes" has to undo everything together: name, type, class and box size. Otherwise the
    // record would still describe media that is gone.
    l.quitar([&] { ++preguntas; return true; });
    QCOMPARE(preguntas, 2);
    QVERIFY(medio.isEmpty());
    QVERIFY(r.Parte_Tipo[13].isEmpty());
    QCOMPARE(l.clase(), clase_multimedia::kNinguna);
    QCOMPARE(l.rect(kMultimediaExplicacion), QRect(640, 40, 70, 70));
}

// With no media there is nothing to confirm, and the box keeps its place and size. The callback
// would say yes, so the flag is what shows that it was not called.
void tst_Logica_Disenador::quitar_sin_multimedia_no_pregunta()
{
    Registro_Pregunta r = nueva();
    QString medio;
    Logica_Disenador l(r, medio, Pantalla::Pregunta, kTema);
    l.abrir();
    bool pregunto = false;
    l.quitar([&] { pregunto = true; return true; });
    QVERIFY(!pregunto);
    QCOMPARE(l.rect(kMultimedia), QRect(640, 40, 70, 70));
}

// A layout is computed only for an element marked as not laid out, and only on the screen being
// edited.
void tst_Logica_Disenador::explicacion_nunca_dispuesta()
{
    Registro_Pregunta r = nueva();
    // Marking the text as not laid out forces abrir to give it the default rectangle.
    r.Diseno_Opcion[kTextoExplicacion] = kSinDisponer;
    QString medio;
    Logica_Disenador l(r, medio, Pantalla::Explicacion, kTema);
    l.abrir();
    QCOMPARE(l.rect(kTextoExplicacion), QRect(63, 189, 711, 207));
    QCOMPARE(r.Diseno_Opcion[kTextoExplicacion], kDispuesto);
    QCOMPARE(l.seleccionado, kTextoExplicacion);
    // A laid-out one keeps its size; the question screen's panel is not touched.
    r.Diseno_Ancho[kTextoExplicacion] = 300;
    // Abrir runs a second time with the other screen's panel marked as pending; it has to stay
    // pending until its own designer opens.
    r.Diseno_Opcion[kPanelRespuestas] = kSinDisponer;
    l.abrir();
    QCOMPARE(r.Diseno_Ancho[kTextoExplicacion], 300);
    QCOMPARE(r.Diseno_Opcion[kPanelRespuestas], kSinDisponer);
}

void tst_Logica_Disenador::botones_y_titulos()
{
    Registro_Pregunta r = nueva();
    QString medio;
    Logica_Disenador l(r, medio, Pantalla::Explicacion, kTema);
    // Tries each option of the button menu. The two screens keep separate entries for the same
    // button, so the question's one must stay active while the explanation's changes.
    for (const Opcion_Menu& o : kMenuBotones) {
        l.opcionBoton(boton::kAnterior, o.opcion);
        QCOMPARE(r.Diseno_Opcion[Boton_Explicacion(boton::kAnterior)], o.opcion);
        QCOMPARE(r.Diseno_Opcion[Boton(boton::kAnterior)], opcion_boton::kActivo);
    }
    QCOMPARE(Titulo_Posicion(QRect(730, 530, 70, 70)), QStringLiteral(" Diseño. X=730 Y=530 Ancho=70 Alto=70"));
    QVERIFY(kFiltroMultimedia.startsWith(QStringLiteral("Multimedia|*.bmp;*.dib;*.emf;*.gif;")));
    QVERIFY(kFiltroMultimedia.endsWith(QStringLiteral("|Películas (*.swf)|*.swf|Todos (*.*)|*.*|")));
    // Every name and every pattern ends in a bar, the last one included, so 34 bars make 17 pairs.
    // A missing bar would shift all the later names onto patterns.
    QCOMPARE(kFiltroMultimedia.count(u'|'), 34);
}

// The rules need no windows, so a main without a GUI application is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(tst_Logica_Disenador)
#include "tst_Logica_Disenador.moc"
