// The program writes no log: when the browser cannot be started, nothing of the referral (or
// of any address) reaches standard error, while a fatal message still does. Each case runs a
// real process that hands a referral address to the desktop as the program does. A platform
// that cannot start is the exception: the program says why and ends with status 1.
#include "web/WebPages.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A referral's address with values that cannot turn up in standard error by chance.
const QByteArray kAddress = ProductFolderAddress()
    + "ssd.php?page=xqvz-refer-a-friend&taf1=Zelda%20Quincey&taf2=zquincey%40mailhost.example"
      "&taf3=Meet%20at%20the%20oak&taf4=Orrin%20Vale&taf5=ovale%40mailhost.example&taf6=x";
// Pieces of the address, encoded and decoded, any of which would give the referral away.
const QStringList kPersonalPieces = {
    QStringLiteral("ssd.php"),  QStringLiteral("Zelda"),    QStringLiteral("Quincey"),
    QStringLiteral("zquincey"), QStringLiteral("mailhost"), QStringLiteral("oak"),
    QStringLiteral("Orrin"),    QStringLiteral("ovale"),
};

} // namespace

class TestNoLog final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingOfTheAddressReachesStandardError_data();
    void nothingOfTheAddressReachesStandardError();
    void fatalMessageStillReachesStandardError();
    void startWithoutDisplaySaysWhyInOneLine_data();
    void startWithoutDisplaySaysWhyInOneLine();

private:
    QTemporaryDir folder_;
    QString noBrowserPath_;      // a PATH without xdg-open
    QString failingBrowserPath_; // a PATH whose xdg-open fails at once, silently
};

void TestNoLog::initTestCase()
{
    QVERIFY(folder_.isValid());
    noBrowserPath_ = folder_.filePath(QStringLiteral("empty"));
    failingBrowserPath_ = folder_.filePath(QStringLiteral("failing"));
    QVERIFY(QDir().mkpath(noBrowserPath_) && QDir().mkpath(failingBrowserPath_));
    QFile xdgOpen(failingBrowserPath_ + QStringLiteral("/xdg-open"));
    QVERIFY(xdgOpen.open(QIODevice::WriteOnly));
    xdgOpen.write("#!/bin/sh\nexit 3\n");
    xdgOpen.close();
    QVERIFY(xdgOpen.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestNoLog::nothingOfTheAddressReachesStandardError_data()
{
    // clang-format off
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("path");  // the probe's PATH: which browser it finds
    QTest::addColumn<bool>("withRule"); // false: Qt's own messages, to show what is at stake

    // Qt names the whole address in each of these when left to itself.
    QTest::newRow("no browser found, Qt's messages") << "xcb" << noBrowserPath_ << false;
    QTest::newRow("no way to open addresses at all, Qt's messages") << "offscreen" << noBrowserPath_ << false;

    QTest::newRow("no browser found") << "xcb" << noBrowserPath_ << true;
    QTest::newRow("browser fails at once") << "xcb" << failingBrowserPath_ << true;
    QTest::newRow("no way to open addresses at all") << "offscreen" << noBrowserPath_ << true;
    // clang-format on
}

void TestNoLog::nothingOfTheAddressReachesStandardError()
{
    QFETCH(QString, platform);
    QFETCH(QString, path);
    QFETCH(bool, withRule);

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("BROWSER"));
    environment.remove(QStringLiteral("DEFAULT_BROWSER"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QStringList probeCommand = {QStringLiteral(OPEN_PROBE), QString::fromLatin1(kAddress)};
    if (!withRule) {
        probeCommand << QStringLiteral("qt-default");
    }
    if (platform == QLatin1String("xcb")) {
        // A private X server for the probe alone; only the probe gets the PATH without a browser.
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfbRun.isEmpty()) {
            QSKIP("xvfb-run is not installed (scripts/ensure-tools installs it)");
        }
        probe.setProgram(xvfbRun);
        probe.setArguments(
            QStringList{QStringLiteral("-a"), QStringLiteral("env"), QStringLiteral("PATH=") + path}
            + probeCommand);
    } else {
        environment.insert(QStringLiteral("PATH"), path);
        probe.setProgram(probeCommand.takeFirst());
        probe.setArguments(probeCommand);
    }
    probe.setProcessEnvironment(environment);
    probe.start();
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);

    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    if (!withRule) {
        QVERIFY2(errors.contains(QLatin1String("Zelda")), qPrintable(errors));
        return;
    }
    for (const QString& piece : kPersonalPieces) {
        QVERIFY2(!errors.contains(piece, Qt::CaseInsensitive), qPrintable(errors));
    }
}

void TestNoLog::fatalMessageStillReachesStandardError()
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(OPEN_PROBE),
                {QString::fromLatin1(kAddress), QStringLiteral("fatal")});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    QVERIFY2(errors.contains(QLatin1String("the probe stops here")), qPrintable(errors));
    QVERIFY2(!errors.contains(QLatin1String("Zelda")), qPrintable(errors));
}

void TestNoLog::startWithoutDisplaySaysWhyInOneLine_data()
{
    // clang-format off
    // DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, each unset when empty.
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("platform");
    // The whole of standard error, as a pattern.
    QTest::addColumn<QString>("errors");

    // No X server answers on this display number, and no compositor on this socket (the
    // runtime folder is the test's own).
    const QString nowhere = QStringLiteral(":65123");
    const QString nowhereLine = QStringLiteral("zodara: cannot open display \":65123\"\n");
    const QString noSocket = QStringLiteral("wayland-65123");
    const QString noSocketLine = QStringLiteral("zodara: cannot open Wayland display \"wayland-65123\"\n");
    QTest::newRow("DISPLAY not set") << QString() << QString() << QString() << QStringLiteral("zodara: cannot open a display: DISPLAY is not set\n");
    QTest::newRow("DISPLAY naming no X server") << nowhere << QString() << QString() << nowhereLine;
    QTest::newRow("DISPLAY naming no X server, X11 asked for") << nowhere << QString() << QStringLiteral("xcb") << nowhereLine;
    QTest::newRow("Wayland asked for, no compositor on the socket") << QString() << noSocket << QStringLiteral("wayland") << noSocketLine;
    QTest::newRow("Wayland asked for, WAYLAND_DISPLAY not set") << nowhere << QString() << QStringLiteral("wayland") << QStringLiteral("zodara: cannot open Wayland display \"wayland-0\" \\(WAYLAND_DISPLAY is not set\\)\n");
    // A Wayland session with an X display tries X11, then Wayland: each display is named.
    QTest::newRow("Wayland session whose displays both fail") << nowhere << noSocket << QString() << nowhereLine + noSocketLine;
    // Any other platform that cannot start: Qt's own words, which name it.
    QTest::newRow("platform not installed") << nowhere << QString() << QStringLiteral("no-such-platform") << QStringLiteral("(.*\n)*.*\"no-such-platform\"(.*\n)+");
    // clang-format on
}

void TestNoLog::startWithoutDisplaySaysWhyInOneLine()
{
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, platform);
    QFETCH(QString, errors);
    const QDir platformPlugins(QLibraryInfo::path(QLibraryInfo::PluginsPath)
                               + QStringLiteral("/platforms"));
    if (!waylandDisplay.isEmpty() || platform == QLatin1String("wayland")) {
        if (platformPlugins.entryList({QStringLiteral("*qwayland-generic*")}).isEmpty()) {
            QSKIP("Qt's Wayland platform is not installed (scripts/ensure-tools installs it)");
        }
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList platformChoosers = {
        QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
        QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("QT_QPA_PLATFORM")};
    for (const QString& name : platformChoosers) {
        environment.remove(name);
    }
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    if (!waylandDisplay.isEmpty()) {
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    }
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    QProcess zodara;
    zodara.setProcessEnvironment(environment);
    zodara.start(QStringLiteral(ZODARA_EXE), {});
    QVERIFY(zodara.waitForFinished(30000));

    QCOMPARE(zodara.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zodara.exitCode(), 1);
    const QString written = QString::fromLocal8Bit(zodara.readAllStandardError());
    const QRegularExpression expected(QRegularExpression::anchoredPattern(errors));
    QVERIFY2(expected.match(written).hasMatch(), qPrintable(written));
    QCOMPARE(zodara.readAllStandardOutput(), QByteArray());
}

QTEST_MAIN(TestNoLog)
#include "test_no_log.moc"
