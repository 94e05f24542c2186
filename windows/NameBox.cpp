#include "windows/NameBox.h"

#include "kit/ApplicationStyle.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>

namespace {

constexpr qsizetype kLongestPiece = 2000;
// The state of a text block that goes on with the line of the block above it.
constexpr int kContinuesLine = 1;

// CR LF is one break, as the text box itself takes it.
const QRegularExpression kLineBreak(QStringLiteral("\\r\\n|[\\r\\n\\x{2029}]"));

// Where a piece of a long line ends, given the room left in its row: after its last space
// within the room, or where the room ends when it has none, but never between the two halves
// of one character. A row already full takes nothing more.
qsizetype PieceLength(QStringView line, qsizetype room)
{
    if (room <= 0) {
        return 0;
    }
    const qsizetype lastSpace = line.first(room).lastIndexOf(QLatin1Char(' '));
    if (lastSpace >= 0) {
        return lastSpace + 1;
    }
    return line.at(room - 1).isHighSurrogate() ? room - 1 : room;
}

void InsertInPieces(QTextCursor& cursor, QStringView line)
{
    while (cursor.positionInBlock() + line.size() > kLongestPiece) {
        const qsizetype piece = PieceLength(line, kLongestPiece - cursor.positionInBlock());
        cursor.insertText(line.first(piece).toString());
        line = line.sliced(piece);
        cursor.insertBlock();
        cursor.block().setUserState(kContinuesLine);
    }
    cursor.insertText(line.toString());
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
    if (!source->hasText()) {
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QStringList lines = source->text().split(kLineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            cursor.insertBlock();
        }
        InsertInPieces(cursor, lines.at(i));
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
