// The windows on a dark desktop: every text that the program draws in a colour of its own
// comes with a background of its own, so that no text lands on a dark face that the desktop's
// palette brings in. Each text is checked against what lies behind it.

#include "TestSupport.h"

#include "kit/ApplicationStyle.h"
#include "kit/Look.h"
#include "windows/AboutWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTest>

namespace {

// A desktop in the colours of a common dark theme: light text on dark windows, boxes and
// buttons.
QPalette DarkDesktop()
{
    const QColor face(53, 53, 53);
    const QColor text(238, 238, 236);
    QPalette dark(face);
    dark.setColor(QPalette::Window, face);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, face);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// The colour that shows behind a transparent control: that of the nearest control around it
// that paints its background. Frames paint theirs within their border.
QColor BackgroundBehind(const QWidget* control)
{
    for (const QWidget* around = control; around; around = around->parentWidget()) {
        if (around->autoFillBackground() || qobject_cast<const QGroupBox*>(around)
            || around->isWindow()) {
            return around->palette().color(around->backgroundRole());
        }
    }
    return {};
}

struct TextOnBackground {
    QColor text;
    QColor background;
};

// A control's text colour and what lies behind its text; false for a control without text.
bool ColoursOf(const QWidget* control, TextOnBackground* colours)
{
    const QPalette& palette = control->palette();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty()) {
            return false;
        }
        *colours = {palette.color(label->foregroundRole()), BackgroundBehind(label)};
    } else if (qobject_cast<const QAbstractButton*>(control)) {
        *colours = {palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
    } else if (qobject_cast<const QLineEdit*>(control)
               || qobject_cast<const QPlainTextEdit*>(control)) {
        *colours = {palette.color(QPalette::Text), palette.color(QPalette::Base)};
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        if (frame->title().isEmpty() && frame->accessibleName().isEmpty()) {
            return false;
        }
        *colours = {palette.color(QPalette::WindowText), palette.color(QPalette::Window)};
    } else {
        return false;
    }
    return true;
}

} // namespace

class TestDarkDesktop final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyTextStandsOutFromWhatIsBehindIt_data();
    void everyTextStandsOutFromWhatIsBehindIt();
    void textBoxesKeepLightScrollBars_data();
    void textBoxesKeepLightScrollBars();
};

void TestDarkDesktop::initTestCase()
{
    PrepareTestApplication();
    QApplication::setPalette(DarkDesktop());
}

void TestDarkDesktop::cleanup()
{
    QVERIFY(DeleteAllWindows());
}

void TestDarkDesktop::everyTextStandsOutFromWhatIsBehindIt_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main";
    QTest::newRow("reading window") << "reading";
    QTest::newRow("about window") << "about";
    QTest::newRow("exit screen") << "exit";
}

void TestDarkDesktop::everyTextStandsOutFromWhatIsBehindIt()
{
    QFETCH(QString, window);
    QWidget* shown = nullptr;
    if (window == QLatin1String("about")) {
        shown = AboutWindow::Open(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    } else {
        shown = OpenShownWindow(window);
    }

    QStringList unreadable;
    int checked = 0;
    for (const QWidget* control : shown->findChildren<QWidget*>()) {
        TextOnBackground colours;
        if (!control->isVisibleTo(shown) || !ColoursOf(control, &colours)) {
            continue;
        }
        ++checked;
        const double ratio = ContrastRatio(colours.text, colours.background);
        if (ratio < 4.5) {
            unreadable << QStringLiteral("%1: %2 on %3, %4 to 1")
                              .arg(control->objectName(), colours.text.name(),
                                   colours.background.name())
                              .arg(ratio, 0, 'f', 2);
        }
    }
    QVERIFY(checked > 0);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
}

void TestDarkDesktop::textBoxesKeepLightScrollBars_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("throughTheStyle"); // the style's standard palette is the dark one
    for (const bool throughTheStyle : {false, true}) {
        const char* const way = throughTheStyle ? ", dark through the style" : "";
        QTest::addRow("name box%s", way) << "main" << "txtName" << throughTheStyle;
        QTest::addRow("interpretation box%s", way) << "reading" << "txtDesc" << throughTheStyle;
        QTest::addRow("referral message box%s", way) << "exit" << "txtMessage" << throughTheStyle;
    }
    // clang-format on
}

namespace {

// The program's look as GTK's platform theme leaves it on a dark desktop: the style's standard
// palette is the desktop's own.
class DarkStandardStyle final : public QProxyStyle {
public:
    DarkStandardStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    QPalette standardPalette() const override { return DarkDesktop(); }
};

} // namespace

// The boxes' faces are fixed, and so are their scroll bars: light ones, never the dark desktop's,
// whichever way the dark palette comes (KDE's settings, GTK's theme).
void TestDarkDesktop::textBoxesKeepLightScrollBars()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(bool, throughTheStyle);
    if (throughTheStyle) {
        QApplication::setStyle(new DarkStandardStyle);
    }
    auto* textBox = OpenShownWindow(window)->findChild<QPlainTextEdit*>(box);
    if (throughTheStyle) {
        PrepareApplicationStyle();
    }
    QVERIFY(textBox);
    const QPalette bar = textBox->verticalScrollBar()->palette();
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Window}) {
        QVERIFY2(bar.color(role).lightness() > 128, qPrintable(bar.color(role).name()));
    }
}

QTEST_MAIN(TestDarkDesktop)
#include "test_dark_desktop.moc"
