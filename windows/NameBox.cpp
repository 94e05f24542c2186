#include "NameBox.h"

#include "ApplicationLook.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace {

constexpr qsizetype kLongestPiece = 2000;
// The state of a text block that goes on with the line of the block above it.
constexpr int kContinuesLine = 1;

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

// Where a piece of a long line may end: after its last space within the limit, or at the limit
// when it has none, but never between the two halves of one character.
qsizetype PieceLength(QStringView rest)
{
    if (rest.size() <= kLongestPiece) {
        return rest.size();
    }
    const qsizetype lastSpace = rest.first(kLongestPiece).lastIndexOf(QLatin1Char(' '));
    if (lastSpace >= 0) {
        return lastSpace + 1;
    }
    return rest.at(kLongestPiece - 1).isHighSurrogate() ? kLongestPiece - 1 : kLongestPiece;
}

} // namespace

NameBox::NameBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ShowDesktopScrollBars(this);
}

QString NameBox::text() const
{
    return TextBetween(0, document()->characterCount() - 1);
}

QString NameBox::TextBetween(int start, int end) const
{
    QString text;
    for (QTextBlock block = document()->findBlock(start);
         block.isValid() && block.position() <= end; block = block.next()) {
        if (block.position() > start && block.userState() != kContinuesLine) {
            text += QLatin1Char('\n');
        }
        const int from = qMax(start, block.position()) - block.position();
        const int to = qMin(end, block.position() + block.length() - 1) - block.position();
        text += block.text().mid(from, to - from);
    }
    return text;
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Alt with a letter is a command (an access key, or one that no control has), never text.
    // AltGr, which types characters on many keyboards, is no Alt: X11 reports it as a level
    // shift, Windows as Ctrl+Alt.
    const Qt::KeyboardModifiers commandKeys = event->modifiers()
        & (Qt::AltModifier | Qt::ControlModifier);
    if (commandKeys == Qt::AltModifier && !typed.isEmpty()) {
        event->ignore();
        return;
    }
    const bool lowerCaseLetter = typed.size() == 1 && typed.at(0) >= QLatin1Char('a')
        && typed.at(0) <= QLatin1Char('z');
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
    if (!source->hasText()) {
        return;
    }
    const QString pasted = source->text();
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    qsizetype lineLength = cursor.positionInBlock();
    qsizetype start = 0;
    while (start < pasted.size()) {
        qsizetype end = start;
        while (end < pasted.size() && !IsLineBreak(pasted.at(end))) {
            ++end;
        }
        QStringView line = QStringView(pasted).mid(start, end - start);
        while (lineLength + line.size() > kLongestPiece) {
            const qsizetype piece = qMax<qsizetype>(PieceLength(line), 1);
            cursor.insertText(line.first(piece).toString());
            line = line.sliced(piece);
            cursor.insertBlock();
            cursor.block().setUserState(kContinuesLine);
            lineLength = 0;
        }
        cursor.insertText(line.toString());
        lineLength += line.size();
        if (end < pasted.size()) {
            // CR LF is one break, as the text box itself takes it.
            const bool crLf = pasted.at(end) == QLatin1Char('\r') && end + 1 < pasted.size()
                && pasted.at(end + 1) == QLatin1Char('\n');
            cursor.insertBlock();
            cursor.block().setUserState(-1);
            lineLength = 0;
            end += crLf ? 2 : 1;
        }
        start = end;
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

QMimeData* NameBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    const QTextCursor selection = textCursor();
    data->setText(TextBetween(selection.selectionStart(), selection.selectionEnd()));
    return data;
}
