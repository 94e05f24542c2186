#include "kit/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char* const kAccessibleRoleProperty = "zodaraAccessibleRole";

QAccessibleInterface* InterfaceWithRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    const QVariant role = widget->property(kAccessibleRoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void ExposeAs(QWidget* widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceWithRole);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kAccessibleRoleProperty, static_cast<int>(role));
}
