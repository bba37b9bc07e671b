#include "player/logica/Conductor_Run.h"

#include "core/ajustes/ClavesAjustes.h"
#include "core/formatos/Modos_Test.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "core/formatos/Multimedia.h"
#include "core/rutinas/Nombres_Seguros.h"
#include "core/rutinas/Numeros.h"
#include "core/formatos/Tema.h"

Conductor_Run::Conductor_Run(Estado_Run& estado, Carga_Paquete& carga, Pantallas_Run& pantallas, Avisos& avisos,
                             Progreso progreso)
    : e_(estado), carga_(carga), pantallas_(pantallas), avisos_(avisos), progreso_(std::move(progreso))
{
}

int Conductor_Run::Porcentaje(int q, int n)
{
    if (n <= 0) return 0;
    return int(numeros::redondearPar(q * 100.0 / n));
}

Conductor_Run::Despues Conductor_Run::fallo(Variante, const QString& texto, const QString& titulo, Avisos::Icono icono,
                                             Despues despues)
{
    // Nothing of a refused work stays in the scratch folder.
    Carga_Paquete::Soltar_Paquete(e_);
    rechazado_ = true;
    if (progreso_) progreso_(false, 0, QString());
    avisos_.mensaje(texto, titulo, icono);
    return despues;
}

namespace {

// Whether a checked question of the open package shows a Flash animation, with its
// question or with its explanation.
bool Hay_Animaciones(const Estado_Run& e)
{
    for (int q = 1; q <= e.Cabecera.Num_Preguntas && q <= Estado_Run::kPreguntas; ++q) {
        const Pregunta_Paquete& p = e.Preguntas[size_t(q)];
        if (!p.comprobada) continue;
        for (int i : {parte_pregunta::kMultimediaPregunta, parte_pregunta::kMultimediaExplicacion})
            if (Clase_Multimedia(QStringLiteral("x.") + p.leida.registro.Parte_Tipo[size_t(i)].trimmed(),
                                 Variante_Multimedia::Player) == clase_multimedia::kFlash)
                return true;
    }
    return false;
}

} // namespace

Conductor_Run::Despues Conductor_Run::Abrir_Y_Ejecutar(Variante variante)
{
    rechazado_ = false;
    const bool aula = variante == Variante::Aula;
    const Modo_Comprobacion modo = aula ? Modo_Comprobacion::Aula
        : variante == Variante::CDROM   ? Modo_Comprobacion::CDROM
                                        : Modo_Comprobacion::Individual;

    if (!carga_.Cargar_Paquete(e_.Ruta_Trabajo)) {
        // A table tampered so that it points outside the file is the check-value case:
        // the check would have refused it right after reading.
        if (carga_.tablaFueraDelArchivo() && Valor_Control(e_.Cabecera) != double(e_.Cabecera.Control)) {
            const Comprobacion k = Comprobar_Paquete(e_.Cabecera, modo, ajustes::Web.leer());
            return fallo(variante, k.mensaje, k.titulo, Avisos::Icono::Critico);
        }
        // The classroom tells the student too, and stays: the menu comes back.
        if (aula) return fallo(variante, Rechazo_Ruta().mensaje, Rechazo_Ruta().titulo, Avisos::Icono::Critico,
                               Despues::Seguir_En_Aula);
        // The scratch folder that cannot be written is named; the classic path message
        // stays for a package that cannot be found or read.
        const Texto_Rechazo t = carga_.falloTemporal() ? *carga_.falloTemporal() : Rechazo_Ruta();
        return fallo(variante, t.mensaje, t.titulo, Avisos::Icono::Critico);
    }

    const Comprobacion k = Comprobar_Paquete(e_.Cabecera, modo, ajustes::Web.leer());
    switch (k.estado) {
    case Comprobacion::Error_Control:
    case Comprobacion::Version_Superior:
        return fallo(variante, k.mensaje, k.titulo, Avisos::Icono::Critico);
    case Comprobacion::Sin_Preguntas:
        // The classroom only closes its window; a file or CD run ends the player.
        return fallo(variante, k.mensaje, k.titulo, Avisos::Icono::Critico,
                     aula ? Despues::Cerrar_Ventana : Despues::Terminar_Programa);
    case Comprobacion::Correcto:
        break;
    }

    // Every question is checked before the run, from its record in the package; its
    // files are written when a screen first shows it.
    const int n = e_.Cabecera.Num_Preguntas;
    for (int q = 1; q <= n; ++q) {
        if (!carga_.Comprobar_Pregunta(q)) {
            if (aula) continue; // the classroom skips a question it cannot extract
            const Texto_Rechazo t = Rechazo_Partes();
            return fallo(variante, t.mensaje, t.titulo, Avisos::Icono::Critico);
        }
        if (progreso_) progreso_(true, Porcentaje(q, n), QStringLiteral("Partes."));
    }
    // The first question is written now: a scratch folder that cannot take it is told
    // before the run begins rather than in the middle of it.
    const int primera = e_.preguntaEn(1);
    if (!aula && e_.Preguntas[size_t(primera)].comprobada && !carga_.Extraer_Pregunta(primera)) {
        const Texto_Rechazo t = carga_.falloTemporal() ? *carga_.falloTemporal() : Rechazo_Partes();
        return fallo(variante, t.mensaje, t.titulo, Avisos::Icono::Critico);
    }
    if (alCambiarFondo) alCambiarFondo(e_.Partes[Ranura_Tema(Imagen_Tema::Granfondo)]);
    if (alHaberAnimaciones && Hay_Animaciones(e_)) alHaberAnimaciones();
    if (progreso_) progreso_(false, 0, QString());
    e_.limpiarRun();
    const Despues despues = ejecutarModo(variante);
    Carga_Paquete::Soltar_Paquete(e_);
    return despues;
}

Conductor_Run::Despues Conductor_Run::ejecutarModo(Variante variante)
{
    const int modo = e_.Cabecera.Modo_Test;
    const bool aula = variante == Variante::Aula;
    if (modo > modo_test::kUltimo) {
        if (aula) return Despues::Seguir_En_Aula;
        return fallo(variante,
                     QStringLiteral("Modo de trabajo desconocido modo(%1)\nActualice a la última versión de Quizpilot").arg(modo),
                     QStringLiteral("Modo desconocido"), Avisos::Icono::Informacion, Despues::Cerrar_Ventana);
    }
    e_.irA(1);
    const auto cortado = [this] { return terminando && terminando(); };
    if (e_.Cabecera.Con_Introduccion) pantallas_.Introduccion();
    if (!cortado()) {
        switch (modo) {
        case modo_test::kTest: pantallas_.TEST_0(); break;
        case modo_test::kCursoCalificado: pantallas_.Respuesta1(); break;
        case modo_test::kCorreccion: pantallas_.TEST_2(); break;
        case modo_test::kCursoCompleto:
            pantallas_.TEST_4();
            if (!cortado()) pantallas_.TEST_0();
            break;
        case modo_test::kCurso: pantallas_.TEST_4(); break;
        }
    }
    // The end of the program closed the screens: what was answered so far is no
    // result, and storing it would mark the work done and failed.
    if (cortado()) return Despues::Terminar_Programa;
    if (modo != modo_test::kCurso) pantallas_.Evaluar(e_.Cabecera.Mostrar_Evaluacion != 0);

    switch (variante) {
    case Variante::Aula:
        if (guardarTrabajoAula) guardarTrabajoAula(e_.Trabajo);
        return Despues::Seguir_En_Aula;
    case Variante::CDROM:
        if (modo == modo_test::kTest || modo == modo_test::kCorreccion) Guarda_Trabajo_CDROM();
        return Despues::Volver_Al_Menu;
    case Variante::Archivo:
        break;
    }
    return Despues::Cerrar_Ventana;
}

void Conductor_Run::Guarda_Trabajo_CDROM()
{
    // The list's name comes from the CD: it may only be a plain file name.
    const auto ruta = Ruta_Dentro_De(e_.Ruta_Aplicacion + QStringLiteral("wrk"), e_.Lista_CD);
    if (!ruta) return;
    (void)Modulo_Trabajos::Guardar_Trabajo(*ruta, e_.Trabajo);
}
