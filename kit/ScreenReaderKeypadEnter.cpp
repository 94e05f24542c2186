#include "kit/ScreenReaderKeypadEnter.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

class KeypadEnterFilter final : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit KeypadEnterFilter(QObject* parent)
        : QObject(parent), assistiveTechnologyActive_(QAccessible::isActive())
    {
        QAccessible::installActivationObserver(this);
    }
    ~KeypadEnterFilter() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override { assistiveTechnologyActive_ = active; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        return assistiveTechnologyActive_ && key->key() == Qt::Key_Enter
            && key->modifiers().testFlag(Qt::KeypadModifier) && !event->spontaneous();
    }

private:
    bool assistiveTechnologyActive_;
};

} // namespace

void LeaveKeypadEnterToScreenReaders()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new KeypadEnterFilter(application));
}

#include "ScreenReaderKeypadEnter.moc"
