#include "TestSupport.h"
#include "app/SettingsStore.h"
#include "app/UpdateReminder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QtTest>

using SettingsStore::EncodeSetting;

namespace {

// Early in the year, so that fifteen days back lie in the year before.
const QDate kToday(2024, 1, 5);
const QString kSection = QStringLiteral("Settings");
const QString kQuestionFirstLine =
    QStringLiteral("There maybe an update to this software available");
const QString kQuestionSecondLine = QStringLiteral("Do you want to check for an update?");

QString EntryKey()
{
    return EncodeSetting(QStringLiteral("Duration"));
}

QString EncodedDate(const QDate& date)
{
    return EncodeSetting(date.toString(Qt::ISODate));
}

// The reminder's entry exactly as stored (still encoded).
QString StoredEntry()
{
    return SettingsStore::ReadSetting(kSection, EntryKey())
        .value_or(QStringLiteral("<unreadable>"));
}

// The program goes on while the question is open.
bool NotEnding()
{
    return false;
}

} // namespace

// Notes every address handed to the desktop together with the reminder's entry as it stands
// at that very moment.
class PageWatcher final : public QObject {
    Q_OBJECT
public:
    PageWatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "record");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "record");
    }
    ~PageWatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QByteArray> addresses;
    QStringList entriesAtOpening;
public slots:
    void record(const QUrl& url)
    {
        addresses.append(url.toEncoded());
        entriesAtOpening.append(StoredEntry());
    }
};

class TestUpdateReminder final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void storedDay_data();
    void storedDay();
    void entryWithoutDateRecordsToday_data();
    void entryWithoutDateRecordsToday();
    void yesRecordsTodayBeforeOpeningDownloadPage();
    void afterAnAnswerTheSameDayAsksNothing();
    void todayIsTakenAfterTheAnswer();
    void damagedStoreKeepsItsEntry();
    void unreadableStoreIsLeftAlone();
    void unwritableStoreAsksNothing();
    void failedWriteAfterYesOpensNoPage();

private:
    ReminderClock today_;
};

void TestUpdateReminder::initTestCase()
{
    PrepareTestApplication();
}

void TestUpdateReminder::init()
{
    today_ = [] { return kToday; };
}

void TestUpdateReminder::storedDay_data()
{
    QTest::addColumn<int>("offset"); // stored day minus today
    QTest::addColumn<bool>("asked");
    QTest::newRow("15 days before: asked") << -15 << true;
    QTest::newRow("14 days before: quiet") << -14 << false;
    QTest::newRow("yesterday: quiet") << -1 << false;
    QTest::newRow("today: quiet") << 0 << false;
    QTest::newRow("14 days after: quiet") << 14 << false;
    QTest::newRow("15 days after: asked") << 15 << true;
    QTest::newRow("a year and more before: asked") << -400 << true;
}

void TestUpdateReminder::storedDay()
{
    QFETCH(int, offset);
    QFETCH(bool, asked);
    TemporarySettings settings;
    const QString stored = EncodedDate(kToday.addDays(offset));
    QVERIFY(SettingsStore::WriteSetting(kSection, EntryKey(), stored));
    AddressRecorder recorder;

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::No);
    CheckUpdateReminder(NotEnding, today_);

    QCOMPARE(answerer.seen.size(), asked ? 1 : 0);
    QCOMPARE(StoredEntry(), asked ? EncodedDate(kToday) : stored);
    QVERIFY(recorder.addresses.isEmpty());
    if (asked) {
        const MessageBoxes::Message& question = answerer.seen.first();
        QCOMPARE(question.title, QStringLiteral("Zodara"));
        QCOMPARE(question.icon, QMessageBox::Information);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.text.split(QLatin1Char('\n')),
                 QStringList({kQuestionFirstLine, kQuestionSecondLine}));
    }
}

void TestUpdateReminder::entryWithoutDateRecordsToday_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("stored"); // as stored, already encoded
    QTest::newRow("no entry: first start") << false << QString();
    QTest::newRow("empty entry") << true << QString();
    QTest::newRow("entry that decodes to empty text") << true << QString(QChar(1)) + QChar(2);
    QTest::newRow("not a date") << true << EncodeSetting(QStringLiteral("not a date"));
    QTest::newRow("locale short date") << true << EncodeSetting(QStringLiteral("3/7/24"));
    QTest::newRow("day that does not exist") << true << EncodeSetting(QStringLiteral("2023-02-30"));
    QTest::newRow("date stored in clear") << true << QStringLiteral("2023-01-01");
}

// Whatever stands in place of a date, the count starts afresh from today without a question:
// a damaged entry never silences the reminder for good.
void TestUpdateReminder::entryWithoutDateRecordsToday()
{
    QFETCH(bool, present);
    QFETCH(QString, stored);
    TemporarySettings settings;
    if (present) {
        QVERIFY(SettingsStore::WriteSetting(kSection, EntryKey(), stored));
    }
    AddressRecorder recorder;

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::Yes);
    CheckUpdateReminder(NotEnding, today_);

    QCOMPARE(answerer.seen.size(), 0);
    QCOMPARE(StoredEntry(), EncodedDate(kToday));
    QVERIFY(recorder.addresses.isEmpty());
}

void TestUpdateReminder::yesRecordsTodayBeforeOpeningDownloadPage()
{
    TemporarySettings settings;
    QVERIFY(SettingsStore::WriteSetting(kSection, EntryKey(), EncodedDate(kToday.addDays(-30))));
    PageWatcher watcher;

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::Yes);
    CheckUpdateReminder(NotEnding, today_);

    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(watcher.addresses, QList<QByteArray>({ExpectedPageAddress("download-web-page")}));
    QCOMPARE(watcher.entriesAtOpening, QStringList({EncodedDate(kToday)}));
    QCOMPARE(StoredEntry(), EncodedDate(kToday));
}

void TestUpdateReminder::afterAnAnswerTheSameDayAsksNothing()
{
    TemporarySettings settings;
    QVERIFY(SettingsStore::WriteSetting(kSection, EntryKey(), EncodedDate(kToday.addDays(-30))));
    AddressRecorder recorder;

    {
        MessageBoxes::ScriptedAnswers answerer(QMessageBox::No);
        CheckUpdateReminder(NotEnding, today_);
        QCOMPARE(answerer.seen.size(), 1);
    }
    MessageBoxes::ScriptedAnswers answerer(QMessageBox::No);
    CheckUpdateReminder(NotEnding, today_);
    QCOMPARE(answerer.seen.size(), 0);
    QVERIFY(recorder.addresses.isEmpty());
}

// A question left open over midnight records the day on which it was answered.
void TestUpdateReminder::todayIsTakenAfterTheAnswer()
{
    TemporarySettings settings;
    QVERIFY(SettingsStore::WriteSetting(kSection, EntryKey(), EncodedDate(kToday.addDays(-30))));
    QDate today = kToday;
    today_ = [&today] { return today; };
    AddressRecorder recorder;

    MessageBoxes::ScriptedAnswers answerer([&today] {
        today = kToday.addDays(1);
        return QMessageBox::No;
    });
    CheckUpdateReminder(NotEnding, today_);

    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(StoredEntry(), EncodedDate(kToday.addDays(1)));
}

// A file damaged after the entry still gives the entry: the reminder goes on as usual.
void TestUpdateReminder::damagedStoreKeepsItsEntry()
{
    TemporarySettings settings;
    QVERIFY(SettingsStore::WriteSetting(kSection, EntryKey(), EncodedDate(kToday.addDays(-30))));
    QFile file(settings.file());
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.write("[Sett\n\x01\xff") > 0);
    file.close();
    AddressRecorder recorder;

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::No);
    CheckUpdateReminder(NotEnding, today_);

    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(StoredEntry(), EncodedDate(kToday));
    QVERIFY(recorder.addresses.isEmpty());
}

// A store that cannot be read at all ends the reminder: no question, nothing written.
void TestUpdateReminder::unreadableStoreIsLeftAlone()
{
    TemporarySettings settings;
    QVERIFY(QDir().mkpath(settings.file())); // a folder where the file belongs
    AddressRecorder recorder;

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::Yes);
    CheckUpdateReminder(NotEnding, today_);

    QCOMPARE(answerer.seen.size(), 0);
    QVERIFY(recorder.addresses.isEmpty());
    QVERIFY(QFileInfo(settings.file()).isDir());
    QVERIFY(QDir(settings.file()).isEmpty());
}

void TestUpdateReminder::unwritableStoreAsksNothing()
{
    TemporarySettings settings;
    QVERIFY(settings.BlockFolder());
    AddressRecorder recorder;

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::Yes);
    CheckUpdateReminder(NotEnding, today_);

    QCOMPARE(answerer.seen.size(), 0);
    QVERIFY(recorder.addresses.isEmpty());
    QCOMPARE(FileBytes(settings.folder()), QByteArray("not a folder"));
}

// The store is lost while the question is open (a removed or full disk): Yes then opens nothing.
void TestUpdateReminder::failedWriteAfterYesOpensNoPage()
{
    TemporarySettings settings;
    QVERIFY(SettingsStore::WriteSetting(kSection, EntryKey(), EncodedDate(kToday.addDays(-30))));
    AddressRecorder recorder;

    bool blocked = false;
    MessageBoxes::ScriptedAnswers answerer([&] {
        blocked = settings.BlockFolder();
        return QMessageBox::Yes;
    });
    CheckUpdateReminder(NotEnding, today_);

    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(blocked);
    QVERIFY(recorder.addresses.isEmpty());
}

QTEST_MAIN(TestUpdateReminder)
#include "test_update_reminder.moc"
