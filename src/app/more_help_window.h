// The window "Weitere Befehle und Tasten": the commands and keys that the help window does not
// name, read-only, with an OK button that hides it. It opens with F1 and from the menu bar.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TFormMoreHelp : public QWidget {
    Q_OBJECT
public:
    TFormMoreHelp();

    // Shows the window, or brings it to the front when it is shown already.
    void ShowOrRaise();

private:
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
};
