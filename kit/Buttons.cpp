#include "kit/Buttons.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <vector>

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

// One shared copy of each set of colours that buttons are drawn in.
QPalette SharedPalette(const QPalette& palette)
{
    // A handful at most: the few colour schemes that the windows give their buttons.
    static std::vector<QPalette> shared;
    const auto known = std::find(shared.cbegin(), shared.cend(), palette);
    if (known != shared.cend()) {
        return *known;
    }
    shared.push_back(palette);
    return palette;
}

// A push button that the look draws in a shared palette. The look keeps the pictures of the
// buttons it has drawn in Qt's picture cache, under a key that holds the palette's identity
// rather than its colours; and every widget made anew gets a palette of its own identity, even
// with the same colours. Drawn in its own palette, each new reading window's Back and Exit
// would add their pictures to the cache afresh, until the cache is full.
class SharedLookButton final : public QPushButton {
public:
    using QPushButton::QPushButton;
protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.palette = SharedPalette(option.palette);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

} // namespace

QPushButton* AddButton(QWidget* parent, const char* name, Twips place, const QString& caption,
                       const ButtonLook& look)
{
    auto* button = new SharedLookButton(caption, parent);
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
