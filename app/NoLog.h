#pragma once

// The program writes no log. Qt's own messages would go to standard error, which desktop
// sessions keep in the system journal, and some of them quote the whole address handed to the
// browser: for a referral, two names, two e-mail addresses and a message. So every message is
// dropped except a fatal one, which a crash report needs and which only tells why the program
// cannot go on.
//
// Until the application object is made no window exists, so nothing typed can be in a message.
// The platform's messages from then are held, and when the platform cannot start they are the
// cause the user needs: the program says it in one line, the X or Wayland display it could not
// open by name, or else the platform's own messages, and ends with status 1 instead of aborting.
//
// Call first thing in main, before the application object is made, so that the platform's own
// start-up messages follow the same rule.
void WriteNoLog();
