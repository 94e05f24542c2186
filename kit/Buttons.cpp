#include "kit/Buttons.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// Keypad Enter is a screen reader's own command ("where am I"). Qt's accessibility bridge offers
// every key from the window system to the screen reader first and hands back, as a key event of
// its own (not spontaneous), what was not claimed in time; on a busy desktop the screen reader's
// claim can come too late. While assistive technology is active a keypad Enter handed back is
// dropped: it would otherwise close a reading or type a line break after the screen reader has
// already acted on it. Keys straight from the window system pass, so that the bridge, whichever
// of the two filters runs first, still offers them.
class ScreenReaderKeys final : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit ScreenReaderKeys(QObject* parent)
        : QObject(parent), screenReaderActive_(QAccessible::isActive())
    {
        QAccessible::installActivationObserver(this);
    }
    ~ScreenReaderKeys() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override { screenReaderActive_ = active; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        return screenReaderActive_ && key->key() == Qt::Key_Enter
            && key->modifiers().testFlag(Qt::KeypadModifier) && !event->spontaneous();
    }

private:
    bool screenReaderActive_;
};

// Enter and Esc as the buttons of one window take them (see Buttons.h): the keys that reach the
// window because the focused control left them unused.
class ButtonKeys final : public QObject {
    Q_OBJECT
public:
    explicit ButtonKeys(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    static ButtonKeys* Of(QWidget* window)
    {
        auto* keys = window->findChild<ButtonKeys*>(QString(), Qt::FindDirectChildrenOnly);
        return keys ? keys : new ButtonKeys(window);
    }

    QPointer<QPushButton> defaultAndCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        QPushButton* pressed = nullptr;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pressed = qobject_cast<QPushButton*>(static_cast<QWidget*>(watched)->focusWidget());
            if (!pressed) {
                pressed = defaultAndCancel;
            }
        } else if (key->key() == Qt::Key_Escape) {
            pressed = defaultAndCancel;
        }
        if (!pressed) {
            return false;
        }
        pressed->click();
        return true;
    }
};

} // namespace

void LeaveKeypadEnterToScreenReaders()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new ScreenReaderKeys(application));
}

QPushButton* AddButton(QWidget* parent, const char* name, Twips place, const QString& caption,
                       const ButtonLook& look)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(look.font);
    button->setGeometry(place.pixels());
    // Qt's auto-default is what marks a focused button as the default one; it would also make
    // a focused button the default of a dialog, which Enter and Esc leave to the window.
    button->setAutoDefault(look.marksFocusAsDefault);
    ButtonKeys::Of(button->window());
    if (look.background) {
        SetColours(button,
                   {{QPalette::Button, *look.background}, {QPalette::ButtonText, Colours::Black}});
    }
    return button;
}

void MakeDefaultAndCancelButton(QPushButton* button)
{
    ButtonKeys::Of(button->window())->defaultAndCancel = button;
}

#include "Buttons.moc"
