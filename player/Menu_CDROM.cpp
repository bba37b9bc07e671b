#include "player/Menu_CDROM.h"

#include "core/ajustes/Ajustes.h"
#include "core/ajustes/ClavesAjustes.h"
#include "player/logica/Estado_Run.h"
#include "ui/Imagen_Pulsable.h"
#include "player/aula/Recursos_Aula.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kBotonAncho = 170;
constexpr int kBotonAlto = 40;
constexpr int kCerrarLado = 22;
constexpr int kAbajo = 12; // margin under the buttons
constexpr int kTituloMinimo = 40; // the title column never shrinks below this

// The three small icons of the list, by mode: a test, a graded course, a corrected test.
QIcon iconoModo(int n)
{
    static const QColor colores[] = {QColor(0x2f, 0x7d, 0xd1), QColor(0x3c, 0xa0, 0x55), QColor(0xd9, 0x82, 0x2b)};
    static const char16_t* letras[] = {u"T", u"C", u"A"};
    const int i = qBound(1, n, 3) - 1;
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colores[i]);
    g.setPen(colores[i].darker(140));
    g.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf16(letras[i]));
    return QIcon(p);
}

// A picture button's face: its caption on a raised plate, greyed when disabled.
QPixmap caraBoton(const QString& texto, bool activo, QSize tamano)
{
    QPixmap p(tamano);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(p.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient fondo(r.topLeft(), r.bottomLeft());
    fondo.setColorAt(0, activo ? QColor(0xfd, 0xfe, 0xff) : QColor(0xc9, 0xcd, 0xd2));
    fondo.setColorAt(1, activo ? QColor(0xb8, 0xcf, 0xe8) : QColor(0x9b, 0xa1, 0xa8));
    g.setBrush(fondo);
    g.setPen(QPen(activo ? QColor(0x1d, 0x3a, 0x5c) : QColor(0x70, 0x76, 0x7d), 1.5));
    g.drawRoundedRect(r, 7, 7);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    f.setBold(true);
    g.setFont(f);
    g.setPen(activo ? QColor(0x1d, 0x3a, 0x5c) : QColor(0x6a, 0x70, 0x77));
    g.drawText(r, Qt::AlignCenter, texto);
    return p;
}

QPixmap caraCerrar(QSize tamano)
{
    QPixmap p(tamano);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(p.rect()).adjusted(1, 1, -1, -1);
    g.setBrush(QColor(0xc0, 0x39, 0x2b));
    g.setPen(QPen(QColor(0x7b, 0x1f, 0x16), 1));
    g.drawRoundedRect(r, 4, 4);
    g.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    const qreal m = r.width() * 0.3;
    g.drawLine(r.topLeft() + QPointF(m, m), r.bottomRight() - QPointF(m, m));
    g.drawLine(r.topRight() + QPointF(-m, m), r.bottomLeft() + QPointF(m, -m));
    return p;
}

QString conBarra(QString carpeta)
{
    if (!carpeta.isEmpty() && !carpeta.endsWith(u'/')) carpeta += u'/';
    return carpeta;
}

} // namespace

Menu_CDROM::Menu_CDROM(Estado_Run& estado, Avisos& avisos, QWidget* padre,
                       const std::function<void(const QString&)>& fondoRun)
    : QDialog(padre), e_(estado), logica_(ajustes::CDROM.leer(), estado.Ruta_Aplicacion, avisos)
{
    setObjectName(QStringLiteral("Menu_CDROM"));
    setWindowTitle(QStringLiteral("Trabajos del CD-ROM/DVD"));
    setAccessibleName(QStringLiteral("Trabajos del CD-ROM/DVD"));
    // Without title bar buttons and kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(kAncho, kAlto);

    // The title twice: a dark copy and a white one a pixel up and left, as a shadow.
    Label2_ = new QLabel(QStringLiteral("Título"), this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setStyleSheet(QStringLiteral("color: #404040; background: transparent; font: bold 9.75pt 'DejaVu Sans';"));
    Label2_->setTextFormat(Qt::PlainText); // a title from the disc is never markup
    Label2_->setGeometry(10, 5, kAncho - 50, 20);
    Label3_ = new QLabel(this);
    Label3_->setObjectName(QStringLiteral("Label3"));
    Label3_->setStyleSheet(QStringLiteral("color: white; background: transparent; font: bold 9.75pt 'DejaVu Sans';"));
    Label3_->setTextFormat(Qt::PlainText);
    // The shadow is read once: assistive technology hears the white copy.
    Label2_->setAccessibleName(QStringLiteral(" "));
    Label3_->setAccessibleDescription(QStringLiteral("Título del CD-ROM/DVD"));
    ponerTitulo(QStringLiteral("Título"));

    Command1_ = new Imagen_Pulsable(this, QStringLiteral("Command1"));
    Command1_->setToolTip(QStringLiteral("Cerrar"));
    Command1_->setAccessibleName(QStringLiteral("Cerrar"));
    Command1_->ponerImagen(caraCerrar(QSize(kCerrarLado, kCerrarLado)));
    Command1_->setGeometry(kAncho - kCerrarLado - 4, 3, kCerrarLado, kCerrarLado);
    Command1_->alPulsar = [this] { Cerrar(); };

    LW1_ = new QTreeWidget(this);
    LW1_->setObjectName(QStringLiteral("LW1"));
    LW1_->setAccessibleName(QStringLiteral("Trabajos del CD-ROM/DVD"));
    LW1_->setRootIsDecorated(false);
    LW1_->setUniformRowHeights(true);
    LW1_->setAllColumnsShowFocus(true);
    LW1_->setSelectionMode(QAbstractItemView::SingleSelection);
    LW1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    LW1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LW1_->setIconSize(QSize(16, 16));
    LW1_->setColumnCount(menu_cdrom::kColumnas);
    LW1_->setHeaderLabels(Cabeceras_CDROM());
    // The type column has no header text; a screen reader still says what it holds.
    LW1_->headerItem()->setData(2, Qt::AccessibleTextRole, QStringLiteral("Tipo"));
    LW1_->header()->setStretchLastSection(false);
    LW1_->header()->setSectionsMovable(false);
    for (int c = 2; c < menu_cdrom::kColumnas; ++c) LW1_->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    // Two-word headers of the number columns go on two lines ("Nº" over "Aciertos"), so
    // that a column of small numbers is not as wide as its header; a screen reader still
    // hears each as one line.
    for (int c = 3; c < menu_cdrom::kColumnas; ++c) {
        const QString texto = Cabeceras_CDROM().value(c);
        const qsizetype espacio = texto.indexOf(u' ');
        if (espacio < 0) continue;
        LW1_->headerItem()->setText(c, texto.left(espacio) + u'\n' + texto.mid(espacio + 1));
        LW1_->headerItem()->setData(c, Qt::AccessibleTextRole, texto);
    }
    // Small enough that the twelve columns fit the window with room for the title.
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPointSizeF(7.5);
    LW1_->setFont(letra);
    LW1_->header()->setMinimumSectionSize(16);
    // Every column fits the window (ajustarColumnas): nothing to scroll sideways.
    LW1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LW1_->setTextElideMode(Qt::ElideRight);
    const int altoLista = kAlto - kArribaLista - kBotonAlto - 2 * kAbajo - 18;
    LW1_->setGeometry(0, kArribaLista, kAncho, altoLista);
    connect(LW1_, &QTreeWidget::currentItemChanged, this, [this] { alSeleccionar(); });
    connect(LW1_, &QTreeWidget::itemClicked, this, [this] { alSeleccionar(); });

    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setTextFormat(Qt::PlainText);
    Label1_->setAccessibleDescription(QStringLiteral("Carpeta del CD-ROM/DVD"));
    Label1_->setStyleSheet(QStringLiteral("color: white; background: transparent; font: 8pt 'DejaVu Sans';"));
    Label1_->setGeometry(8, kArribaLista + altoLista + 2, kAncho - 16, 16);

    const int arribaBotones = kAlto - kBotonAlto - kAbajo;
    Command2_ = new Imagen_Pulsable(this, QStringLiteral("Command2"));
    Command2_->setAccessibleName(QStringLiteral("Iniciar Trabajo"));
    Command2_->setGeometry(kAncho - 2 * kBotonAncho - 24, arribaBotones, kBotonAncho, kBotonAlto);
    Command2_->alPulsar = [this] { Iniciar_Trabajo(); };
    Command3_ = new Imagen_Pulsable(this, QStringLiteral("Command3"));
    Command3_->setAccessibleName(QStringLiteral("Repetir Trabajo"));
    Command3_->setGeometry(kAncho - kBotonAncho - 12, arribaBotones, kBotonAncho, kBotonAlto);
    Command3_->alPulsar = [this] { Repetir_Trabajo(); };
    for (auto* b : {Command1_, Command2_, Command3_}) b->show();
    ponerBotones({});
    setTabOrder(LW1_, Command2_);
    setTabOrder(Command2_, Command3_);
    setTabOrder(Command3_, Command1_);

    // Load.
    e_.ponerActividad(actividad::kMenuCD);
    const QString carpeta = conBarra(logica_.carpetaCD());
    // The disc may bring its own pictures; without them the built-in ones stay.
    if (fondoRun && !carpeta.isEmpty()) fondoRun(carpeta + QStringLiteral("icono/granfondo.jpg"));
    if (!carpeta.isEmpty()) fondo_.load(carpeta + QStringLiteral("icono/fondomenu.jpg"));
    Label1_->setText(logica_.carpetaCD());
    logica_.Abrir();
    ponerTitulo(logica_.titulo());
    llenarLista();
}

void Menu_CDROM::ponerTitulo(const QString& titulo)
{
    Label2_->setText(titulo);
    Label3_->setText(titulo);
    Label3_->setGeometry(Label2_->geometry().translated(1, 1));
    Label3_->raise();
}

void Menu_CDROM::llenarLista()
{
    LW1_->clear();
    QList<QTreeWidgetItem*> items;
    for (const Fila_CDROM& f : logica_.filas()) {
        auto* it = new QTreeWidgetItem(f.columnas);
        it->setIcon(0, iconoModo(f.icono));
        it->setData(0, Qt::UserRole, f.clave());
        for (int c = 2; c < menu_cdrom::kColumnas; ++c) it->setTextAlignment(c, Qt::AlignCenter);
        // The title column is the one that gives way: the whole title in its tooltip.
        it->setToolTip(1, f.columnas.value(1));
        items << it;
    }
    LW1_->addTopLevelItems(items);
    ajustarColumnas();
    // Nothing is chosen until the student picks a row.
    LW1_->setCurrentItem(nullptr);
    LW1_->clearSelection();
}

void Menu_CDROM::ajustarColumnas()
{
    QHeaderView* cabecera = LW1_->header();
    const QFontMetrics letra(LW1_->font());
    // The item's text margins on both sides, and a pixel of air each side.
    const int margen = 2 * (LW1_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, LW1_) + 1) + 2;
    // What the list shows without scrolling sideways, less the vertical bar when the
    // rows need one.
    int disponible = LW1_->width() - 2 * LW1_->frameWidth();
    const int filas = LW1_->topLevelItemCount() > 0 ? LW1_->topLevelItemCount() * LW1_->sizeHintForRow(0) : 0;
    if (filas > LW1_->height() - 2 * LW1_->frameWidth() - cabecera->sizeHint().height())
        disponible -= LW1_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, LW1_->verticalScrollBar());
    int resto = disponible;
    for (int c = 0; c < menu_cdrom::kColumnas; ++c) {
        if (c == 1) continue;
        // As wide as its header or its widest value, whichever is wider.
        int ancho = cabecera->sectionSizeHint(c);
        for (int i = 0; i < LW1_->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = LW1_->topLevelItem(i);
            const int icono = it->icon(c).isNull() ? 0 : LW1_->iconSize().width() + 4;
            ancho = std::max(ancho, letra.horizontalAdvance(it->text(c)) + icono + margen);
        }
        LW1_->setColumnWidth(c, ancho);
        resto -= ancho;
    }
    LW1_->setColumnWidth(1, std::max(resto, kTituloMinimo));
}

void Menu_CDROM::alSeleccionar()
{
    QTreeWidgetItem* it = LW1_->currentItem();
    if (!it) return ponerBotones({});
    ponerBotones(logica_.Seleccionar(Slot_De_Clave(it->data(0, Qt::UserRole).toString())));
}

void Menu_CDROM::ponerBotones(const Botones_CDROM& b)
{
    const QSize t(kBotonAncho, kBotonAlto);
    Command2_->activo = b.iniciar;
    Command2_->setEnabled(b.iniciar);
    Command2_->ponerImagen(caraBoton(QStringLiteral("Iniciar Trabajo"), b.iniciar, t));
    Command3_->activo = b.repetir;
    Command3_->setEnabled(b.repetir);
    Command3_->ponerImagen(caraBoton(QStringLiteral("Repetir Trabajo"), b.repetir, t));
}

void Menu_CDROM::elegir(const std::optional<Eleccion_CDROM>& e)
{
    if (!e) return;
    e_.Trabajo = e->trabajo;
    e_.Ruta_Trabajo = e->ruta;
    e_.Lista_CD = logica_.nombreLista();
    eleccion_ = kElegido;
    done(QDialog::Accepted);
}

void Menu_CDROM::Iniciar_Trabajo()
{
    if (Command2_->activo) elegir(logica_.Iniciar());
}

void Menu_CDROM::Repetir_Trabajo()
{
    if (Command3_->activo) elegir(logica_.Repetir());
}

void Menu_CDROM::Cerrar()
{
    eleccion_ = kCerrado;
    done(QDialog::Rejected);
}

void Menu_CDROM::keyPressEvent(QKeyEvent* ev)
{
    // Escape leaves the menu up: closing it ends the player, which a stray key must
    // not do. The close button is one Tab away.
    if (ev->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(ev);
}

// A close from the window manager is the close button.
void Menu_CDROM::reject() { Cerrar(); }

void Menu_CDROM::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (fondo_.isNull()) recursos_aula::Pintar_Fondo(p, rect());
    else p.drawPixmap(rect(), fondo_);
}

void Menu_CDROM::showEvent(QShowEvent* ev)
{
    QDialog::showEvent(ev);
    recursos_aula::Centrar(*this);
    // The list has the keyboard, so that no button is pressed by a stray key.
    LW1_->setFocus(Qt::OtherFocusReason);
}
