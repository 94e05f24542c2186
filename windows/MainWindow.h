#pragma once

#include "Banners.h"

#include <QMainWindow>
#include <QPointer>

#include <chrono>

class NameBox;
class QFrame;
class QPushButton;
class ReadingWindow;

// The main window: the user types a name or a problem and asks for a reading. After a
// three-second "Please Wait" the reading window takes its place; the main window is only
// hidden, so the text survives until Back brings it back.
class MainWindow final : public QMainWindow {
    Q_OBJECT
    // readingShown carries a ReadingWindow*: its meta-type needs the whole class.
    Q_MOC_INCLUDE("ReadingWindow.h")
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Request a reading, as the button and the File menu do.
    void RequestReading();

    const FooterBanners& footerBanners() const { return footerBanners_; }

    // How long the "Please Wait" lasts; tests shorten it.
    static void SetPauseForTesting(std::chrono::milliseconds pause);

signals:
    // The window's closing step: it is closing and will be discarded.
    void unloading();
    // A reading window has been filled and is about to be shown in this window's place (once
    // the about window is closed, if it is open).
    void readingShown(ReadingWindow* display);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool CheckInput();
    bool CheckCapitals(std::int16_t readingNumber);
    void ShowReadingInPlace(std::int16_t readingNumber);
    void SwapToReading();
    void ReturnFromReading();
    void OpenAbout();
    void BuildMenus();

    NameBox* txtName_ = nullptr;
    QFrame* picMessage_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    FooterBanners footerBanners_{};
    bool pauseRunning_ = false;
    bool aboutOpen_ = false;
    // The pause ran out while the about window was open: the reading is made and waits.
    bool readingWaiting_ = false;
    QPointer<ReadingWindow> display_;
};
