#pragma once

// Ends the process at once, with the given status, when it runs on Qt's native Wayland
// platform; anywhere else it returns, and the application object is taken apart as usual.
// Call it once the program has ended by its own road and only the application object is left.
//
// Qt's Wayland platform reads the compositor's messages on two threads of its own, and taking
// it apart can hang for ever (Qt 6.4.2, and the same code in later versions): the main thread
// announces a read to libwayland on behalf of the first thread, which may be told to quit
// before it wakes, and it then quits without withdrawing the read. The second thread, the one
// for frame callbacks, waits in wl_display_read_events for that read, and the application
// object's destructor waits for the second thread. On a busy machine about one end in eight
// hung so. The compositor frees what a client leaves when its connection closes, and the
// program has nothing to save at its end, so on Wayland nothing of Qt is taken apart.
void EndNowOnNativeWayland(int status);
