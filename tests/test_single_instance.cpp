// Copies of the program started side by side, with the lock probe standing in for the program.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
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
    bool running() const { return process_.state() == QProcess::Running; }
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
    void ofTenSimultaneousStartsExactlyOneIsFirst();
    void oneCopyPerUserWhateverTheEnvironment_data();
    void oneCopyPerUserWhateverTheEnvironment();
    void nameHeldByAnotherNeverKeepsTheUserOut_data();
    void nameHeldByAnotherNeverKeepsTheUserOut();

private:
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
    environment_.insert(QStringLiteral("TMPDIR"), temp_->path());
}

void TestSingleInstance::cleanup()
{
    // Nothing is ever written for the lock.
    QCOMPARE(QDir(runtime_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QDir(temp_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    runtime_.reset();
    temp_.reset();
}

void TestSingleInstance::secondStartFindsTheFirstRunning()
{
    Probe first(environment_);
    first.start();
    QCOMPARE(first.outcome(), QStringLiteral("first"));

    QCOMPARE(RunOnce(environment_), QStringLiteral("running"));
    QCOMPARE(RunOnce(environment_), QStringLiteral("running"));
    QVERIFY(first.running());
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

    Probe next(environment_);
    next.start();
    QCOMPARE(next.outcome(), QStringLiteral("first"));
    // The lock taken over guards as any other.
    QCOMPARE(RunOnce(environment_), QStringLiteral("running"));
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
    // Three starts, each with its own runtime folder and temporary folder: "none" (the variable
    // unset), "a" or "b" (folders of the user's own), "missing" (a folder that does not exist),
    // "file" (a plain file) or "unmakeable" (a path under a plain file).
    QTest::addColumn<QStringList>("runtimes");
    QTest::addColumn<QStringList>("temps");
    QTest::addColumn<bool>("userSet"); // whether USER and HOME name the user

    // clang-format off
    QTest::newRow("no runtime folder, three temporary folders, one missing") << QStringList{"none", "none", "none"} << QStringList{"a", "b", "missing"} << true;
    QTest::newRow("no runtime folder, TMPDIR unset, a plain file or a folder") << QStringList{"none", "none", "none"} << QStringList{"none", "file", "a"} << true;
    QTest::newRow("different runtime folders, then none") << QStringList{"a", "b", "none"} << QStringList{"a", "a", "a"} << true;
    QTest::newRow("runtime folders that cannot be made") << QStringList{"unmakeable", "file", "missing"} << QStringList{"a", "b", "a"} << true;
    QTest::newRow("USER and HOME unset") << QStringList{"none", "a", "none"} << QStringList{"a", "b", "missing"} << false;
    // clang-format on
}

void TestSingleInstance::oneCopyPerUserWhateverTheEnvironment()
{
    QFETCH(QStringList, runtimes);
    QFETCH(QStringList, temps);
    QFETCH(bool, userSet);

    QTemporaryDir folders;
    QVERIFY(folders.isValid());
    const QString a = folders.filePath(QStringLiteral("a"));
    const QString b = folders.filePath(QStringLiteral("b"));
    const QString file = folders.filePath(QStringLiteral("file"));
    QVERIFY(QDir().mkdir(a) && QDir().mkdir(b));
    QVERIFY(QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::setPermissions(b, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(WriteFileBytes(file, {}));
    const QMap<QString, QString> places = {
        {QStringLiteral("a"), a},
        {QStringLiteral("b"), b},
        {QStringLiteral("file"), file},
        {QStringLiteral("missing"), folders.filePath(QStringLiteral("missing"))},
        {QStringLiteral("unmakeable"), file + QStringLiteral("/runtime")},
    };
    const auto environmentOf = [&](int start) {
        QProcessEnvironment environment = environment_;
        const auto place = [&](const QString& variable, const QString& name) {
            if (name == QLatin1String("none")) {
                environment.remove(variable);
            } else {
                environment.insert(variable, places.value(name));
            }
        };
        place(QStringLiteral("XDG_RUNTIME_DIR"), runtimes.at(start));
        place(QStringLiteral("TMPDIR"), temps.at(start));
        if (!userSet) {
            environment.remove(QStringLiteral("USER"));
            environment.remove(QStringLiteral("HOME"));
        }
        return environment;
    };

    Probe first(environmentOf(0));
    first.start();
    QCOMPARE(first.outcome(), QStringLiteral("first"));
    QCOMPARE(RunOnce(environmentOf(1)), QStringLiteral("running"));
    QCOMPARE(RunOnce(environmentOf(2)), QStringLiteral("running"));
    QVERIFY(first.running());
    QVERIFY(first.end());
    QCOMPARE(RunOnce(environmentOf(2)), QStringLiteral("first"));
    for (const QString& folder : {a, b}) {
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

void TestSingleInstance::nameHeldByAnotherNeverKeepsTheUserOut_data()
{
    QTest::addColumn<bool>("listens");
    // Someone else's copy, or a squatter that answers: its user is not this one.
    QTest::newRow("another user listens on the name") << true;
    // A name that is bound but never answers cannot say whose it is.
    QTest::newRow("the name bound by someone who never listens") << false;
}

void TestSingleInstance::nameHeldByAnotherNeverKeepsTheUserOut()
{
    QFETCH(bool, listens);
    // The name every copy of this user looks for, as the program's documentation gives it.
    const QByteArray name = "zodara-" + QByteArray::number(::geteuid());
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());

    const uid_t user = ::geteuid();
    constexpr uid_t kNobody = 65534;
    if (listens && (user != 0 || ::seteuid(kNobody) != 0)) {
        QSKIP("only the superuser can listen as another user");
    }
    const int squatter = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = squatter >= 0
        && ::bind(squatter, reinterpret_cast<const sockaddr*>(&address), length) == 0
        && (!listens || ::listen(squatter, SOMAXCONN) == 0);
    if (listens) {
        QVERIFY(::seteuid(user) == 0);
    }
    QVERIFY(bound);

    // Every copy runs, none is turned away.
    Probe first(environment_);
    first.start();
    QCOMPARE(first.outcome(), QStringLiteral("unguarded"));
    QCOMPARE(RunOnce(environment_), QStringLiteral("unguarded"));
    ::close(squatter);
}

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
