#pragma once

#include <QPlainTextEdit>

// The main window's text box: letters a to z typed on the keyboard go in as capitals, while
// pasted text keeps its case. Enter starts a new line; Tab moves on to the next control.
class NameBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);
protected:
    void keyPressEvent(QKeyEvent* event) override;
};
