#include "kit/FocusRing.h"

#include "kit/Look.h"

#include <QAbstractButton>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QtMath>

namespace {

// The device pixels that the raster engine fills for a rectangle given in device pixels: its
// edges go to the nearest pixel boundary.
QRect FilledPixels(const QRectF& rect)
{
    return QRect(QPoint(qRound(rect.left()), qRound(rect.top())),
                 QPoint(qRound(rect.right()) - 1, qRound(rect.bottom()) - 1));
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
        // The ring fills the room between the frame's edge and the control in whole device
        // pixels, as many on every side. On a screen scaled by a fraction that room is no whole
        // number of device pixels, and filled as it stands it took one pixel more on one side
        // than on the other.
        const QRect control(widget()->mapTo(around, QPoint(0, 0)) - pos(), widget()->size());
        QPainter painter(this);
        const QTransform toDevice = painter.deviceTransform();
        const QRect controlPixels = FilledPixels(toDevice.mapRect(QRectF(control)));
        const int across = qFloor(control.left() * devicePixelRatioF());
        const int down = qFloor(control.top() * devicePixelRatioF());
        const QRegion ring =
            QRegion(controlPixels.adjusted(-across, -down, across, down)).subtracted(controlPixels);
        const QTransform fromDevice = toDevice.inverted();
        for (const QRect& part : ring) {
            painter.fillRect(fromDevice.mapRect(QRectF(part)), colour);
        }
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
    // Where what holds a button would cut its ring short (the buttons of a message box fill
    // their row), a part of a ring would look like a stray line: the button's own focus marking
    // serves there. A link that runs past its frame (the header banners) has no marking of its
    // own, and keeps what the frame leaves of its ring.
    if (ring->widget() && qobject_cast<QAbstractButton*>(ringed)
        && !ring->parentWidget()->rect().contains(ring->geometry())) {
        ring->setWidget(nullptr);
    }
}
