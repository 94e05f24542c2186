#include "kit/FocusRing.h"

#include "kit/Look.h"

#include <QFocusFrame>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of a colour, as the Web Content Accessibility Guidelines reckon it.
double Luminance(const QColor& colour)
{
    auto linear = [](double channel) {
        if (channel <= 0.04045) {
            return channel / 12.92;
        }
        return std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

class FocusRing final : public QFocusFrame {
public:
    using QFocusFrame::QFocusFrame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QWidget* around = parentWidget();
        if (!widget() || !around) {
            return;
        }
        const QColor surroundings = around->palette().color(around->backgroundRole());
        const QColor colour = ContrastRatio(Colours::Black, surroundings)
                >= ContrastRatio(Colours::White, surroundings)
            ? Colours::Black
            : Colours::White;
        // The ring fills the room between the frame's edge and the control; filled areas stay
        // whole on screens scaled by a fraction.
        const QRect control(widget()->mapTo(around, QPoint(0, 0)) - pos(), widget()->size());
        QPainter painter(this);
        painter.fillRect(0, 0, width(), control.top(), colour);
        painter.fillRect(0, control.bottom() + 1, width(), height() - control.bottom() - 1, colour);
        painter.fillRect(0, control.top(), control.left(), control.height(), colour);
        painter.fillRect(control.right() + 1, control.top(), width() - control.right() - 1,
                         control.height(), colour);
    }
};

} // namespace

void RingTheFocus(QWidget* focused)
{
    static QPointer<FocusRing> ring;
    if (!focused) {
        return;
    }
    // A control that lies wholly outside what holds it (the referral box's message) cannot
    // show a ring; the nearest control around it that can be seen takes the ring instead.
    QWidget* ringed = focused;
    while (!ringed->isWindow() && ringed->parentWidget()
           && !ringed->parentWidget()->rect().intersects(ringed->geometry())) {
        ringed = ringed->parentWidget();
    }
    // The ring lives among the controls of the window it is in and goes with that window.
    if (!ring) {
        ring = new FocusRing(ringed);
    }
    ring->setWidget(ringed);
    // Where what holds the control would cut the ring short (the buttons of a message box fill
    // their row), a part of a ring would look like a stray line: the look's own focus marking
    // serves there.
    if (ring->widget() && !ring->parentWidget()->rect().contains(ring->geometry())) {
        ring->setWidget(nullptr);
    }
}
