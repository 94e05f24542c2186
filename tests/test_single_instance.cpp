#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kWaitMs = 10000;

// A copy of the program standing in for a start: it claims the lock, says how that went and,
// when it got the lock, keeps it until its input closes or it is killed.
class Probe final {
public:
    explicit Probe(const QProcessEnvironment& environment)
    {
        process_.setProcessEnvironment(environment);
        process_.setProgram(QStringLiteral(LOCK_PROBE));
    }
    ~Probe()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel();
            if (!process_.waitForFinished(kWaitMs)) {
                process_.kill();
                process_.waitForFinished(kWaitMs);
            }
        }
    }
    void start() { process_.start(); }
    bool started() { return process_.waitForStarted(kWaitMs); }
    // The probe's one word: "first", "running" or "unguarded"; empty when it said nothing.
    QString outcome()
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(kWaitMs)) {
                return process_.canReadLine() ? QString::fromLatin1(process_.readLine()).trimmed()
                                              : QString();
            }
        }
        return QString::fromLatin1(process_.readLine()).trimmed();
    }
    bool stillRunning() { return !process_.waitForFinished(200); }
    // Ends the probe the way a closing program ends: normally, lock released.
    bool end()
    {
        process_.closeWriteChannel();
        return process_.waitForFinished(kWaitMs) && process_.exitCode() == 0;
    }
    // Ends it without any chance to clean up.
    bool killHard()
    {
        process_.kill();
        return process_.waitForFinished(kWaitMs);
    }
private:
    QProcess process_;
};

QString RunOnce(const QProcessEnvironment& environment)
{
    Probe probe(environment);
    probe.start();
    return probe.started() ? probe.outcome() : QStringLiteral("<did not start>");
}

} // namespace

class TestSingleInstance final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void secondStartFindsTheFirstRunning();
    void startAfterTheFirstEndedRunsNormally();
    void lockOfAKilledCopyIsTakenOver();
    void unusableRuntimeFolderNeverBlocksAStart_data();
    void unusableRuntimeFolderNeverBlocksAStart();
    void ofTenSimultaneousStartsExactlyOneIsFirst();

private:
    QString lockPath() const { return QDir(runtime_->path()).filePath(QStringLiteral("zodara.lock")); }

    std::unique_ptr<QTemporaryDir> runtime_;
    std::unique_ptr<QTemporaryDir> temp_;
    QProcessEnvironment environment_;
};

void TestSingleInstance::init()
{
    runtime_ = std::make_unique<QTemporaryDir>();
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime_->isValid() && temp_->isValid());
    QVERIFY(QFile::setPermissions(runtime_->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_->path());
    // Any fallback to the temporary folder stays inside this test as well.
    environment_.insert(QStringLiteral("TMPDIR"), temp_->path());
}

void TestSingleInstance::cleanup()
{
    runtime_.reset();
    temp_.reset();
}

void TestSingleInstance::secondStartFindsTheFirstRunning()
{
    Probe first(environment_);
    first.start();
    QCOMPARE(first.outcome(), QStringLiteral("first"));
    QVERIFY(QFile::exists(lockPath()));

    QCOMPARE(RunOnce(environment_), QStringLiteral("running"));
    QCOMPARE(RunOnce(environment_), QStringLiteral("running"));
    QVERIFY(first.stillRunning());
}

void TestSingleInstance::startAfterTheFirstEndedRunsNormally()
{
    Probe first(environment_);
    first.start();
    QCOMPARE(first.outcome(), QStringLiteral("first"));
    QVERIFY(first.end());

    Probe next(environment_);
    next.start();
    QCOMPARE(next.outcome(), QStringLiteral("first"));
    QCOMPARE(RunOnce(environment_), QStringLiteral("running"));
}

void TestSingleInstance::lockOfAKilledCopyIsTakenOver()
{
    Probe first(environment_);
    first.start();
    QCOMPARE(first.outcome(), QStringLiteral("first"));
    QVERIFY(first.killHard());
    QVERIFY(QFile::exists(lockPath())); // left behind by the killed copy

    Probe next(environment_);
    next.start();
    QCOMPARE(next.outcome(), QStringLiteral("first"));
    // The lock taken over guards as any other.
    QCOMPARE(RunOnce(environment_), QStringLiteral("running"));
}

void TestSingleInstance::unusableRuntimeFolderNeverBlocksAStart_data()
{
    QTest::addColumn<bool>("tempUsable");
    QTest::addColumn<QString>("firstOutcome");
    QTest::addColumn<QString>("secondOutcome");
    // The lock then moves to the temporary folder and still guards.
    QTest::newRow("temporary folder usable") << true << "first" << "running";
    // No lock can be made anywhere: every copy runs, none is turned away.
    QTest::newRow("temporary folder unusable too") << false << "unguarded" << "unguarded";
}

void TestSingleInstance::unusableRuntimeFolderNeverBlocksAStart()
{
    QFETCH(bool, tempUsable);
    QFETCH(QString, firstOutcome);
    QFETCH(QString, secondOutcome);
    const QString plainFile = QDir(temp_->path()).filePath(QStringLiteral("plain-file"));
    {
        QFile file(plainFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment environment = environment_;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), plainFile + QStringLiteral("/runtime"));
    if (!tempUsable) {
        // The file itself: a temporary folder that does not exist at all would make Qt fall back
        // to a runtime folder at the root of the file system.
        environment.insert(QStringLiteral("TMPDIR"), plainFile);
    }

    Probe first(environment);
    first.start();
    QCOMPARE(first.outcome(), firstOutcome);
    QCOMPARE(RunOnce(environment), secondOutcome);
    QVERIFY(!QFile::exists(lockPath()));
}

void TestSingleInstance::ofTenSimultaneousStartsExactlyOneIsFirst()
{
    std::vector<std::unique_ptr<Probe>> probes;
    for (int i = 0; i < 10; ++i) {
        probes.push_back(std::make_unique<Probe>(environment_));
    }
    for (auto& probe : probes) {
        probe->start();
    }
    QStringList outcomes;
    for (auto& probe : probes) {
        outcomes.append(probe->outcome());
    }
    QCOMPARE(outcomes.count(QStringLiteral("first")), 1);
    QCOMPARE(outcomes.count(QStringLiteral("running")), 9);
}

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
