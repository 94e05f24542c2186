// Whatever the user types into the referral box, its address is plain ASCII, parses as a
// strict URL and carries exactly the page key and taf1..taf6, each value arriving as its
// UTF-8. Input: UTF-16LE code units, the five values separated by the code unit U+FFFF (the
// fifth value takes the rest, U+FFFF included).

#include "FuzzSupport.h"
#include "web/TellAFriend.h"
#include "web/WebPages.h"

#include <QUrl>
#include <QUrlQuery>

#include <array>

namespace {

std::array<QString, 5> SplitValues(const QString& input)
{
    std::array<QString, 5> values;
    qsizetype start = 0;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const qsizetype end = input.indexOf(QChar(0xFFFF), start);
        if (end < 0) {
            values[i] = input.mid(start);
            return values;
        }
        values[i] = input.mid(start, end - start);
        start = end + 1;
    }
    values.back() = input.mid(start);
    return values;
}

// UTF-8 written out by hand, so the check does not lean on the encoder under test. A lone
// surrogate has no UTF-8 form and travels as U+FFFD, the replacement character.
QByteArray ReferenceUtf8(const QString& text)
{
    QByteArray octets;
    const auto put = [&](unsigned value) { octets.append(static_cast<char>(value)); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        unsigned code = text.at(i).unicode();
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size()
            && text.at(i + 1).unicode() >= 0xDC00 && text.at(i + 1).unicode() <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text.at(i + 1).unicode() - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | (code >> 6));
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            put(0xE0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        }
    }
    return octets;
}

bool IsPlainAsciiWithoutSpaces(const QByteArray& address)
{
    for (const char byte : address) {
        const auto octet = static_cast<unsigned char>(byte);
        if (octet <= 0x20 || octet >= 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::array<QString, 5> values =
        SplitValues(QStringView(Utf16FromBytes(data, size)).toString());
    const TellAFriend::Referral referral{values[0], values[1], values[2], values[3], values[4]};

    const QByteArray address = TellAFriend::ReferralAddress(referral);
    Require(IsPlainAsciiWithoutSpaces(address),
            "the address is printable ASCII without spaces or control bytes");

    const QUrl url(QString::fromLatin1(address), QUrl::StrictMode);
    Require(url.isValid(), "the address parses as a strict URL");
    Require(url.adjusted(QUrl::RemoveQuery)
                == QUrl(QString::fromLatin1(ProductFolderAddress() + "ssd.php"), QUrl::StrictMode),
            "the address leads to the redirect script of the product's folder");

    const QUrlQuery query(url);
    const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyEncoded);
    static const std::array<const char*, 7> kNames = {"page", "taf1", "taf2", "taf3",
                                                      "taf4", "taf5", "taf6"};
    Require(items.size() == static_cast<qsizetype>(kNames.size()),
            "the address carries exactly seven parameters");
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        Require(items[i].first == QLatin1String(kNames[i]),
                "the parameters are page, taf1 to taf6, in this order");
    }

    const auto decoded = [&](std::size_t i) {
        return QByteArray::fromPercentEncoding(items[i].second.toLatin1());
    };
    Require(decoded(0) == KeyText(PageKey::ReferAFriend), "page is the referral page's key");
    for (std::size_t i = 0; i < values.size(); ++i) {
        Require(decoded(i + 1) == ReferenceUtf8(values[i]), "each value arrives as its UTF-8");
    }
    Require(decoded(6) == ProductFolderAddress(), "taf6 is the product's folder");
    return 0;
}
