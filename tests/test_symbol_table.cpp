#include "engine/RandomSource.h"
#include "engine/Reading.h"
#include "engine/SymbolTable.h"

#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QTest>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

const char* const kSigns[] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                              "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

constexpr qsizetype kMostWordsInASymbol = 22;

// The table's texts are UTF-8; a text that does not decode is itself a fault.
QString Decoded(std::string_view utf8, bool* ok)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    *ok = !decoder.hasError();
    return text;
}

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

bool HasLineBreak(const QString& text)
{
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85)
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            return true;
        }
    }
    return false;
}

// For readings whose picture does not matter.
const RandomSource kAnyDraw = [] { return 0.0f; };

} // namespace

class TestSymbolTable final : public QObject {
    Q_OBJECT
private slots:

    void everyRecordKeepsTheTableRules();
    void symbolsAreAllDifferent();
    void onlyTypographicApostrophes();
    void fixedSentences_data();
    void fixedSentences();
    void exactlyTheFourteenEmptyInterpretations();
    void numbersOutsideTheTableThrow_data();
    void numbersOutsideTheTableThrow();

    void readingOfNumber_data();
    void readingOfNumber();
    void everySignCountsItsDegreesOneToThirty();
    void emptyInterpretationStillGivesAFullReading();
    void readingOfNumberOutsideTheTableThrows();

    void pictureIndexOfDraw_data();
    void pictureIndexOfDraw();
    void pictureIsDrawnAnewForTheSameNumber();
    void everyPictureOccursAndNoOther();
    void drawsStayBelowOne();
};

void TestSymbolTable::everyRecordKeepsTheTableRules()
{
    for (int number = 1; number <= 360; ++number) {
        const QByteArray where = "record " + QByteArray::number(number);
        const SymbolRecord record = SymbolTable::Record(number);

        QCOMPARE(QByteArray(record.Sign.data(), qsizetype(record.Sign.size())),
                 QByteArray(kSigns[(number - 1) / 30]));

        bool symbolOk = false;
        bool interpretationOk = false;
        const QString symbol = Decoded(record.Symbol, &symbolOk);
        const QString interpretation = Decoded(record.Interpretation, &interpretationOk);
        QVERIFY2(symbolOk && interpretationOk, where);

        // Lengths in characters as the user sees them, not in UTF-8 octets.
        const qsizetype symbolLength = symbol.toUcs4().size();
        QVERIFY2(symbolLength >= 8 && symbolLength <= 148,
                 where + " symbol has " + QByteArray::number(symbolLength) + " characters");
        const qsizetype interpretationLength = interpretation.toUcs4().size();
        QVERIFY2(interpretationLength <= 711,
                 where + " interpretation has " + QByteArray::number(interpretationLength)
                     + " characters");

        QVERIFY2(!HasLineBreak(symbol) && !HasLineBreak(interpretation), where);

        // A symbol is one short sentence that a reader takes in at a glance.
        const qsizetype words = symbol.split(u' ', Qt::SkipEmptyParts).size();
        QVERIFY2(words <= kMostWordsInASymbol,
                 where + " symbol has " + QByteArray::number(words) + " words");
    }
}

void TestSymbolTable::symbolsAreAllDifferent()
{
    std::set<std::string_view> symbols;
    for (int number = 1; number <= 360; ++number) {
        QVERIFY2(symbols.insert(SymbolTable::Record(number).Symbol).second,
                 QByteArray("record ") + QByteArray::number(number) + " repeats a symbol");
    }
}

void TestSymbolTable::onlyTypographicApostrophes()
{
    // The table's house style is the typographic apostrophe (U+2019); a straight one is a slip.
    for (int number = 1; number <= 360; ++number) {
        const SymbolRecord record = SymbolTable::Record(number);
        QVERIFY2(record.Symbol.find('\'') == std::string_view::npos
                     && record.Interpretation.find('\'') == std::string_view::npos,
                 QByteArray("record ") + QByteArray::number(number) + " has a straight apostrophe");
    }
}

void TestSymbolTable::fixedSentences_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("Aries 2") << 2 << QStringLiteral("A comedian entertaining a group of friends.");
    QTest::newRow("Aries 30") << 30 << QStringLiteral("A duck pond and its young brood.");
    QTest::newRow("Aquarius 13") << 313 << QStringLiteral("A barometer.");
}

void TestSymbolTable::fixedSentences()
{
    QFETCH(int, number);
    QFETCH(QString, symbol);
    const SymbolRecord record = SymbolTable::Record(number);
    QCOMPARE(QString::fromUtf8(record.Symbol.data(), qsizetype(record.Symbol.size())), symbol);
}

void TestSymbolTable::exactlyTheFourteenEmptyInterpretations()
{
    QSet<int> empty;
    for (int number = 1; number <= 360; ++number) {
        if (SymbolTable::Record(number).Interpretation.empty()) {
            empty.insert(number);
        }
    }
    const QSet<int> expected{57, 73, 116, 133, 138, 174, 229, 235, 241, 250, 306, 335, 344, 358};
    QCOMPARE(empty, expected);
}

void TestSymbolTable::numbersOutsideTheTableThrow_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("0, the number of a text without capitals") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("361") << 361;
    QTest::newRow("16-bit maximum") << 32767;
    QTest::newRow("16-bit minimum") << -32768;
}

void TestSymbolTable::numbersOutsideTheTableThrow()
{
    QFETCH(int, number);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, SymbolTable::Record(number));
}

void TestSymbolTable::readingOfNumber_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("degree");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("numberText");

    QTest::newRow("first degree of Aries") << 1 << 1 << "Aries" << QStringLiteral(u"1\u00BA Aries") << "1";
    QTest::newRow("last degree of Aries") << 30 << 30 << "Aries" << QStringLiteral(u"30\u00BA Aries") << "30";
    QTest::newRow("first degree of Taurus") << 31 << 1 << "Taurus" << QStringLiteral(u"1\u00BA Taurus") << "31";
    QTest::newRow("JOHN SMITH") << 44 << 14 << "Taurus" << QStringLiteral(u"14\u00BA Taurus") << "44";
    QTest::newRow("last degree of Pisces") << 360 << 30 << "Pisces" << QStringLiteral(u"30\u00BA Pisces") << "360";
    // clang-format on
}

void TestSymbolTable::readingOfNumber()
{
    QFETCH(int, number);
    QFETCH(int, degree);
    QFETCH(QString, sign);
    QFETCH(QString, heading);
    QFETCH(QString, numberText);

    const Reading reading = MakeReading(static_cast<std::int16_t>(number), kAnyDraw);
    const SymbolRecord record = SymbolTable::Record(number);
    QCOMPARE(int(reading.Number), number);
    QCOMPARE(reading.Degree, degree);
    QCOMPARE(FromUtf8(reading.Sign), sign);
    QCOMPARE(reading.Symbol, std::string(record.Symbol));
    QCOMPARE(reading.Interpretation, std::string(record.Interpretation));
    QCOMPARE(FromUtf8(HeadingText(reading)), heading);
    QCOMPARE(FromUtf8(NumberText(reading)), numberText);
}

void TestSymbolTable::everySignCountsItsDegreesOneToThirty()
{
    int number = 0;
    for (const char* sign : kSigns) {
        for (int degree = 1; degree <= 30; ++degree) {
            const Reading reading = MakeReading(static_cast<std::int16_t>(++number), kAnyDraw);
            QCOMPARE(reading.Degree, degree);
            QCOMPARE(reading.Sign, std::string(sign));
            QCOMPARE(reading.Symbol, std::string(SymbolTable::Record(number).Symbol));
        }
    }
}

void TestSymbolTable::emptyInterpretationStillGivesAFullReading()
{
    const Reading reading = MakeReading(174, [] { return 0.5f; });
    QCOMPARE(int(reading.Number), 174);
    QCOMPARE(reading.Degree, 24);
    QCOMPARE(reading.Sign, std::string("Virgo"));
    QCOMPARE(reading.Symbol, std::string(SymbolTable::Record(174).Symbol));
    QVERIFY(!reading.Symbol.empty());
    QVERIFY(reading.Interpretation.empty());
    QCOMPARE(reading.PictureIndex, 5);
    QCOMPARE(FromUtf8(HeadingText(reading)), QStringLiteral(u"24\u00BA Virgo"));
}

void TestSymbolTable::readingOfNumberOutsideTheTableThrows()
{
    int draws = 0;
    const RandomSource counted = [&draws] {
        ++draws;
        return 0.0f;
    };
    for (const std::int16_t number : {std::int16_t(0), std::int16_t(-1), std::int16_t(361)}) {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, MakeReading(number, counted));
    }
    QCOMPARE(draws, 0);
}

void TestSymbolTable::pictureIndexOfDraw_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("picture");
    QTest::newRow("0") << 0.0f << 1;
    QTest::newRow("just below 1/8") << std::nextafter(0.125f, 0.0f) << 1;
    QTest::newRow("1/8") << 0.125f << 2;
    QTest::newRow("1/2") << 0.5f << 5;
    QTest::newRow("7/8") << 0.875f << 8;
    // In single precision 0.99999994 * 8 + 1 rounds to 9, a picture that does not exist.
    QTest::newRow("largest float below 1") << std::nextafter(1.0f, 0.0f) << 8;
}

void TestSymbolTable::pictureIndexOfDraw()
{
    QFETCH(float, draw);
    QFETCH(int, picture);
    int draws = 0;
    const RandomSource counted = [&draws, draw] {
        ++draws;
        return draw;
    };
    QCOMPARE(MakeReading(100, counted).PictureIndex, picture);
    QCOMPARE(draws, 1);
}

void TestSymbolTable::pictureIsDrawnAnewForTheSameNumber()
{
    const float draws[] = {0.0f, 0.9f};
    int next = 0;
    const RandomSource alternating = [&] { return draws[next++ % 2]; };
    const Reading first = MakeReading(44, alternating);
    const Reading second = MakeReading(44, alternating);
    QCOMPARE(first.PictureIndex, 1);
    QCOMPARE(second.PictureIndex, 8);
    QCOMPARE(second.Symbol, first.Symbol);
    QCOMPARE(second.Interpretation, first.Interpretation);
}

void TestSymbolTable::everyPictureOccursAndNoOther()
{
    const RandomSource random = ClockSeededRandomSource();
    QSet<int> pictures;
    for (int i = 0; i < 10000; ++i) {
        const int picture = MakeReading(360, random).PictureIndex;
        QVERIFY2(picture >= 1 && picture <= 8, QByteArray::number(picture));
        pictures.insert(picture);
    }
    QCOMPARE(pictures, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

void TestSymbolTable::drawsStayBelowOne()
{
    // The real source's largest draw, from 32 bits all ones, is the float just below 1, and
    // gives the last picture: a draw of 1.0 would ask for a ninth.
    const float largest = DrawOfBits(0xFFFFFFFFu);
    QCOMPARE(largest, 1.0f - 0x1.0p-24f);
    QVERIFY(largest < 1.0f);
    QCOMPARE(MakeReading(360, [largest] { return largest; }).PictureIndex, 8);
    QCOMPARE(DrawOfBits(0), 0.0f);
}

QTEST_MAIN(TestSymbolTable)
#include "test_symbol_table.moc"
