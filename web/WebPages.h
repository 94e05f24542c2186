#pragma once

#include <QByteArray>

// Every page of the maker's site, named by its key. The redirect script of the product's
// folder leads each key on to its page; no other key is ever sent.
enum class PageKey {
    HomePage,
    HelpWebPage,
    DownloadWebPage,
    Donate,
    CoBrand,
    FullyBranded,
    Quellora,
    ReferAFriend,
};

// The key as it travels in the address ("home-page"): lower-case letters and hyphens only.
QByteArray KeyText(PageKey key);

// The product's folder on the maker's site, fixed when the program is built; ends in "zodara/".
QByteArray ProductFolderAddress();

// ProductFolderAddress + "ssd.php?page=" + key, nothing added or dropped at the joins.
QByteArray PageAddress(PageKey key);

// Opens the page of a key in the default browser. Never reports anything.
void OpenWebPage(PageKey key);

// Hands a complete, percent-encoded address to the desktop's default browser, byte for byte,
// as one argument and never through a shell. It does not wait for the browser and reports
// nothing: with no browser the call simply has no effect. Only addresses inside the product's
// folder are ever handed on.
void OpenAddress(const QByteArray& address);
