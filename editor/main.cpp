// Quizmak: the author's program. Takes an optional package path from the command
// line (its arguments joined by one blank) and opens it after the splash.
#include "editor/logica/Arranque_Editor.h"
#include "ui/Avisos_Qt.h"
#include "ui/Dialogos_Comunes_Qt.h"
#include "editor/Editor_Preguntas_Ventana.h"
#include "ui/Idioma.h"
#include "editor/Inicio.h"
#include "ui/Nombres_Dialogos_Qt.h"
#include "editor/Quiz_Mak.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizmak"));
    QApplication::setOrganizationName(QStringLiteral("Quizarion"));
    Cargar_Traduccion_Qt(app);
    Sustituir_Fuentes();
    Instalar_Nombres_Dialogos_Qt();

    Documento_Test documento;
    Avisos_Qt avisos;
    Dialogos_Comunes_Qt dialogos;
    Ventanas_Modales modales;
    Editor_Preguntas_Ventana editorPreguntas;
    // Held until the program ends: this copy's lock and its own scratch folders.
    const auto instancia = arranque_editor::Tomar_Instancia(Carpetas_Editor::Del_Usuario());
    Contexto_Editor contexto{documento, instancia.carpetas, avisos, dialogos, modales, editorPreguntas, Arrancador_Sistema(),
                             [](const QUrl& u) { QDesktopServices::openUrl(u); }, instancia.esPrimera(),
                             [](int codigo) { QCoreApplication::exit(codigo); }};
    editorPreguntas.contexto = &contexto;
    const QString linea = QApplication::arguments().mid(1).join(u' ').trimmed();

    std::unique_ptr<Quiz_Mak> ventana;
    Inicio inicio(contexto);
    inicio.alContinuar = [&] {
        ventana = std::make_unique<Quiz_Mak>(contexto);
        avisos.ponerVentana(ventana.get());
        dialogos.ponerVentana(ventana.get());
        editorPreguntas.padre = ventana.get();
        ventana->setAttribute(Qt::WA_QuitOnClose, true);
        ventana->setGeometry(inicio.screen()->availableGeometry());
        ventana->showMaximized();
        ventana->Iniciar(linea);
        // For scripts without a screen: the main window as it first shows, then the end.
        const QString captura = qEnvironmentVariable("QUIZMAK_CAPTURA");
        if (!captura.isEmpty())
            QTimer::singleShot(500, ventana.get(), [&ventana, captura] {
                ventana->grab().save(captura);
                QCoreApplication::exit(0);
            });
    };
    if (!inicio.Preparar(QApplication::applicationFilePath())) return 1;
    inicio.move(inicio.screen()->geometry().center() - inicio.rect().center());
    inicio.show();
    return app.exec();
}
