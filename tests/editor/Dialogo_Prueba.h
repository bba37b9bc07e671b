#pragma once
// What the editor's dialog tests share: typing into a box of a dialog that is not
// shown, and reading back a setting of the editor's section.

#include "core/ajustes/ClavesAjustes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QtTest>

namespace dialogo_prueba {
// Types into a box as the user does (the box takes the focus first).
inline void teclear(QWidget* caja, const QString& texto)
{
    // The dialog is not shown: the focus arrives as an event.
    QFocusEvent entrada(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(caja, &entrada);
    QTest::keyClicks(caja, texto);
}

// A setting of the editor's section, "(nada)" when it was never written.
inline QString ajuste(const char* clave)
{
    return Ajustes::Leer_Ajuste(QString::fromLatin1(ajustes::kAplicacion), QString::fromLatin1(ajustes::kSeccionEditor),
                                QString::fromLatin1(clave), QStringLiteral("(nada)"));
}
} // namespace dialogo_prueba
