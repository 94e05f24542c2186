#pragma once

#include <QPlainTextEdit>

// A multi-line text box that gives back exactly the characters it holds.
class MultiLineTextBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    // Every character as it was typed or pasted, no-break spaces and line separators (U+2028)
    // included, with CR LF between lines. (toPlainText() would turn both into plain spaces and
    // line feeds.) A line feed, CR LF, a lone CR or a paragraph separator (U+2029) all go in as
    // a break between lines: the text box keeps no difference between them.
    QString text() const;
    void setText(const QString& text);
};
