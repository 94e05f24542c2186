#include "web/WebPages.h"

#include <QDesktopServices>
#include <QUrl>

QByteArray KeyText(PageKey key)
{
    switch (key) {
    case PageKey::HomePage:
        return "home-page";
    case PageKey::HelpWebPage:
        return "help-web-page";
    case PageKey::DownloadWebPage:
        return "download-web-page";
    case PageKey::Donate:
        return "donate";
    case PageKey::CoBrand:
        return "co-brand";
    case PageKey::FullyBranded:
        return "fully-branded";
    case PageKey::Quellora:
        return "quellora";
    case PageKey::ReferAFriend:
        return "xqvz-refer-a-friend";
    }
    Q_UNREACHABLE();
}

QByteArray ProductFolderAddress()
{
    return QByteArrayLiteral(ZODARA_PRODUCT_FOLDER_ADDRESS);
}

QByteArray PageAddress(PageKey key)
{
    return ProductFolderAddress() + "ssd.php?page=" + KeyText(key);
}

void OpenWebPage(PageKey key)
{
    OpenAddress(PageAddress(key));
}

void OpenAddress(const QByteArray& address)
{
    if (!address.startsWith(ProductFolderAddress())) {
        return;
    }
    // Strict parsing keeps the percent-encoding exactly as built (a tolerant QUrl would
    // decode "%7E" to "~"). The result is not looked at: a page that cannot open shows nothing.
    QDesktopServices::openUrl(QUrl::fromEncoded(address, QUrl::StrictMode));
}
