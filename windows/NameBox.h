#pragma once

#include <QPlainTextEdit>

// Breaks every line longer than maxLine characters after its last space within the limit,
// or at the limit when it has none. Adds line breaks only; no character is removed.
QString WithShortLines(const QString& text, qsizetype maxLine);

// The main window's text box: letters a to z typed on the keyboard go in as capitals, while
// pasted text keeps its case. Enter starts a new line; Tab moves on to the next control.
// Alt combinations are commands and type nothing.
// A pasted line of many thousands of characters is broken into shorter lines: the text box
// lays out each line as a whole, and one line of megabytes would freeze the window for
// minutes. Line breaks are worth nothing, so the reading stays the same.
class NameBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
