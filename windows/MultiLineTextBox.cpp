#include "windows/MultiLineTextBox.h"

#include <QTextBlock>

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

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
