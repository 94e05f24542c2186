#pragma once

#include <functional>

class QMenuBar;

// The Help and Donate menus of the main and the reading window; only the update item's
// caption and the separators' names differ between the two.
struct HelpMenuNames {
    const char* updateCaption;
    const char* firstSeparator;
    const char* secondSeparator;
};
void AddHelpAndDonateMenus(QMenuBar* menuBar, const HelpMenuNames& names,
                           const std::function<void()>& openAbout);
