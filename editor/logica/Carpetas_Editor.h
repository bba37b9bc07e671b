#pragma once
// The editor's program folder, $QUIZARION_HOME/Quizmak/ (default
// ~/.local/share/Quizarion/Quizmak/), and the folders under it. Every path ends in a
// separator.
//
// Several copies of the editor may run for one user. The scratch folders tmp_test/
// and tmp_pregunta/ are each copy's own: the first copy uses those of the program
// folder, every later copy a pair under copias/<n>/, held by the lock copias/<n>.lock
// while it runs. So no copy ever empties, or draws a name into, a folder another live
// copy uses; what a dead copy left is removed at the next start (Preparar).

#include <QString>

struct Carpetas_Editor
{
    QString Programa; // the program folder
    QString Copia;    // a later copy's own folder (copias/<n>/); empty for the first copy

    // The folder that holds this copy's scratch folders.
    QString temporal() const { return Copia.isEmpty() ? Programa : Copia; }
    QString tmp_test() const { return temporal() + QStringLiteral("tmp_test/"); }
    QString tmp_pregunta() const { return temporal() + QStringLiteral("tmp_pregunta/"); }
    QString copias() const { return Programa + QStringLiteral("copias/"); }
    QString sistema() const { return Programa + QStringLiteral("sistema/"); }
    QString wrk() const { return Programa + QStringLiteral("wrk/"); }
    QString graficos() const { return Programa + QStringLiteral("graficos/"); }
    QString preguntas() const { return Programa + QStringLiteral("preguntas/"); }
    QString test() const { return Programa + QStringLiteral("test/"); }
    QString exportacion() const { return Programa + QStringLiteral("exportacion/"); }

    // $QUIZARION_HOME/Quizmak/.
    static Carpetas_Editor Del_Usuario();

    // Empties this copy's tmp_test and tmp_pregunta (their files only), removes the
    // scratch folders of later copies that no longer run (their lock is free), and
    // creates every folder that is missing. Failures are ignored: an existing folder
    // is left as it is.
    void Preparar() const;
    // Removes the plain files of a folder, never following a link; failures ignored.
    static void Vaciar(const QString& carpeta);
    // A path in `carpeta` made of a fresh random stem (Nombre_Aleatorio) and
    // `terminacion` at which no file stands yet.
    static QString Nombre_Libre(const QString& carpeta, const QString& terminacion);
};
