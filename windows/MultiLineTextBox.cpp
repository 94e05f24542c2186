#include "MultiLineTextBox.h"

#include <QTextBlock>

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::CutToMaxLength);
}

QString MultiLineTextBox::text() const
{
    QString text;
    for (QTextBlock line = document()->begin(); line.isValid(); line = line.next()) {
        if (line != document()->begin()) {
            text += QLatin1String("\r\n");
        }
        text += line.text();
    }
    return text;
}

void MultiLineTextBox::setText(const QString& text)
{
    setPlainText(text);
}

void MultiLineTextBox::setMaxLength(int maxLength)
{
    maxLength_ = maxLength;
    CutToMaxLength();
}

void MultiLineTextBox::CutToMaxLength()
{
    // The document counts the end of its last line as one more character.
    const int excess = document()->characterCount() - 1 - maxLength_;
    if (maxLength_ < 0 || excess <= 0) {
        return;
    }
    // What went in last ends at the cursor: that is what does not fit.
    QTextCursor cut = textCursor();
    int end = cut.position();
    if (end < excess) {
        end = document()->characterCount() - 1;
    }
    int start = end - excess;
    if (document()->characterAt(start).isLowSurrogate()) {
        --start;
    }
    cut.joinPreviousEditBlock(); // one undo takes back the paste and its cut together
    cut.setPosition(start);
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    cut.endEditBlock();
}
