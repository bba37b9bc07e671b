#include "ui/Accesibilidad.h"

#include "ui/Etiqueta_Valor.h"
#include "ui/Imagen_Pulsable.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

namespace {

class Acceso_Imagen_Pulsable : public QAccessibleWidget
{
public:
    explicit Acceso_Imagen_Pulsable(Imagen_Pulsable* w) : QAccessibleWidget(w) {}

    Imagen_Pulsable* imagen() const { return static_cast<Imagen_Pulsable*>(widget()); }

    QAccessible::Role role() const override
    {
        switch (imagen()->rol()) {
        case Imagen_Pulsable::Rol::Casilla: return QAccessible::CheckBox;
        case Imagen_Pulsable::Rol::Opcion: return QAccessible::RadioButton;
        case Imagen_Pulsable::Rol::Boton: break;
        }
        return QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!imagen()->activo) s.disabled = true;
        if (imagen()->rol() != Imagen_Pulsable::Rol::Boton) {
            s.checkable = true;
            s.checked = imagen()->elegido();
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        // A picture has no caption: its tooltip names it, or the text shown in its place.
        if (t == QAccessible::Name && s.isEmpty()) s = imagen()->toolTip();
        if (t == QAccessible::Name && s.isEmpty()) s = imagen()->text();
        return s;
    }

    QStringList actionNames() const override
    {
        if (!imagen()->activo || imagen()->isHidden()) return {};
        return {Accion_Accesible(imagen())};
    }

    void doAction(const QString& accion) override
    {
        if (accion != Accion_Accesible(imagen())) {
            QAccessibleWidget::doAction(accion);
            return;
        }
        // Later, from the event loop, as a click arrives: the press may open a modal
        // window, and the assistive technology waiting for its answer must not wait on it.
        QPointer<Imagen_Pulsable> w = imagen();
        QTimer::singleShot(0, w, [w] {
            if (w && !w->isHidden()) w->pulsar(); // unless the screen took it away meanwhile
        });
    }

    QStringList keyBindingsForAction(const QString& accion) const override
    {
        if (accion == Accion_Accesible(imagen())) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(accion);
    }
};

// A label read as what it is and the value it shows.
class Acceso_Etiqueta_Valor : public QAccessibleWidget
{
public:
    explicit Acceso_Etiqueta_Valor(Etiqueta_Valor* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return static_cast<Etiqueta_Valor*>(widget())->nombreAccesible();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* fabrica(const QString& clase, QObject* o)
{
    if (clase == QLatin1String("Imagen_Pulsable"))
        if (auto* w = qobject_cast<Imagen_Pulsable*>(o)) return new Acceso_Imagen_Pulsable(w);
    if (clase == QLatin1String("Etiqueta_Valor"))
        if (auto* w = qobject_cast<Etiqueta_Valor*>(o)) return new Acceso_Etiqueta_Valor(w);
    return nullptr;
}

} // namespace

void Instalar_Accesibilidad()
{
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)instalada;
}

QString Accion_Accesible(const QObject* control)
{
    const auto* w = qobject_cast<const Imagen_Pulsable*>(control);
    if (!w) return {};
    switch (w->rol()) {
    case Imagen_Pulsable::Rol::Casilla:
    case Imagen_Pulsable::Rol::Opcion: return QAccessibleActionInterface::toggleAction(); // as Qt's own
    case Imagen_Pulsable::Rol::Boton: break;
    }
    return QAccessibleActionInterface::pressAction();
}
