#include "Logica_Pregunta.h"

namespace {
int respuestas(const Registro_Pregunta& r) { return qBound(0, int(r.Num_Respuestas), Estado_Run::kRespuestas); }
bool valida(int q) { return q >= 1 && q <= Estado_Run::kPreguntas; }
} // namespace

bool Logica_Pregunta::Elegir(int q, int a, const Registro_Pregunta& r, bool tiempoAgotado)
{
    if (!valida(q) || a < 1 || a > Estado_Run::kRespuestas) return false;
    if (tiempoAgotado && e_.cabecera.Paso_Por_Tiempo) return false;
    auto& fila = e_.Respuestas_Alumno[size_t(q)];
    fila[size_t(a)] = fila[size_t(a)] ? 0 : 1;
    if (!r.Multiple)
        for (int b = 1; b <= Estado_Run::kRespuestas; ++b)
            if (b != a) fila[size_t(b)] = 0;
    return true;
}

bool Logica_Pregunta::Es_Correcta(const Estado_Run& e, int q, const Registro_Pregunta& r)
{
    if (!valida(q)) return false;
    for (int a = 1; a <= respuestas(r); ++a)
        if (e.Respuestas_Alumno[size_t(q)][size_t(a)] != r.Correcta[size_t(a - 1)]) return false;
    return true;
}

bool Logica_Pregunta::Alguna_Elegida(const Estado_Run& e, int q, const Registro_Pregunta& r)
{
    if (!valida(q)) return false;
    for (int a = 1; a <= respuestas(r); ++a)
        if (e.Respuestas_Alumno[size_t(q)][size_t(a)]) return true;
    return false;
}

bool Logica_Pregunta::Comprobar(int q, const Registro_Pregunta& r)
{
    if (Es_Correcta(e_, q, r)) return true;
    if (valida(q) && fallos_[size_t(q)] < 128) ++fallos_[size_t(q)];
    return false;
}

void Logica_Pregunta::Forzar_Fallos()
{
    for (int q = 1; q <= Estado_Run::kPreguntas; ++q)
        if (fallos_[size_t(q)] > 0) e_.Respuestas_Alumno[size_t(q)][1] = 10;
}

Logica_Pregunta::Marca Logica_Pregunta::Marca_Normal(int q, int a) const
{
    if (!valida(q) || a < 1 || a > Estado_Run::kRespuestas) return Marca::No_Elegida;
    return e_.Respuestas_Alumno[size_t(q)][size_t(a)] ? Marca::Elegida : Marca::No_Elegida;
}

Logica_Pregunta::Marca Logica_Pregunta::Marca_Parpadeo(int q, int a, const Registro_Pregunta& r, bool faseA) const
{
    const bool elegida = Marca_Normal(q, a) == Marca::Elegida;
    const bool correcta = a >= 1 && a <= Estado_Run::kRespuestas && r.Correcta[size_t(a - 1)] != 0;
    if (faseA) {
        if (correcta) return Marca::Elegida;
        if (elegida) return Marca::Error;
        return Marca::Sin_Cambio;
    }
    return elegida ? Marca::Sin_Cambio : Marca::No_Elegida;
}
