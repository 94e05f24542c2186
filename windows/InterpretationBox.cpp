#include "windows/InterpretationBox.h"

#include "kit/ApplicationStyle.h"
#include "kit/Look.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTextCursor>
#include <QTextLayout>

#include <cmath>

namespace {

// A scrolled box shows its top line one pixel below its top: Qt leaves the last row of the
// line above, which is empty, in view. The same margin above the first line keeps every line
// in the same rows at every scroll position, so a text area of whole lines stays whole.
constexpr int kTopMargin = 1;
// The room between the border and the text on the left and on the right, the top margin
// included.
constexpr int kSideInset = 4;

// The height that the box's text layout gives each line of a font.
int LineHeight(const QFont& font)
{
    QTextLayout layout(QStringLiteral("X"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    return static_cast<int>(std::ceil(line.height()));
}

struct CaretMove {
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation operation;
    QTextCursor::MoveMode mode;
};

// The keys that move the caret, alone and with Shift to select.
constexpr CaretMove kCaretMoves[] = {
    {QKeySequence::MoveToPreviousChar, QTextCursor::Left, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToNextChar, QTextCursor::Right, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousWord, QTextCursor::WordLeft, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToNextWord, QTextCursor::WordRight, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousLine, QTextCursor::Up, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToNextLine, QTextCursor::Down, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfLine, QTextCursor::StartOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfLine, QTextCursor::EndOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfDocument, QTextCursor::Start, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfDocument, QTextCursor::End, QTextCursor::MoveAnchor},
    {QKeySequence::SelectPreviousChar, QTextCursor::Left, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextChar, QTextCursor::Right, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextWord, QTextCursor::WordRight, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousLine, QTextCursor::Up, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextLine, QTextCursor::Down, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfDocument, QTextCursor::Start, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfDocument, QTextCursor::End, QTextCursor::KeepAnchor},
};

// A scroll bar whose handle stands out from its track, 3 to 1 at least as a control's parts
// must: the look draws both from the desktop's button colour, a few shades apart. The handle is
// drawn again over the look's own, in a grey that stands out from a light track and from a dark
// one alike; the track and the arrows keep the desktop's colours.
class ScrollBarWithVisibleHandle final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (minimum() == maximum()) {
            return;
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_ScrollBarSlider;
        if (isSliderDown()) {
            option.activeSubControls = QStyle::SC_ScrollBarSlider;
            option.state |= QStyle::State_Sunken;
        }
        const QColor track = option.palette.color(QPalette::Button);
        const bool lightTrack =
            ContrastRatio(track, Colours::Black) > ContrastRatio(track, Colours::White);
        option.palette.setColor(QPalette::Button,
                                lightTrack ? QColor(96, 96, 96) : QColor(176, 176, 176));
        QStylePainter(this).drawComplexControl(QStyle::CC_ScrollBar, option);
    }
};

} // namespace

InterpretationBox::InterpretationBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // The caret shows and moves with the keys, as a screen reader needs to read line by line.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setTabChangesFocus(true);
    setVerticalScrollBar(new ScrollBarWithVisibleHandle(Qt::Vertical, this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    ShowLightScrollBars(this);
    // The document's margin is the same on every side; the sides get the rest of their inset
    // as margins around the text area, filled like it.
    document()->setDocumentMargin(kTopMargin);
    // The box paints its own edge and margins (see event()).
    setAutoFillBackground(false);
    // Every line wraps, so there is nothing to scroll sideways. Qt reckons a line 8 pixels
    // wider than its text (room for its default margins), which with the narrower margin here
    // would still let a sideways wheel shift the text by a few pixels.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setEnabled(false);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &InterpretationBox::ScrollOnlyWhatIsHidden);
}

int InterpretationBox::LinesInView() const
{
    return (viewport()->height() - kTopMargin) / LineHeight(font());
}

void InterpretationBox::ScrollOnlyWhatIsHidden()
{
    // The text control counts a line as shown only with a spare row of pixels below it, which
    // a box cut to whole lines never has: it would offer one step of scrolling, onto an empty
    // line, for a text that is all in view. Scrolling reaches exactly the last line instead,
    // and a text that fits leaves the bar with nothing to move.
    QScrollBar* bar = verticalScrollBar();
    const int inView = LinesInView();
    const int hidden = qMax(0, document()->lineCount() - inView);
    bar->setRange(0, hidden);
    bar->setPageStep(qMax(1, inView));
    bar->setEnabled(hidden > 0);
}

void InterpretationBox::FitWholeLines()
{
    const int side = kSideInset - kTopMargin;
    const int belowTopMargin = height() - 2 * frameWidth() - kTopMargin;
    setViewportMargins(side, 0, side, belowTopMargin % LineHeight(font()));
}

bool InterpretationBox::event(QEvent* event)
{
    if (event->type() != QEvent::Paint) {
        return QPlainTextEdit::event(event);
    }
    // The edge and the margins around the text area as filled areas rather than the look's
    // lines: on a screen scaled by a fraction, a line drawn along the box's edge straddles
    // device pixels and leaves stray light and dark rows and notches at the corners, while
    // filled areas meet the text area and the scroll bar on the same device pixels.
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int edge = frameWidth();
    painter.fillRect(rect().adjusted(edge, edge, -edge, -edge), palette().base());
    return true;
}

void InterpretationBox::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (verticalScrollBar()->value() == 0) {
        return;
    }
    // Scrolled, the line above the first one shown ends in the empty row along the top. On a
    // screen scaled by a fraction that row does not end on a device pixel, and the bottoms of the
    // hidden line's letters would show as specks in the device row it shares: the row is
    // blanked up to the first whole device pixel below it.
    QPainter painter(viewport());
    const qreal ratio = devicePixelRatioF();
    const qreal blank = std::ceil(kTopMargin * ratio) / ratio;
    painter.fillRect(QRectF(0, 0, viewport()->width(), blank), palette().base());
}

void InterpretationBox::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    // Scrolling moves the pixels already drawn and draws only what comes into view: the row
    // along the top would keep the bottoms of the letters of the line that moved up into it.
    // It is drawn again, and blanked.
    viewport()->update(0, 0, viewport()->width(), kTopMargin + 1);
}

void InterpretationBox::resizeEvent(QResizeEvent* event)
{
    FitWholeLines();
    QPlainTextEdit::resizeEvent(event);
}

void InterpretationBox::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitWholeLines();
    }
}

void InterpretationBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        // Selected here: the text control would also take the X11 selection buffer.
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        setTextCursor(all);
        event->accept();
        return;
    }
    if (MoveCaret(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool InterpretationBox::MoveCaret(QKeyEvent* event)
{
    // Moved here rather than by the text control, which would publish a selection made with
    // the keys to the X11 selection buffer.
    for (const CaretMove& move : kCaretMoves) {
        if (event->matches(move.key)) {
            QTextCursor cursor = textCursor();
            cursor.movePosition(move.operation, move.mode);
            setTextCursor(cursor);
            return true;
        }
    }
    return false;
}

void InterpretationBox::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTextCursor cursor = cursorForPosition(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        cursor.setPosition(textCursor().anchor());
        cursor.setPosition(cursorForPosition(event->position().toPoint()).position(),
                           QTextCursor::KeepAnchor);
    }
    setTextCursor(cursor);
    event->accept();
}

void InterpretationBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(cursorForPosition(event->position().toPoint()).position(),
                           QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
    event->accept();
}

void InterpretationBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void InterpretationBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTextCursor cursor = cursorForPosition(event->position().toPoint());
    cursor.select(QTextCursor::WordUnderCursor);
    setTextCursor(cursor);
    event->accept();
}

QMimeData* InterpretationBox::createMimeDataFromSelection() const
{
    // Nothing of the interpretation leaves the program, whatever path asks for it.
    return new QMimeData;
}
