/*
 * Creating and editing take the same path: the file name reaches Pregunta only through the shared
 * context, so it is stored before the window is built.
 */
#include "editor/Editor_Preguntas_Ventana.h"

#include "editor/Pregunta.h"

bool Editor_Preguntas_Ventana::nueva(const QString& archivo) { return abrir(archivo); }

bool Editor_Preguntas_Ventana::editar(const QString& archivo) { return abrir(archivo); }

bool Editor_Preguntas_Ventana::abrir(const QString& archivo)
{
    Q_ASSERT(contexto);
    contexto->documento.Archivo_Actual = archivo;
    Pregunta ventana(*contexto, padre);
    contexto->modales.mostrar(ventana);
    return ventana.guardo();
}
