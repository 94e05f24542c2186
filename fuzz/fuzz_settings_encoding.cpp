// Encoding a setting keeps every character that it can shift into 0..255 and drops the rest,
// and decoding undoes it exactly. Input: UTF-16LE code units.

#include "FuzzSupport.h"
#include "app/SettingsStore.h"

namespace {

using SettingsStore::kShift;

// The text with every character whose code is outside first..last removed.
QString Kept(const QString& text, int first, int last)
{
    QString kept;
    for (const QChar c : text) {
        if (c.unicode() >= first && c.unicode() <= last) {
            kept.append(c);
        }
    }
    return kept;
}

bool AllCodesAtMost(const QString& text, int last)
{
    for (const QChar c : text) {
        if (c.unicode() > last) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QStringView(Utf16FromBytes(data, size)).toString();
    const int lastEncodable = 255 - kShift;

    const QString encoded = SettingsStore::EncodeSetting(text);
    Require(AllCodesAtMost(encoded, 255), "encoding yields codes 0..255 only");

    const QString decoded = SettingsStore::DecodeSetting(encoded);
    if (AllCodesAtMost(text, lastEncodable)) {
        Require(decoded == text, "a text of codes below 256 - kShift survives encode and decode");
    } else {
        Require(decoded == Kept(text, 0, lastEncodable),
                "encode and decode drop exactly the characters that cannot be shifted");
    }

    // Decoding a text that was never encoded (a damaged entry) drops what it cannot shift back.
    QString expectedDecoded;
    for (const QChar c : Kept(text, kShift, 255 + kShift)) {
        expectedDecoded.append(QChar(c.unicode() - kShift));
    }
    Require(SettingsStore::DecodeSetting(text) == expectedDecoded,
            "decoding shifts back exactly the codes kShift..255 + kShift");
    return 0;
}
