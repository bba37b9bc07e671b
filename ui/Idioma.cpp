/*
 * Sets up Qt's Spanish texts and the replacement font families for the application.
 */
#include "ui/Idioma.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool Cargar_Traduccion_Qt(QCoreApplication& app)
{
    // installTranslator does not take ownership, so the application, as parent, keeps the
    // translator alive after this returns.
    auto* t = new QTranslator(&app);
    if (!t->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    return app.installTranslator(t);
}

void Sustituir_Fuentes()
{
    // A substitution applies only where the named family is not installed.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
