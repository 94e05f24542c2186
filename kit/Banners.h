#pragma once

#include "engine/RandomSource.h"
#include "kit/Labels.h"

// The promotional banners of the main and the reading window: a header banner for the
// community site and two footer banners, co-brand and fully-branded, on one spot. Only the
// front one is shown, so only it is seen, clicked and read out by a screen reader.

struct FooterBanners {
    ClickableLabel* fullBrand;
    ClickableLabel* coBrand;
};

ClickableLabel* AddHeaderBanner(QWidget* frame, Twips place);

// Creates both footer banners with the co-brand banner in front.
FooterBanners AddFooterBanners(QWidget* frame, Twips place, Qt::Alignment alignment);

// Makes a label open the fully-branded page when clicked; it keeps its own look and pointer.
void OpensFullyBrandedPage(ClickableLabel* label);

// The whole number 1..7 that a draw r in [0, 1) gives: r x 6 + 1 rounded half to even.
int CoBrandNumber(float draw);

// The main window's one choice of its footer banner, by one draw: 1, 3 or 5 bring the co-brand
// banner to the front, 2, 4 or 6 the fully-branded one, 7 leaves the order alone.
void ChooseFrontFooterBanner(const FooterBanners& banners, const RandomSource& random);
