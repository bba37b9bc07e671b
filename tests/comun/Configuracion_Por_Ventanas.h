#pragma once
// The teacher's first step on a student computer, through the player's real start
// window, message boxes and classroom configuration window, inside a running
// application (the program's own event loop, where a closed box may end the program):
// the player without a file, Escape on the file dialog, Yes, Yes, the shared folder
// typed with Enter, "Ruta guardada...", the connection to the server, the window
// closed, "se cerrará". For tests that link the player's windows (quizplayer).

#include "ui/Avisos_Qt.h"
#include "player/aula/CFG_SERVER.h"
#include "player/aula/logica/Logica_CFG_SERVER.h"
#include "player/Ventana_Inicio.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace configuracion_ventanas {

struct Recorrido
{
    int pasos = 0;       // steps the teacher could take
    int total = 0;       // steps there are
    int codigo = -1;     // the application's exit code (99: it hung and was stopped)
};

// The message box up now whose text starts with `texto`, if any.
inline QMessageBox* caja(const QString& texto)
{
    auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return m && m->isVisible() && m->text().startsWith(texto) ? m : nullptr;
}

// Configures this process's settings (QUIZARION_HOST, XDG_* as the caller set them)
// for the shared folder `carpeta` (ending in "/"), whose server must be listening.
inline Recorrido Configurar(const QString& carpeta)
{
    Avisos_Qt avisos;
    Estado_Run e;
    Ventana_Inicio inicio(e, avisos, QStringLiteral("/opt/quizpilot/Quizpilot"), QString());
    Recorrido r;
    if (!inicio.Iniciar()) return r;
    inicio.show();

    // Each step: when the window it needs is up, what to do there (nothing: not yet).
    using Accion = std::function<void()>;
    const auto pulsar = [](const QString& texto, QMessageBox::StandardButton boton) -> Accion {
        QMessageBox* m = caja(texto);
        if (!m) return {};
        return [m, boton] { m->button(boton)->click(); };
    };
    const std::vector<std::function<Accion()>> pasos{
        []() -> Accion {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return {};
            return [d] { QTest::keyClick(d, Qt::Key_Escape); };
        },
        [&] { return pulsar(QStringLiteral("Sin Test / Curso"), QMessageBox::Yes); },
        [&] { return pulsar(QStringLiteral("Se dispone a entrar"), QMessageBox::Yes); },
        [&carpeta]() -> Accion {
            auto* v = dynamic_cast<CFG_SERVER*>(QApplication::activeModalWidget());
            if (!v || !v->isVisible()) return {};
            return [v, &carpeta] {
                auto* texto = v->findChild<QLineEdit*>(QStringLiteral("Text1"));
                texto->setFocus();
                QTest::keyClicks(texto, carpeta.chopped(1)); // the final "/" is added by the window
                QTest::keyClick(texto, Qt::Key_Return);
            };
        },
        [&] { return pulsar(QStringLiteral("Ruta guardada..."), QMessageBox::Ok); },
        []() -> Accion {
            // The window is back: its attempt (every 10 s) is brought forward.
            auto* v = dynamic_cast<CFG_SERVER*>(QApplication::activeModalWidget());
            if (!v || !v->isVisible()) return {};
            if (v->logica().timer1Activo()) v->logica().avanzar(cfg_server::kIntentos);
            if (!v->findChild<QLabel*>(QStringLiteral("Label4"))->isVisible()) return {}; // not connected yet
            return [v] { v->reject(); };
        },
        [&] { return pulsar(QStringLiteral("Quizarion Quizpilot se cerrará..."), QMessageBox::Ok); },
    };
    r.total = int(pasos.size());
    QTimer guia;
    guia.setInterval(10);
    // An act that opens a window runs that window's loop inside it: the step is
    // counted first, and the act runs on its own turn, so the guide goes on meanwhile.
    QObject::connect(&guia, &QTimer::timeout, [&] {
        if (r.pasos >= r.total) return;
        if (Accion accion = pasos[size_t(r.pasos)]()) {
            ++r.pasos;
            QTimer::singleShot(0, qApp, accion);
        }
    });
    guia.start();
    // The file dialog is opened by its timer; called at once rather than waited for.
    QTimer::singleShot(0, &inicio, [&inicio] {
        inicio.timerAbrir().stop();
        inicio.alTimerAbrir();
    });
    QTimer limite; // a hang fails, never blocks
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] { QApplication::exit(99); });
    limite.start(60000);
    r.codigo = QApplication::exec();
    return r;
}

} // namespace configuracion_ventanas
