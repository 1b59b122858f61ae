// A Qt main window with nothing in it, of the main window's size: the yardstick against
// which bench/startup.sh measures how long tessarin takes to show its window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setGeometry(246, 127, 780, 588);
    window.show();
    return QApplication::exec();
}
