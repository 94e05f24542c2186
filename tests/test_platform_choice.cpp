// The platform the program starts on: X11 through XWayland on a Wayland session, Wayland where
// there is no X display, and the user's own choice or Qt's everywhere else.

#include "app/PlatformChoice.h"

#include <QScopeGuard>
#include <QTest>

#include <iterator>

class TestPlatformChoice final : public QObject {
    Q_OBJECT
private slots:
    void platformForSession_data();
    void platformForSession();
    void choiceReachesTheApplication_data();
    void choiceReachesTheApplication();
};

void TestPlatformChoice::platformForSession_data()
{
    // clang-format off
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("X11 session: Qt's own choice") << "" << "" << "x11" << ":0" << "";
    QTest::newRow("nothing known of the session") << "" << "" << "" << "" << "";
    QTest::newRow("text console with an X display") << "" << "" << "tty" << ":1" << "";
    QTest::newRow("Wayland session with XWayland") << "" << "wayland-0" << "wayland" << ":0" << "xcb;wayland";
    QTest::newRow("Wayland socket without a session type") << "" << "wayland-1" << "" << ":2" << "xcb;wayland";
    QTest::newRow("Wayland session type with the default socket") << "" << "" << "wayland" << ":0" << "xcb;wayland";
    QTest::newRow("Wayland session without XWayland") << "" << "wayland-0" << "wayland" << "" << "wayland";
    QTest::newRow("user chose Wayland on a Wayland session") << "wayland" << "wayland-0" << "wayland" << ":0" << "";
    QTest::newRow("user chose X11 on a Wayland session without XWayland") << "xcb" << "wayland-0" << "wayland" << "" << "";
    // clang-format on
}

void TestPlatformChoice::platformForSession()
{
    QFETCH(QString, qpaPlatform);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(QString, x11Display);
    QFETCH(QString, chosen);
    const SessionEnvironment environment{qpaPlatform.toLatin1(), waylandDisplay.toLatin1(),
                                         sessionType.toLatin1(), x11Display.toLatin1()};
    QCOMPARE(PlatformForSession(environment), chosen.toLatin1());
}

void TestPlatformChoice::choiceReachesTheApplication_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("nothing chosen: X11 through XWayland") << QByteArray() << QByteArray("xcb;wayland");
    QTest::newRow("the user's choice stays") << QByteArray("wayland") << QByteArray("wayland");
    // clang-format on
}

// Reads this process's own environment and writes QT_QPA_PLATFORM, where QApplication reads it.
void TestPlatformChoice::choiceReachesTheApplication()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const char* names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"};
    QByteArray saved[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        saved[i] = qgetenv(names[i]);
    }
    auto restore = qScopeGuard([&] {
        for (std::size_t i = 0; i < std::size(names); ++i) {
            saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
        }
    });
    before.isNull() ? qunsetenv("QT_QPA_PLATFORM") : qputenv("QT_QPA_PLATFORM", before);
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("DISPLAY", ":0");

    const bool chosen = ChoosePlatform();

    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), after);
    // Once the application is made, the programs it starts see the user's own environment.
    ForgetPlatformChoice(chosen);
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), before);
}

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "test_platform_choice.moc"
