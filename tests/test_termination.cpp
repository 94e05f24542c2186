// The real program asked to stop by the system: it ends at once with status 0, brings up no
// exit screen, releases its single-instance lock and leaves its settings store whole.
#include "TestSupport.h"
#include "app/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestTermination : public QObject {
    Q_OBJECT
private slots:
    void endsCleanlyOnRequest_data();
    void endsCleanlyOnRequest();
    void signalIgnoredAtStartStaysIgnored_data();
    void signalIgnoredAtStartStaysIgnored();
    void secondCopyEndsOnRequestWhileItsMessageIsOpen();
    void requestWhileTheUpdateQuestionIsOpenSavesNothing();

private:
    struct Home {
        QTemporaryDir dir;
        QString runtime() const { return dir.filePath(QStringLiteral("runtime")); }
        QString config() const { return dir.filePath(QStringLiteral("config")); }
        QString store() const { return config() + QStringLiteral("/zodara.conf"); }
    };
    static void Prepare(const Home& home);
    static void Start(QProcess& process, const Home& home);
    static bool InSignalSet(const QProcess& process, const QByteArray& set, int signal);
    static bool HandlesTermination(const QProcess& process);
    static QString LockProbeSays();
    static void StopOnRequest(QProcess& process);
};

void TestTermination::Prepare(const Home& home)
{
    QVERIFY(QDir().mkpath(home.runtime()));
    QVERIFY(QDir().mkpath(home.config()));
    QFile::setPermissions(home.runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestTermination::Start(QProcess& process, const Home& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.runtime());
    environment.insert(QStringLiteral("TMPDIR"), home.dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.config());
    environment.insert(QStringLiteral("HOME"), home.dir.path());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(ZODARA_EXE), {});
    QVERIFY(process.waitForStarted());
}

// Whether the process's signal set of that name in /proc ("SigCgt" for the signals it handles,
// "SigIgn" for those it ignores) holds the signal.
bool TestTermination::InSignalSet(const QProcess& process, const QByteArray& set, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(set + ':')) {
            bool read = false;
            const qulonglong members = line.mid(set.size() + 1).trimmed().toULongLong(&read, 16);
            return read && (members & (1ULL << (signal - 1))) != 0;
        }
    }
    return false;
}

// Whether the program has put its own handler on SIGTERM yet: sent any earlier, the signal would
// end the process outright, which on a busy machine can take longer than any fixed wait.
bool TestTermination::HandlesTermination(const QProcess& process)
{
    return InSignalSet(process, "SigCgt", SIGTERM);
}

// Whether the single-instance lock is held, as a copy starting now finds it: "running" when it
// is, "first" when it is free.
QString TestTermination::LockProbeSays()
{
    QProcess probe;
    probe.start(QStringLiteral(LOCK_PROBE), {});
    if (!probe.waitForStarted() || !probe.waitForReadyRead(10000)) {
        return QString();
    }
    const QString outcome = QString::fromLatin1(probe.readLine()).trimmed();
    probe.closeWriteChannel();
    probe.waitForFinished();
    return outcome;
}

// Sends SIGTERM once the program handles it, and expects the clean end of a request to stop.
void TestTermination::StopOnRequest(QProcess& process)
{
    QTRY_VERIFY_WITH_TIMEOUT(HandlesTermination(process), 10000);
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void TestTermination::endsCleanlyOnRequest_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP (log-out)") << SIGHUP;
}

void TestTermination::endsCleanlyOnRequest()
{
    QFETCH(int, signal);
    Home home;
    Prepare(home);
    QProcess zodara;
    Start(zodara, home);

    // The first start records today's date once the lock is held; the request is handled in
    // the event loop, which runs once the main window is up.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.store()), 10000);
    QCOMPARE(LockProbeSays(), QStringLiteral("running"));
    ::kill(static_cast<pid_t>(zodara.processId()), signal);

    QVERIFY(zodara.waitForFinished(5000));
    QCOMPARE(zodara.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zodara.exitCode(), 0);
    QCOMPARE(LockProbeSays(), QStringLiteral("first"));
    QSettings store(home.store(), QSettings::IniFormat);
    QCOMPARE(store.status(), QSettings::NoError);
    QCOMPARE(store.childGroups(), QStringList{QStringLiteral("Settings")});
}

void TestTermination::signalIgnoredAtStartStaysIgnored_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGHUP (nohup)") << SIGHUP;
    // A shell without job control starts its background jobs so.
    QTest::newRow("SIGINT (a background job)") << SIGINT;
}

void TestTermination::signalIgnoredAtStartStaysIgnored()
{
    QFETCH(int, signal);
    Home home;
    Prepare(home);
    QProcess zodara;
    zodara.setChildProcessModifier([signal] { ::signal(signal, SIG_IGN); });
    Start(zodara, home);

    // Its handlers are put on all at once.
    QTRY_VERIFY_WITH_TIMEOUT(HandlesTermination(zodara), 10000);
    QVERIFY(InSignalSet(zodara, "SigIgn", signal));
    QVERIFY(!InSignalSet(zodara, "SigCgt", signal));
    // The kernel drops an ignored signal as it is sent: the program runs on, and still ends on
    // a request it did not ignore.
    ::kill(static_cast<pid_t>(zodara.processId()), signal);
    StopOnRequest(zodara);
}

void TestTermination::secondCopyEndsOnRequestWhileItsMessageIsOpen()
{
    Home home;
    Prepare(home);
    QProcess first;
    Start(first, home);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.store()), 10000);
    const QByteArray storeBefore = FileBytes(home.store());

    QProcess second;
    Start(second, home);
    // The second copy waits on its "Application is already running" box, and handles the
    // request to stop in that box's event loop.
    StopOnRequest(second);
    if (QTest::currentTestFailed()) {
        return;
    }

    // The first copy runs on untouched, and so does its lock and store.
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(LockProbeSays(), QStringLiteral("running"));
    QCOMPARE(FileBytes(home.store()), storeBefore);

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(5000));
    QCOMPARE(first.exitCode(), 0);
}

void TestTermination::requestWhileTheUpdateQuestionIsOpenSavesNothing()
{
    Home home;
    Prepare(home);
    {
        // A date long past brings the update question before anything else.
        QSettings store(home.store(), QSettings::IniFormat);
        const QString key = SettingsStore::EncodeSetting(QStringLiteral("Duration"));
        const QString date = SettingsStore::EncodeSetting(QStringLiteral("2001-02-03"));
        store.setValue(QStringLiteral("Settings/") + key, date);
    }
    const QByteArray storeBefore = FileBytes(home.store());
    QProcess zodara;
    Start(zodara, home);

    // Nothing handles the request to stop until the question's own event loop runs.
    StopOnRequest(zodara);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(FileBytes(home.store()), storeBefore);
}

QTEST_GUILESS_MAIN(TestTermination)
#include "test_termination.moc"
