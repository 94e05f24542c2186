#include "kit/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char* const kAccessibleRoleProperty = "zodaraAccessibleRole";

QAccessibleInterface* InterfaceWithGivenRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = widget ? widget->property(kAccessibleRoleProperty) : QVariant();
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void ExposeAs(QWidget* widget, QAccessible::Role role)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(InterfaceWithGivenRole);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    widget->setProperty(kAccessibleRoleProperty, static_cast<int>(role));
}
