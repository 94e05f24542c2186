#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// A command line the program does not understand, as other Linux programs report it; status 1
// already means that no display could be opened.
constexpr int kMisusedCommandLine = 2;

} // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    // A start from the desktop's menu, or a plain `zodara`, has nothing to answer.
    if (argc <= 1) {
        return std::nullopt;
    }

    // The parser takes the program's name for its usage line from an application object; this one
    // opens no display and is gone before the windows' own is made.
    QCoreApplication commandLine(argc, argv);
    QCommandLineParser parser;
    // "-platform" is named whole in the error, not taken for eight short options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Readings that join letter numerology to the Sabian symbols."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QStringLiteral("Shows the program's name and version and ends."));
    parser.addOption(help);
    parser.addOption(version);

    QTextStream out(stdout);
    QTextStream errors(stderr);
    const QString name = QCoreApplication::applicationName();
    if (!parser.parse(QCoreApplication::arguments())) {
        errors << name << ": " << parser.errorText() << '\n'
               << "Try '" << name << " --help' for more information.\n";
        return kMisusedCommandLine;
    }
    if (!parser.positionalArguments().isEmpty()) {
        errors << name << ": unexpected argument '" << parser.positionalArguments().constFirst()
               << "': Zodara takes no arguments\n";
        return kMisusedCommandLine;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        out << name << ' ' << QStringLiteral(ZODARA_VERSION) << '\n';
        return 0;
    }
    // Only "--", which ends the options and names nothing.
    return std::nullopt;
}
