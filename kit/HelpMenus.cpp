#include "kit/HelpMenus.h"

#include "web/WebPages.h"

#include <QAction>
#include <QMenuBar>

void AddHelpAndDonateMenus(QMenuBar* menuBar, const HelpMenuDifferences& differences,
                           const std::function<void()>& openAbout)
{
    auto addPageItem = [](QMenu* menu, const char* name, const QString& caption, PageKey key) {
        QAction* item = menu->addAction(caption, [key] { OpenWebPage(key); });
        item->setObjectName(QLatin1String(name));
    };

    QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addPageItem(help, "mnuOnline", QStringLiteral("&Online Help"), PageKey::HelpWebPage);
    addPageItem(help, "mnuVisit", QStringLiteral("&Visit Us Online"), PageKey::HomePage);
    help->addSeparator()->setObjectName(QLatin1String(differences.separatorBeforeUpdateObjectName));
    addPageItem(help, "mnuUpdate", QString::fromLatin1(differences.updateItemCaption),
                PageKey::DownloadWebPage);
    help->addSeparator()->setObjectName(QLatin1String(differences.separatorAfterUpdateObjectName));
    help->addAction(QStringLiteral("&About Software"), openAbout)
        ->setObjectName(QStringLiteral("mnuAbout"));

    QAction* donate =
        menuBar->addAction(QStringLiteral("&Donate"), [] { OpenWebPage(PageKey::Donate); });
    donate->setObjectName(QStringLiteral("mnuDonate"));
}
