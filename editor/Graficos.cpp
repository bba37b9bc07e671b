/*
 * Builds the theme graphics dialog, where the user can view, zoom, replace and restore the
 * pictures of the open document, pick the colour of the answer letters and start a copy of
 * properties. The list on the left drives it: its row number is the item k, and Seleccionar()
 * turns k into a page, a loaded picture and a set of enabled buttons. Pictures are found through
 * their paths in the document's Partes, so replacing or restoring one ends by selecting the same
 * item again to reload it. A new picture or colour clears the document's Guardado flag.
 */
#include "editor/Graficos.h"

#include "editor/logica/Carpeta_Dialogos.h"
#include "core/ajustes/ClavesAjustes.h"
#include "editor/logica/Copia_Propiedades.h"
#include "editor/Diseg_Confirmar.h"
#include "editor/logica/Graficos_Editor.h"
#include "ui/Valores_Pantalla.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QString kTituloDialogo = QStringLiteral("  Gráficos.");
constexpr double kPasoZoom = 1.25;

QString Filtro(Tipo_Aceptado t)
{
    switch (t) {
    case Tipo_Aceptado::Gif: return QStringLiteral("GIF Imagenes (*.gif)|*.gif|");
    case Tipo_Aceptado::Jpg: return QStringLiteral("JPEG Imagenes (*.jpg)|*.jpg|");
    case Tipo_Aceptado::Gif_O_Jpg: return QStringLiteral("GIF / JPG Imagenes|*.gif;*.jpg");
    case Tipo_Aceptado::Ninguno: break;
    }
    return {};
}
} // namespace

QPushButton* Graficos::nuevoBoton(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    // Seleccionar() finds its buttons again through these object names, so a name changed here
    // must be changed there too.
    b->setObjectName(nombre);
    b->setAccessibleName(texto);
    return b;
}

Graficos::Graficos(Contexto_Editor& contexto, std::function<void()> refrescar, QWidget* padre)
    : QDialog(padre), c_(contexto), refrescar_(std::move(refrescar))
{
    setObjectName(QStringLiteral("Graficos"));
    setWindowTitle(kTituloDialogo);
    resize(900, 600);

    List1_ = new QListWidget(this);
    List1_->setObjectName(QStringLiteral("List1"));
    List1_->setAccessibleName(QStringLiteral("Gráficos del tema"));
    List1_->addItem(kTituloHerramientas.toString());
    // Row 0 is the tools item, so the picture at position i of Graficos_Tema() lands on row i + 1
    // and the row number can be used directly as k.
    for (const Grafico_Tema& g : Graficos_Tema()) List1_->addItem(g.titulo.toString());
    List1_->setFixedWidth(260);

    // The picture page: the view and its buttons.
    auto* paginaImagen = new QWidget(this);
    area_ = new QScrollArea(paginaImagen);
    area_->setObjectName(QStringLiteral("Area_Vista"));
    area_->setAlignment(Qt::AlignCenter);
    area_->setBackgroundRole(QPalette::Dark);
    Vista_ = new QLabel(area_);
    Vista_->setObjectName(QStringLiteral("Vista"));
    Vista_->setAccessibleName(QStringLiteral("Vista del gráfico"));
    // The scroll area is not set to resize its widget, so the label keeps the size mostrarImagen()
    // gives it and scroll bars appear once that exceeds the view.
    area_->setWidget(Vista_);
    auto* botonesImagen = new QHBoxLayout;
    auto* abrir = nuevoBoton(QStringLiteral("Boton_Abrir_Imagen"), QStringLiteral("Abre una imagen"), paginaImagen);
    auto* restaurar = nuevoBoton(QStringLiteral("Boton_Restaurar"), QStringLiteral("Restaura a una imagen prediseñada"), paginaImagen);
    auto* ampliar = nuevoBoton(QStringLiteral("Zoom_1"), QStringLiteral("Amplia el tamaño de visión"), paginaImagen);
    auto* reducir = nuevoBoton(QStringLiteral("Zoom_0"), QStringLiteral("Reduce el tamaño de visión"), paginaImagen);
    auto* posicion = nuevoBoton(QStringLiteral("Boton_Posicion"), QStringLiteral("Abre posición de los objetos"), paginaImagen);
    for (QPushButton* b : {abrir, restaurar, ampliar, reducir, posicion}) botonesImagen->addWidget(b);
    auto* cajaImagen = new QVBoxLayout(paginaImagen);
    cajaImagen->setContentsMargins(0, 0, 0, 0);
    cajaImagen->addWidget(area_, 1);
    cajaImagen->addLayout(botonesImagen);
    connect(abrir, &QPushButton::clicked, this, &Graficos::Abrir_Imagen);
    connect(restaurar, &QPushButton::clicked, this, &Graficos::Restaurar_Imagen);
    connect(ampliar, &QPushButton::clicked, this, [this] { Zoom(true); });
    connect(reducir, &QPushButton::clicked, this, [this] { Zoom(false); });
    connect(posicion, &QPushButton::clicked, this, [this] {
        Diseg_Confirmar dialogo(c_, this);
        c_.modales.mostrar(dialogo);
    });

    // The tools page: the answer-mark colour and the copy of properties.
    auto* paginaHerramientas = new QWidget(this);
    auto* color = new QGroupBox(QStringLiteral("Color de las letras de las respuestas"), paginaHerramientas);
    Muestra_ = new QLabel(color);
    Muestra_->setObjectName(QStringLiteral("Muestra_Color"));
    Muestra_->setAccessibleName(QStringLiteral("Muestra del color de las letras"));
    Muestra_->setFixedSize(120, 40);
    auto* paleta = nuevoBoton(QStringLiteral("Boton_Paleta"), QStringLiteral("Paleta de colores..."), color);
    auto* predefinido = nuevoBoton(QStringLiteral("Boton_Predefinido"), QStringLiteral("Guarda el valor como predefinido"), color);
    auto* cajaColor = new QHBoxLayout(color);
    cajaColor->addWidget(Muestra_);
    cajaColor->addWidget(paleta);
    cajaColor->addWidget(predefinido);
    cajaColor->addStretch();
    connect(paleta, &QPushButton::clicked, this, &Graficos::Elegir_Color);
    connect(predefinido, &QPushButton::clicked, this, &Graficos::Guardar_Color_Predefinido);

    auto* copia = new QGroupBox(QStringLiteral("Copia de propiedades de la primera pregunta al resto"), paginaHerramientas);
    auto* rejilla = new QGridLayout(copia);
    // Maps a box number to its column: 0 to 6 go under "Pregunta", 7 to 11 under "Explicación" and
    // the rest under "Datos".
    const auto grupo = [](int b) {
        return b <= 6 ? 0 : b <= 11 ? 1 : 2;
    };
    const QString grupos[] = {QStringLiteral("Pregunta"), QStringLiteral("Explicación"), QStringLiteral("Datos")};
    int filas[3] = {1, 1, 1};
    for (int g = 0; g < 3; ++g) {
        auto* t = new QLabel(QStringLiteral("<b>%1</b>").arg(grupos[g]), copia);
        rejilla->addWidget(t, 0, g);
    }
    for (int b = 0; b < kCasillasCopia; ++b) {
        auto* cb = new QCheckBox(Texto_Casilla(b), copia);
        cb->setObjectName(QStringLiteral("Check_%1").arg(b));
        // This box is shown but cannot be ticked, and Copiar_Propiedades() also leaves disabled
        // boxes out.
        if (b == casilla_copia::kVisibilidadRespuestas) cb->setEnabled(false);
        // Three captions repeat under "Explicación": their names say whose they are.
        if (b >= 9 && b <= 11) cb->setAccessibleName(Texto_Casilla(b) + QStringLiteral(" de la explicación"));
        const int g = grupo(b);
        rejilla->addWidget(cb, filas[g]++, g);
        casillas_[size_t(b)] = cb;
    }
    auto* copiar = nuevoBoton(QStringLiteral("Boton_Copiar"), QStringLiteral("Iniciar la copia de propiedades"), copia);
    // With 23 boxes the last column holds numbers 12 to 22 in rows 1 to 11, so row 12 is the first
    // one free across all three columns.
    rejilla->addWidget(copiar, 12, 0, 1, 3, Qt::AlignRight);
    connect(copiar, &QPushButton::clicked, this, &Graficos::Copiar_Propiedades);
    auto* cajaHerramientas = new QVBoxLayout(paginaHerramientas);
    cajaHerramientas->setContentsMargins(0, 0, 0, 0);
    cajaHerramientas->addWidget(color);
    cajaHerramientas->addWidget(copia);
    cajaHerramientas->addStretch();

    paginas_ = new QStackedWidget(this);
    paginas_->addWidget(paginaHerramientas);
    paginas_->addWidget(paginaImagen);

    Pista_ = new QLabel(this);
    Pista_->setObjectName(QStringLiteral("Pista"));
    Pista_->setWordWrap(true);
    Pista_->setFrameShape(QFrame::StyledPanel);
    Pista_->setMinimumHeight(40);
    auto* cerrar = nuevoBoton(QStringLiteral("Cerrar"), QStringLiteral("Cerrar"), this);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(paginas_, 1);
    derecha->addWidget(Pista_);
    derecha->addWidget(cerrar, 0, Qt::AlignRight);
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(List1_);
    todo->addLayout(derecha, 1);

    connect(List1_, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0 && fila != k_) Seleccionar(fila);
    });
    ponerMuestra();
    // k_ is still -1 here, so this passes the test above and runs Seleccionar(0). It has to come
    // last, because that call uses the buttons, the pages and Pista_.
    List1_->setCurrentRow(0);
}

void Graficos::Seleccionar(int k)
{
    k_ = k;
    {
        // Callers may pass k without going through the list, so the row is brought into line here;
        // blocking the signal keeps that from coming back into Seleccionar().
        const QSignalBlocker b(List1_);
        List1_->setCurrentRow(k);
    }
    setWindowTitle(kTituloDialogo);
    const bool imagen = k >= 1;
    findChild<QPushButton*>(QStringLiteral("Boton_Posicion"))
        ->setEnabled(k == int(Imagen_Tema::Confirmar) || k == int(Imagen_Tema::Confirmar_Sal)
                     || k == int(Imagen_Tema::Confirmar_Ret));
    paginas_->setCurrentIndex(imagen ? 1 : 0);
    for (const char* n : {"Boton_Abrir_Imagen", "Boton_Restaurar", "Zoom_1", "Zoom_0"})
        findChild<QPushButton*>(QString::fromLatin1(n))->setEnabled(imagen);
    const Grafico_Tema* g = Grafico_K(k);
    if (g) {
        // Emptied before the load, so a picture that cannot be measured shows as a blank view and
        // not as the one selected before.
        imagen_ = QPixmap();
        const QString ruta = c_.documento.Partes[size_t(Ranura_Tema(g->imagen))];
        if (const auto m = Medir_Grafico(ruta, g->imagen, c_.documento.Cabecera)) {
            imagen_.load(ruta);
            setWindowTitle(Titulo_Medida(*m));
        } else {
            c_.avisos.mensaje(QStringLiteral("Error al abrir la imagen.\n\nSE RECOMIENDA restaura a la imagen prediseñada..."),
                              QStringLiteral("Error"), Avisos::Icono::Critico);
        }
        mostrarImagen();
        // Set even when the load failed, so a missing or broken picture can still be replaced
        // through Abrir_Imagen().
        aceptado_ = g->aceptado;
    }
    Pista_->setText(g ? g->pista.toString() : kPistaHerramientas.toString());
}

void Graficos::mostrarImagen()
{
    if (imagen_.isNull()) {
        Vista_->clear();
        Vista_->resize(0, 0);
        return;
    }
    // The scaling starts from the untouched imagen_ each time, so repeated zooming does not add up
    // losses. A 200 x 100 picture at 1.25 is drawn at 250 x 125.
    const QSize t = imagen_.size() * zoom_;
    Vista_->setPixmap(imagen_.scaled(t, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Vista_->resize(Vista_->pixmap().size());
}

void Graficos::Zoom(bool ampliar)
{
    // Steps multiply, so going in and then out returns to the same size until a limit is touched.
    // From 1.0, nine steps give about 7.45 and the tenth, 9.31, is cut to 8.0; a step back then
    // gives 6.4, not 7.45. The floor of 0.1 keeps the scale above zero.
    zoom_ = std::clamp(ampliar ? zoom_ * kPasoZoom : zoom_ / kPasoZoom, 0.1, 8.0);
    mostrarImagen();
}

void Graficos::Abrir_Imagen()
{
    const Grafico_Tema* g = Grafico_K(k_);
    // Both tests are needed: an item without a picture leaves aceptado_ at the value of the last
    // picture shown, so aceptado_ alone would not stop it.
    if (!g || aceptado_ == Tipo_Aceptado::Ninguno) return;
    if (c_.avisos.mensaje(QStringLiteral("Se dispone a modificar '%1'. ¿Desea continuar?").arg(g->titulo),
                          QStringLiteral("Atención."), Avisos::Icono::Pregunta, Avisos::Botones::SiNo,
                          Avisos::Respuesta::No)
        != Avisos::Respuesta::Si)
        return;
    using carpeta_dialogos::Tipo;
    const QStringList elegido = c_.dialogos.abrir(QStringLiteral("Importa imagen."), Filtro(aceptado_),
                                                  carpeta_dialogos::Inicio(Tipo::Multimedia), false);
    if (elegido.isEmpty()) return;
    // The folder is remembered as soon as a file is picked, even if that file is refused below.
    carpeta_dialogos::Recordar(Tipo::Multimedia, elegido.first());
    const auto error = [this](int numero, const QString& descripcion) {
        c_.avisos.mensaje(QStringLiteral("Error al abrir la imagen.\n\n%1\n\nSE RECOMIENDA restaura a la imagen "
                                         "prediseñada antes de añadir una nueva.")
                              .arg(descripcion),
                          QStringLiteral("Error nº:%1").arg(numero), Avisos::Icono::Critico);
    };
    // Only a picture replaces a theme picture: anything else would leave the work
    // with a button or mark that no program can draw.
    if (QImageReader lector(elegido.first()); !lector.canRead()) {
        error(errores::kArchivoIncorrecto, QStringLiteral("El archivo no es una imagen."));
        return;
    }
    QString& destino = c_.documento.Partes[size_t(Ranura_Tema(g->imagen))];
    // A work that lacks the picture gets one of its own beside its other parts.
    if (destino.isEmpty()) destino = c_.carpetas.tmp_test() + g->archivo_editor.toString();
    if (const Resultado r = Copiar_Grafico(elegido.first(), destino); !r) {
        error(r.numero, r.descripcion);
        return;
    }
    c_.documento.Guardado = false;
    // The row has not changed, so the list would give no signal; a direct call reloads the
    // picture, its title and the view.
    Seleccionar(k_);
}

void Graficos::Restaurar_Imagen()
{
    const Grafico_Tema* g = Grafico_K(k_);
    if (!g) return;
    if (c_.avisos.mensaje(QStringLiteral("Se restablecerá el gráfico '%1'. ¿Desea continuar?").arg(g->titulo),
                          QStringLiteral("Atención."), Avisos::Icono::Pregunta, Avisos::Botones::SiNo,
                          Avisos::Respuesta::No)
        != Avisos::Respuesta::Si)
        return;
    // The part is pointed at the file in the system folder, and Restaurar_Grafico() then works on
    // that same path. The path changes even if the restore fails, so Guardado is cleared
    // beforehand.
    c_.documento.Guardado = false;
    const QString ruta = c_.carpetas.sistema() + g->archivo_editor.toString();
    c_.documento.Partes[size_t(Ranura_Tema(g->imagen))] = ruta;
    if (const Resultado r = Restaurar_Grafico(g->imagen, ruta); !r) {
        c_.avisos.mensaje(QStringLiteral("Error al abrir/restaurar la imagen.\n\n%1").arg(r.descripcion),
                          QStringLiteral("Error nº:%1").arg(r.numero), Avisos::Icono::Critico);
        return;
    }
    Seleccionar(k_);
}

// Draws a sample of the answer letters: a filled circle from x 6 to 34, and bold text from x 42 in
// the 78 pixels left of the 120. It reads the size of Muestra_, so the label must have its fixed
// size first.
void Graficos::ponerMuestra()
{
    QPixmap p(Muestra_->size());
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor color = Color_VB(c_.documento.Cabecera.Letras_Color);
    g.setBrush(color);
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRect(6, 6, 28, 28));
    // drawText() uses the pen, which was switched off so that the circle has no outline.
    g.setPen(color);
    QFont f = g.font();
    f.setPixelSize(22);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(42, 0, p.width() - 42, p.height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("A1B2"));
    g.end();
    Muestra_->setPixmap(p);
}

void Graficos::Elegir_Color()
{
    const auto c = c_.dialogos.color(Color_VB(c_.documento.Cabecera.Letras_Color));
    if (!c) return;
    // The header keeps the colour as a VB number, hence the conversion both ways. A cancelled
    // dialog leaves above without touching the document.
    c_.documento.Cabecera.Letras_Color = A_Color_VB(*c);
    c_.documento.Guardado = false;
    ponerMuestra();
}

void Graficos::Guardar_Color_Predefinido()
{
    (void)ajustes::Letras_Color.guardar(QString::number(c_.documento.Cabecera.Letras_Color));
}

void Graficos::Copiar_Propiedades()
{
    Casillas_Copia casillas;
    // Index b is the box number in both arrays and in the object names, and a box counts only if
    // it is enabled as well as ticked.
    for (int b = 0; b < kCasillasCopia; ++b) casillas[size_t(b)] = casillas_[size_t(b)]->isEnabled() && casillas_[size_t(b)]->isChecked();
    Copiar_Propiedades_Test(c_.documento, casillas, c_.avisos, refrescar_);
}
