#pragma once
// The editor's windows over scripted seams: recorded messages and answers, scripted
// file dialogs, modal windows run by the test, starts and web addresses recorded.
// The program folder is a fresh one under the test's temporary folder, prepared as
// the splash prepares it.

#include "tests/comun/Avisos_Grabados.h"
#include "editor/Contexto_Editor.h"
#include "tests/comun/Dialogos_Grabados.h"
#include "editor/Editor_Preguntas_Ventana.h"
#include "core/ajustes/ClavesAjustes.h"
#include "editor/logica/Graficos_Editor.h"
#include "editor/Quiz_Mak.h"

#include <QDir>
#include <QStringList>
#include <QToolButton>
#include <memory>

struct Banco_Editor
{
    Documento_Test documento;
    Avisos_Grabados avisos;
    Dialogos_Grabados dialogos;
    Ventanas_Modales modales;
    Editor_Preguntas_Pendiente editorPreguntas;
    Editor_Preguntas_Ventana ventanaPreguntas; // the real question editor, for tests that ask for it
    QStringList arrancados;
    QList<QUrl> webs;
    int terminado = -1;
    Contexto_Editor contexto;
    std::unique_ptr<Quiz_Mak> ventana;

    // `preguntasReales`: "Nueva pregunta" and editing open the real question window
    // (through `modales`); otherwise a new question is saved at once and editing does nothing.
    explicit Banco_Editor(const QString& programa, bool preguntasReales = false)
        : Banco_Editor(Carpetas_Editor{programa, {}}, true, preguntasReales)
    {
    }
    // One copy of the editor among several: its folders (its own scratch folders) and
    // whether it is the first copy.
    Banco_Editor(const Carpetas_Editor& carpetas, bool primera, bool preguntasReales = false)
        : contexto{documento,
                   carpetas,
                   avisos,
                   dialogos,
                   modales,
                   preguntasReales ? static_cast<Editor_Preguntas&>(ventanaPreguntas) : editorPreguntas,
                   [this](const QString& p, const QStringList& a, QString*) {
                       arrancados = QStringList{p} + a;
                       return true;
                   },
                   [this](const QUrl& u) { webs << u; },
                   primera,
                   [this](int c) { terminado = c; }}
    {
        // No modal window blocks a test: each is only shown and closed again.
        modales.ejecutar = [](QDialog&) {};
        ventanaPreguntas.contexto = &contexto;
        contexto.carpetas.Preparar();
        Instalar_Todos_Graficos(contexto.carpetas.sistema(), documento.Partes, avisos);
    }

    Quiz_Mak& abrir(const QString& linea = {})
    {
        ventana = std::make_unique<Quiz_Mak>(contexto);
        ventana->resize(1280, 800);
        ventana->Iniciar(linea);
        return *ventana;
    }
    void pulsar(const char* boton) { ventana->boton(boton)->click(); }
    bool activo(const char* boton) const { return ventana->boton(boton)->isEnabled(); }
    QStringList titulos() const
    {
        QStringList l;
        for (const auto& m : avisos.mostrados) l << m.titulo;
        return l;
    }
    QStringList textos() const
    {
        QStringList l;
        for (const auto& m : avisos.mostrados) l << m.texto;
        return l;
    }
};
