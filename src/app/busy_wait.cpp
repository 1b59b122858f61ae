// The wait cursor and the cancel dialog of a long piece of work.
#include "app/busy_wait.h"

#include <QApplication>
#include <QProgressDialog>

BusyWait::BusyWait(QWidget* parent, QString text, int dialogDelayMs)
    : parent_(parent), text_(std::move(text)), dialogDelayMs_(dialogDelayMs)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    elapsed_.start();
}

BusyWait::~BusyWait()
{
    QApplication::restoreOverrideCursor();
}

bool BusyWait::KeepGoing()
{
    if (!dialog_ && elapsed_.elapsed() >= dialogDelayMs_) {
        // A busy bar: the work cannot say how far it has got.
        dialog_ = std::make_unique<QProgressDialog>(text_, QStringLiteral("Abbrechen"), 0, 0, parent_);
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->show();
    }
    if (!dialog_) return true;
    // The exact solver asks at every step of its search, far more often than the window needs.
    if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= 20) {
        QApplication::processEvents();
        sinceEvents_.start();
    }
    return !dialog_->wasCanceled();
}
