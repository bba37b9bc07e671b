#include "editor/logica/Carpetas_Editor.h"

#include "core/rutinas/Rutinas.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

Carpetas_Editor Carpetas_Editor::Del_Usuario()
{
    QString base = qEnvironmentVariable("QUIZARION_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share/Quizarion");
    return {QDir(base).filePath(QStringLiteral("Quizmak")) + u'/', {}};
}

void Carpetas_Editor::Vaciar(const QString& carpeta)
{
    QDir d(carpeta);
    // Only what this folder itself holds: a link inside goes, its target stays.
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(f.absoluteFilePath());
}

QString Carpetas_Editor::Nombre_Libre(const QString& carpeta, const QString& terminacion)
{
    QString ruta;
    do ruta = carpeta + Nombre_Aleatorio() + terminacion;
    while (QFileInfo::exists(ruta) || QFileInfo(ruta).isSymLink());
    return ruta;
}

namespace {

// Removes the scratch folders of a later copy that no longer runs: its two scratch
// folders' files, then the empty folders. Anything else found there (a link, a
// folder the editor never made) stays.
void Quitar_Copia(const QString& carpeta)
{
    for (const char* s : {"tmp_test", "tmp_pregunta"}) {
        const QString sub = carpeta + QLatin1String(s);
        if (QFileInfo(sub).isSymLink()) continue;
        Carpetas_Editor::Vaciar(sub + u'/');
        QDir().rmdir(sub);
    }
    QDir().rmdir(carpeta);
}

} // namespace

void Carpetas_Editor::Preparar() const
{
    Vaciar(tmp_test());
    Vaciar(tmp_pregunta());
    // A copy's lock that can be taken belongs to no running copy: its folders are left-overs.
    const QDir d(copias());
    for (const QFileInfo& f : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString carpeta = f.absoluteFilePath() + u'/';
        bool numero = false;
        f.fileName().toUInt(&numero);
        if (!numero || f.isSymLink() || carpeta == Copia) continue;
        QLockFile bloqueo(f.absoluteFilePath() + QStringLiteral(".lock"));
        bloqueo.setStaleLockTime(0);
        if (!bloqueo.tryLock(0)) continue;
        Quitar_Copia(carpeta);
        bloqueo.unlock();
    }
    for (const QString& c : {tmp_test(), tmp_pregunta(), sistema(), wrk(), graficos(), preguntas(), test()})
        QDir().mkpath(c);
}
