#pragma once

// Keypad Enter is a screen reader's own command ("where am I"). Qt's accessibility bridge offers
// every key from the window system to assistive technology first and, when the screen reader
// does not claim it (it declines it, or its answer comes too late), hands the key back to the
// program as a key event of its own: one that is not spontaneous.
//
// While assistive technology is active, this filter drops every keypad Enter press and release
// that the bridge hands back, in every window and box of the application. That includes a key
// the screen reader declined, not only one it claimed too late: with a screen reader running,
// keypad Enter does nothing in the program at all, so that it never closes a reading or types a
// line break after the screen reader has already acted on it. Keys straight from the window
// system pass, so that the bridge, whichever of the two filters runs first, still offers them.
// Without assistive technology keypad Enter is Enter.
//
// Call once, before the first window or box.
void LeaveKeypadEnterToScreenReaders();
