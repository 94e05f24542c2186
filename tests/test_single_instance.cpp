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

// The name every copy of this user looks for, as the program's documentation gives it, held by
// the test itself on a socket that closes with this object.
class HeldName final {
public:
    HeldName() : socket_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const QByteArray name = "zodara-" + QByteArray::number(::geteuid());
        address_.sun_family = AF_UNIX;
        std::memcpy(address_.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
        length_ = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    }
    ~HeldName()
    {
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }
    HeldName(const HeldName&) = delete;
    HeldName& operator=(const HeldName&) = delete;

    bool bind()
    {
        return socket_ >= 0
            && ::bind(socket_, reinterpret_cast<const sockaddr*>(&address_), length_) == 0;
    }
    bool listen() { return ::listen(socket_, SOMAXCONN) == 0; }

private:
    int socket_;
    sockaddr_un address_ = {};
    socklen_t length_ = 0;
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
    void noEnvironmentVariableMovesTheName();
    void holderBetweenBindAndListenIsWaitedFor();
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

void TestSingleInstance::noEnvironmentVariableMovesTheName()
{
    // Another runtime folder, another temporary folder, no user name and no home.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QProcessEnvironment moved = environment_;
    moved.insert(QStringLiteral("XDG_RUNTIME_DIR"), elsewhere.path());
    moved.insert(QStringLiteral("TMPDIR"), elsewhere.path());
    moved.remove(QStringLiteral("USER"));
    moved.remove(QStringLiteral("HOME"));

    Probe first(environment_);
    first.start();
    QCOMPARE(first.outcome(), QStringLiteral("first"));
    QCOMPARE(RunOnce(moved), QStringLiteral("running"));
    QVERIFY(first.end());
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TestSingleInstance::holderBetweenBindAndListenIsWaitedFor()
{
    // A copy held up between its bind and its listen, as on a busy machine.
    HeldName holder;
    QVERIFY(holder.bind());

    Probe next(environment_);
    next.start();
    QVERIFY(next.started());
    QTest::qWait(100);
    QVERIFY(holder.listen());
    QCOMPARE(next.outcome(), QStringLiteral("running"));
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
    HeldName squatter;

    const uid_t user = ::geteuid();
    constexpr uid_t kNobody = 65534;
    if (listens && (user != 0 || ::seteuid(kNobody) != 0)) {
        QSKIP("only the superuser can listen as another user");
    }
    // The kernel names the user who listens, at the moment of the listen.
    const bool bound = squatter.bind() && (!listens || squatter.listen());
    if (listens) {
        QVERIFY(::seteuid(user) == 0);
    }
    QVERIFY(bound);

    // Every copy runs, none is turned away.
    Probe first(environment_);
    first.start();
    QCOMPARE(first.outcome(), QStringLiteral("unguarded"));
    QCOMPARE(RunOnce(environment_), QStringLiteral("unguarded"));
}

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
