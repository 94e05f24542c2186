// The command line as a terminal user meets it: --help and --version answer and end without a
// display, and anything else is named on standard error and refused.
#include <QProcess>
#include <QtTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answeredWithoutADisplay_data();
    void answeredWithoutADisplay();
};

void TestCommandLine::answeredWithoutADisplay_data()
{
    const QString version = QStringLiteral("^zodara " ZODARA_VERSION "\n$");
    const QString usage =
        QStringLiteral("^Usage: \\S*zodara \\[options\\]\n(.|\n)*--version(.|\n)*");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    // clang-format off
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString("^$");
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString("^$");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString("^$");
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString("^$");
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << QString("^$") << QString("^zodara: Unknown option 'colour'.\nTry 'zodara --help' for more information.\n$");
    QTest::newRow("Qt's own option, named whole") << QStringList{"-platform", "xcb"} << 2 << QString("^$") << QString("'platform'");
    QTest::newRow("unknown option beside --version") << QStringList{"--version", "--colour"} << 2 << QString("^$") << QString("'colour'");
    QTest::newRow("an argument") << QStringList{"JOHN"} << 2 << QString("^$") << QString("^zodara: unexpected argument 'JOHN': Zodara takes no arguments\n$");
    // clang-format on
}

void TestCommandLine::answeredWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // No display of any kind: an answer that opened a window would fail with status 1 here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess zodara;
    zodara.setProcessEnvironment(environment);
    zodara.start(QStringLiteral(ZODARA_EXE), arguments);
    QVERIFY(zodara.waitForFinished(30000));

    QCOMPARE(zodara.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zodara.exitCode(), status);
    const QString written = QString::fromLocal8Bit(zodara.readAllStandardOutput());
    QVERIFY2(QRegularExpression(output).match(written).hasMatch(), qPrintable(written));
    const QString writtenErrors = QString::fromLocal8Bit(zodara.readAllStandardError());
    QVERIFY2(QRegularExpression(errors).match(writtenErrors).hasMatch(), qPrintable(writtenErrors));
}

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
