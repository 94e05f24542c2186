#pragma once

class QWidget;

// The program's windows that are loaded (visible or hidden), in the order they were created.
// EndProgram walks this list.
void RegisterLoadedWindow(QWidget* window);

// The only way the program ends: closes every loaded window once, in order (each runs its
// closing step, at most once), then ends the event loop with status 0. A closing step that
// asks for the end again while it runs changes nothing.
void EndProgram();

// True from the moment EndProgram starts: no window may come up any more.
bool ProgramEnding();
