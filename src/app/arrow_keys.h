// The arrow keys on one widget, handed on as a step of the cell frame.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class ArrowKeys : public QObject {
    Q_OBJECT
public:
    // onArrow gets the step (−1, 0 or 1 in each direction) of an arrow key pressed on widget
    // without Shift, Ctrl, Alt or Meta, and returns true to consume it.
    ArrowKeys(QWidget& widget, std::function<bool(int dCol, int dRow)> onArrow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(int, int)> onArrow_;
};
