#pragma once

#include "kit/Look.h"

#include <QGroupBox>

// A frame with a thin etched border (a dark line and a light one) on any background. A caption
// stands on the top line, a little in from the left, the line broken behind it; without one the
// top line runs along the frame's top.
// The caption is the frame's accessible name. It is not the group box's title, because Qt also
// announces every unnamed control inside a group box by its title: a caption-less frame inside
// a captioned one would take the outer caption for its own name.
class EtchedFrame final : public QGroupBox {
    Q_OBJECT
public:
    EtchedFrame(const QString& caption, QWidget* parent);
    const QString& caption() const { return caption_; }
protected:
    void paintEvent(QPaintEvent* event) override;
private:
    QString caption_;
};

// Places a frame; its caption, if given, in the caption's font and colour.
QGroupBox* AddFrame(QWidget* parent, const char* name, Twips place, QColor background,
                    const QString& caption = {}, const QFont& captionFont = {},
                    QColor captionColour = Colours::White);
