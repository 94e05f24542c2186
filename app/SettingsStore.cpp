#include "SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>

namespace SettingsStore {

namespace {

QString Shifted(const QString& text, int shift)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const int code = c.unicode() + shift;
        if (code >= 0 && code <= 255) {
            result.append(QChar(code));
        }
    }
    return result;
}

// The program's own store: its file's name picks the entries, as the program's identity.
QSettings OpenStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QCoreApplication::applicationName());
}

QString EntryPath(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QString EncodeSetting(const QString& text)
{
    return Shifted(text, kShift);
}

QString DecodeSetting(const QString& text)
{
    return Shifted(text, -kShift);
}

std::optional<QString> ReadSetting(const QString& section, const QString& key)
{
    QSettings store = OpenStore();
    if (store.status() != QSettings::NoError) {
        return std::nullopt;
    }
    return store.value(EntryPath(section, key)).toString();
}

bool WriteSetting(const QString& section, const QString& key, const QString& value)
{
    QSettings store = OpenStore();
    if (store.status() != QSettings::NoError) {
        return false;
    }
    store.setValue(EntryPath(section, key), value);
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace SettingsStore
