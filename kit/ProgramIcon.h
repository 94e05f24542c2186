#pragma once

#include <QIcon>

// The program's icon, for the windows' title bars, the taskbar and the windows that show it.
QIcon ProgramIcon();
