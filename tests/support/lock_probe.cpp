// Claims the program's single-instance lock like a second copy would, prints the outcome
// ("first", "running" or "unguarded") and, when it got the lock, holds it until its standard
// input closes.
#include "app/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("zodara"));
    SingleInstance instance;
    const SingleInstance::Outcome outcome = instance.Claim();
    const char* word = outcome == SingleInstance::Outcome::First ? "first"
        : outcome == SingleInstance::Outcome::AlreadyRunning     ? "running"
                                                                 : "unguarded";
    std::printf("%s\n", word);
    std::fflush(stdout);
    if (outcome == SingleInstance::Outcome::First) {
        std::string line;
        std::getline(std::cin, line);
    }
    return 0;
}
