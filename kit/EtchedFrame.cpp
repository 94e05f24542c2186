#include "kit/EtchedFrame.h"

#include <QPainter>

namespace {

// Where a frame's caption stands: its distance from the frame's left edge, and the gap that
// the border line leaves on either side of it.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

// A one-pixel outline made of filled rectangles: on a screen scaled by a fraction, filled
// edges fall on the same device pixels as those of the controls beside them, while a pen's
// line straddles the edge and can vanish in rounding.
void OutlineRect(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

} // namespace

EtchedFrame::EtchedFrame(const QString& caption, QWidget* parent)
    : QGroupBox(parent), caption_(caption)
{
    if (!caption_.isEmpty()) {
        setAccessibleName(caption_);
    }
    // The frame fills only what lies within its border and behind its caption; above the top
    // line the window around it shows.
    setAutoFillBackground(false);
}

void EtchedFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // With a caption, the border's top line runs through the middle of the caption.
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2 - 1;
    // A frame that reaches past the edge of what holds it draws its border where it is cut
    // off, so that no side goes missing.
    QRect shown = rect();
    if (parentWidget()) {
        shown &= QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size());
    }
    const QRect border(shown.left(), top, shown.width(), shown.bottom() + 1 - top);
    painter.fillRect(border, palette().window());
    OutlineRect(painter, border.adjusted(0, 0, -1, -1), Colours::EdgeShadow);
    OutlineRect(painter, border.adjusted(1, 1, 0, 0), Colours::EdgeLight);
    if (caption_.isEmpty()) {
        return;
    }
    const QRect text(kCaptionIndent, 0, metrics.horizontalAdvance(caption_), metrics.height());
    painter.fillRect(text.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

QGroupBox* AddFrame(QWidget* parent, const char* name, Twips place, QColor background,
                    const QString& caption, const QFont& captionFont, QColor captionColour)
{
    auto* frame = new EtchedFrame(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(place.pixels());
    if (!caption.isEmpty()) {
        frame->setFont(captionFont);
    }
    SetColours(frame, {{QPalette::Window, background}, {QPalette::WindowText, captionColour}});
    return frame;
}
