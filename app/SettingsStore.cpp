#include "app/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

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

// The home folder that the password database gives the user; empty when it gives none.
QString HomeFromPasswordDatabase()
{
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
}

// The program's own store: its file's name picks the entries, as the program's identity. Qt
// finds the configuration folder from XDG_CONFIG_HOME, or else from HOME; with neither set it
// would settle on the root of the file system, so the user's home comes from the password
// database instead.
QSettings OpenStore()
{
    const QString name = QCoreApplication::applicationName();
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") && qEnvironmentVariableIsEmpty("HOME")) {
        const QString home = HomeFromPasswordDatabase();
        if (!home.isEmpty()) {
            return QSettings(home + QStringLiteral("/.config/") + name + QStringLiteral(".conf"),
                             QSettings::NativeFormat);
        }
    }
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, name);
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

QString StoreFile()
{
    return OpenStore().fileName();
}

std::optional<QString> ReadSetting(const QString& section, const QString& key)
{
    QSettings store = OpenStore();
    // A damaged file (FormatError) still gives the entries Qt could read.
    if (store.status() == QSettings::AccessError) {
        return std::nullopt;
    }
    return store.value(EntryPath(section, key)).toString();
}

bool WriteSetting(const QString& section, const QString& key, const QString& value)
{
    {
        QSettings store = OpenStore();
        if (store.status() == QSettings::AccessError) {
            return false;
        }
        // Writing a damaged file rewrites it with every entry Qt could read plus this one:
        // the store is repaired and nothing readable is lost.
        store.setValue(EntryPath(section, key), value);
        store.sync();
        if (store.status() == QSettings::AccessError) {
            return false;
        }
    }
    // The status keeps the first error met, so a rewrite of a damaged file cannot report
    // its own success: read the entry back instead.
    return ReadSetting(section, key) == value;
}

} // namespace SettingsStore
