#pragma once

#include <QPlainTextEdit>

// The main window's text box: letters a to z typed on the keyboard go in as capitals, while
// pasted text keeps its case. Enter starts a new line; Tab moves on to the next control.
// Alt combinations are commands and type nothing.
// Text is kept exactly as typed or pasted. The text box lays out each of its lines as a whole,
// and a pasted line of megabytes would freeze the window for minutes, so a long pasted line is
// held in pieces of a few thousand characters, each shown from the start of a new row; the
// pieces are one line of the text all the same, and give it back unbroken.
class NameBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);

    // The text as typed or pasted (toPlainText() would break it where a long line is cut into
    // pieces).
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString TextBetween(int start, int end) const;
};
