#include "kit/Look.h"

#include <QFontDatabase>
#include <QWidget>

#include <algorithm>
#include <cmath>

int Twips::ToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect Twips::pixels() const
{
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

namespace {

// The relative luminance of a colour, from its gamma-encoded channels.
double Luminance(const QColor& colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double one = Luminance(a) + 0.05;
    const double other = Luminance(b) + 0.05;
    return std::max(one, other) / std::min(one, other);
}

void SetColours(QWidget* widget,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette palette = widget->palette();
    for (const auto& [role, colour] : colours) {
        palette.setColor(role, colour);
    }
    widget->setPalette(palette);
}

namespace {

// The face the windows were laid out for where the system has it, else DejaVu Sans, which was
// drawn after Verdana's metrics and stands in for both faces: text takes the same room on every
// machine, whichever fonts it has. Handing Qt both names instead (QFont::setFamilies) draws the
// same, but has fontconfig look for substitutes of the missing face first: 7 % more instructions
// up to the main window.
QString FamilyOf(FontFace face)
{
    const QString laidOutFor =
        face == FontFace::Verdana ? QStringLiteral("Verdana") : QStringLiteral("MS Sans Serif");
    return QFontDatabase::families().contains(laidOutFor, Qt::CaseInsensitive)
        ? laidOutFor
        : QStringLiteral("DejaVu Sans");
}

} // namespace

QFont ProgramFont(double points, FontStyles style, FontFace face)
{
    QFont font(FamilyOf(face));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(style.testFlag(Bold));
    font.setUnderline(style.testFlag(Underlined));
    return font;
}
