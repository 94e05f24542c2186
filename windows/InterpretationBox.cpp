#include "InterpretationBox.h"

#include "WindowKit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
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

} // namespace

InterpretationBox::InterpretationBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Keyboard selection would go through the text control's selection-buffer path as well.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    ShowDesktopScrollBars(this);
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
    QPlainTextEdit::keyPressEvent(event);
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
