#pragma once

#include <QMainWindow>
#include <QPixmap>

struct Reading;
class InterpretationBox;
class QLabel;
class QPushButton;

// Reading picture 1 to 8, 125 x 150 logical pixels, as sharp as a screen of the given device
// pixel ratio can show it: each picture is drawn at 1x and at 2x ("@2x").
inline constexpr QSize kPictureSize{125, 150};
QPixmap ReadingPicture(int pictureIndex, qreal devicePixelRatio);

// The reading window: one reading, from its creation by a request in the main window until
// Back discards it or the user closes it.
class ReadingWindow final : public QMainWindow {
    Q_OBJECT
public:
    ReadingWindow();

    // Puts a reading into the window, replacing everything it showed before.
    void ShowReading(const Reading& reading);

    // Shows the window centred on the screen, with the focus on Back.
    void ShowCentred();

    // Removes the window without its closing step, as Back does.
    void Discard();

signals:
    // Back was chosen: the main window takes over and discards this window.
    void backRequested();
    // The window's closing step: it is closing and will be discarded.
    void unloading();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();

    QLabel* heading_ = nullptr;
    QLabel* symbol_ = nullptr;
    QLabel* number_ = nullptr;
    InterpretationBox* interpretation_ = nullptr;
    QLabel* picture_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};
