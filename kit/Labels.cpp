#include "kit/Labels.h"

#include "kit/AccessibleRole.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        emit clicked();
    }
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const bool clickKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space;
    if ((focusPolicy() & Qt::TabFocus) && clickKey
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

namespace {

// Gives a label made without text its name, place, look and text.
void SetUpLabel(ClickableLabel* label, const char* name, Twips place, const QString& text,
                const LabelLook& look)
{
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(look.font);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    SetColours(label, {{QPalette::WindowText, look.colour}});
    if (look.background) {
        SetColours(label, {{QPalette::Window, *look.background}});
        label->setAutoFillBackground(true);
    }
    label->setGeometry(place.pixels());
    if (look.size == LabelSize::FitsText) {
        label->adjustSize();
    }
}

} // namespace

ClickableLabel* AddLabel(QWidget* parent, const char* name, Twips place, const QString& text,
                         const LabelLook& look)
{
    auto* label = new ClickableLabel(parent);
    SetUpLabel(label, name, place, text, look);
    return label;
}

ClickableLabel* AddLink(QWidget* parent, const char* name, Twips place, const QString& text,
                        const LabelLook& look, PageKey page)
{
    auto* link = new ClickableLabel(parent);
    // Before the text: a label's first text fixes what Qt tells assistive technology it is.
    ExposeAs(link, QAccessible::Link);
    SetUpLabel(link, name, place, text, look);
    link->setAccessibleName(text);
    ShowAsLink(link);
    // From the keyboard only: a click on a link leaves the focus where the user was typing.
    link->setFocusPolicy(Qt::TabFocus);
    QObject::connect(link, &ClickableLabel::clicked, link, [page] { OpenWebPage(page); });
    return link;
}

void ShowAsLink(QWidget* link)
{
    link->setCursor(Qt::PointingHandCursor);
}

void KeepOnOneLine(QLabel* label)
{
    QFont font = label->font();
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(label->text());
    // Half a pixel to spare, so that rounding in the label's own layout cannot wrap it again.
    const qreal room = label->contentsRect().width() - 0.5;
    if (textWidth > room) {
        // The same few hundredths of a pixel less after every letter, rounded up to a whole
        // 64th, the unit in which Qt lays out text.
        const qreal closer = std::ceil((textWidth - room) / label->text().size() * 64) / 64;
        font.setLetterSpacing(QFont::AbsoluteSpacing, -closer);
        label->setFont(font);
    }
}
