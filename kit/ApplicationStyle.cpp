#include "kit/ApplicationStyle.h"

#include "kit/FocusRing.h"
#include "kit/Look.h"
#include "kit/ProgramIcon.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace {

// One palette for each set of colours that buttons and scroll bars are drawn in. Fusion keeps
// their pictures in Qt's pixmap cache under the palette's identity, and every widget's palette
// is an object of its own, made afresh with each window: each reading window would add
// pictures, and keys that the cache keeps after it has dropped the pictures, for colours it has
// drawn before. Drawn from the palette first seen with the same colours, every window after the
// first finds its pictures there.
class SharedPalettes final {
public:
    // A copy of the style option, drawn from the shared palette of its colours.
    template <typename StyleOption> StyleOption WithSharedPalette(const StyleOption& option)
    {
        StyleOption shared = option;
        auto same = std::find(known_.cbegin(), known_.cend(), option.palette);
        if (same == known_.cend()) {
            known_.append(option.palette);
            same = known_.cend() - 1;
        }
        shared.palette = *same;
        shared.palette.setCurrentColorGroup(option.palette.currentColorGroup());
        return shared;
    }

private:
    // As few as the looks of the windows' buttons and scroll bars.
    QList<QPalette> known_;
};

// Fusion, because it draws buttons and frames in the colours the windows give them on every
// desktop; with scroll bars drawn from a whole device pixel. On a screen scaled by a fraction a
// scroll bar can start part way through a device pixel: the window shows it from the nearest
// whole one, while Fusion draws from where it truly starts, and the one-pixel line along its
// edge can fall just outside and be lost. On unscaled and doubled screens nothing moves.
// Buttons and scroll bars are drawn from shared palettes (see SharedPalettes).
class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || !button) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QStyleOptionButton shared = palettes_.WithSharedPalette(*button);
        QProxyStyle::drawControl(element, &shared, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QStyleOptionSlider shared = palettes_.WithSharedPalette(*bar);
        const QTransform toDevice = painter->deviceTransform();
        const QPointF start = toDevice.map(QPointF(0, 0));
        painter->save();
        painter->translate((std::round(start.x()) - start.x()) / toDevice.m11(),
                           (std::round(start.y()) - start.y()) / toDevice.m22());
        QProxyStyle::drawComplexControl(control, &shared, painter, widget);
        painter->restore();
    }

private:
    // Drawing changes nothing a window shows; it only lets the style learn colours.
    mutable SharedPalettes palettes_;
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

void ShowLightScrollBars(QAbstractScrollArea* box)
{
    // Built here rather than asked of the style: through GTK's platform theme Qt's standard
    // palette is the desktop's own, and a dark desktop would darken the bars after all.
    QPalette light(Colours::LightFace);
    // Every colour counts as set on the scroll bar itself, so none comes from the frame.
    light.setResolveMask(~QPalette::ResolveMask(0));
    for (QScrollBar* bar : {box->verticalScrollBar(), box->horizontalScrollBar()}) {
        bar->setPalette(light);
    }
}
