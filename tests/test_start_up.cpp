// Start-up with the settings store in every state a user's machine can leave it in: the main
// window always comes up, what could be read is kept, and the store is repaired where it can
// be written.
#include "TestSupport.h"
#include "app/SettingsStore.h"
#include "app/StartUp.h"
#include "app/UpdateReminder.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QDate kToday(2026, 12, 16);
const QString kSection = QStringLiteral("Settings");

using Fixture = std::function<void(const TemporarySettings& settings)>;

// An INI file as the store writes it, with the reminder's entry (encoded) and a neighbour.
QByteArray StoreWith(const QString& reminderValue)
{
    return "[Settings]\n" + SettingsStore::EncodeSetting(QStringLiteral("Duration")).toLatin1()
        + "=\"" + SettingsStore::EncodeSetting(reminderValue).toLatin1() + "\"\nNeighbour=kept\n";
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
    std::unique_ptr<StartUp> startUp_;
};

void TestStartUp::initTestCase()
{
    PrepareTestApplication();
    QCoreApplication::setApplicationName(QStringLiteral("zodara"));
}

void TestStartUp::cleanup()
{
    startUp_.reset();
}

void TestStartUp::mainWindowComesUpWhateverTheStore_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("repaired"); // the entry holds today afterwards
    QTest::addColumn<bool>("keepsNeighbour");

    QTest::newRow("first start") << Fixture([](const TemporarySettings&) {}) << false << true
                                 << false;
    QTest::newRow("entry within 14 days") << Fixture([](const TemporarySettings& settings) {
        QVERIFY(
            WriteFileBytes(settings.file(), StoreWith(kToday.addDays(-3).toString(Qt::ISODate))));
    }) << false << false << true;
    QTest::newRow("missing folder") << Fixture([](const TemporarySettings& settings) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           settings.folder() + QStringLiteral("/not/yet/made"));
    }) << false << true << false;
    QTest::newRow("a file where the folder should be")
        << Fixture([](const TemporarySettings& settings) { QVERIFY(settings.BlockFolder()); })
        << false << false << false;
    QTest::newRow("a folder where the file should be") << Fixture(
        [](const TemporarySettings& settings) { QVERIFY(QDir().mkpath(settings.file())); })
                                                       << false << false << false;
    QTest::newRow("empty file") << Fixture([](const TemporarySettings& settings) {
        QVERIFY(WriteFileBytes(settings.file(), {}));
    }) << false << true << false;
    QTest::newRow("binary garbage after the entries")
        << Fixture([](const TemporarySettings& settings) {
               QVERIFY(WriteFileBytes(settings.file(),
                                      StoreWith(kToday.addDays(-2).toString(Qt::ISODate))
                                          + QByteArray("\x00\xff\xfe[\x01\n\x80garbage", 14)));
           })
        << false << false << true;
    QTest::newRow("only garbage") << Fixture([](const TemporarySettings& settings) {
        QVERIFY(WriteFileBytes(settings.file(),
                               QByteArray("\x7f"
                                          "ELF\x00\x01\x02\xff\xfe\xfd",
                                          10)));
    }) << false << true << false;
    QTest::newRow("entry far in the future") << Fixture([](const TemporarySettings& settings) {
        QVERIFY(WriteFileBytes(settings.file(), StoreWith(QStringLiteral("9999-12-31"))));
    }) << true << true << true;
    QTest::newRow("entry far in the past") << Fixture([](const TemporarySettings& settings) {
        QVERIFY(WriteFileBytes(settings.file(), StoreWith(QStringLiteral("0001-01-01"))));
    }) << true << true << true;
    QTest::newRow("1 MB entry") << Fixture([](const TemporarySettings& settings) {
        QVERIFY(WriteFileBytes(settings.file(), StoreWith(QString(1024 * 1024, QLatin1Char('7')))));
    }) << false << true << true;
}

void TestStartUp::mainWindowComesUpWhateverTheStore()
{
    QFETCH(Fixture, fixture);
    QFETCH(bool, asks);
    QFETCH(bool, repaired);
    QFETCH(bool, keepsNeighbour);
    TemporarySettings settings;
    fixture(settings);

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::No);
    startUp_ = std::make_unique<StartUp>(FixedDraw(0.0f), [] { return kToday; });
    const bool started = startUp_->Run();
    QPointer<QWidget> main = FindWindow(QStringLiteral("frmMain"));

    QVERIFY(started);
    QVERIFY(main);
    QVERIFY(main->isVisible());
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
