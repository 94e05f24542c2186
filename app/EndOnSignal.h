#pragma once

class ProgramWindows;

// Ends the program through EndProgram when the system asks it to stop: SIGTERM, SIGINT or
// SIGHUP (a closed terminal or a log-out), and the desktop session ending. The exit screen
// does not come up then, and the single-instance lock and the settings store are left
// clean because the program ends by its own road. A signal that the program was started with
// ignored (nohup) stays ignored. The requests are heard for as long as `program` lives.
void EndOnTerminationRequests(ProgramWindows& program);
