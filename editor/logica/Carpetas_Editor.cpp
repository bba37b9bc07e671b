#include "Carpetas_Editor.h"

#include <QDir>
#include <QFileInfo>

Carpetas_Editor Carpetas_Editor::Del_Usuario()
{
    QString base = qEnvironmentVariable("QUIZARION_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share/Quizarion");
    return {QDir(base).filePath(QStringLiteral("Quizmak")) + u'/'};
}

void Carpetas_Editor::Vaciar(const QString& carpeta)
{
    QDir d(carpeta);
    // Only what this folder itself holds: a link inside goes, its target stays.
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(f.absoluteFilePath());
}

void Carpetas_Editor::Preparar() const
{
    Vaciar(tmp_test());
    Vaciar(tmp_pregunta());
    for (const QString& c : {tmp_test(), tmp_pregunta(), sistema(), wrk(), graficos(), preguntas(), test()})
        QDir().mkpath(c);
}
