#pragma once

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class QMainWindow;
class QMenuBar;
class QPushButton;

// What the program's windows share: their caption and icon, the fixed-size frame, layout in
// twips, fonts, colours, link labels and the Help and Donate menus.

inline const QString kWindowCaption = QStringLiteral("Zodara v1.15");

// A place in twips, relative to the containing window's client area or frame, as the layout
// tables give it. Converted once to logical pixels (15 twips to a pixel).
struct Twips {
    int left;
    int top;
    int width;
    int height;
    QRect pixels() const;
    static int ToPixels(int twips);
};

namespace Colours {
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Silver{192, 192, 192};
inline const QColor LightGrey{224, 224, 224};
inline const QColor PaleCyan{128, 255, 255};
inline const QColor PaleYellow{255, 255, 128};
inline const QColor Red{255, 0, 0};
inline const QColor DarkBlue{0, 0, 128};
inline const QColor LinkBlue{0, 0, 192};
inline const QColor Yellow{255, 255, 0};
// The two lines of an etched border: the standard scheme's 3D shadow and highlight.
inline const QColor EdgeShadow{128, 128, 128};
inline const QColor EdgeLight{255, 255, 255};
} // namespace Colours

enum class FontFace { Verdana, MsSansSerif };
enum FontStyle { Plain = 0, Bold = 1, Underlined = 2 };

// A font of the given size in points at 96 dots per inch, so that text takes the room the
// layout tables were drawn for whatever the screen's own resolution. The face where the system
// has it, else its free look-alike.
QFont ProgramFont(double points, int style = Plain, FontFace face = FontFace::Verdana);

// The application-wide look every window expects: one style that honours the windows'
// colours, the default font, the program's icon, and a ring around whatever control has the
// keyboard focus: two pixels wide, just outside the control, in black or white, whichever
// stands out more from what lies around it (at least 4.5 to 1 on any colour). The ring shows
// whatever moved the focus there, so the control that has the focus when a window opens is
// marked as well.
void PrepareApplicationLook();

QIcon ProgramIcon();

// A label that reports a click (a press and release of the left button inside it).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
private:
    bool pressed_ = false;
};

// FitsTextOnceShown: sized to its text when it first comes on the screen, for a label that
// may never be shown; measuring its text at once would load its font at start-up.
enum class LabelSize { Fixed, FitsText, FitsTextOnceShown };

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

// A label that opens a page: underlined like a link, with the pointing-hand pointer.
void ShowAsLink(QWidget* link);

// Tells assistive technology what a widget is when Qt cannot tell from its class: a plain
// widget that is a window, a frame that is a notice. Set first: giving the widget an
// accessible name or description fixes what it is.
void ExposeAs(QWidget* widget, QAccessible::Role role);

// Keeps a word-wrapped label's text on one line: a text wider than the label has its letters set
// just so much closer together that it fits. Meant for a line that the layout drew as one and
// that the stand-in font sets a few pixels too wide.
void KeepOnOneLine(QLabel* label);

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

// Gives a text box's scroll bars the desktop's own colours. They would otherwise take those of
// the frame around the box, and white text on a black frame leaves white arrows on a pale face.
// They are drawn from whole device pixels, so their edge line shows on any screen scale.
void ShowDesktopScrollBars(QAbstractScrollArea* box);

// A push button; Enter and keypad Enter click it while it has the focus.
QPushButton* AddButton(QWidget* parent, const char* name, Twips place, const QString& caption,
                       const QFont& font, std::optional<QColor> background = std::nullopt);

// Sets up one of the program's windows: fixed single border with only a close button,
// the program's caption and icon, and a client area (below the menu bar) of the given size.
// Returns the client area, in which the window's controls are placed.
QWidget* SetUpFixedWindow(QMainWindow* window, const char* name, int clientWidthTwips,
                          int clientHeightTwips, QColor background);

// Moves a window so that it stands in the middle of its screen.
void CenterOnScreen(QWidget* window);

// The Help and Donate menus of the main and the reading window; only the update item's
// caption and the separators' names differ between the two.
struct HelpMenuNames {
    const char* updateCaption;
    const char* firstSeparator;
    const char* secondSeparator;
};
void AddHelpAndDonateMenus(QMenuBar* menuBar, const HelpMenuNames& names,
                           const std::function<void()>& openAbout);
