#include "InterpretationBox.h"

#include "WindowKit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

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
}

void InterpretationBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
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
