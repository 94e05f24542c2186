#pragma once

#include <QPlainTextEdit>

// The main window's text box: letters a to z typed on the keyboard go in as capitals, while
// pasted text keeps its case. Enter starts a new line; Tab moves on to the next control.
// Alt combinations are commands and type nothing. The box holds exactly what was typed or
// pasted. Qt lays out each line of it as a whole, so a paste that would make a line too long to
// lay out without freezing the window is refused with a message, and the box stays as it was.
class NameBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    // The longest line a paste may leave, in UTF-16 code units (the measure of text()).
    static constexpr qsizetype kLongestLine = 100000;

    explicit NameBox(QWidget* parent = nullptr);

    // The text as typed or pasted, each line break as "\n".
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
};
