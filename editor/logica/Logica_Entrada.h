#pragma once
// What the editor's numeric input boxes do, without the box: the typed text, the
// value kept inside Min..Max, the pause after typing that commits the text, the
// arrows, and the two events their hosts use to mark the document changed. Whole
// numbers (Entrada_INT) and numbers with two decimals (Entrada_DEC) share it; the
// flavour only changes parsing, rounding, display and when the pause starts.
//
// Time comes from outside: the widget's timer calls avanzar(ms), tests call it.

#include <QLocale>
#include <QString>
#include <functional>

class Logica_Entrada
{
public:
    enum class Clase { Entera, Decimal };

    static constexpr int kLongitudEntera = 6;
    static constexpr int kLongitudDecimal = 10;
    static constexpr int kTimeDefecto = 2; // seconds
    static constexpr int kTimeMaximo = 10;

    // `local` gives the decimal separator the decimal flavour shows.
    explicit Logica_Entrada(Clase clase, const QLocale& local = QLocale());

    Clase clase() const { return clase_; }
    // Characters the box takes.
    int longitudMaxima() const { return clase_ == Clase::Entera ? kLongitudEntera : kLongitudDecimal; }

    double Min() const { return min_; }
    double Max() const { return max_; }
    // The range is not applied to the current value: hosts set it before the value.
    void ponerMin(double v) { min_ = v; }
    void ponerMax(double v) { max_ = v; }

    // Reading commits what was typed (stops the pause, parses, clamps, stores), so a
    // value typed a moment ago is never lost. The box keeps showing what was typed.
    double Value();
    // Stores the value clamped (and rounded, whole numbers) and shows it; no event.
    void ponerValue(double v);
    // The value last committed, without reading the box.
    double valorGuardado() const { return valor_; }

    // Seconds of pause before typing is committed: negative -> 1, above 10 -> 10,
    // 0 -> no commit by pause (typing waits for leaving the box or a read of Value).
    int Time() const { return time_; }
    void ponerTime(int segundos);

    // What the box shows.
    const QString& texto() const { return texto_; }
    bool escribiendo() const { return escribiendo_; }
    bool pausaEnMarcha() const { return pausa_ >= 0; }
    // Milliseconds left of a running pause.
    int pausaRestante() const { return pausaEnMarcha() ? time_ * 1000 - pausa_ : 0; }

    // The box got the focus: what is typed from now on is the user's.
    void entrar();
    // The user changed the text of the box (never called for text set by code).
    void editar(const QString& texto);
    // The focus left the control: commit and raise Cambio.
    void salir();
    // The arrows: one up / down, never beyond the range; each raises Cambio.
    void subir();
    void bajar();
    // Time passing; commits when the pause is over.
    void avanzar(int ms);

    // Raised for every edit while typing, and for every commit.
    std::function<void()> alCambiando;
    std::function<void()> alCambio;
    // The box must show this text (set by code: no edit follows).
    std::function<void(const QString&)> alMostrar;

    // The rules on their own, for the tests and for what hosts show.
    static double leer(Clase clase, const QString& texto);
    double limitar(double v) const;
    QString mostrar(double v) const;

private:
    void confirmar();
    void paso(double delta);
    void poner(double sinRedondear);
    void emitir(const std::function<void()>& f) const
    {
        if (f) f();
    }

    Clase clase_;
    QLocale local_;
    double min_ = 0, max_ = 10, valor_ = 5;
    int time_ = kTimeDefecto;
    QString texto_;
    bool escribiendo_ = false;
    int pausa_ = -1; // milliseconds elapsed, -1 when not running
};
