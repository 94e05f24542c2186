#include "NameBox.h"

#include "WindowKit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {
constexpr qsizetype kLongestPastedLine = 2000;
} // namespace

QString WithShortLines(const QString& text, qsizetype maxLine)
{
    QString result;
    result.reserve(text.size() + text.size() / maxLine + 1);
    qsizetype lineStart = 0;   // in result
    qsizetype lastSpace = -1;  // in result, within the current line
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator) {
            result.append(c);
            lineStart = result.size();
            lastSpace = -1;
            continue;
        }
        if (result.size() - lineStart == maxLine) {
            qsizetype breakAt = lastSpace >= 0 ? lastSpace + 1 : result.size();
            if (lastSpace < 0 && result.at(breakAt - 1).isHighSurrogate()) {
                --breakAt; // never between the two halves of one character
            }
            result.insert(breakAt, QLatin1Char('\n'));
            lineStart = breakAt + 1;
            lastSpace = -1;
        }
        if (c == QLatin1Char(' ')) {
            lastSpace = result.size();
        }
        result.append(c);
    }
    return result;
}

NameBox::NameBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ShowDesktopScrollBars(this);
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
    if (source->hasText()) {
        insertPlainText(WithShortLines(source->text(), kLongestPastedLine));
    }
}
