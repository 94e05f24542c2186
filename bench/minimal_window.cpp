// A bare Qt Widgets program that shows one window of the main window's size: the floor that
// Zodara's start-up is measured against.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(438, 327);
    window.show();
    return application.exec();
}
