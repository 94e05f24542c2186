#pragma once

#include <functional>

class QMenuBar;

// The Help and Donate menus of the main and the reading window. What differs between the two
// windows: the update item's caption (its access key) and the object names of the separators
// before and after that item.
struct HelpMenuDifferences {
    const char* updateItemCaption;
    const char* separatorBeforeUpdateObjectName;
    const char* separatorAfterUpdateObjectName;
};
void AddHelpAndDonateMenus(QMenuBar* menuBar, const HelpMenuDifferences& differences,
                           const std::function<void()>& openAbout);
