#include "engine/LetterNumerology.h"

#include <QString>
#include <QStringView>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

std::int16_t ReadingNumberOf(const QString& text)
{
    return ComputeReadingNumber(
        std::u16string_view(QStringView(text).utf16(), static_cast<std::size_t>(text.size())));
}

} // namespace

class TestLetterNumerology final : public QObject {
    Q_OBJECT
private slots:
    void letterValueOfEveryCapital();
    void letterValueOfOtherCharacters_data();
    void letterValueOfOtherCharacters();
    void readingNumber_data();
    void readingNumber();
    void fiftyMillionLetters();
    void sumBeyondThirtyTwoBits();
};

void TestLetterNumerology::letterValueOfEveryCapital()
{
    // A = 1 ... I = 9, J = 1 ... R = 9, S = 1 ... Z = 8.
    const char expected[] = "12345678912345678912345678";
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        QCOMPARE(LetterValue(letter), expected[letter - u'A'] - '0');
    }
}

void TestLetterNumerology::letterValueOfOtherCharacters_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("at sign, just below A") << int(u'@');
    QTest::newRow("left bracket, just above Z") << int(u'[');
    QTest::newRow("lower-case a") << int(u'a');
    QTest::newRow("lower-case z") << int(u'z');
    QTest::newRow("digit 1") << int(u'1');
    QTest::newRow("space") << int(u' ');
    QTest::newRow("tab") << int(u'\t');
    QTest::newRow("carriage return") << int(u'\r');
    QTest::newRow("line feed") << int(u'\n');
    QTest::newRow("NUL") << 0;
    QTest::newRow("capital E with acute") << 0x00C9;
    QTest::newRow("sharp s") << 0x00DF;
    QTest::newRow("fullwidth A") << 0xFF21;
    QTest::newRow("high surrogate") << 0xD835;
    QTest::newRow("A plus 65536 would wrap to A in 16 bits") << 0xFFFF;
}

void TestLetterNumerology::letterValueOfOtherCharacters()
{
    QFETCH(int, code);
    QCOMPARE(LetterValue(static_cast<char16_t>(code)), 0);
}

void TestLetterNumerology::readingNumber_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");

    QTest::newRow("JOHN SMITH") << QStringLiteral("JOHN SMITH") << 44;
    QTest::newRow("MARY ANN") << QStringLiteral("MARY ANN") << 32;
    QTest::newRow("pasted Mary Ann counts only the capitals") << QStringLiteral("Mary Ann") << 5;
    QTest::newRow("question with punctuation") << QStringLiteral("SHOULD I CHANGE MY JOB NOW?") << 99;
    QTest::newRow("ECOLE with precomposed accent") << QStringLiteral(u"\u00C9COLE") << 17;
    QTest::newRow("ECOLE with combining accent keeps the plain E") << QStringLiteral(u"E\u0301COLE") << 22;
    QTest::newRow("digits only") << QStringLiteral("123") << 0;
    QTest::newRow("spaces only") << QStringLiteral("     ") << 0;
    QTest::newRow("pasted lower case") << QStringLiteral("john smith") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("letters from outside the basic plane") << QStringLiteral(u"\U0001D400\uFF21") << 0;

    // The fold keeps 360 and starts again at 1: never 0 for a text with capitals.
    QTest::newRow("sum 360 stays 360") << QString(40, u'R') << 360;
    QTest::newRow("sum 369 folds to 9") << QString(41, u'R') << 9;
    QTest::newRow("sum 361 folds to 1") << QString(40, u'R') + u'A' << 1;
    QTest::newRow("sum 359") << QString(39, u'R') + u'H' << 359;
    QTest::newRow("sum 720 folds to 360") << QString(80, u'R') << 360;
    QTest::newRow("sum 721 folds to 1") << QString(80, u'R') + u'J' << 1;
    QTest::newRow("sum 32760 fits 16 bits") << QString(3640, u'I') << 360;
    QTest::newRow("sum 32769 does not wrap negative") << QString(3641, u'R') << 9;
    QTest::newRow("sum 65538 does not wrap to 2") << QString(7282, u'I') << 18;

    QTest::newRow("spaces around and between words") << QStringLiteral("   JOHN    SMITH   ") << 44;
    QTest::newRow("several lines with CR LF and tabs") << QStringLiteral("\tJOHN\r\nSMITH\n\r\t") << 44;
    QTest::newRow("letters on the last of many lines") << QStringLiteral("\n\n\n\nMARY\r\n\r\nANN\n") << 32;
    // clang-format on
}

void TestLetterNumerology::readingNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(int(ReadingNumberOf(text)), number);
}

void TestLetterNumerology::fiftyMillionLetters()
{
    // 50,000,000 A's sum to 50,000,000, which folds to 320.
    const std::u16string text(50'000'000, u'A');
    QCOMPARE(int(ComputeReadingNumber(text)), 320);
}

void TestLetterNumerology::sumBeyondThirtyTwoBits()
{
    // 2^29 letters I sum to 9 * 2^29 = 4,831,838,208, beyond 2^32 (which would leave 256 behind
    // after a wrap), and fold to 288. The text is one 2 MiB block of I's mapped again and again
    // into one gigabyte of address space, so it costs the machine 2 MiB of memory rather than a
    // gigabyte.
    constexpr std::size_t kBlockBytes = std::size_t{2} << 20;
    constexpr std::size_t kTextBytes = std::size_t{1} << 30;

    const int block = memfd_create("letters", 0);
    QVERIFY(block >= 0);
    QCOMPARE(ftruncate(block, kBlockBytes), 0);
    auto* units = static_cast<char16_t*>(
        mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_SHARED, block, 0));
    QVERIFY(units != MAP_FAILED);
    std::fill(units, units + kBlockBytes / sizeof(char16_t), u'I');
    munmap(units, kBlockBytes);

    auto* text = static_cast<char*>(
        mmap(nullptr, kTextBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
    QVERIFY(text != MAP_FAILED);
    bool mapped = true;
    for (std::size_t offset = 0; offset < kTextBytes && mapped; offset += kBlockBytes) {
        mapped = mmap(text + offset, kBlockBytes, PROT_READ, MAP_SHARED | MAP_FIXED | MAP_POPULATE,
                      block, 0)
            != MAP_FAILED;
    }
    close(block);

    const std::size_t count = kTextBytes / sizeof(char16_t);
    const std::int16_t number = mapped
        ? ComputeReadingNumber(std::u16string_view(reinterpret_cast<const char16_t*>(text), count))
        : std::int16_t(-1);
    munmap(text, kTextBytes);

    QVERIFY(mapped);
    QCOMPARE(int(number), 288);
}

QTEST_MAIN(TestLetterNumerology)
#include "test_letter_numerology.moc"
