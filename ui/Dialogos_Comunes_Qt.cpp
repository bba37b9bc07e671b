/*
 * Shows Qt's file, folder, message, colour and font dialogs over ventana_ and turns each answer
 * into a value the caller can test. Cancelling gives an empty list, an empty string or nullopt,
 * according to the dialog. The pickers that open or save files pass their filter through Filtro_Qt
 * first. Once the window is destroyed ventana_ reads as null, and the dialogs open without a
 * parent.
 */
#include "ui/Dialogos_Comunes_Qt.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QFontDialog>

QString Dialogos_Comunes_Qt::Filtro_Qt(const QString& filtro)
{
    const QStringList trozos = filtro.split(u'|', Qt::SkipEmptyParts);
    QStringList filtros;
    // Takes description and pattern in pairs: "Test|*.trk;*.bak" gives "Test (*.trk *.bak)". A
    // last description with no pattern after it is dropped.
    for (int i = 0; i + 1 < trozos.size(); i += 2)
        filtros << QStringLiteral("%1 (%2)").arg(trozos[i], QString(trozos[i + 1]).replace(u';', u' '));
    return filtros.join(QStringLiteral(";;"));
}

QStringList Dialogos_Comunes_Qt::abrir(const QString& titulo, const QString& filtro, const QString& carpeta, bool varios)
{
    const auto opciones = QFileDialog::DontResolveSymlinks | QFileDialog::ReadOnly;
    if (varios) return QFileDialog::getOpenFileNames(ventana_, titulo, carpeta, Filtro_Qt(filtro), nullptr, opciones);
    const QString f = QFileDialog::getOpenFileName(ventana_, titulo, carpeta, Filtro_Qt(filtro), nullptr, opciones);
    return f.isEmpty() ? QStringList() : QStringList{f};
}

QString Dialogos_Comunes_Qt::elegirGuardar(const QString& titulo, const QString& filtro, const QString& carpeta)
{
    return QFileDialog::getSaveFileName(ventana_, titulo, carpeta, Filtro_Qt(filtro), nullptr,
                                        QFileDialog::DontResolveSymlinks);
}

bool Dialogos_Comunes_Qt::confirmarReemplazo(const QString& titulo, const QString& ruta)
{
    // No is the default button, so pressing Enter straight away keeps the existing file.
    return QMessageBox::question(ventana_, titulo,
                                 QStringLiteral("«%1» ya existe.\n¿Desea reemplazarlo?").arg(QFileInfo(ruta).fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString Dialogos_Comunes_Qt::carpeta(const QString& titulo, const QString& carpeta)
{
    return QFileDialog::getExistingDirectory(ventana_, titulo, carpeta,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

std::optional<QColor> Dialogos_Comunes_Qt::color(const QColor& actual)
{
    const QColor c = QColorDialog::getColor(actual, ventana_);
    // A cancelled colour dialog returns an invalid colour.
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> Dialogos_Comunes_Qt::fuente(const QFont& actual)
{
    // Cancelling returns the initial font, so only this flag tells a choice from a cancel.
    bool elegida = false;
    const QFont f = QFontDialog::getFont(&elegida, actual, ventana_);
    if (!elegida) return std::nullopt;
    return f;
}
