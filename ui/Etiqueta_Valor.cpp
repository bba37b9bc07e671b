/*
 * Builds a label's accessible name from its fixed description and the text it shows now.
 */
#include "ui/Etiqueta_Valor.h"

#include "ui/Accesibilidad.h"

#include <QTextDocument>

Etiqueta_Valor::Etiqueta_Valor(const QString& que, QWidget* padre) : QLabel(padre), que_(que)
{
    Instalar_Accesibilidad();
}

QString Etiqueta_Valor::nombreAccesible() const
{
    QString valor = text();
    // Markup is reduced to its plain text, so "<b>4.00</b>" is read as "4.00".
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(valor))) {
        QTextDocument d;
        d.setHtml(valor);
        valor = d.toPlainText();
    }
    valor = valor.simplified();
    return valor.isEmpty() ? que_ : que_ + QStringLiteral(": ") + valor;
}
