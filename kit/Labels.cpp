#include "kit/Labels.h"

#include <QFontMetricsF>
#include <QMouseEvent>

#include <cmath>

namespace {

// Sizes a label to its text when it is first shown, before it is first painted.
class FitTextOnceShown final : public QObject {
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QLabel*>(watched)->adjustSize();
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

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

ClickableLabel* AddLabel(QWidget* parent, const char* name, Twips place, const QString& text,
                         const LabelLook& look)
{
    auto* label = new ClickableLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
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
    } else if (look.size == LabelSize::FitsTextOnceShown) {
        label->installEventFilter(new FitTextOnceShown(label));
    }
    return label;
}

ClickableLabel* AddLink(QWidget* parent, const char* name, Twips place, const QString& text,
                        const LabelLook& look, PageKey page)
{
    ClickableLabel* link = AddLabel(parent, name, place, text, look);
    ShowAsLink(link);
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
