#pragma once

#include <QString>

#include <optional>

// The per-user settings store: text entries by section and key under the program's
// application name (the program file's name), kept in the user's configuration folder.
// Keys and values are stored only in their encoded form.
namespace SettingsStore {

// Encoding shifts every character code up by this many; decoding shifts it back. Codes that
// would leave 0..255 are dropped. 5 keeps every ASCII character (0..127) lossless.
constexpr int kShift = 5;

QString EncodeSetting(const QString& text);
QString DecodeSetting(const QString& text);

// The file that holds the entries: zodara.conf (after the program file's name) in the user's
// configuration folder, which is $XDG_CONFIG_HOME, or else .config in the home: $HOME, or
// where neither is set the home that the password database gives the user.
QString StoreFile();

// The entry's value, or empty text when there is none; no value when the store cannot be read.
std::optional<QString> ReadSetting(const QString& section, const QString& key);

// Creates or replaces an entry. False when the store could not be written. A damaged store is
// rewritten with what could be read from it, so nothing readable is lost.
bool WriteSetting(const QString& section, const QString& key, const QString& value);

} // namespace SettingsStore
