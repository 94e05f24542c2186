#pragma once

#include <thread>

// Reads the system's font configuration on a second thread while the application object
// connects to the display. Both take a good part of the start-up, and the first window cannot
// lay out any text before the configuration is read: done side by side, the window comes up
// sooner wherever there is a second processor core. The configuration is the one that Qt's own
// font database reads, and reads only once: Qt finds it loaded and goes on from there.
//
// Make it just before the application object and call Wait() before the first font is asked
// for, so that Qt never starts a second reading of its own alongside this one.
class FontConfigPreload final {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Returns once the configuration is read (at once when it was read or never started).
    void Wait();

private:
    std::thread reader_;
};
