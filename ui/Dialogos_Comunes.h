#pragma once
// The common file, colour and font dialogs the editor opens, behind one seam: the program
// shows Qt's dialogs, tests answer from a script. Filters are written as the programs
// write them, "Description|pattern|Description|pattern" (patterns joined by ";").

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class Dialogos_Comunes
{
public:
    virtual ~Dialogos_Comunes() = default;

    // An open-file dialog starting in `carpeta` (a folder, or a file whose folder it
    // takes). The chosen files must exist; `varios` lets several be chosen. Full
    // paths, in the order chosen; empty when cancelled.
    virtual QStringList abrir(const QString& titulo, const QString& filtro, const QString& carpeta, bool varios) = 0;
    // A save-file dialog that asks before overwriting; empty when cancelled. A name
    // typed without one of the filter's extensions gets the first of them (a work saved
    // as "repaso" is "repaso.trk", which the open dialogs list again), and the name so
    // completed is the one asked about when it exists already.
    QString guardar(const QString& titulo, const QString& filtro, const QString& carpeta);
    // A folder dialog starting in `carpeta`; the chosen folder, empty when cancelled.
    // Not every program asks for folders: the default answers as a cancel would.
    virtual QString carpeta(const QString& titulo, const QString& carpeta)
    {
        (void)titulo;
        (void)carpeta;
        return {};
    }
    // The colour dialog; nothing when cancelled.
    virtual std::optional<QColor> color(const QColor& actual) = 0;
    // The font dialog with its effects (strike-through, underline), starting from
    // `actual`; nothing when cancelled.
    virtual std::optional<QFont> fuente(const QFont& actual) = 0;

    // `ruta` with the first extension the filter lists ("Test|*.trk" gives ".trk")
    // added, unless its name already ends in one of them (case aside); unchanged when
    // the filter lists none ("*.*").
    static QString Con_Extension(const QString& ruta, const QString& filtro);

protected:
    // The save dialog itself: the path as the user chose it, empty when cancelled.
    virtual QString elegirGuardar(const QString& titulo, const QString& filtro, const QString& carpeta) = 0;
    // Whether an existing file at `ruta` may be replaced (asked only for a name the
    // extension completed: the dialog has asked about the name as typed).
    virtual bool confirmarReemplazo(const QString& titulo, const QString& ruta) = 0;
};
