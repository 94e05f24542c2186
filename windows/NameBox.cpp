#include "windows/NameBox.h"

#include "kit/ApplicationStyle.h"
#include "kit/MessageBoxes.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QTextBlock>

namespace {

const QString kPasteTooLong =
    QStringLiteral("The pasted text is too long. A line in this box holds at most %1 characters.");

// The text box keeps a line break as a paragraph separator. Taken raw, the text keeps what
// plain-text conversion would change, such as no-break spaces.
QString WithLineBreaks(QString text)
{
    return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// The length of the longest line that the paste would leave: the first pasted line joins what
// stands before the cursor on its line, the last one what stands after the selection.
qsizetype LongestLineAfterPaste(const QTextCursor& cursor, const QString& pasted)
{
    QTextCursor start = cursor;
    start.setPosition(cursor.selectionStart());
    QTextCursor end = cursor;
    end.setPosition(cursor.selectionEnd());
    const qsizetype before = start.positionInBlock();
    const qsizetype after = end.block().length() - 1 - end.positionInBlock();

    qsizetype longest = 0;
    qsizetype lineStart = 0;
    bool first = true;
    for (;;) {
        const qsizetype lineEnd = pasted.indexOf(QLatin1Char('\n'), lineStart);
        qsizetype line = (lineEnd < 0 ? pasted.size() : lineEnd) - lineStart;
        if (first) {
            line += before;
        }
        if (lineEnd < 0) {
            longest = qMax(longest, line + after);
            return longest;
        }
        longest = qMax(longest, line);
        lineStart = lineEnd + 1;
        first = false;
    }
}

} // namespace

NameBox::NameBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ShowLightScrollBars(this);
}

QString NameBox::text() const
{
    return WithLineBreaks(document()->toRawText());
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Alt with a letter is a command (an access key, or one that no control has), never text.
    // AltGr, which types characters on many keyboards, is no Alt: X11 reports it as a level
    // shift, Windows as Ctrl+Alt.
    const Qt::KeyboardModifiers commandKeys =
        event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (commandKeys == Qt::AltModifier && !typed.isEmpty()) {
        event->ignore();
        return;
    }
    const bool lowerCaseLetter =
        typed.size() == 1 && typed.at(0) >= QLatin1Char('a') && typed.at(0) <= QLatin1Char('z');
    if (lowerCaseLetter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QKeyEvent capital(event->type(), event->key(), event->modifiers(), typed.toUpper(),
                          event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QPlainTextEdit::keyPressEvent(&capital);
        event->setAccepted(capital.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NameBox::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText() && LongestLineAfterPaste(textCursor(), source->text()) > kLongestLine) {
        MessageBoxes::Information(
            this, kPasteTooLong.arg(QLocale(QLocale::English).toString(kLongestLine)));
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

QMimeData* NameBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(WithLineBreaks(textCursor().selectedText()));
    return data;
}
