#include "web/WebPages.h"

#include "TestSupport.h"

#include <QTest>

Q_DECLARE_METATYPE(PageKey)

class TestWebPages final : public QObject {
    Q_OBJECT
private slots:
    void folderAddressEndsWithTheProductFolder();
    void pageAddress_data();
    void pageAddress();
    void openWebPageHandsOnItsAddressOnce_data();
    void openWebPageHandsOnItsAddressOnce();
    void everyOpeningIsHandedOnAgain();
    void addressesOutsideTheProductFolderAreRefused_data();
    void addressesOutsideTheProductFolderAreRefused();
};

void TestWebPages::folderAddressEndsWithTheProductFolder()
{
    const QByteArray folder = ProductFolderAddress();
    QVERIFY2(folder.startsWith("https://") || folder.startsWith("http://"), folder);
    QVERIFY2(folder.endsWith("/zodara/"), folder);
}

void TestWebPages::pageAddress_data()
{
    QTest::addColumn<PageKey>("key");
    QTest::addColumn<QByteArray>("keyText");
    QTest::newRow("home page") << PageKey::HomePage << QByteArray("home-page");
    QTest::newRow("online help") << PageKey::HelpWebPage << QByteArray("help-web-page");
    QTest::newRow("software update") << PageKey::DownloadWebPage << QByteArray("download-web-page");
    QTest::newRow("donate") << PageKey::Donate << QByteArray("donate");
    QTest::newRow("co-brand banner") << PageKey::CoBrand << QByteArray("co-brand");
    QTest::newRow("fully-branded banner") << PageKey::FullyBranded << QByteArray("fully-branded");
    QTest::newRow("sister site") << PageKey::Quellora << QByteArray("quellora");
    QTest::newRow("refer a friend") << PageKey::ReferAFriend << QByteArray("xqvz-refer-a-friend");
}

void TestWebPages::pageAddress()
{
    QFETCH(PageKey, key);
    QFETCH(QByteArray, keyText);
    QCOMPARE(KeyText(key), keyText);

    const QByteArray address = PageAddress(key);
    QCOMPARE(address, ExpectedPageAddress(keyText));
    // One slash between the folder and the script, never two and never none.
    QVERIFY2(address.endsWith("/zodara/ssd.php?page=" + keyText), address);
    QVERIFY2(!address.contains("//ssd.php"), address);
}

void TestWebPages::openWebPageHandsOnItsAddressOnce_data()
{
    pageAddress_data();
}

void TestWebPages::openWebPageHandsOnItsAddressOnce()
{
    QFETCH(PageKey, key);
    QFETCH(QByteArray, keyText);
    AddressRecorder recorder;
    OpenWebPage(key);
    QCOMPARE(recorder.addresses, QList<QByteArray>{ExpectedPageAddress(keyText)});
}

void TestWebPages::everyOpeningIsHandedOnAgain()
{
    AddressRecorder recorder;
    OpenWebPage(PageKey::Donate);
    OpenWebPage(PageKey::Donate);
    OpenWebPage(PageKey::HomePage);
    const QByteArray donate = ExpectedPageAddress("donate");
    QCOMPARE(recorder.addresses,
             (QList<QByteArray>{donate, donate, ExpectedPageAddress("home-page")}));
}

void TestWebPages::addressesOutsideTheProductFolderAreRefused_data()
{
    // clang-format off
    const QByteArray folder = ProductFolderAddress();
    const QByteArray withoutSlash = folder.chopped(1);
    const QByteArray parent = folder.chopped(int(qstrlen("zodara/")));

    QTest::addColumn<QByteArray>("address");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another site") << QByteArray("https://evil.example/ssd.php?page=donate");
    QTest::newRow("the folder's parent") << parent + "ssd.php?page=donate";
    QTest::newRow("a sibling folder sharing the name's start") << withoutSlash + "-x/ssd.php?page=donate";
    QTest::newRow("the folder only as a parameter") << "https://evil.example/?next=" + folder + "ssd.php?page=donate";
    QTest::newRow("leading space") << " " + folder + "ssd.php?page=donate";
    // clang-format on
}

void TestWebPages::addressesOutsideTheProductFolderAreRefused()
{
    QFETCH(QByteArray, address);
    AddressRecorder recorder;
    OpenAddress(address);
    OpenAddress(ExpectedPageAddress("home-page"));
    // Only the address inside the folder arrives.
    QCOMPARE(recorder.addresses, QList<QByteArray>{ExpectedPageAddress("home-page")});
}

QTEST_MAIN(TestWebPages)
#include "test_web_pages.moc"
