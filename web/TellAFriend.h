#pragma once

#include <QByteArray>
#include <QString>

// The refer-a-friend request: the exit screen's referral box fills a Referral, and
// SubmitReferral checks it and opens the site's referral page with the values as parameters.
namespace TellAFriend {

// The five values of one referral; the exit screen fills them trimmed of spaces at both ends.
struct Referral {
    QString Name;        // taf1
    QString Email;       // taf2
    QString Message;     // taf3
    QString FriendName;  // taf4
    QString FriendEmail; // taf5
};

// The longest value that a referral carries from each box, in UTF-16 code units (a line break
// in the message counts as one). Together they keep the longest referral address within one
// request line of 8 KB, which web servers commonly accept; a longer address could be refused
// by the site or never reach the browser, and the referral would be lost. A longer value is
// refused with a message that names its box, and stays in the box for the user to shorten.
inline constexpr int kMaxNameLength = 50;   // the user's and the friend's name
inline constexpr int kMaxEmailLength = 254; // the longest address that mail can deliver to
inline constexpr int kMaxMessageLength = 250;

// The referral page's address: the page key with "taf1" to "taf5" carrying the values and
// "taf6" the product's folder, each percent-encoded as UTF-8 per RFC 3986, so the address is
// plain ASCII and no value can add, cut or change a parameter.
QByteArray ReferralAddress(const Referral& referral);

// Checks a referral and, when every value, trimmed, is given, is not its box's placeholder and
// is within its box's limit, opens its address. Returns the message that refuses it, or an
// empty text when it was sent.
QString SubmitReferral(const Referral& referral);

} // namespace TellAFriend
