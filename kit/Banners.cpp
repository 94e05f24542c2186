#include "kit/Banners.h"

#include "web/WebPages.h"

#include <cmath>

namespace {

const QString kHeaderText = QStringLiteral(
    "The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. "
    "Visit Veilmoor Now");
// A single "&" on screen; the label shows plain text, so no letter becomes an access key.
const QString kCoBrandText = QStringLiteral(
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
    "Put your site's name &  link here. See \"Help\" for details.    "
    "Click Here for more info on co-branding.");
const QString kFullBrandText = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. "
    "Get this software fully branded for your website. Click here for more details.");

LabelLook BannerLook(Qt::Alignment alignment, std::optional<QColor> background)
{
    return {ProgramFont(8.25, Bold | Underlined),
            Colours::White,
            alignment | Qt::AlignTop,
            true,
            LabelSize::Fixed,
            background};
}

// Shows one footer banner and hides the other. Hidden rather than merely covered: a screen
// reader would still read out a label that lies beneath another.
void BringToFront(ClickableLabel* front, ClickableLabel* behind)
{
    behind->hide();
    front->show();
}

} // namespace

ClickableLabel* AddHeaderBanner(QWidget* frame, Twips place)
{
    return AddLink(frame, "Label61", place, kHeaderText, BannerLook(Qt::AlignHCenter, std::nullopt),
                   PageKey::HomePage);
}

FooterBanners AddFooterBanners(QWidget* frame, Twips place, Qt::Alignment alignment)
{
    // Both on the same rectangle, only the front one shown. The menu-text colour of the
    // co-brand banner is black in the standard scheme.
    FooterBanners banners;
    banners.fullBrand = AddLink(frame, "lblFullBrand", place, kFullBrandText,
                                BannerLook(alignment, Colours::Black), PageKey::FullyBranded);
    banners.coBrand = AddLink(frame, "lblCobrand", place, kCoBrandText,
                              BannerLook(alignment, Colours::Black), PageKey::CoBrand);
    BringToFront(banners.coBrand, banners.fullBrand);
    return banners;
}

void OpensFullyBrandedPage(ClickableLabel* label)
{
    QObject::connect(label, &ClickableLabel::clicked, label,
                     [] { OpenWebPage(PageKey::FullyBranded); });
}

int CoBrandNumber(float draw)
{
    // Exact for every draw, so only a true half is rounded to even. The program keeps the default
    // rounding mode, in which nearbyint rounds halves to even.
    return static_cast<int>(std::nearbyint(ScaledDraw(draw, 6) + 1.0));
}

void ChooseFrontFooterBanner(const FooterBanners& banners, const RandomSource& random)
{
    const int number = CoBrandNumber(random());
    if (number == 7) {
        return;
    }
    if (number % 2 == 1) {
        BringToFront(banners.coBrand, banners.fullBrand);
    } else {
        BringToFront(banners.fullBrand, banners.coBrand);
    }
}
