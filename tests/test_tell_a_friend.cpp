#include "web/TellAFriend.h"
#include "web/TextRules.h"
#include "web/WebPages.h"

#include "TestSupport.h"

#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using TellAFriend::Box;
using TellAFriend::Referral;

Q_DECLARE_METATYPE(TellAFriend::Box)

namespace {

// RFC 3986 percent-encoding worked out octet by octet, independently of the program's.
QByteArray PercentEncoded(const QByteArray& octets)
{
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray encoded;
    for (const char octet : octets) {
        const auto c = static_cast<unsigned char>(octet);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
            || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded += octet;
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

// What the site reads back for a value: its UTF-8 octets decoded, a lone surrogate having
// become U+FFFD on the way.
QString AsReceived(const QString& value)
{
    QString received;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            received += c;
            received += value.at(++i);
        } else if (c.isSurrogate()) {
            received += QChar(QChar::ReplacementCharacter);
        } else {
            received += c;
        }
    }
    return received;
}

Referral ProperReferral()
{
    return {QStringLiteral("Ann Lee"), QStringLiteral("ann@example.com"),
            QStringLiteral("Your Message\r\n"), QStringLiteral("Bob Stone"),
            QStringLiteral("bob@example.org")};
}

} // namespace

class TestTellAFriend final : public QObject {
    Q_OBJECT
private slots:
    void trimSpaces_data();
    void trimSpaces();

    void referralAddress_data();
    void referralAddress();
    void referralAddressParsesBackToTheValues_data();
    void referralAddressParsesBackToTheValues();

    void placeholderRules_data();
    void placeholderRules();
    void spaceIsRefusedInEmailBoxesOnly_data();
    void spaceIsRefusedInEmailBoxesOnly();

    void formRefusesEmails_data();
    void formRefusesEmails();
    void formSendsTrimmedValues();
    void submitRefuses_data();
    void submitRefuses();
    void submitSends_data();
    void submitSends();
    void twoSubmitsOpenTheAddressTwice();
    void eachSubmitSendsTheReferralItIsGiven();
};

void TestTellAFriend::trimSpaces_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("spaces only") << QStringLiteral("    ") << QString();
    QTest::newRow("spaces at both ends, inner spaces kept") << QStringLiteral("  Ann  Lee ") << QStringLiteral("Ann  Lee");
    QTest::newRow("tabs and line breaks are not spaces") << QStringLiteral("\t Ann\r\n") << QStringLiteral("\t Ann\r\n");
    QTest::newRow("spaces outside a line break go, the break stays") << QStringLiteral(" Your Message\r\n ") << QStringLiteral("Your Message\r\n");
    QTest::newRow("no-break space stays") << QStringLiteral(u"\u00A0Ann ") << QStringLiteral(u"\u00A0Ann");
    // clang-format on
}

void TestTellAFriend::trimSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(TrimSpaces(text), trimmed);
}

void TestTellAFriend::referralAddress_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QByteArray>("parameters");

    QTest::newRow("message box never visited") << "Ann Lee" << "ann@example.com" << "Your Message\r\n" << "Bob Stone" << "bob@example.org" << QByteArray("&taf1=Ann%20Lee&taf2=ann%40example.com&taf3=Your%20Message%0D%0A&taf4=Bob%20Stone&taf5=bob%40example.org");
    QTest::newRow("values that look like parameters") << "a&taf2=x" << "x#y?z" << "1+1=2; 100% sure" << "&page=home-page" << "c@d.e&taf6=evil" << QByteArray("&taf1=a%26taf2%3Dx&taf2=x%23y%3Fz&taf3=1%2B1%3D2%3B%20100%25%20sure&taf4=%26page%3Dhome-page&taf5=c%40d.e%26taf6%3Devil");
    QTest::newRow("values already percent-encoded are encoded again") << "%41%7E" << "%" << "%%" << "%0D%0A" << "a%40b.c" << QByteArray("&taf1=%2541%257E&taf2=%25&taf3=%25%25&taf4=%250D%250A&taf5=a%2540b.c");
    QTest::newRow("line breaks, tabs and NUL") << "\tTab" << QString(QChar(0)) << "one\r\ntwo\nthree\rfour" << "CR\r" << "LF\n" << QByteArray("&taf1=%09Tab&taf2=%00&taf3=one%0D%0Atwo%0Athree%0Dfour&taf4=CR%0D&taf5=LF%0A");
    QTest::newRow("unreserved characters stay") << "AZaz09-._~" << "a.b@c.d" << "~~" << "x_y-z" << "e@f.g" << QByteArray("&taf1=AZaz09-._~&taf2=a.b%40c.d&taf3=~~&taf4=x_y-z&taf5=e%40f.g");
    QTest::newRow("other reserved and unsafe characters")
        << "/:@!$'()*,[]"
        << "\"<>\\^`{|}"
        << " "
        << "a b"
        << "x@y.z"
        << QByteArray("&taf1=%2F%3A%40%21%24%27%28%29%2A%2C%5B%5D&taf2=%22%3C%3E%5C%5E%60%7B%7C%7D"
                      "&taf3=%20&taf4=a%20b&taf5=x%40y.z");
    QTest::newRow("letters outside ASCII as UTF-8 octets") << QStringLiteral(u"Zo\u00E9") << QStringLiteral(u"jos\u00E9@ex\u00E4mple.com") << QStringLiteral(u"\u65E5\u672C") << QStringLiteral(u"\u00C9cole") << QStringLiteral(u"\u00DF@b.c") << QByteArray("&taf1=Zo%C3%A9&taf2=jos%C3%A9%40ex%C3%A4mple.com&taf3=%E6%97%A5%E6%9C%AC&taf4=%C3%89cole&taf5=%C3%9F%40b.c");
    QTest::newRow("emoji") << QStringLiteral(u"Hi \U0001F600") << "a@b.c" << QStringLiteral(u"\U0001F44D\U0001F3FD") << "Bob" << "d@e.f" << QByteArray("&taf1=Hi%20%F0%9F%98%80&taf2=a%40b.c&taf3=%F0%9F%91%8D%F0%9F%8F%BD&taf4=Bob&taf5=d%40e.f");
    QTest::newRow("lone surrogates become the replacement character") << QString(QChar(0xD800)) << "a@b.c" << QStringLiteral("ok") + QChar(0xD83D) << QStringLiteral("x") + QChar(0xDC00) + QStringLiteral("y") << "d@e.f" << QByteArray("&taf1=%EF%BF%BD&taf2=a%40b.c&taf3=ok%EF%BF%BD&taf4=x%EF%BF%BDy&taf5=d%40e.f");
    QTest::newRow("empty values") << QString() << QString() << QString() << QString() << QString() << QByteArray("&taf1=&taf2=&taf3=&taf4=&taf5=");
    // clang-format on
}

void TestTellAFriend::referralAddress()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QByteArray, parameters);

    const QByteArray expected = ProductFolderAddress() + "ssd.php?page=xqvz-refer-a-friend"
        + parameters + "&taf6=" + PercentEncoded(ProductFolderAddress());
    QCOMPARE(TellAFriend::ReferralAddress({name, email, message, friendName, friendEmail}),
             expected);
}

void TestTellAFriend::referralAddressParsesBackToTheValues_data()
{
    referralAddress_data();
}

void TestTellAFriend::referralAddressParsesBackToTheValues()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);

    const QByteArray address =
        TellAFriend::ReferralAddress({name, email, message, friendName, friendEmail});
    for (const char c : address) {
        QVERIFY2(c > ' ' && c < 0x7F, address);
    }

    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QVERIFY(!url.hasFragment());
    // What the browser is handed is exactly what was built.
    QCOMPARE(url.toEncoded(), address);
    QVERIFY(url.path().endsWith(QLatin1String("/zodara/ssd.php")));

    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QStringList names;
    QStringList values;
    for (const auto& item : items) {
        names << item.first;
        values << item.second;
    }
    QCOMPARE(names, (QStringList{"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
    QCOMPARE(values,
             (QStringList{"xqvz-refer-a-friend", AsReceived(name), AsReceived(email),
                          AsReceived(message), AsReceived(friendName), AsReceived(friendEmail),
                          QString::fromLatin1(ProductFolderAddress())}));
}

void TestTellAFriend::placeholderRules_data()
{
    // clang-format off
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("onEntering");
    QTest::addColumn<QString>("onLeaving");
    QTest::newRow("placeholder goes on entering") << Box::Name << "Your Name" << "" << "Your Name";
    QTest::newRow("placeholder with spaces around it goes too") << Box::FriendEmail << "  Friend's Email Address " << "" << "  Friend's Email Address ";
    QTest::newRow("another box's placeholder is a value") << Box::Email << "Your Name" << "Your Name" << "Your Name";
    QTest::newRow("placeholder in lower case is a value") << Box::FriendName << "friend's name" << "friend's name" << "friend's name";
    QTest::newRow("empty box gets its placeholder back") << Box::Email << "" << "" << "Your Email Address";
    QTest::newRow("spaces only: placeholder back") << Box::Message << "   " << "   " << "Your Message";
    QTest::newRow("message's first text is not its placeholder") << Box::Message << "Your Message\r\n" << "Your Message\r\n" << "Your Message\r\n";
    QTest::newRow("a tab is a value, left untrimmed") << Box::Name << " \t " << " \t " << " \t ";
    // clang-format on
}

void TestTellAFriend::placeholderRules()
{
    QFETCH(Box, box);
    QFETCH(QString, text);
    QFETCH(QString, onEntering);
    QFETCH(QString, onLeaving);
    QCOMPARE(TellAFriend::TextOnEntering(box, text), onEntering);
    QCOMPARE(TellAFriend::TextOnLeaving(box, text), onLeaving);
}

void TestTellAFriend::spaceIsRefusedInEmailBoxesOnly_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("space in the e-mail box") << Box::Email << " " << true;
    QTest::newRow("space in the friend's e-mail box") << Box::FriendEmail << " " << true;
    QTest::newRow("space in a name box") << Box::FriendName << " " << false;
    QTest::newRow("space in the message box") << Box::Message << " " << false;
    QTest::newRow("no-break space") << Box::Email << QStringLiteral(u"\u00A0") << false;
    QTest::newRow("tab") << Box::Email << "\t" << false;
}

void TestTellAFriend::spaceIsRefusedInEmailBoxesOnly()
{
    QFETCH(Box, box);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    const auto refusal = TellAFriend::RefuseTyped(box, typed);
    QCOMPARE(bool(refusal), refused);
    if (refusal) {
        QCOMPARE(refusal->box, box);
        QCOMPARE(refusal->message, QStringLiteral("Email Address Cannot Contain Space"));
    }
}

void TestTellAFriend::formRefusesEmails_data()
{
    // clang-format off
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<Box>("box");

    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    QTest::newRow("same address") << "a@b.c" << "a@b.c" << distinct << Box::FriendEmail;
    QTest::newRow("same address once trimmed") << " a@b.c" << "a@b.c  " << distinct << Box::FriendEmail;
    QTest::newRow("both empty: distinct comes first") << "" << "" << distinct << Box::FriendEmail;
    QTest::newRow("both placeholders") << "Your Email Address" << "Friend's Email Address" << proper << Box::Email;
    QTest::newRow("own address without @") << "ab.c" << "d@e.f" << proper << Box::Email;
    QTest::newRow("own address without .") << "a@bc" << "d@e.f" << proper << Box::Email;
    QTest::newRow("friend's address without @") << "a@b.c" << "de.f" << proper << Box::FriendEmail;
    QTest::newRow("friend's address without .") << "a@b.c" << "d@ef" << proper << Box::FriendEmail;
    QTest::newRow("both improper: the own one first") << "abc" << "def" << proper << Box::Email;
    // clang-format on
}

void TestTellAFriend::formRefusesEmails()
{
    QFETCH(QString, email);
    QFETCH(QString, friendEmail);
    QFETCH(QString, refusal);
    QFETCH(Box, box);

    AddressRecorder recorder;
    const auto refused = TellAFriend::SubmitForm(
        {QStringLiteral("Ann"), email, QStringLiteral("Hi"), QStringLiteral("Bob"), friendEmail});
    QVERIFY(refused);
    // The message as it stands, and a second line that names the box at fault: either of two
    // boxes could be meant.
    const QStringList lines = refused->message.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), refusal);
    QVERIFY2(lines.at(1).startsWith(TellAFriend::Placeholder(box) + QLatin1Char(' ')),
             qPrintable(lines.at(1)));
    QCOMPARE(refused->box, box);
    QVERIFY(recorder.addresses.isEmpty());
}

void TestTellAFriend::formSendsTrimmedValues()
{
    // Addresses that differ only in letter case are distinct; "@" and "." may stand anywhere.
    AddressRecorder recorder;
    const Referral entered{QStringLiteral("  Ann Lee "), QStringLiteral(" .A@ "),
                           QStringLiteral(" Your Message\r\n "), QStringLiteral("Bob "),
                           QStringLiteral(".a@")};
    QVERIFY(!TellAFriend::SubmitForm(entered));
    const Referral trimmed{QStringLiteral("Ann Lee"), QStringLiteral(".A@"),
                           QStringLiteral("Your Message\r\n"), QStringLiteral("Bob"),
                           QStringLiteral(".a@")};
    QCOMPARE(recorder.addresses, QList<QByteArray>{TellAFriend::ReferralAddress(trimmed)});
}

void TestTellAFriend::submitRefuses_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<Box>("box");

    const QString name = QStringLiteral("Please Enter Your Name");
    const QString email = QStringLiteral("Please Enter Your Email");
    const QString message = QStringLiteral("Please Enter Your Message");
    const QString friendName = QStringLiteral("Please Enter Your Friend's Name");
    const QString friendEmail = QStringLiteral("Please Enter Your Friend's Email");

    QTest::newRow("all placeholders: the name is told first") << "Your Name" << "Your Email Address" << "Your Message" << "Friend's Name" << "Friend's Email Address" << name << Box::Name;
    QTest::newRow("all empty: the name is told first") << "" << "" << "" << "" << "" << name << Box::Name;
    QTest::newRow("name placeholder") << "Your Name" << "a@b.c" << "Hi" << "Bob" << "d@e.f" << name << Box::Name;
    QTest::newRow("name empty") << "" << "a@b.c" << "Hi" << "Bob" << "d@e.f" << name << Box::Name;
    QTest::newRow("e-mail placeholder before message placeholder") << "Ann" << "Your Email Address" << "Your Message" << "Bob" << "d@e.f" << email << Box::Email;
    QTest::newRow("e-mail empty") << "Ann" << "" << "Hi" << "Bob" << "d@e.f" << email << Box::Email;
    QTest::newRow("message placeholder before friend's placeholders") << "Ann" << "a@b.c" << "Your Message" << "Friend's Name" << "Friend's Email Address" << message << Box::Message;
    QTest::newRow("message empty") << "Ann" << "a@b.c" << "" << "Bob" << "d@e.f" << message << Box::Message;
    QTest::newRow("friend's name placeholder before friend's e-mail") << "Ann" << "a@b.c" << "Hi" << "Friend's Name" << "" << friendName << Box::FriendName;
    QTest::newRow("friend's name empty") << "Ann" << "a@b.c" << "Hi" << "" << "d@e.f" << friendName << Box::FriendName;
    QTest::newRow("friend's e-mail placeholder") << "Ann" << "a@b.c" << "Hi" << "Bob" << "Friend's Email Address" << friendEmail << Box::FriendEmail;
    QTest::newRow("friend's e-mail empty") << "Ann" << "a@b.c" << "Hi" << "Bob" << "" << friendEmail << Box::FriendEmail;
    // Values that nobody trimmed: the check trims them itself.
    QTest::newRow("untrimmed name placeholder") << "  Your Name " << "a@b.c" << "Hi" << "Bob" << "d@e.f" << name << Box::Name;
    QTest::newRow("untrimmed message placeholder") << "Ann" << "a@b.c" << " Your Message  " << "Bob" << "d@e.f" << message << Box::Message;
    QTest::newRow("friend's e-mail of spaces only") << "Ann" << "a@b.c" << "Hi" << "Bob" << "   " << friendEmail << Box::FriendEmail;
    QTest::newRow("a missing value is told before one too long") << QString(51, 'n') << "a@b.c" << "Hi" << "" << "d@e.f" << friendName << Box::FriendName;
    QTest::newRow("friend's name too long") << "Ann" << "a@b.c" << "Hi" << QString(51, 'n') << "d@e.f" << "Please Shorten Friend's Name to 50 Characters or Fewer" << Box::FriendName;
    // clang-format on
}

void TestTellAFriend::submitRefuses()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, refusal);
    QFETCH(Box, box);

    AddressRecorder recorder;
    const auto refused =
        TellAFriend::SubmitReferral({name, email, message, friendName, friendEmail});
    QVERIFY(refused);
    QCOMPARE(refused->message, refusal);
    QCOMPARE(refused->box, box);
    QVERIFY(recorder.addresses.isEmpty());
}

void TestTellAFriend::submitSends_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");

    QTest::newRow("message box never visited sends its first text") << "Ann Lee" << "ann@example.com" << "Your Message\r\n" << "Bob" << "bob@example.org";
    QTest::newRow("placeholders in lower case are real values") << "your name" << "your email address" << "your message" << "friend's name" << "friend's email address";
    QTest::newRow("a tab is not empty") << "\t" << "\t" << "\t" << "\t" << "\t";
    QTest::newRow("values that look like parameters") << "a&taf2=x" << "x#y?z" << "1+1=2; 100%" << "%41" << "c@d.e&taf6=evil";
    QTest::newRow("letters outside ASCII") << QStringLiteral(u"Zo\u00E9") << "a@b.c" << QStringLiteral(u"\U0001F600") << "Bob" << "d@e.f";
    // clang-format on
}

void TestTellAFriend::submitSends()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    const Referral referral{name, email, message, friendName, friendEmail};

    AddressRecorder recorder;
    QVERIFY(!TellAFriend::SubmitReferral(referral));
    QCOMPARE(recorder.addresses, QList<QByteArray>{TellAFriend::ReferralAddress(referral)});
}

void TestTellAFriend::twoSubmitsOpenTheAddressTwice()
{
    AddressRecorder recorder;
    QVERIFY(!TellAFriend::SubmitReferral(ProperReferral()));
    QVERIFY(!TellAFriend::SubmitReferral(ProperReferral()));
    const QByteArray address = TellAFriend::ReferralAddress(ProperReferral());
    QCOMPARE(recorder.addresses, (QList<QByteArray>{address, address}));
}

void TestTellAFriend::eachSubmitSendsTheReferralItIsGiven()
{
    AddressRecorder recorder;
    QVERIFY(!TellAFriend::SubmitReferral(ProperReferral()));
    Referral other = ProperReferral();
    other.FriendName = QStringLiteral("Carol");
    QVERIFY(!TellAFriend::SubmitReferral(other));

    const QByteArray address = TellAFriend::ReferralAddress(other);
    QVERIFY(address.contains("&taf4=Carol&"));
    QCOMPARE(recorder.addresses,
             (QList<QByteArray>{TellAFriend::ReferralAddress(ProperReferral()), address}));
}

QTEST_MAIN(TestTellAFriend)
#include "test_tell_a_friend.moc"
