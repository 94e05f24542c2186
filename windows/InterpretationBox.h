#pragma once

#include <QPlainTextEdit>

// The reading window's interpretation box: read-only, scrolling, with a caret that the arrows,
// Home and End move (with Shift they select) and that a screen reader follows. Its text can be
// selected with the mouse, the keys and Ctrl+A, but never leaves the program: copy and cut keys,
// the context menu, dragging and the X11 selection buffer are all closed to it, and the
// clipboard is never touched, so whatever the user copied elsewhere stays where it is.
// It shows whole lines only: the text area is cut to a whole number of lines, and scrolling
// moves by lines, so no line is ever cut at the bottom. Its scroll bar moves only when some of
// the text is out of view.
class InterpretationBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit InterpretationBox(QWidget* parent = nullptr);
protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Mouse selection is done here rather than by the text control, which would publish every
    // selection to the X11 selection buffer and start drags.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
private:
    void FitWholeLines();
    bool MoveCaret(QKeyEvent* event);
    int LinesInView() const;
    void ScrollOnlyWhatIsHidden();
};
