// The floors that Zodara's start-up is measured against: a bare Qt Widgets program with one
// window of the main window's size and, with "--fair", the same window carrying what any
// program of this kind shows at start: a menu bar, three labels, a text box and a button, in
// Qt's own look and font. What Zodara needs beyond that is its own cost.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

void AddFairContent(QMainWindow& window)
{
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    int top = 16;
    for (const char* text : {"Welcome", "Sabian Symbols are 360 symbolic images and messages",
                             "Enter Your Problem Or Name Here"}) {
        auto* label = new QLabel(QString::fromLatin1(text), client);
        label->setGeometry(30, top, 380, 20);
        top += 30;
    }
    auto* box = new QPlainTextEdit(client);
    box->setGeometry(30, 100, 375, 39);
    auto* button = new QPushButton(QStringLiteral("Find My &Reading"), client);
    button->setGeometry(35, 176, 375, 33);
    box->setFocus();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(438, 327);
    if (QApplication::arguments().contains(QStringLiteral("--fair"))) {
        AddFairContent(window);
    }
    window.show();
    return application.exec();
}
