#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The refer-a-friend request and every rule of the exit screen's referral form: the boxes'
// placeholders, what typing and moving the focus do to their texts, and the checks that a
// referral passes before the site's referral page is opened with its values as parameters.
// The window only reads its boxes, passes their texts here and shows the answer.
namespace TellAFriend {

// The five boxes of the referral form, one for each value of a referral.
enum class Box { Name, Email, Message, FriendName, FriendEmail };

// The five values of one referral.
struct Referral {
    QString Name;        // taf1
    QString Email;       // taf2
    QString Message;     // taf3
    QString FriendName;  // taf4
    QString FriendEmail; // taf5
};

// Why a referral, or a character typed into a box, was refused, and the box at fault: the one
// the user has to change.
struct Refusal {
    Box box;
    QString message;
};

// The longest value that a referral carries from each box, in UTF-16 code units (a line break
// in the message counts as one). Together they keep the longest referral address within one
// request line of 8 KB, which web servers commonly accept; a longer address could be refused
// by the site or never reach the browser, and the referral would be lost. A longer value is
// refused with a message that names its box, and stays in the box for the user to shorten.
inline constexpr int kMaxNameLength = 50;   // the user's and the friend's name
inline constexpr int kMaxEmailLength = 254; // the longest address that mail can deliver to
inline constexpr int kMaxMessageLength = 250;

// The box's placeholder, which stands in it while nothing else does and names it to the user.
QString Placeholder(Box box);

// What the box holds when the form is made: its placeholder; for the message box, followed by
// a line break (CR LF), so that focusing it does not clear it and it is sent as it stands.
QString InitialText(Box box);

// The box's text once it has taken the focus: empty in place of its placeholder, spaces around
// the placeholder included; any other text as it stands.
QString TextOnEntering(Box box, const QString& text);

// The box's text once the focus has left it: its placeholder in place of nothing but spaces;
// any other text as it stands, untrimmed.
QString TextOnLeaving(Box box, const QString& text);

// A key's text that the box refuses to take: a space in either e-mail box. (Pasted text is not
// filtered, and the submit does not look for inner spaces.)
std::optional<Refusal> RefuseTyped(Box box, const QString& typed);

// The form's submit, given the boxes' texts as they stand: the values are trimmed of spaces at
// both ends; two e-mail addresses that are the same, or one without an "@" or a ".", are
// refused; then SubmitReferral. Returns the refusal, or nothing when the referral was sent.
std::optional<Refusal> SubmitForm(const Referral& entered);

// Checks a referral and, when every value, trimmed, is given, is not its box's placeholder and
// is within its box's limit, opens its address. Returns the refusal, or nothing when the
// referral was sent.
std::optional<Refusal> SubmitReferral(const Referral& referral);

// The referral page's address: the page key with "taf1" to "taf5" carrying the values and
// "taf6" the product's folder, each percent-encoded as UTF-8 per RFC 3986, so the address is
// plain ASCII and no value can add, cut or change a parameter.
QByteArray ReferralAddress(const Referral& referral);

} // namespace TellAFriend
