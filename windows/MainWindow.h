#pragma once

#include "engine/RandomSource.h"
#include "engine/Reading.h"

#include <QMainWindow>
#include <QPointer>

#include <chrono>

class AboutWindow;
class NameBox;
class QFrame;
class QPushButton;
class QTimer;

// The main window: the user types a name or a problem and asks for a reading. After a
// "Please Wait" pause the reading is ready to take this window's place; the window is then only
// hidden, so the text survives until the user comes back from the reading.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPleaseWaitPause = std::chrono::seconds(3);

    // The window draws from the random source for its footer banner, as it is made, and for the
    // picture of every reading.
    explicit MainWindow(RandomSource random,
                        std::chrono::milliseconds pleaseWaitPause = kPleaseWaitPause);

    // Request a reading, as the button and the File menu do.
    void RequestReading();

    // Shows and activates the window again after a reading, ready for the next request, with
    // the focus in the text box.
    void ReturnFromReading();

signals:
    // The window's closing step: it is closing and will be discarded.
    void unloading();
    // The pause is over and no about window stands over this window: the reading is to be shown
    // in its place.
    void readingReady(const Reading& reading);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool CheckInput();
    bool CheckCapitals(std::int16_t readingNumber);
    void EndPause();
    void OpenAbout();
    void BuildMenus();

    RandomSource random_;
    NameBox* nameBox_ = nullptr;
    QFrame* pleaseWaitNotice_ = nullptr;
    QPushButton* requestButton_ = nullptr;
    // Runs while "Please Wait" shows.
    QTimer* pleaseWait_ = nullptr;
    // Fixed when the request is made: typing during the pause does not change the reading.
    std::int16_t readingNumber_ = 0;
    QPointer<AboutWindow> about_;
};
