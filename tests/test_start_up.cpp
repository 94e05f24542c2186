// Start-up with the settings store in every state a user's machine can leave it in: the main
// window always comes up, what could be read is kept, and the store is repaired where it can
// be written.
#include "ProgramEnd.h"
#include "SettingsStore.h"
#include "StartUp.h"
#include "TestSupport.h"
#include "UpdateReminder.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include <functional>

namespace {

const QDate kToday(2026, 12, 16);
const QString kSection = QStringLiteral("Settings");

using Fixture = std::function<void(const QString& folder)>;

// An INI file as the store writes it, with the reminder's entry (encoded) and a neighbour.
QByteArray StoreWith(const QString& reminderValue)
{
    return "[Settings]\n" + SettingsStore::EncodeSetting(QStringLiteral("Duration")).toLatin1()
        + "=\"" + SettingsStore::EncodeSetting(reminderValue).toLatin1() + "\"\nNeighbour=kept\n";
}

QString StoreFile(const QString& folder)
{
    return folder + QStringLiteral("/zodara.conf");
}

} // namespace

Q_DECLARE_METATYPE(Fixture)

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void mainWindowComesUpWhateverTheStore_data();
    void mainWindowComesUpWhateverTheStore();

private:
    QPointer<frmMain> main_;
};

void TestStartUp::initTestCase()
{
    PrepareTestApplication();
    QCoreApplication::setApplicationName(QStringLiteral("zodara"));
    SetReminderClockForTesting([] { return kToday; });
}

void TestStartUp::cleanup()
{
    delete main_;
}

void TestStartUp::mainWindowComesUpWhateverTheStore_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("repaired"); // the entry holds today afterwards
    QTest::addColumn<bool>("keepsNeighbour");

    QTest::newRow("first start") << Fixture([](const QString&) {}) << false << true << false;
    QTest::newRow("entry within 14 days") << Fixture([](const QString& folder) {
        QVERIFY(
            WriteFileBytes(StoreFile(folder), StoreWith(kToday.addDays(-3).toString(Qt::ISODate))));
    }) << false << false << true;
    QTest::newRow("missing folder") << Fixture([](const QString& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
            folder + QStringLiteral("/not/yet/made"));
    }) << false << true << false;
    QTest::newRow("a file where the folder should be") << Fixture([](const QString& folder) {
        const QString blocker = folder + QStringLiteral("/blocker");
        QVERIFY(WriteFileBytes(blocker, "not a folder"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker);
    }) << false << false << false;
    QTest::newRow("a folder where the file should be")
        << Fixture([](const QString& folder) { QVERIFY(QDir().mkpath(StoreFile(folder))); })
        << false << false << false;
    QTest::newRow("empty file") << Fixture([](const QString& folder) {
        QVERIFY(WriteFileBytes(StoreFile(folder), {}));
    }) << false << true << false;
    QTest::newRow("binary garbage after the entries") << Fixture([](const QString& folder) {
        QVERIFY(WriteFileBytes(StoreFile(folder),
            StoreWith(kToday.addDays(-2).toString(Qt::ISODate))
                + QByteArray("\x00\xff\xfe[\x01\n\x80garbage", 14)));
    }) << false << false << true;
    QTest::newRow("only garbage") << Fixture([](const QString& folder) {
        QVERIFY(WriteFileBytes(StoreFile(folder),
            QByteArray("\x7f"
                       "ELF\x00\x01\x02\xff\xfe\xfd",
                10)));
    }) << false << true << false;
    QTest::newRow("entry far in the future") << Fixture([](const QString& folder) {
        QVERIFY(WriteFileBytes(StoreFile(folder), StoreWith(QStringLiteral("9999-12-31"))));
    }) << true << true << true;
    QTest::newRow("entry far in the past") << Fixture([](const QString& folder) {
        QVERIFY(WriteFileBytes(StoreFile(folder), StoreWith(QStringLiteral("0001-01-01"))));
    }) << true << true << true;
    QTest::newRow("1 MB entry") << Fixture([](const QString& folder) {
        QVERIFY(
            WriteFileBytes(StoreFile(folder), StoreWith(QString(1024 * 1024, QLatin1Char('7')))));
    }) << false << true << true;
}

void TestStartUp::mainWindowComesUpWhateverTheStore()
{
    QFETCH(Fixture, fixture);
    QFETCH(bool, asks);
    QFETCH(bool, repaired);
    QFETCH(bool, keepsNeighbour);
    TemporarySettings settings;
    fixture(settings.folder());

    MessageAnswerer answerer(QMessageBox::No);
    bool started = false;
    {
        StartUp startUp;
        started = startUp.Run();
        main_ = startUp.mainWindow();
    }

    QVERIFY(started);
    QVERIFY(main_);
    QVERIFY(main_->isVisible());
    QCOMPARE(answerer.seen.size(), asks ? 1 : 0);
    const std::optional<QString> entry = SettingsStore::ReadSetting(
        kSection, SettingsStore::EncodeSetting(QStringLiteral("Duration")));
    if (repaired) {
        QVERIFY(entry);
        QCOMPARE(SettingsStore::DecodeSetting(*entry), kToday.toString(Qt::ISODate));
    }
    if (keepsNeighbour) {
        QCOMPARE(SettingsStore::ReadSetting(kSection, QStringLiteral("Neighbour")),
            std::optional<QString>(QStringLiteral("kept")));
    }
}

QTEST_MAIN(TestStartUp)
#include "test_start_up.moc"
