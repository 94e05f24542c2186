#include "web/TellAFriend.h"

#include "web/TextRules.h"
#include "web/WebPages.h"

#include <QStringEncoder>

#include <array>
#include <cstddef>

namespace TellAFriend {

namespace {

QByteArray Encoded(const QString& value)
{
    // A lone surrogate has no UTF-8 form: the stateless encoder writes U+FFFD for it, also at
    // the very end of the value (QString::toUtf8 would write a "?" that looks typed).
    QStringEncoder toUtf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const QByteArray octets = toUtf8(value);
    // Qt's defaults are RFC 3986's: unreserved characters stay, every other octet becomes %XX
    // in upper-case hex.
    return octets.toPercentEncoding();
}

// The longest address that the limits allow, worked out when the program is built, so that a
// longer product folder address cannot slip past them. One UTF-16 unit becomes at most nine
// octets: a character of the basic plane takes three UTF-8 octets, each written as %XX; one
// beyond it takes twelve but also two units; a line break (one unit) goes as %0D%0A, six.
constexpr std::size_t kMostOctetsPerUnit = 9;
constexpr std::size_t kFolderLength = sizeof(ZODARA_PRODUCT_FOLDER_ADDRESS) - 1;
constexpr std::size_t kLongestReferralAddress = kFolderLength
    + (sizeof("ssd.php?page=xqvz-refer-a-friend") - 1) + 6 * (sizeof("&taf1=") - 1)
    + kMostOctetsPerUnit * (2 * kMaxNameLength + 2 * kMaxEmailLength + kMaxMessageLength)
    + 3 * kFolderLength; // taf6, the folder address with every octet encoded at worst
// The browser sends "GET ", the address and " HTTP/1.1" as one line; 8190 octets is Apache's
// default ceiling for it, and nginx's 8 KB buffer holds the same line with its CR LF.
static_assert(4 + kLongestReferralAddress + 9 <= 8190,
              "the referral boxes' limits let the address outgrow one request line");

struct RequiredValue {
    QString Referral::*field;
    const char* placeholder; // the box's name as well
    const char* message;
    int maxLength;
};

// The order of the checks is the order in which the user is told what is missing.
constexpr std::array<RequiredValue, 5> kRequiredValues = {{
    {&Referral::Name, "Your Name", "Please Enter Your Name", kMaxNameLength},
    {&Referral::Email, "Your Email Address", "Please Enter Your Email", kMaxEmailLength},
    {&Referral::Message, "Your Message", "Please Enter Your Message", kMaxMessageLength},
    {&Referral::FriendName, "Friend's Name", "Please Enter Your Friend's Name", kMaxNameLength},
    {&Referral::FriendEmail, "Friend's Email Address", "Please Enter Your Friend's Email",
     kMaxEmailLength},
}};

// A line break goes as CR LF but is one character of the box, and of its limit.
qsizetype LengthInTheBox(const QString& value)
{
    return value.size() - value.count(QLatin1String("\r\n"));
}

QString MissingValueMessage(const Referral& referral)
{
    for (const RequiredValue& required : kRequiredValues) {
        // Trimmed here too: a caller that did not trim must not slip a placeholder through.
        const QString value = TrimSpaces(referral.*required.field);
        if (value.isEmpty() || value == QLatin1String(required.placeholder)) {
            return QString::fromLatin1(required.message);
        }
    }
    return {};
}

QString OverLongValueMessage(const Referral& referral)
{
    for (const RequiredValue& required : kRequiredValues) {
        if (LengthInTheBox(referral.*required.field) > required.maxLength) {
            return QStringLiteral("Please Shorten %1 to %2 Characters or Fewer")
                .arg(QLatin1String(required.placeholder))
                .arg(required.maxLength);
        }
    }
    return {};
}

} // namespace

QByteArray ReferralAddress(const Referral& referral)
{
    return PageAddress(PageKey::ReferAFriend) + "&taf1=" + Encoded(referral.Name)
        + "&taf2=" + Encoded(referral.Email) + "&taf3=" + Encoded(referral.Message)
        + "&taf4=" + Encoded(referral.FriendName) + "&taf5=" + Encoded(referral.FriendEmail)
        + "&taf6=" + ProductFolderAddress().toPercentEncoding();
}

QString SubmitReferral(const Referral& referral)
{
    QString refusal = MissingValueMessage(referral);
    if (refusal.isEmpty()) {
        refusal = OverLongValueMessage(referral);
    }
    if (!refusal.isEmpty()) {
        return refusal;
    }
    OpenAddress(ReferralAddress(referral));
    return {};
}

} // namespace TellAFriend
