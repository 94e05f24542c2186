#include "kit/ApplicationStyle.h"

#include "kit/FocusRing.h"
#include "kit/Look.h"
#include "kit/ProgramIcon.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>

#include <cmath>

namespace {

// Fusion, because it draws buttons and frames in the colours the windows give them on every
// desktop; with scroll bars drawn from a whole device pixel. On a screen scaled by a fraction a
// scroll bar can start part way through a device pixel: the window shows it from the nearest
// whole one, while Fusion draws from where it truly starts, and the one-pixel line along its
// edge can fall just outside and be lost. On unscaled and doubled screens nothing moves.
class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QTransform toDevice = painter->deviceTransform();
        const QPointF start = toDevice.map(QPointF(0, 0));
        painter->save();
        painter->translate((std::round(start.x()) - start.x()) / toDevice.m11(),
                           (std::round(start.y()) - start.y()) / toDevice.m22());
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }
};

} // namespace

void PrepareApplicationStyle()
{
    if (!dynamic_cast<ProgramStyle*>(QApplication::style())) {
        QApplication::setStyle(new ProgramStyle);
    }
    QApplication::setFont(ProgramFont(8.25, Plain, FontFace::MsSansSerif));
    QApplication::setWindowIcon(ProgramIcon());
    static const bool focusRinged = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp,
                         [](QWidget*, QWidget* now) { RingTheFocus(now); });
        return true;
    }();
    Q_UNUSED(focusRinged);
}

void ShowStandardScrollBars(QAbstractScrollArea* box)
{
    QPalette standard = box->style()->standardPalette();
    // Every colour counts as set on the scroll bar itself, so none comes from the frame.
    standard.setResolveMask(~QPalette::ResolveMask(0));
    for (QScrollBar* bar : {box->verticalScrollBar(), box->horizontalScrollBar()}) {
        bar->setPalette(standard);
    }
}
