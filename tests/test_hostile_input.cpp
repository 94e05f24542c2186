// Odd and hostile text in the main window: whatever is pasted, the program keeps running and
// the reading number is that of the capital letters A to Z in it.
#include "LetterNumerology.h"
#include "MainWindow.h"
#include "NameBox.h"
#include "ReadingWindow.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QtTest>

class TestHostileInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pastedTextGivesItsReading_data();
    void pastedTextGivesItsReading();
    void longLinesAreBrokenWithoutLosingCharacters_data();
    void longLinesAreBrokenWithoutLosingCharacters();

private:
    QPointer<MainWindow> main_;
};

namespace {

int ExpectedNumber(const QString& text)
{
    qint64 sum = 0;
    for (const QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            sum += (c.unicode() - 'A') % 9 + 1;
        }
    }
    return sum == 0 ? 0 : static_cast<int>((sum - 1) % 360 + 1);
}

QString Repeated(const QString& piece, qsizetype totalLength)
{
    QString text;
    text.reserve(totalLength + piece.size());
    while (text.size() < totalLength) {
        text += piece;
    }
    return text;
}

} // namespace

void TestHostileInput::initTestCase()
{
    PrepareTestApplication();
    MainWindow::SetPauseForTesting(std::chrono::milliseconds(0));
}

void TestHostileInput::cleanup()
{
    delete main_;
    QList<QPointer<ReadingWindow>> displays;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* display = qobject_cast<ReadingWindow*>(widget)) {
            displays.append(display);
        }
    }
    qDeleteAll(displays);
}

void TestHostileInput::pastedTextGivesItsReading_data()
{
    QTest::addColumn<QString>("text");
    const QChar nul(0);
    QTest::newRow("NUL characters")
        << QString(QStringLiteral("JO") + nul + QStringLiteral("HN") + nul);
    QTest::newRow("lone surrogates")
        << QStringLiteral("MARY") + QChar(0xD800) + QStringLiteral("ANN") + QChar(0xDFFF);
    QTest::newRow("right-to-left text")
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD SMITH \u0645\u0631\u062D\u0628\u0627");
    QTest::newRow("bidi controls") << QStringLiteral("\u202EHTIMS NHOJ\u202C");
    QTest::newRow("emoji") << QStringLiteral(
        "JOHN \U0001F600\U0001F52E SMITH \U0001F468\u200D\U0001F469");
    QTest::newRow("100,000 line breaks") << Repeated(QStringLiteral("A\n"), 200000);
    QTest::newRow("20 MB on one line") << Repeated(QStringLiteral("ZODARA"), 10 * 1024 * 1024);
    QTest::newRow("20 MB of words") << Repeated(QStringLiteral("SHOULD I "), 10 * 1024 * 1024);
}

void TestHostileInput::pastedTextGivesItsReading()
{
    QFETCH(QString, text);
    main_ = new MainWindow;
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));

    QApplication::clipboard()->setText(text);
    auto* box = main_->findChild<NameBox*>(QStringLiteral("txtName"));
    box->setFocus();
    box->paste();
    QVERIFY(!box->toPlainText().isEmpty());

    QSignalSpy shown(main_.data(), &MainWindow::readingShown);
    main_->RequestReading();
    QTRY_COMPARE(shown.count(), 1);
    auto* display = shown.first().first().value<ReadingWindow*>();
    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("lblNumber"))->text(),
        QString::number(ExpectedNumber(text)));
}

void TestHostileInput::longLinesAreBrokenWithoutLosingCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLine");
    QTest::newRow("short line kept") << QStringLiteral("JOHN SMITH") << 20;
    QTest::newRow("break after a space") << QStringLiteral("AAAA BBBB CCCC DDDD") << 8;
    QTest::newRow("no space: break at the limit") << QStringLiteral("ABCDEFGHIJKLMNOPQRST") << 8;
    QTest::newRow("existing breaks restart the count")
        << QStringLiteral("ABCDEF\nGHIJKL\r\nMNOPQR") << 7;
    QTest::newRow("emoji never split") << Repeated(QStringLiteral("\U0001F600"), 40) << 7;
}

void TestHostileInput::longLinesAreBrokenWithoutLosingCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, maxLine);
    const QString broken = WithShortLines(text, maxLine);

    QString withoutAddedBreaks = broken;
    withoutAddedBreaks.remove(QLatin1Char('\n'));
    QString original = text;
    original.remove(QLatin1Char('\n'));
    QCOMPARE(withoutAddedBreaks, original);

    const QStringList lines = broken.split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (const QString& line : lines) {
        QVERIFY2(line.size() <= maxLine, qPrintable(line));
        QVERIFY(line.isEmpty() || !line.back().isHighSurrogate());
    }
}

QTEST_MAIN(TestHostileInput)
#include "test_hostile_input.moc"
