#include "kit/FocusRing.h"

#include "kit/Look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>
#include <QtMath>

namespace {

// The ring's width, in logical pixels.
constexpr int kRingWidth = 2;
// The room left between a link's text and its ring, clear of the underline.
constexpr int kLinkGap = 1;
// The frames draw their border two pixels wide, inside their edge.
constexpr int kFrameBorder = 2;

// The device pixels that the raster engine fills for a rectangle given in device pixels: its
// edges go to the nearest pixel boundary.
QRect FilledPixels(const QRectF& rect)
{
    return QRect(QPoint(qRound(rect.left()), qRound(rect.top())),
                 QPoint(qRound(rect.right()) - 1, qRound(rect.bottom()) - 1));
}

// What the ring goes around, in the coordinates of what holds the control: a link's text, which
// may be narrower than the link and lie well within what holds it; any other control whole.
QRect Marked(const QWidget* control)
{
    const QRect place = control->geometry();
    const auto* link = qobject_cast<const QLabel*>(control);
    if (!link || link->text().isEmpty()) {
        return place;
    }
    const int flags = int(link->alignment()) | (link->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text =
        link->fontMetrics().boundingRect(link->contentsRect(), flags, link->text()) & link->rect();
    return text.translated(place.topLeft()).adjusted(-kLinkGap, -kLinkGap, kLinkGap, kLinkGap);
}

// Where a ring may be seen, in the coordinates of what holds the control: within a frame's
// border, or anywhere in the control's window.
QRect Room(const QWidget* control)
{
    const QWidget* holder = control->parentWidget();
    const int border = qobject_cast<const QGroupBox*>(holder) ? kFrameBorder : 0;
    return holder->rect().adjusted(border, border, -border, -border);
}

// The ring's own look: room around the control for a ring drawn clear of a link's underline,
// nothing masked within it (a link's text can be narrower than the link), and above every
// control of the window (the "Please Wait" notice under the main window's text box), which
// also makes Qt keep the ring in the window itself, beyond the frames that hold the control.
class RingStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) {
            return kRingWidth + kLinkGap;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_FocusFrame_Mask) {
            return 0;
        }
        if (hint == SH_FocusFrame_AboveWidget) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

class FocusRing final : public QFocusFrame {
public:
    explicit FocusRing(QWidget* parent) : QFocusFrame(parent)
    {
        // One look for every ring, kept by the application.
        static RingStyle* const look = [] {
            auto* style = new RingStyle;
            style->setParent(qApp);
            return style;
        }();
        setStyle(look);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!widget() || !widget()->parentWidget()) {
            return;
        }
        const QWidget* holder = widget()->parentWidget();
        const QColor surroundings = holder->palette().color(holder->backgroundRole());
        const QColor colour = ContrastRatio(Colours::Black, surroundings)
                >= ContrastRatio(Colours::White, surroundings)
            ? Colours::Black
            : Colours::White;
        // The ring is filled in whole device pixels, as many on every side: on a screen scaled
        // by a fraction, a ring two logical pixels wide took one device pixel more on one side
        // than on the other. Where the room around the control ends short of the ring (a frame's
        // border, its window's edge), the ring steps inwards on that side and stays whole.
        QPainter painter(this);
        // Drawn above every control of its window, the ring lives in the window itself.
        const QPoint holderHere = holder->mapTo(parentWidget(), QPoint(0, 0)) - pos();
        const QTransform toDevice =
            QTransform::fromTranslate(holderHere.x(), holderHere.y()) * painter.deviceTransform();
        const int width = qFloor(kRingWidth * devicePixelRatioF());
        const QRect marked = FilledPixels(toDevice.mapRect(QRectF(Marked(widget()))));
        const QRect room = FilledPixels(toDevice.mapRect(QRectF(Room(widget()))));
        const QRect outer = marked.adjusted(-width, -width, width, width) & room;
        const QRegion ring =
            QRegion(outer).subtracted(outer.adjusted(width, width, -width, -width));
        const QTransform fromDevice = painter.deviceTransform().inverted();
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
    // The ring lives among the controls of the window it is in and goes with that window.
    if (!ring) {
        ring = new FocusRing(focused);
    }
    ring->setWidget(focused);
    // Where what holds a button leaves no room around it (the buttons of a message box fill
    // their row), a ring would have to be drawn over the button: the button's own focus
    // marking serves there.
    const QRect around =
        focused->geometry().adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth);
    if (qobject_cast<QAbstractButton*>(focused) && !Room(focused).contains(around)) {
        ring->setWidget(nullptr);
    }
}
