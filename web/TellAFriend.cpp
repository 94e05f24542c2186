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

// What the form knows of each box, in the order of Box.
struct BoxRules {
    Box box;
    QString Referral::*field;
    const char* placeholder; // the box's name as well
    const char* missingMessage;
    int maxLength;
};

// The order of the missing-value checks is the order in which the user is told what is missing.
constexpr std::array<BoxRules, 5> kBoxes = {{
    {Box::Name, &Referral::Name, "Your Name", "Please Enter Your Name", kMaxNameLength},
    {Box::Email, &Referral::Email, "Your Email Address", "Please Enter Your Email",
     kMaxEmailLength},
    {Box::Message, &Referral::Message, "Your Message", "Please Enter Your Message",
     kMaxMessageLength},
    {Box::FriendName, &Referral::FriendName, "Friend's Name", "Please Enter Your Friend's Name",
     kMaxNameLength},
    {Box::FriendEmail, &Referral::FriendEmail, "Friend's Email Address",
     "Please Enter Your Friend's Email", kMaxEmailLength},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kBoxes.size(); ++i) {
            if (kBoxes[i].box != static_cast<Box>(i)) {
                return false;
            }
        }
        return true;
    }(),
    "kBoxes stands in the order of Box");

const BoxRules& RulesOf(Box box)
{
    return kBoxes.at(static_cast<std::size_t>(box));
}

const QString kNoSpaceInEmail = QStringLiteral("Email Address Cannot Contain Space");
const QString kDistinctEmails = QStringLiteral("Please Enter Distinct Email Addresses");
const QString kProperEmail = QStringLiteral("Please Enter Proper Email Address");

bool IsEmailBox(Box box)
{
    return box == Box::Email || box == Box::FriendEmail;
}

// Proper is no more than an "@" and a "." anywhere in the address.
bool IsProperEmail(const QString& address)
{
    return address.contains(QLatin1Char('@')) && address.contains(QLatin1Char('.'));
}

// A line break goes as CR LF but is one character of the box, and of its limit.
qsizetype LengthInTheBox(const QString& value)
{
    return value.size() - value.count(QLatin1String("\r\n"));
}

// The e-mail refusals could mean either of two boxes: a second line names the one at fault.
Refusal RefuseEmail(Box box, const QString& message, const QString& why)
{
    return Refusal{box, message + QLatin1Char('\n') + Placeholder(box) + why};
}

std::optional<Refusal> RefuseEmails(const Referral& referral)
{
    if (referral.FriendEmail == referral.Email) {
        return RefuseEmail(Box::FriendEmail, kDistinctEmails,
                           QStringLiteral(" is the same as ") + Placeholder(Box::Email)
                               + QLatin1Char('.'));
    }
    const QString improper = QStringLiteral(" needs an \"@\" and a \".\".");
    if (!IsProperEmail(referral.Email)) {
        return RefuseEmail(Box::Email, kProperEmail, improper);
    }
    if (!IsProperEmail(referral.FriendEmail)) {
        return RefuseEmail(Box::FriendEmail, kProperEmail, improper);
    }
    return std::nullopt;
}

std::optional<Refusal> RefuseMissingValue(const Referral& referral)
{
    for (const BoxRules& rules : kBoxes) {
        // Trimmed here too: a caller that did not trim must not slip a placeholder through.
        const QString value = TrimSpaces(referral.*rules.field);
        if (value.isEmpty() || value == QLatin1String(rules.placeholder)) {
            return Refusal{rules.box, QString::fromLatin1(rules.missingMessage)};
        }
    }
    return std::nullopt;
}

std::optional<Refusal> RefuseOverLongValue(const Referral& referral)
{
    for (const BoxRules& rules : kBoxes) {
        if (LengthInTheBox(referral.*rules.field) > rules.maxLength) {
            return Refusal{rules.box,
                           QStringLiteral("Please Shorten %1 to %2 Characters or Fewer")
                               .arg(QLatin1String(rules.placeholder))
                               .arg(rules.maxLength)};
        }
    }
    return std::nullopt;
}

} // namespace

QByteArray ReferralAddress(const Referral& referral)
{
    return PageAddress(PageKey::ReferAFriend) + "&taf1=" + Encoded(referral.Name)
        + "&taf2=" + Encoded(referral.Email) + "&taf3=" + Encoded(referral.Message)
        + "&taf4=" + Encoded(referral.FriendName) + "&taf5=" + Encoded(referral.FriendEmail)
        + "&taf6=" + ProductFolderAddress().toPercentEncoding();
}

QString Placeholder(Box box)
{
    return QString::fromLatin1(RulesOf(box).placeholder);
}

QString InitialText(Box box)
{
    return box == Box::Message ? Placeholder(box) + QLatin1String("\r\n") : Placeholder(box);
}

QString TextOnEntering(Box box, const QString& text)
{
    return TrimSpaces(text) == Placeholder(box) ? QString() : text;
}

QString TextOnLeaving(Box box, const QString& text)
{
    return TrimSpaces(text).isEmpty() ? Placeholder(box) : text;
}

std::optional<Refusal> RefuseTyped(Box box, const QString& typed)
{
    if (IsEmailBox(box) && typed == QLatin1String(" ")) {
        return Refusal{box, kNoSpaceInEmail};
    }
    return std::nullopt;
}

std::optional<Refusal> SubmitForm(const Referral& entered)
{
    const Referral referral{TrimSpaces(entered.Name), TrimSpaces(entered.Email),
                            TrimSpaces(entered.Message), TrimSpaces(entered.FriendName),
                            TrimSpaces(entered.FriendEmail)};
    if (std::optional<Refusal> refusal = RefuseEmails(referral)) {
        return refusal;
    }
    return SubmitReferral(referral);
}

std::optional<Refusal> SubmitReferral(const Referral& referral)
{
    std::optional<Refusal> refusal = RefuseMissingValue(referral);
    if (!refusal) {
        refusal = RefuseOverLongValue(referral);
    }
    if (!refusal) {
        OpenAddress(ReferralAddress(referral));
    }
    return refusal;
}

} // namespace TellAFriend
