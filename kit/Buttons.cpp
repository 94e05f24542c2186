#include "kit/Buttons.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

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
