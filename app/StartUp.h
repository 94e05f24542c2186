#pragma once

class QApplication;

// Runs the program from start to end: the single-instance rule, the update reminder, the main
// window and its footer banner, then the event loop. Returns the process's exit status.
int RunZodara(QApplication& application);
