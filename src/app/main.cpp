// The program tessarin: the application titled "Tessarin" with its icon and launcher name, the
// main window (which opens the game file named by the first argument), the hidden help window,
// and the event loop.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <string>

#include "app/help_window.h"
#include "app/main_window.h"
#include "files/atomic_file.h"

namespace {

QIcon WindowIcon()
{
    QIcon icon;
    for (const char* size : {"48", "128", "256"})
        icon.addFile(QStringLiteral(":/icons/%1/" TESSARIN_APP_ID ".png").arg(QLatin1String(size)));
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before anything is written: a save over the file-size limit fails and the game stays open.
    IgnoreFileSizeSignal();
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
    // The program speaks German whatever the system's language, Qt's own dialogs included.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    // QApplication has taken out its own options; the path's bytes are used as given.
    const std::string firstArgument = argc > 1 ? argv[1] : "";
    TForm1 form1(firstArgument);
    TFormHelp formHelp;
    form1.SetHelpWindow(&formHelp);
    form1.show();
    return QApplication::exec();
}
