// The help window: the German help text in an editable box and an OK button that hides the
// window. It lives from start-up to the end of the program, hidden or shown. The window of the
// newer commands is laid out the same way, with a text of its own.
#pragma once

#include <QRect>
#include <QString>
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

protected:
    // What sets a window of this layout apart: its names, its text and its place.
    struct Page {
        QString ObjectName;
        QString Title;
        QString Text;
        QString TextName;  // the accessible name of the text box
        QRect Place;
        bool ReadOnly = false;
    };
    explicit TFormHelp(const Page& page);

private:
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
};
