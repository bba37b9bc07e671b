#include "player/pantallas/Puntuador.h"

#include "player/controles/Tiper.h"
#include "player/pantallas/SINO.h"
#include "player/pantallas/Ventanas_Run.h"

namespace {

constexpr int kMargen = 10;        // left edge of every line, and the gap between lines
constexpr int kSeparacionFinal = 20; // gap above the "TEST . . ." and verdict lines
constexpr int kPrimeraLineaFinal = 6;  // Label7, the first of those two
constexpr int kPuntosGrande = 24;
constexpr int kPuntosNormal = 12;
constexpr qint32 kAzulOscuro = 0x00C00000;
constexpr qint32 kVerde = 0x00008000;
constexpr qint32 kRojoOscuro = 0x00000080;

// Delay and pace (ms) of each typewriter; the first starts at once, the rest when it ends.
struct Ritmo
{
    int demora, velocidad;
};
constexpr std::array<Ritmo, Puntuacion::kLineas> kRitmos{{
    {250, 100}, {250, 25}, {500, 25}, {750, 25}, {1000, 25}, {1250, 25}, {1500, 100}, {3000, 200}}};

bool esGrande(int i) { return i == 0 || i >= 6; } // lines 1, 7 and 8

QFont fuente(int puntos)
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(puntos);
    f.setBold(true);
    return f;
}

} // namespace

Puntuador::Puntuador(Contexto_Pantalla& c) : Pantalla_Run(c, QStringLiteral("Puntuador"), Imagen_Tema::Evalfondo)
{
    for (int i = 0; i < Puntuacion::kLineas; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        l->setFont(fuente(esGrande(i) ? kPuntosGrande : kPuntosNormal));
        l->setAlignment(esGrande(i) ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(!esGrande(i));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Color_VB(kAzulOscuro));
        l->setPalette(p);
        etiquetas_[size_t(i)] = l;

        auto* t = new Tiper(this);
        t->setObjectName(QStringLiteral("Tiper%1").arg(i + 1));
        connect(t, &Tiper::Tipe, l, &QLabel::setText);
        tipers_[size_t(i)] = t;
    }

    setAccessibleName(QStringLiteral("Resultado"));
    dibu_ = new QLabel(this);
    dibu_->setObjectName(QStringLiteral("DIBU"));
    dibu_->setScaledContents(true);
    dibu_->hide();
    boton_ = new Imagen_Pulsable(this, QStringLiteral("Boton"));
    // Named as its carried picture reads: it leaves the sheet, and the run with it.
    boton_->setAccessibleName(QStringLiteral("Salir"));
    boton_->alPulsar = [this] { accept(); };

    resultado_ = Puntuacion::Puntuar(e_);
    textos_ = Puntuacion::Textos(resultado_);
    for (int i = 0; i < Puntuacion::kLineas; ++i) tipers_[size_t(i)]->Texto(textos_[size_t(i)]);

    QLabel* veredicto = etiquetas_.back();
    QPalette p = veredicto->palette();
    p.setColor(QPalette::WindowText, Color_VB(resultado_.superado ? kVerde : kRojoOscuro));
    veredicto->setPalette(p);
    colocarEtiquetas();

    const QPixmap sello = tema(resultado_.superado ? Imagen_Tema::Superado : Imagen_Tema::No_Superado);
    dibu_->setPixmap(sello);
    dibu_->setAccessibleName(resultado_.superado ? QStringLiteral("Superado") : QStringLiteral("No superado"));
    dibu_->resize(sello.size());
    Poner_Boton_Tema(*boton_, tema(Imagen_Tema::Boton1c), QStringLiteral("Continuar"));
    // Both sit centred on the bottom edge; the button is in front of the picture.
    for (QWidget* w : {static_cast<QWidget*>(dibu_), static_cast<QWidget*>(boton_)})
        w->move((kAncho - w->width()) / 2, kAlto - w->height());

    connect(tipers_.front(), &Tiper::Fin, this, [this] { arrancarResto(); });
    connect(tipers_.back(), &Tiper::Fin, this, [this] { mostrarFinal(); });
    Tiper* primero = tipers_.front();
    primero->Demora(kRitmos[0].demora);
    primero->Velocidad(kRitmos[0].velocidad);
    primero->Inicia();
}

void Puntuador::colocarEtiquetas()
{
    // Every line is given the height its whole text will need, so a long title wraps
    // inside the window and pushes the lines below it down instead of running over them.
    const int ancho = kAncho - 2 * kMargen;
    int arriba = kMargen;
    for (int i = 0; i < Puntuacion::kLineas; ++i) {
        QLabel* l = etiquetas_[size_t(i)];
        const QFontMetrics fm(l->font());
        const QRect r = fm.boundingRect(QRect(0, 0, ancho, 100000), l->alignment().toInt() | Qt::TextWordWrap,
                                        textos_[size_t(i)].trimmed());
        const int alto = qMax(fm.height(), r.height());
        l->setGeometry(kMargen, arriba, ancho, alto);
        arriba += alto + (i + 1 >= kPrimeraLineaFinal ? kSeparacionFinal : kMargen);
    }
}

void Puntuador::arrancarResto()
{
    for (int i = 1; i < Puntuacion::kLineas; ++i) {
        Tiper* t = tipers_[size_t(i)];
        t->Demora(kRitmos[size_t(i)].demora);
        t->Velocidad(kRitmos[size_t(i)].velocidad);
        t->Inicia();
    }
}

void Puntuador::mostrarFinal()
{
    dibu_->show();
    boton_->show();
    boton_->raise();
    boton_->setFocus(Qt::OtherFocusReason);
}

void Mostrar_Puntuador(Contexto_Pantalla& c)
{
    Puntuador hoja(c);
    c.modales.mostrar(hoja);
}

void Puntuar_Trabajo(Contexto_Pantalla& c) { (void)Puntuacion::Puntuar(c.e); }
