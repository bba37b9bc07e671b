// The typewriter: trimming, the delay that fires once, one more character per typing
// tick, Fin one tick after the last character, restarts; then the widget's timers, its
// look, and a chain of typewriters filling labels as the result sheet uses them.

#include "tests/player/Capturas.h"
#include "player/controles/Tiper.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Reloj = Estado_Tiper::Reloj;
using Fase = Estado_Tiper::Fase;

namespace {

// What a typewriter hands out, in order; Fin is recorded as "<Fin>".
struct Registro
{
    QStringList eventos;
    explicit Registro(Estado_Tiper& t)
    {
        QObject::connect(&t, &Estado_Tiper::Tipe, &t, [this](const QString& s) { eventos << s; });
        QObject::connect(&t, &Estado_Tiper::Fin, &t, [this] { eventos << QStringLiteral("<Fin>"); });
    }
};

// Ticks until Fin, with a bound so that a fault fails instead of hanging.
void hastaTerminar(Estado_Tiper& t)
{
    for (int n = 0; n < 1000 && t.fase() != Estado_Tiper::Fase::Terminado; ++n) t.tick();
    QCOMPARE(t.fase(), Estado_Tiper::Fase::Terminado);
}

} // namespace

class tst_Tiper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void creado_quieto();
    void escribe_data();
    void escribe();
    void demora_disparaUnaVez();
    void intervalos();
    void reinicio_desdeElPrimerCaracter();
    void finalizado_noSigue();

    void widget_relojesYAspecto();
    void widget_cadenaDeEtiquetas();
};

void tst_Tiper::creado_quieto()
{
    Estado_Tiper t;
    QCOMPARE(t.fase(), Fase::Inactivo);
    QVERIFY(!t.enMarcha(Reloj::Demora) && !t.enMarcha(Reloj::Escritura));
    QCOMPARE(t.intervalo(Reloj::Demora), 500);
    QCOMPARE(t.intervalo(Reloj::Escritura), 50);
    Registro r(t);
    t.tick();
    t.tick(Reloj::Escritura);
    QVERIFY(r.eventos.isEmpty());
}

void tst_Tiper::escribe_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("esperado");
    const QString fin = QStringLiteral("<Fin>");
    QTest::newRow("palabra con dos espacios a cada lado")
        << QStringLiteral("  HOLA  ") << QStringList{"H", "HO", "HOL", "HOLA", fin};
    QTest::newRow("vacio") << QString() << QStringList{fin};
    QTest::newRow("solo espacios") << QStringLiteral("     ") << QStringList{fin};
    // Only spaces are trimmed; inner spaces and other blanks are typed as they are.
    QTest::newRow("espacios interiores y tabulador")
        << QStringLiteral(" a b\t ") << QStringList{"a", "a ", "a b", "a b\t", fin};
    QTest::newRow("acentos") << QStringLiteral("Nº ñ") << QStringList{"N", "Nº", "Nº ", "Nº ñ", fin};
}

void tst_Tiper::escribe()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, esperado);
    Estado_Tiper t;
    Registro r(t);
    t.Texto(texto);
    QCOMPARE(t.longitud(), esperado.size() - 1);
    QCOMPARE(t.posicion(), 0);
    t.Inicia();
    QCOMPARE(t.fase(), Fase::Esperando);
    t.tick(); // the delay hands over to the typing timer
    QCOMPARE(t.fase(), Fase::Escribiendo);
    QVERIFY(r.eventos.isEmpty());
    // N characters: N Tipe and one Fin, N + 1 ticks after the delay.
    for (int i = 0; i < esperado.size(); ++i) t.tick();
    QCOMPARE(r.eventos, esperado);
    QCOMPARE(t.fase(), Fase::Terminado);
    QVERIFY(!t.enMarcha(Reloj::Escritura));
}

void tst_Tiper::demora_disparaUnaVez()
{
    Estado_Tiper t;
    Registro r(t);
    t.Texto(QStringLiteral("AB"));
    t.Inicia();
    QVERIFY(t.enMarcha(Reloj::Demora));
    t.tick(Reloj::Escritura); // the typing timer is not running yet
    QVERIFY(r.eventos.isEmpty());
    t.tick(Reloj::Demora);
    QVERIFY(!t.enMarcha(Reloj::Demora));
    QVERIFY(t.enMarcha(Reloj::Escritura));
    t.tick(Reloj::Demora);
    QVERIFY(r.eventos.isEmpty());
    t.tick(Reloj::Escritura);
    QCOMPARE(r.eventos, QStringList{"A"});
}

void tst_Tiper::intervalos()
{
    Estado_Tiper t;
    QSignalSpy arrancado(&t, &Estado_Tiper::relojArrancado);
    t.Demora(250);
    t.Velocidad(100);
    QCOMPARE(t.intervalo(Reloj::Demora), 250);
    QCOMPARE(t.intervalo(Reloj::Escritura), 100);
    QCOMPARE(arrancado.count(), 0); // setting an interval does not start a stopped timer
    t.Demora(-1);
    t.Velocidad(-30);
    QCOMPARE(t.intervalo(Reloj::Demora), 250);
    QCOMPARE(t.intervalo(Reloj::Escritura), 100);

    t.Inicia();
    QCOMPARE(arrancado.count(), 1);
    QCOMPARE(arrancado.at(0).at(1).toInt(), 250);
    // A new delay while waiting starts the wait afresh.
    t.Demora(3000);
    QCOMPARE(arrancado.count(), 2);
    QCOMPARE(arrancado.at(1).at(1).toInt(), 3000);
    t.tick();
    QCOMPARE(arrancado.at(2).at(0).value<Reloj>(), Reloj::Escritura);
    QCOMPARE(arrancado.at(2).at(1).toInt(), 100);
}

void tst_Tiper::reinicio_desdeElPrimerCaracter()
{
    Estado_Tiper t;
    Registro r(t);
    t.Texto(QStringLiteral("XYZ"));
    t.Inicia();
    t.tick();
    t.tick();
    t.tick();
    QCOMPARE(r.eventos, (QStringList{"X", "XY"}));

    // New text while typing: the typing goes on from the first character of the new text.
    r.eventos.clear();
    t.Texto(QStringLiteral("  ab "));
    t.tick();
    QCOMPARE(r.eventos, QStringList{"a"});

    // After Fin, Texto and Inicia start it all over.
    t.tick();
    t.tick();
    QCOMPARE(t.fase(), Fase::Terminado);
    r.eventos.clear();
    t.Texto(QStringLiteral("ok"));
    t.Inicia();
    QCOMPARE(t.fase(), Fase::Esperando);
    for (int i = 0; i < 4; ++i) t.tick();
    QCOMPARE(r.eventos, (QStringList{"o", "ok", "<Fin>"}));
}

void tst_Tiper::finalizado_noSigue()
{
    Estado_Tiper t;
    Registro r(t);
    t.Texto(QStringLiteral("A"));
    t.Inicia();
    for (int i = 0; i < 10; ++i) t.tick();
    QCOMPARE(r.eventos, (QStringList{"A", "<Fin>"}));
    // Inicia without new text only types nothing again: the position stays past the end.
    r.eventos.clear();
    t.Inicia();
    t.tick();
    t.tick();
    QCOMPARE(r.eventos, QStringList{"<Fin>"});
}

void tst_Tiper::widget_relojesYAspecto()
{
    QWidget ventana;
    ventana.resize(200, 100);
    auto* tiper = new Tiper(&ventana);
    tiper->setObjectName(QStringLiteral("Tiper1"));
    QCOMPARE(tiper->size(), QSize(40, 20)); // 600 x 300 twips
    tiper->resize(300, 300);
    QCOMPARE(tiper->size(), QSize(40, 20));
    ventana.show();
    QVERIFY(!tiper->isVisible()); // nothing for the user to see

    auto* demora = tiper->findChild<QTimer*>(QStringLiteral("reloj_Demora"));
    auto* escritura = tiper->findChild<QTimer*>(QStringLiteral("reloj_Escritura"));
    QVERIFY(demora && escritura);
    QSignalSpy tipe(tiper, &Tiper::Tipe);
    QSignalSpy fin(tiper, &Tiper::Fin);
    tiper->Texto(QStringLiteral(" sí "));
    tiper->Demora(250);
    tiper->Velocidad(100);
    QVERIFY(!demora->isActive());
    tiper->Inicia();
    QVERIFY(demora->isActive());
    QCOMPARE(demora->interval(), 250);
    QMetaObject::invokeMethod(demora, "timeout");
    QVERIFY(!demora->isActive());
    QVERIFY(escritura->isActive());
    QCOMPARE(escritura->interval(), 100);
    for (int i = 0; i < 3; ++i) QMetaObject::invokeMethod(escritura, "timeout");
    QCOMPARE(tipe.count(), 2);
    QCOMPARE(tipe.at(1).at(0).toString(), QStringLiteral("sí"));
    QCOMPARE(fin.count(), 1);
    QVERIFY(!escritura->isActive());

    tiper->show();
    const QImage img = tiper->grab().toImage();
    guardarCaptura(img.scaled(160, 80), QStringLiteral("tiper"));
    QCOMPARE(img.pixel(20, 2) | 0xFF000000, Tiper::kColorFondo);
}

// The result sheet's pattern: each Tipe sets a label, the first Fin starts the others.
void tst_Tiper::widget_cadenaDeEtiquetas()
{
    QWidget hoja;
    hoja.resize(800, 200);
    hoja.setStyleSheet(QStringLiteral("QWidget { background: #f4f0e0; }"));
    const QStringList textos{QStringLiteral("Resultado del TEST"), QStringLiteral("Título del Test: Geografía"),
                             QStringLiteral("Preguntas acertadas: 8 de 10")};
    QList<Tiper*> tipers;
    QList<QLabel*> etiquetas;
    for (int i = 0; i < textos.size(); ++i) {
        auto* l = new QLabel(&hoja);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        l->setGeometry(10, 10 + 40 * i, 780, 30);
        QFont f = l->font();
        f.setPixelSize(i == 0 ? 24 : 16);
        l->setFont(f);
        auto* t = new Tiper(&hoja);
        t->setObjectName(QStringLiteral("Tiper%1").arg(i + 1));
        connect(t, &Tiper::Tipe, l, &QLabel::setText);
        t->Texto(textos[i]);
        tipers << t;
        etiquetas << l;
    }
    connect(tipers[0], &Tiper::Fin, &hoja, [&] {
        for (int i = 1; i < tipers.size(); ++i) {
            tipers[i]->Demora(250 * i);
            tipers[i]->Velocidad(25);
            tipers[i]->Inicia();
        }
    });
    tipers[0]->Demora(250);
    tipers[0]->Velocidad(100);
    tipers[0]->Inicia();

    tipers[0]->estado().tick(); // delay
    for (int i = 0; i < 9; ++i) tipers[0]->estado().tick();
    QCOMPARE(etiquetas[0]->text(), QStringLiteral("Resultado"));
    QCOMPARE(tipers[1]->estado().fase(), Fase::Inactivo);
    guardarCaptura(hoja.grab().toImage(), QStringLiteral("tiper_hoja_a_medias"));
    hastaTerminar(tipers[0]->estado());
    QCOMPARE(tipers[1]->estado().fase(), Fase::Esperando);
    for (int i = 1; i < tipers.size(); ++i)
        hastaTerminar(tipers[i]->estado());
    for (int i = 0; i < textos.size(); ++i) QCOMPARE(etiquetas[i]->text(), textos[i]);
    guardarCaptura(hoja.grab().toImage(), QStringLiteral("tiper_hoja_completa"));
}

QTEST_MAIN(tst_Tiper)
#include "tst_Tiper.moc"
