/*
 * Shows the program's messages and questions as modal Qt dialogs and translates between the
 * service's own enums and Qt's. Each call builds its dialog, waits for the answer and returns it,
 * so the window to show them over is the one thing remembered between calls. That window is held
 * weakly: once it is destroyed, dialogs simply have no parent.
 */
#include "ui/Avisos_Qt.h"

#include "ui/Dialogos_Comunes_Qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

Avisos::Respuesta Avisos_Qt::mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                                     Respuesta defecto)
{
    QMessageBox m(ventana_);
    m.setWindowTitle(titulo);
    m.setText(texto);
    switch (icono) {
    case Icono::Ninguno: m.setIcon(QMessageBox::NoIcon); break;
    case Icono::Informacion: m.setIcon(QMessageBox::Information); break;
    case Icono::Exclamacion: m.setIcon(QMessageBox::Warning); break;
    case Icono::Critico: m.setIcon(QMessageBox::Critical); break;
    case Icono::Pregunta: m.setIcon(QMessageBox::Question); break;
    }
    // The icon is a picture the tree shows: it is named by what it says.
    const QString icono_nombre = icono == Icono::Informacion ? QStringLiteral("Información")
        : icono == Icono::Exclamacion                        ? QStringLiteral("Advertencia")
        : icono == Icono::Critico                            ? QStringLiteral("Error")
        : icono == Icono::Pregunta                           ? QStringLiteral("Pregunta")
                                                             : QString();
    // Runs after setIcon, since the icon's label has no picture until then. With Ninguno there is
    // none, so nothing is named.
    for (QLabel* l : m.findChildren<QLabel*>())
        if (!l->pixmap().isNull() && l->accessibleName().isEmpty()) l->setAccessibleName(icono_nombre);
    QMessageBox::StandardButtons b;
    switch (botones) {
    case Botones::Aceptar: b = QMessageBox::Ok; break;
    case Botones::SiNo: b = QMessageBox::Yes | QMessageBox::No; break;
    case Botones::SiNoCancelar: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Botones::AceptarCancelar: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    }
    m.setStandardButtons(b);
    const QMessageBox::StandardButton d = defecto == Respuesta::Si ? QMessageBox::Yes
        : defecto == Respuesta::No                                   ? QMessageBox::No
        : defecto == Respuesta::Cancelar                             ? QMessageBox::Cancel
                                                                     : QMessageBox::Ok;
    // A preselected answer the box does not offer is dropped: SiNo with the default Aceptar maps
    // to Ok, which is not among Yes and No, and Qt then chooses the button itself.
    if (b.testFlag(d)) m.setDefaultButton(d);
    switch (m.exec()) {
    case QMessageBox::Yes: return Respuesta::Si;
    case QMessageBox::No: return Respuesta::No;
    case QMessageBox::Cancel: return Respuesta::Cancelar;
    // Ok lands here and means Aceptar. A yes/no box has no Ok, so an unexpected result there
    // counts as No, never as consent.
    default: return botones == Botones::SiNo ? Respuesta::No : Respuesta::Aceptar;
    }
}

std::optional<QString> Avisos_Qt::entrada(const QString& aviso, const QString& titulo)
{
    bool ok = false;
    const QString t = QInputDialog::getText(ventana_, titulo, aviso, QLineEdit::Normal, QString(), &ok);
    // `ok` tells a cancelled box from an empty text that was accepted: the first gives nothing,
    // the second an empty string.
    if (!ok) return std::nullopt;
    return t;
}

QString Avisos_Qt::abrirArchivo(const QString& titulo, const QString& filtro)
{
    // A chosen symbolic link comes back as its own path, not its target's.
    return QFileDialog::getOpenFileName(ventana_, titulo, QString(), Dialogos_Comunes_Qt::Filtro_Qt(filtro), nullptr,
                                        QFileDialog::DontResolveSymlinks | QFileDialog::ReadOnly);
}

void Avisos_Qt::pitido() { QApplication::beep(); }
