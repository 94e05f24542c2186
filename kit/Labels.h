#pragma once

#include "kit/Look.h"
#include "web/WebPages.h"

#include <QLabel>

#include <optional>

// The windows' labels: placed in twips, in a font and colour of their own; some are clicked,
// some open a page of the site.

// A label that reports a click (a press and release of the left button inside it). One that
// takes the focus from the keyboard (a link) is clicked with Enter or Space as well, as a
// button is.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
private:
    bool pressed_ = false;
};

enum class LabelSize { Fixed, FitsText };

struct LabelLook {
    QFont font;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    LabelSize size = LabelSize::Fixed;
    std::optional<QColor> background = std::nullopt; // opaque when set
};

ClickableLabel* AddLabel(QWidget* parent, const char* name, Twips place, const QString& text,
                         const LabelLook& look);

// A label that opens a page of the site when clicked, with the pointing-hand pointer over it.
// It looks like a link only if its look says so (an underlined font). Tab reaches it after
// the window's other controls, Enter or Space opens the page, and assistive technology is told
// it is a link named by its text.
ClickableLabel* AddLink(QWidget* parent, const char* name, Twips place, const QString& text,
                        const LabelLook& look, PageKey page);

// Gives a control that opens a page the pointing-hand pointer, the one mark of a link that
// its font cannot give it.
void ShowAsLink(QWidget* link);

// Keeps a word-wrapped label's text on one line: a text wider than the label has its letters set
// just so much closer together that it fits. Meant for a line that the layout drew as one and
// that the stand-in font sets a few pixels too wide.
void KeepOnOneLine(QLabel* label);
