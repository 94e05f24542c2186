#include "NameBox.h"

#include <QKeyEvent>

NameBox::NameBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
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
