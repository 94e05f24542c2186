// A bare Qt Widgets program that shows one window of the main window's size: the floor that
// Zodara's start-up is measured against. With "--with-text" the window also carries a menu
// bar and a line of text, which shows what drawing any text at all costs.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(438, 327);
    if (QApplication::arguments().contains(QStringLiteral("--with-text"))) {
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.menuBar()->addMenu(QStringLiteral("&Help"));
        auto* label = new QLabel(QStringLiteral("Enter Your Problem Or Name Here"), &window);
        label->setGeometry(120, 80, 220, 20);
    }
    window.show();
    return application.exec();
}
