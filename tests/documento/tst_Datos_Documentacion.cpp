// The block the question data and the test rules share: each text lands in its own
// field of the question record and of the test header, both ways, trimmed and cut
// to the field's width, with the time, age and difficulty held within their ranges.
#include "editor/logica/Datos_Documentacion.h"

#include <QtTest>

class tst_Datos_Documentacion : public QObject
{
    Q_OBJECT

    static QStringList textos(const Datos_Documentacion& d)
    {
        return {d.Autor, d.Titulo, d.Doc_Relacionada, d.Doc_ISBN, d.Doc_Autor, d.Doc_Pagina, d.Doc_Capitulo};
    }
    static QStringList textos(const Registro_Pregunta& r)
    {
        return {r.Autor, r.Titulo, r.Doc_Relacionada, r.Doc_ISBN, r.Doc_Autor, r.Doc_Pagina, r.Doc_Capitulo};
    }
    static QStringList textos(const Cabecera_Test& c)
    {
        return {c.Autor, c.Titulo, c.TDoc_Relacionada, c.TDoc_ISBN, c.TDoc_Autor, c.TDoc_Pagina, c.TDoc_Capitulo};
    }

private Q_SLOTS:
    // A question's block copied into a test header and back: every text in its place.
    void cada_texto_en_su_campo()
    {
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Autor = QStringLiteral(" Ana ");
        r.Titulo = QStringLiteral("Ríos  ");
        r.Doc_Relacionada = QStringLiteral("Atlas");
        r.Doc_ISBN = QStringLiteral("84-1");
        r.Doc_Autor = QStringLiteral("Gómez");
        r.Doc_Pagina = QStringLiteral("12 ");
        r.Doc_Capitulo = QStringLiteral("IV");
        r.Tiempo_Respuesta = 3725;
        r.Edad = 150; // damaged: the box holds 100
        r.Dificultad = 35;
        const QStringList limpios{"Ana", "Ríos", "Atlas", "84-1", "Gómez", "12", "IV"};

        const Datos_Documentacion d = Datos_Documentacion::De_Registro(r);
        QCOMPARE(textos(d), limpios);
        QCOMPARE(d.Tiempo, (Tiempo_HMS{1, 2, 5}));
        QCOMPARE(d.Edad, 100);
        QCOMPARE(d.Dificultad, 35);

        Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        d.Guardar_En(c);
        QCOMPARE(textos(c), limpios);
        QCOMPARE(c.Tiempo_Total, 3725);
        QCOMPARE(c.Edad, quint8(100));
        QCOMPARE(c.Dificultad, quint8(35));

        const Datos_Documentacion vuelta = Datos_Documentacion::De_Cabecera(c);
        QCOMPARE(textos(vuelta), limpios);
        Registro_Pregunta otra = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        vuelta.Guardar_En(otra);
        QCOMPARE(textos(otra), limpios);
        QCOMPARE(otra.Tiempo_Respuesta, qint16(3725));
        QCOMPARE(otra.Edad, quint8(100));
    }

    // Texts longer than their fields are cut alike in both records; numbers out of
    // range are held at their ends.
    void anchos_y_rangos()
    {
        Datos_Documentacion d;
        for (QString* t : {&d.Autor, &d.Titulo, &d.Doc_Relacionada, &d.Doc_ISBN, &d.Doc_Autor, &d.Doc_Pagina,
                           &d.Doc_Capitulo})
            *t = QString(200, u'x');
        d.Tiempo = {9, 99, -3};
        d.Edad = -1;
        d.Dificultad = 300;
        const QList<int> anchos{60, 128, 128, 30, 30, 10, 10};
        const auto largos = [](const QStringList& l) {
            QList<int> n;
            for (const QString& t : l) n << int(t.size());
            return n;
        };

        Registro_Pregunta r;
        d.Guardar_En(r);
        QCOMPARE(largos(textos(r)), anchos);
        QCOMPARE(r.Tiempo_Respuesta, qint16(5 * 3600 + 59 * 60));
        QCOMPARE(r.Edad, quint8(0));
        QCOMPARE(r.Dificultad, quint8(100));

        Cabecera_Test c;
        d.Guardar_En(c);
        QCOMPARE(largos(textos(c)), anchos);
        QCOMPARE(c.Tiempo_Total, 5 * 3600 + 59 * 60);
        QCOMPARE(c.Edad, quint8(0));
        QCOMPARE(c.Dificultad, quint8(100));
    }
};

QTEST_GUILESS_MAIN(tst_Datos_Documentacion)
#include "tst_Datos_Documentacion.moc"
