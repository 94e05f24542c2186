#pragma once

#include <QDate>

#include <functional>

class ProgramWindows;

// Once per start: when the day last recorded lies more than 14 days from today (either way),
// asks whether to look for an update, opens the download page on Yes, and records today.
// The first start only records today. Any store failure ends it quietly, and so does a request
// to end the program while the question is open: nothing is recorded then.
void CheckUpdateReminder(const ProgramWindows& program);

// Today's date as the reminder sees it; tests set their own clock, an empty function
// restores the system's.
void SetReminderClockForTesting(std::function<QDate()> today);
