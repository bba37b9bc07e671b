#pragma once
// The editor's program folder, $QUIZARION_HOME/Quizmak/ (default
// ~/.local/share/Quizarion/Quizmak/), and the folders under it. Every path ends in a
// separator.

#include <QString>

struct Carpetas_Editor
{
    QString Programa; // the program folder

    QString tmp_test() const { return Programa + QStringLiteral("tmp_test/"); }
    QString tmp_pregunta() const { return Programa + QStringLiteral("tmp_pregunta/"); }
    QString sistema() const { return Programa + QStringLiteral("sistema/"); }
    QString wrk() const { return Programa + QStringLiteral("wrk/"); }
    QString graficos() const { return Programa + QStringLiteral("graficos/"); }
    QString preguntas() const { return Programa + QStringLiteral("preguntas/"); }
    QString test() const { return Programa + QStringLiteral("test/"); }
    QString exportacion() const { return Programa + QStringLiteral("exportacion/"); }

    // $QUIZARION_HOME/Quizmak/.
    static Carpetas_Editor Del_Usuario();

    // Empties tmp_test and tmp_pregunta (their files only) and creates every folder
    // that is missing. Failures are ignored: an existing folder is left as it is.
    void Preparar() const;
    // Removes the plain files of a folder, never following a link; failures ignored.
    static void Vaciar(const QString& carpeta);
};
