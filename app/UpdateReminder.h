#pragma once

#include <QDate>

#include <functional>

// Today's date, as the reminder asks for it.
using ReminderClock = std::function<QDate()>;
// True once the program is ending.
using EndingCheck = std::function<bool()>;

// Once per start: when the day last recorded lies more than 14 days from today (either way),
// asks whether to look for an update, opens the download page on Yes, and records today.
// The first start only records today. Any store failure ends it quietly, and so does a request
// to end the program while the question is open: nothing is recorded then.
void CheckUpdateReminder(const EndingCheck& programEnding,
                         const ReminderClock& today = QDate::currentDate);
