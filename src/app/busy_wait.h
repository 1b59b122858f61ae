// A wait that the user can see and end: the wait cursor for as long as the object lives, and
// after a short while a small dialog with "Abbrechen", for work that runs on in the window's
// own thread.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

class BusyWait {
public:
    // The dialog comes after dialogDelayMs; shorter waits show the cursor alone.
    BusyWait(QWidget* parent, QString text, int dialogDelayMs = 400);
    ~BusyWait();
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

    // Called between pieces of the work: shows the dialog once the wait grows long, lets the
    // window handle its events, and answers false when the user cancelled.
    bool KeepGoing();

private:
    QWidget* parent_;
    QString text_;
    int dialogDelayMs_;
    QElapsedTimer elapsed_;
    QElapsedTimer sinceEvents_;  // since the window last handled its events
    std::unique_ptr<QProgressDialog> dialog_;
};
