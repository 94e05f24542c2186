#include "TestSupport.h"
#include "app/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using SettingsStore::DecodeSetting;
using SettingsStore::EncodeSetting;
using SettingsStore::ReadSetting;
using SettingsStore::WriteSetting;

namespace {

const QString kSection = QStringLiteral("Settings");

QString AllAscii()
{
    QString text;
    for (int code = 0; code <= 127; ++code) {
        text.append(QChar(code));
    }
    return text;
}

// Every entry that a settings reader finds in these bytes, key by value. Each call reads from
// a fresh file, so that nothing that was read earlier in this process is reused.
QMap<QString, QString> ReadableEntries(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.conf"));
    if (!WriteFileBytes(path, bytes)) {
        return {};
    }
    QMap<QString, QString> entries;
    const QSettings reader(path, QSettings::IniFormat);
    for (const QString& key : reader.allKeys()) {
        entries.insert(key, reader.value(key).toString());
    }
    return entries;
}

} // namespace

class TestSettingsStore final : public QObject {
    Q_OBJECT
private slots:
    void encodingRoundTrips_data();
    void encodingRoundTrips();
    void codesLeavingTheByteRangeAreDropped_data();
    void codesLeavingTheByteRangeAreDropped();
    void storedFileHoldsNoClearText();

    void missingEntryReadsEmpty();
    void writtenValueReadsBack_data();
    void writtenValueReadsBack();
    void writeReplacesValue();
    void missingFolderIsCreated();
    void folderThatCannotBeMadeFailsTheWrite();
    void damagedFileLosesNothingReadable_data();
    void damagedFileLosesNothingReadable();
    void storeWithoutHomeIsInTheAccountsHome();
};

void TestSettingsStore::encodingRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("key name") << QStringLiteral("Duration");
    QTest::newRow("iso date") << QStringLiteral("2024-03-07");
    QTest::newRow("short date with spaces") << QStringLiteral("3/7/2024 12:00 AM");
    QTest::newRow("every ascii code") << AllAscii();
}

void TestSettingsStore::encodingRoundTrips()
{
    QFETCH(QString, text);
    const QString encoded = EncodeSetting(text);
    QCOMPARE(encoded.size(), text.size());
    if (!text.isEmpty()) {
        QVERIFY(encoded != text);
    }
    QCOMPARE(DecodeSetting(encoded), text);
}

void TestSettingsStore::codesLeavingTheByteRangeAreDropped_data()
{
    // clang-format off
    QTest::addColumn<bool>("encode");
    QTest::addColumn<QString>("text");
    // What is left of text once the characters that cannot pass are taken out.
    QTest::addColumn<QString>("passing");

    const int highestKept = 255 - SettingsStore::kShift;
    QTest::newRow("encode: highest code kept") << true << QStringLiteral("a") + QChar(highestKept) << QStringLiteral("a") + QChar(highestKept);
    QTest::newRow("encode: one above is dropped") << true << QStringLiteral("a") + QChar(highestKept + 1) + QStringLiteral("b") << QStringLiteral("ab");
    QTest::newRow("encode: code 255 and a non-latin-1 character dropped") << true << QChar(255) + QStringLiteral("x") + QChar(0x20AC) << QStringLiteral("x");
    QTest::newRow("encode: only droppable characters") << true << QString(QChar(254)) + QChar(253) << QString();

    const int lowestKept = SettingsStore::kShift;
    QTest::newRow("decode: lowest code kept") << false << QChar(lowestKept) + QStringLiteral("a") << QChar(lowestKept) + QStringLiteral("a");
    QTest::newRow("decode: one below is dropped") << false << QStringLiteral("a") + QChar(lowestKept - 1) + QStringLiteral("b") << QStringLiteral("ab");
    QTest::newRow("decode: code 0 dropped, rest kept") << false << QChar(0) + QStringLiteral("7579") << QStringLiteral("7579");
    QTest::newRow("decode: only droppable characters") << false << QString(QChar(1)) + QChar(2) << QString();
    // clang-format on
}

void TestSettingsStore::codesLeavingTheByteRangeAreDropped()
{
    QFETCH(bool, encode);
    QFETCH(QString, text);
    QFETCH(QString, passing);
    const auto convert = encode ? EncodeSetting : DecodeSetting;
    const QString result = convert(text);
    QCOMPARE(result.size(), passing.size());
    QCOMPARE(result, convert(passing));
    for (const QChar c : result) {
        QVERIFY(c.unicode() <= 255);
    }
}

void TestSettingsStore::storedFileHoldsNoClearText()
{
    TemporarySettings settings;
    QVERIFY(WriteSetting(kSection, EncodeSetting(QStringLiteral("Duration")),
                         EncodeSetting(QStringLiteral("2024-03-07"))));
    const QByteArray bytes = FileBytes(settings.file());
    QVERIFY2(!bytes.isEmpty(), qPrintable(settings.file()));
    QVERIFY(bytes.contains("Settings"));
    QVERIFY(!bytes.contains("Duration"));
    QVERIFY(!bytes.contains("2024-03-07"));
    QVERIFY(!bytes.contains("2024"));
}

void TestSettingsStore::missingEntryReadsEmpty()
{
    TemporarySettings settings;
    const std::optional<QString> value = ReadSetting(kSection, QStringLiteral("Izwfynts"));
    QVERIFY(value.has_value());
    QVERIFY(value->isEmpty());
    QVERIFY(!QFile::exists(settings.file())); // a read creates nothing
}

void TestSettingsStore::writtenValueReadsBack_data()
{
    // clang-format off
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("encoded date") << EncodeSetting(QStringLiteral("Duration")) << EncodeSetting(QStringLiteral("2024-03-07"));
    // Sixes encode to ';', which starts a comment in the file unless the value is quoted.
    QTest::newRow("encoded date with sixes") << EncodeSetting(QStringLiteral("Duration")) << EncodeSetting(QStringLiteral("2026-06-16"));
    QTest::newRow("every ascii code, encoded") << QStringLiteral("key") << EncodeSetting(AllAscii());
    QTest::newRow("ini punctuation") << QStringLiteral("key") << QStringLiteral(" a=b; [c] \"d\" #e \\f ");
    QTest::newRow("empty value") << QStringLiteral("key") << QString();
    // clang-format on
}

void TestSettingsStore::writtenValueReadsBack()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    TemporarySettings settings;
    QVERIFY(WriteSetting(kSection, key, value));
    QCOMPARE(ReadSetting(kSection, key), std::optional<QString>(value));
    QVERIFY(QFile::exists(settings.file()));
}

void TestSettingsStore::writeReplacesValue()
{
    TemporarySettings settings;
    QVERIFY(WriteSetting(kSection, QStringLiteral("first"), QStringLiteral("one")));
    QVERIFY(WriteSetting(kSection, QStringLiteral("second"), QStringLiteral("old")));
    QVERIFY(WriteSetting(kSection, QStringLiteral("second"), QStringLiteral("new")));
    QCOMPARE(ReadSetting(kSection, QStringLiteral("second")),
             std::optional<QString>(QStringLiteral("new")));
    QCOMPARE(ReadSetting(kSection, QStringLiteral("first")),
             std::optional<QString>(QStringLiteral("one")));
    // Entries of another section are apart.
    QCOMPARE(ReadSetting(QStringLiteral("Other"), QStringLiteral("second")),
             std::optional<QString>(QString()));
}

void TestSettingsStore::missingFolderIsCreated()
{
    TemporarySettings settings;
    QVERIFY(QDir(settings.folder()).removeRecursively());
    QVERIFY(WriteSetting(kSection, QStringLiteral("key"), QStringLiteral("value")));
    QCOMPARE(ReadSetting(kSection, QStringLiteral("key")),
             std::optional<QString>(QStringLiteral("value")));
}

void TestSettingsStore::folderThatCannotBeMadeFailsTheWrite()
{
    TemporarySettings settings;
    QVERIFY(settings.BlockFolder());
    QVERIFY(!WriteSetting(kSection, QStringLiteral("key"), QStringLiteral("value")));
    // Nothing could ever have been stored there: a read finds nothing, or no store at all.
    const std::optional<QString> value = ReadSetting(kSection, QStringLiteral("key"));
    QVERIFY(!value || value->isEmpty());
    QCOMPARE(FileBytes(settings.folder()), QByteArray("not a folder"));
}

void TestSettingsStore::damagedFileLosesNothingReadable_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("fixture");
    QTest::addColumn<bool>("goodEntryReadable");
    const QByteArray goodEntry = "[Settings]\nIzwfynts=7579258<\n";
    QTest::newRow("binary garbage after a good entry") << goodEntry + QByteArray("\x00\xff\xfe\x01garbage\x80\x81[[[=\n\x7f", 20) << true;
    QTest::newRow("unterminated section after a good entry") << goodEntry + "[Sett\n" << true;
    QTest::newRow("binary garbage only") << QByteArray("\x00\x01\x02\xff\xfe\xfd\n[\x80\n", 10) << false;
    // clang-format on
}

// Whatever the store makes of a damaged file, every entry that could be read from it before a
// write can still be read after it.
void TestSettingsStore::damagedFileLosesNothingReadable()
{
    QFETCH(QByteArray, fixture);
    QFETCH(bool, goodEntryReadable);
    TemporarySettings settings;
    QVERIFY(WriteFileBytes(settings.file(), fixture));
    const QMap<QString, QString> before = ReadableEntries(fixture);
    QCOMPARE(before.contains(QStringLiteral("Settings/Izwfynts")), goodEntryReadable);

    const std::optional<QString> read = ReadSetting(kSection, QStringLiteral("Izwfynts"));
    QVERIFY(!read || *read == before.value(QStringLiteral("Settings/Izwfynts")));
    const bool written = WriteSetting(kSection, QStringLiteral("added"), QStringLiteral("value"));

    const QByteArray bytesAfter = FileBytes(settings.file());
    const QMap<QString, QString> after = ReadableEntries(bytesAfter);
    for (auto entry = before.cbegin(); entry != before.cend(); ++entry) {
        QVERIFY2(after.value(entry.key()) == entry.value(), qPrintable(entry.key()));
    }
    if (written) {
        QCOMPARE(after.value(QStringLiteral("Settings/added")), QStringLiteral("value"));
    }
}

// With neither XDG_CONFIG_HOME nor HOME, Qt alone would put the store at /.config/zodara.conf.
// Only the file's name is asked for: nothing is read or written in the real home.
void TestSettingsStore::storeWithoutHomeIsInTheAccountsHome()
{
    const QList<QByteArray> names = {"HOME", "XDG_CONFIG_HOME"};
    QList<std::optional<QByteArray>> saved;
    for (const QByteArray& name : names) {
        saved.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qunsetenv(name);
    }
    const auto restore = qScopeGuard([&] {
        for (int i = 0; i < names.size(); ++i) {
            if (saved[i]) {
                qputenv(names[i], *saved[i]);
            }
        }
    });
    const passwd* account = getpwuid(getuid());
    QVERIFY(account && account->pw_dir);
    QCOMPARE(SettingsStore::StoreFile(),
             QFile::decodeName(account->pw_dir) + QStringLiteral("/.config/")
                 + QCoreApplication::applicationName() + QStringLiteral(".conf"));
}

QTEST_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
