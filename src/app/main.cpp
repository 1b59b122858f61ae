// The program tessarin: the application titled "Tessarin" with its icon and launcher name, the
// main window (which opens the game file named by the first argument), the hidden help window,
// and the event loop; or, for an option, its answer on standard output without a window.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "files/file_access.h"

namespace {

QIcon WindowIcon()
{
    QIcon icon;
    for (const char* size : {"48", "128", "256"})
        icon.addFile(QStringLiteral(":/icons/%1/" TESSARIN_APP_ID ".png").arg(QLatin1String(size)));
    return icon;
}

// The program speaks German whatever the system's language, Qt's own texts included.
void InstallGermanTexts(QTranslator& qtTexts)
{
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

// An option is answered on the terminal by a QCoreApplication, which needs no display.
int AnswerOptions(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTranslator qtTexts;
    InstallGermanTexts(qtTexts);
    const CommandLineAnswer answer = AnswerCommandLine(QCoreApplication::arguments());
    std::fputs(answer.Output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.Error.toLocal8Bit().constData(), stderr);
    return answer.ExitCode;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before anything is written: a save over the file-size limit fails and the game stays open.
    IgnoreFileSizeSignal();
    if (AnswersWithoutWindow(argc, argv)) return AnswerOptions(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarin"));
    QApplication::setOrganizationName(QStringLiteral("Tessarin"));
    // The settings and Qt's own file-dialog history (which Qt keeps under the fixed name
    // QtProject) go into the program's own folder, before any of them is read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/tessarin"));
    // The launcher's name, so that the task bar counts the window as the launcher's.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARIN_APP_ID));
    QApplication::setWindowIcon(WindowIcon());
    QTranslator qtTexts;
    InstallGermanTexts(qtTexts);
    // QApplication has taken out its own options; the path's bytes are used as given.
    TForm1 form1(GameFileArgument(argc, argv));
    TFormHelp formHelp;
    form1.SetHelpWindow(&formHelp);
    form1.show();
    return QApplication::exec();
}
