/*
 * Checks and changes a work's numeric lock code through input boxes. Both functions share two
 * fields: the header's Bloqueo holds the code, and Desbloqueado records that it need not be asked
 * again for this document.
 */
#include "editor/logica/Bloqueo_Trabajo.h"

#include "core/rutinas/Numeros.h"

bool Comprobar_Bloqueo(Documento_Test& d, Avisos& avisos)
{
    if (d.Desbloqueado || d.Cabecera.Bloqueo == 0) return true;
    const auto r = avisos.entrada(QStringLiteral("Este trabajo se encuentra bloqueado por el autor."),
                                  QStringLiteral("Bloquado"));
    // Only the leading number of the answer counts; no number reads as 0.
    d.Desbloqueado = r && numeros::Val(*r) == double(d.Cabecera.Bloqueo);
    return d.Desbloqueado;
}

void Dialogo_Bloqueo(Documento_Test& d, Avisos& avisos)
{
    const auto r = avisos.entrada(QStringLiteral("Introduzca un código de Bloqueo/Desbloqueo (Número)"),
                                  QStringLiteral("Bloqueo"));
    if (!r) return;
    // A number beyond 32 bits is no code at all.
    qint32 n = numeros::aLong(numeros::Val(*r)).value_or(0);
    // An unreadable or oversized number has become 0, which never matches a locked work. With code
    // 123, typing 3000000000 gives 0 and is refused.
    if (d.Cabecera.Bloqueo != 0 && n != d.Cabecera.Bloqueo) {
        avisos.mensaje(QStringLiteral("Código anterior de desbloqueo erroneo"), QStringLiteral("Error de código"),
                       Avisos::Icono::Critico);
        return;
    }
    if (avisos.mensaje(QStringLiteral("%1 ¿Es correcto el nuevo número de bloqueo?\n''No'' desbloquea el trabajo").arg(n),
                       QStringLiteral("Número de bloqueo"), Avisos::Icono::Pregunta, Avisos::Botones::SiNo)
        == Avisos::Respuesta::No) {
        avisos.mensaje(QStringLiteral("Bloqueo cancelado"), QStringLiteral("Atención"), Avisos::Icono::Informacion);
        // No joins the path of a typed 0: both end in the removal below.
        n = 0;
    }
    if (n != 0) {
        d.Cabecera.Bloqueo = n;
        // Whoever has just set the code is not asked for it by the next guarded command.
        d.Desbloqueado = true;
        return;
    }
    avisos.mensaje(QStringLiteral("Trabajo desbloqueado correctamente..."), QStringLiteral("Desbloqueo"),
                   Avisos::Icono::Informacion);
    d.Cabecera.Bloqueo = 0;
}
