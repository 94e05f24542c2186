#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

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

// A folder of mode 0700 that nobody can write into while this object lives, not even the
// superuser, who writes into a folder of mode 0500 all the same: as root it is marked immutable
// (as `chattr +i` does); for anyone else its mode becomes 0500.
class ReadOnlyFolder final {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path)
    {
        if (::geteuid() != 0) {
            ready_ = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        immutable_ = SetImmutable(true);
        ready_ = immutable_;
    }
    ~ReadOnlyFolder()
    {
        if (immutable_) {
            SetImmutable(false);
        } else {
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    // False when the file system or the test's rights allow no read-only folder.
    bool ready() const { return ready_; }

private:
    bool SetImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString path_;
    bool immutable_ = false;
    bool ready_ = false;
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
    void oneCopyPerUserWhateverTheEnvironment_data();
    void oneCopyPerUserWhateverTheEnvironment();

private:
    QString lockPath() const
    {
        return QDir(runtime_->path()).filePath(QStringLiteral("zodara.lock"));
    }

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
    QTest::newRow("temporary folder usable") << true << "first"
                                             << "running";
    // No lock can be made anywhere: every copy runs, none is turned away.
    QTest::newRow("temporary folder unusable too") << false << "unguarded"
                                                   << "unguarded";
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

void TestSingleInstance::oneCopyPerUserWhateverTheEnvironment_data()
{
    // The runtime folder that each copy is given: "private" (the test's own, mode 0700),
    // "another" (a second folder of the same kind), "read-only" (mode 0700, yet nothing can be
    // written into it), "open" (writable by anyone, so not the user's own), "others" (another
    // user's), "unmakeable" (a path under a plain file) or "none".
    QTest::addColumn<QString>("firstRuntime");
    QTest::addColumn<QString>("secondRuntime");
    QTest::addColumn<bool>("userSet"); // whether USER names the user

    QTest::newRow("read-only runtime folder of mode 0700") << "read-only"
                                                           << "read-only" << true;
    QTest::newRow("USER unset and no runtime folder") << "none"
                                                      << "none" << false;
    QTest::newRow("USER unset and a runtime folder that cannot be made") << "unmakeable"
                                                                         << "unmakeable" << false;
    QTest::newRow("USER unset and another user's runtime folder") << "others"
                                                                  << "others" << false;
    QTest::newRow("runtime folder open to others") << "open"
                                                   << "open" << true;
    QTest::newRow("different runtime folders") << "private"
                                               << "another" << true;
    QTest::newRow("a runtime folder, then none") << "private"
                                                 << "none" << true;
    QTest::newRow("no runtime folder, then one") << "none"
                                                 << "private" << true;
}

void TestSingleInstance::oneCopyPerUserWhateverTheEnvironment()
{
    QFETCH(QString, firstRuntime);
    QFETCH(QString, secondRuntime);
    QFETCH(bool, userSet);

    QTemporaryDir folders;
    QVERIFY(folders.isValid());
    const auto makeFolder = [&](const char* name, QFile::Permissions permissions) {
        const QString path = folders.filePath(QLatin1String(name));
        QDir().mkpath(path);
        QFile::setPermissions(path, permissions);
        return path;
    };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QMap<QString, QString> runtimes = {
        {QStringLiteral("private"), runtime_->path()},
        {QStringLiteral("another"), makeFolder("another", owner)},
        {QStringLiteral("read-only"), makeFolder("read-only", owner)},
        {QStringLiteral("open"),
         makeFolder("open",
                    owner | QFile::WriteOther | QFile::ReadOther | QFile::ExeOther
                        | QFile::WriteGroup | QFile::ReadGroup | QFile::ExeGroup)},
        {QStringLiteral("others"), folders.filePath(QStringLiteral("others"))},
        {QStringLiteral("unmakeable"), folders.filePath(QStringLiteral("plain-file/runtime"))},
    };
    if (firstRuntime == QLatin1String("others") || secondRuntime == QLatin1String("others")) {
        const QByteArray others = QFile::encodeName(makeFolder("others", owner));
        if (::geteuid() != 0 || ::chown(others.constData(), 65534, 65534) != 0) {
            QSKIP("only the superuser can give a folder to another user");
        }
    }
    QFile plainFile(folders.filePath(QStringLiteral("plain-file")));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    ReadOnlyFolder readOnly(runtimes.value(QStringLiteral("read-only")));
    if (!readOnly.ready()) {
        QSKIP("this file system allows no read-only folder to the test");
    }

    const auto environmentWith = [&](const QString& runtime) {
        QProcessEnvironment environment = environment_;
        if (runtime == QLatin1String("none")) {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        } else {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimes.value(runtime));
        }
        if (!userSet) {
            environment.remove(QStringLiteral("USER"));
        }
        return environment;
    };

    Probe first(environmentWith(firstRuntime));
    first.start();
    QCOMPARE(first.outcome(), QStringLiteral("first"));
    QCOMPARE(RunOnce(environmentWith(secondRuntime)), QStringLiteral("running"));
    QCOMPARE(RunOnce(environmentWith(firstRuntime)), QStringLiteral("running"));
    QVERIFY(first.stillRunning());
    // The place that every copy shares is named after the user's id alone.
    QVERIFY(QFile::exists(
        QStringLiteral("%1/zodara-%2/zodara.lock").arg(temp_->path()).arg(::getuid())));
    QVERIFY(first.end());
    QCOMPARE(RunOnce(environmentWith(secondRuntime)), QStringLiteral("first"));
}

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
