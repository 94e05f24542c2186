#include "app/UpdateReminder.h"

#include "app/SettingsStore.h"
#include "kit/MessageBoxes.h"
#include "web/WebPages.h"

namespace {

constexpr int kReminderDays = 14;
const QString kSection = QStringLiteral("Settings");
const QString kKeyName = QStringLiteral("Duration");
const QString kQuestion = QStringLiteral("There maybe an update to this software available\n"
                                         "Do you want to check for an update?");

// Dates are kept as ISO 8601 text: locale short dates may print two-digit years that read
// back in the wrong century.
bool RecordToday(const QString& key, const QDate& today)
{
    return SettingsStore::WriteSetting(kSection, key,
                                       SettingsStore::EncodeSetting(today.toString(Qt::ISODate)));
}

} // namespace

void CheckUpdateReminder(const EndingCheck& programEnding, const ReminderClock& today)
{
    const QString key = SettingsStore::EncodeSetting(kKeyName);
    const std::optional<QString> stored = SettingsStore::ReadSetting(kSection, key);
    if (!stored) {
        return; // the store cannot be read: no question, nothing written
    }
    const QDate lastRecorded =
        QDate::fromString(SettingsStore::DecodeSetting(*stored), Qt::ISODate);
    // No entry, and an entry that is no date, both start the count afresh: otherwise a damaged
    // entry would silence the reminder for good.
    if (!lastRecorded.isValid()) {
        RecordToday(key, today());
        return;
    }
    const qint64 days = today().daysTo(lastRecorded);
    if (days >= -kReminderDays && days <= kReminderDays) {
        return;
    }
    const bool wantsUpdate = MessageBoxes::AskYesNo(nullptr, kQuestion);
    // The system asked the program to stop while the question was open: the box went without
    // an answer, and nothing is saved once the program is ending.
    if (programEnding()) {
        return;
    }
    // Today is taken after the answer, and written before the page opens.
    if (!RecordToday(key, today())) {
        return;
    }
    if (wantsUpdate) {
        OpenWebPage(PageKey::DownloadWebPage);
    }
}
