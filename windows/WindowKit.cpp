#include "WindowKit.h"

#include "IconPixels.h"
#include "WebPages.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QFocusFrame>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <vector>

// The pictures and icons are compiled into this static library and must be registered once.
static void RegisterResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

// The look the whole program is drawn in.
const QString kLookStyle = QStringLiteral("Fusion");

const char* const kAccessibleRoleProperty = "zodaraAccessibleRole";

QAccessibleInterface* InterfaceWithGivenRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = widget ? widget->property(kAccessibleRoleProperty) : QVariant();
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

// Enter and keypad Enter click the push button that has the focus, as Space does, in every
// window: Qt gives Enter to a focused button only in dialogs or when the button is made a
// default button, which would also change its look.
class EnterClicksButton final : public QObject {
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!enter) {
            return false;
        }
        static_cast<QPushButton*>(watched)->click();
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

// Draws scroll bars from a whole device pixel. On a screen scaled by a fraction a scroll bar
// can start part way through a device pixel: the window shows it from the nearest whole one,
// while the look draws from where it truly starts, and the one-pixel line along its edge can
// fall just outside and be lost. On unscaled and doubled screens nothing moves.
class WholePixelScrollBarStyle final : public QProxyStyle {
public:
    WholePixelScrollBarStyle() : QProxyStyle(QStyleFactory::create(kLookStyle)) {}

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

// One style serves the scroll bars of every text box; it lives as long as the application.
QStyle* ScrollBarStyle()
{
    static QPointer<WholePixelScrollBarStyle> style;
    if (!style) {
        style = new WholePixelScrollBarStyle;
        style->setParent(qApp);
    }
    return style;
}

// Relative luminance of a colour, as the Web Content Accessibility Guidelines reckon it.
double Luminance(const QColor& colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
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

// The ring around the control that has the keyboard focus, in black or white, whichever stands
// out more from the colour around the control.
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

// Puts the one focus ring of the program around each control that takes the keyboard focus.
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

} // namespace

int Twips::ToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect Twips::pixels() const
{
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

namespace {

// The family that draws a face: the face itself where the system has it, else DejaVu Sans, which
// was drawn after Verdana's metrics and stands in for both. Fonts are asked for by a name the
// system has: for a name it lacks, Qt looks up a list of fall-back fonts through fontconfig,
// once for every such name, which costs as much as loading a font.
QString InstalledOrStandIn(const QString& face)
{
    return QFontDatabase::families().contains(face, Qt::CaseInsensitive)
        ? face
        : QStringLiteral("DejaVu Sans");
}

const QString& FamilyOf(FontFace face)
{
    static const QString verdana = InstalledOrStandIn(QStringLiteral("Verdana"));
    static const QString msSansSerif = InstalledOrStandIn(QStringLiteral("MS Sans Serif"));
    return face == FontFace::Verdana ? verdana : msSansSerif;
}

} // namespace

QFont ProgramFont(double points, int style, FontFace face)
{
    QFont font(FamilyOf(face));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(style & Bold);
    font.setUnderline(style & Underlined);
    return font;
}

void PrepareApplicationLook()
{
    RegisterResources();
    // Fusion draws buttons and frames in the colours the windows give them on every desktop.
    if (QApplication::style()->name().compare(kLookStyle, Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(kLookStyle));
    }
    QApplication::setFont(ProgramFont(8.25, Plain, FontFace::MsSansSerif));
    QApplication::setWindowIcon(ProgramIcon());
    static bool focusRinged = false;
    if (!focusRinged) {
        QObject::connect(qApp, &QApplication::focusChanged, qApp,
            [](QWidget*, QWidget* now) { RingTheFocus(now); });
        focusRinged = true;
    }
}

QIcon ProgramIcon()
{
    // Drawn at every size that title bars, task bars and window switchers ask for, so that
    // none of them shows a blown-up small icon. They ask for up to 64 pixels at 100 %, and as
    // many more device pixels on a scaled screen. Every size held is decoded and handed to the
    // window manager with each window, so sizes beyond what the screens can use would only
    // take memory; the installed theme icon serves anything larger. Built once: the windows
    // share its pictures, which are pixels compiled into the program: nothing to decode.
    static const QIcon icon = [] {
        const qreal largestWanted = 64 * qGuiApp->devicePixelRatio();
        QIcon sizes;
        for (int index = 0; index < kIconSizeCount; ++index) {
            const IconPixels& icon = kIconSizes[index];
            sizes.addPixmap(QPixmap::fromImage(
                QImage(reinterpret_cast<const uchar*>(icon.pixels), icon.size, icon.size,
                       QImage::Format_ARGB32)));
            if (icon.size >= largestWanted) {
                break;
            }
        }
        return sizes;
    }();
    return icon;
}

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
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.colour);
    if (look.background) {
        palette.setColor(QPalette::Window, *look.background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    label->setGeometry(place.pixels());
    if (look.size == LabelSize::FitsText) {
        label->adjustSize();
    } else if (look.size == LabelSize::FitsTextOnceShown) {
        label->installEventFilter(new FitTextOnceShown(label));
    }
    return label;
}

void ExposeAs(QWidget* widget, QAccessible::Role role)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(InterfaceWithGivenRole);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    widget->setProperty(kAccessibleRoleProperty, static_cast<int>(role));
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

namespace {
// Where a frame's caption stands: its distance from the frame's left edge, and the gap that
// the border line leaves on either side of it.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;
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

namespace {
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
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, captionColour);
    frame->setPalette(palette);
    return frame;
}

void ShowDesktopScrollBars(QAbstractScrollArea* box)
{
    QPalette desktop = QApplication::palette();
    // Every colour counts as set on the scroll bar itself, so none comes from the frame.
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    for (QScrollBar* bar : {box->verticalScrollBar(), box->horizontalScrollBar()}) {
        bar->setPalette(desktop);
        bar->setStyle(ScrollBarStyle());
    }
}

QPushButton* AddButton(QWidget* parent, const char* name, Twips place, const QString& caption,
                       const QFont& font, std::optional<QColor> background)
{
    auto* button = new SharedLookButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(font);
    button->setGeometry(place.pixels());
    button->setAutoDefault(false);
    button->installEventFilter(new EnterClicksButton(button));
    if (background) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, *background);
        palette.setColor(QPalette::ButtonText, Colours::Black);
        button->setPalette(palette);
    }
    return button;
}

QWidget* SetUpFixedWindow(QMainWindow* window, const char* name, int clientWidthTwips,
                          int clientHeightTwips, QColor background)
{
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(kWindowCaption);
    window->setWindowIcon(ProgramIcon());
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(Twips::ToPixels(clientWidthTwips), Twips::ToPixels(clientHeightTwips));
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, background);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    window->setCentralWidget(client);
    // The window takes exactly the menu bar plus the client area and cannot be resized.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return client;
}

void CenterOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void AddHelpAndDonateMenus(QMenuBar* menuBar, const HelpMenuNames& names,
                           const std::function<void()>& openAbout)
{
    auto addPageItem = [](QMenu* menu, const char* name, const QString& caption, PageKey key) {
        QAction* item = menu->addAction(caption, [key] { OpenWebPage(key); });
        item->setObjectName(QLatin1String(name));
    };

    QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addPageItem(help, "mnuOnline", QStringLiteral("&Online Help"), PageKey::HelpWebPage);
    addPageItem(help, "mnuVisit", QStringLiteral("&Visit Us Online"), PageKey::HomePage);
    help->addSeparator()->setObjectName(QLatin1String(names.firstSeparator));
    addPageItem(help, "mnuUpdate", QString::fromLatin1(names.updateCaption),
                PageKey::DownloadWebPage);
    help->addSeparator()->setObjectName(QLatin1String(names.secondSeparator));
    help->addAction(QStringLiteral("&About Software"), openAbout)
        ->setObjectName(QStringLiteral("mnuAbout"));

    QAction* donate = menuBar->addAction(QStringLiteral("&Donate"),
                                         [] { OpenWebPage(PageKey::Donate); });
    donate->setObjectName(QStringLiteral("mnuDonate"));
}
