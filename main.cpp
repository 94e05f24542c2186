#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Command-line arguments change nothing: Qt sees only the program's own name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    return RunZodara(application);
}
