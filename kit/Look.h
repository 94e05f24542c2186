#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QPalette>
#include <QRect>

#include <initializer_list>
#include <utility>

class QWidget;

// The measures, colours and fonts that the windows are laid out and drawn in.

// A place in twips, relative to the containing window's client area or frame: the unit the
// windows were laid out in. Converted once to logical pixels (15 twips to a pixel).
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
// The face of a control in the standard light colour scheme.
inline const QColor LightFace{240, 240, 240};
// The two lines of an etched border: the standard scheme's 3D shadow and highlight.
inline const QColor EdgeShadow{128, 128, 128};
inline const QColor EdgeLight{255, 255, 255};
} // namespace Colours

// The contrast of two colours, from 1 to 21, as the Web Content Accessibility Guidelines reckon
// it: text wants 4.5 to 1 at least, the parts of a control 3 to 1.
double ContrastRatio(const QColor& a, const QColor& b);

// Gives a widget some colours of its own; the rest it keeps taking from what holds it.
void SetColours(QWidget* widget,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);

enum class FontFace { Verdana, MsSansSerif };
enum FontStyle { Plain = 0, Bold = 1, Underlined = 2 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// A font of the given size in points at 96 dots per inch, so that text takes the room the
// windows were laid out for whatever the screen's own resolution. The face where the system
// has it, else its free look-alike.
QFont ProgramFont(double points, FontStyles style = Plain, FontFace face = FontFace::Verdana);
