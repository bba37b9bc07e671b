/*
 * Builds a fixed-size dialog with the version text and two links, whose addresses both come from
 * one stored setting and go, on a click, to a function the caller supplies.
 */
#include "editor/AC.h"

#include "editor/logica/Arranque_Editor.h"
#include "core/ajustes/ClavesAjustes.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QUrl AC::Web() { return QUrl(ajustes::Web.leer()); }

QUrl AC::Manual()
{
    QString w = ajustes::Web.leer();
    // Without the added slash a setting ending in "web" would give "webmanual/manual.asp"; with
    // it, "web/manual/manual.asp".
    if (!w.endsWith(u'/')) w += u'/';
    return QUrl(w + QStringLiteral("manual/manual.asp"));
}

AC::AC(std::function<void(const QUrl&)> abrirWeb, QWidget* padre) : QDialog(padre), abrirWeb_(std::move(abrirWeb))
{
    setObjectName(QStringLiteral("AC"));
    setWindowTitle(QStringLiteral(" QUIZMAK"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* caja = new QVBoxLayout(this);
    auto* nombre = new QLabel(QStringLiteral("<b>Quizarion Quizmak</b>"), this);
    nombre->setObjectName(QStringLiteral("Label_Nombre"));
    auto* version = new QLabel(arranque_editor::Texto_Version(), this);
    version->setObjectName(QStringLiteral("Label_Version"));
    const auto enlace = [this](const QString& nombreObjeto, const QString& texto, const QUrl& url) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombreObjeto);
        b->setAccessibleName(texto);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline; border: none;"));
        // The address is captured by value, so a link keeps the one read when the dialog was made.
        // With an empty abrirWeb_ a click does nothing.
        connect(b, &QPushButton::clicked, this, [this, url] {
            if (abrirWeb_) abrirWeb_(url);
        });
        return b;
    };
    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("Cerrar"));
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    caja->addWidget(nombre);
    caja->addWidget(version);
    caja->addWidget(enlace(QStringLiteral("Label_Web"), Web().toString(), Web()));
    caja->addWidget(enlace(QStringLiteral("Label_Manual"), QStringLiteral("MANUAL WEB"), Manual()));
    caja->addWidget(cerrar, 0, Qt::AlignRight);
    // Has to come after the widgets are added, since the size is taken from the layout's hint. The
    // width is at least 320; the 0 leaves the height to the hint.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}
