// The help window: the German help text in an editable box and an OK button that hides the
// window. It lives from start-up to the end of the program, hidden or shown.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TFormHelp : public QWidget {
    Q_OBJECT
public:
    TFormHelp();

    // Shows the window, or brings it to the front when it is shown already.
    void ShowOrRaise();

public slots:
    void Button1Click();

private:
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
};
