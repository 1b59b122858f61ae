// The options of tessarin, read with QCommandLineParser.
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstring>

namespace {

const QString HelpName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");

// Every option by its long name; an option that takes a value also matches "--name=value".
const QStringList OptionNames = {HelpName, VersionName};

}  // namespace

bool AnswersWithoutWindow(int argc, char* argv[])
{
    if (argc < 2 || std::strncmp(argv[1], "--", 2) != 0) return false;
    const QString first = QString::fromLocal8Bit(argv[1] + 2);
    const QString name = first.section(QLatin1Char('='), 0, 0);
    return !name.isEmpty() && OptionNames.contains(name);
}

CommandLineAnswer AnswerCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tessarin, ein Sudoku-Spielfeld mit Lösungshilfen.\n"
                       "Ohne Optionen öffnet sich das Fenster, mit einer Spieldatei gleich diese."));
    const QCommandLineOption help(HelpName, QStringLiteral("Zeigt diese Hilfe an."));
    const QCommandLineOption version(VersionName, QStringLiteral("Zeigt die Versionsnummer an."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("Spieldatei"),
                                 QStringLiteral("Die Spieldatei (.sud), die beim Start geöffnet wird. Beginnt "
                                                "ihr Name mit \"-\", steht \"--\" davor."),
                                 QStringLiteral("[--] [Spieldatei]"));

    if (!parser.parse(arguments))
        return {{}, parser.errorText() + QStringLiteral("\n„tessarin --help“ zeigt die Optionen.\n"), 2};
    if (parser.isSet(help)) return {parser.helpText(), {}, 0};
    if (parser.isSet(version))
        return {QStringLiteral("tessarin " TESSARIN_VERSION "\n"), {}, 0};
    return {{}, QStringLiteral("Keine Option erkannt.\n"), 2};
}

std::string GameFileArgument(int argc, char* argv[])
{
    if (argc < 2) return {};
    if (std::strcmp(argv[1], "--") == 0) return argc > 2 ? argv[2] : "";
    return argv[1];
}
