// The digit panel widget.
#include "app/digit_panel.h"

#include <QMouseEvent>

DigitPanel::DigitPanel(int digit, QWidget* parent) : QLabel(QString::number(digit), parent), tag_(digit)
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void DigitPanel::SetLowered(bool lowered)
{
    setFrameShadow(lowered ? QFrame::Sunken : QFrame::Raised);
}

bool DigitPanel::IsLowered() const
{
    return frameShadow() == QFrame::Sunken;
}

// A double click arrives here as well (QWidget passes it on as a press), so each click of
// it makes a move, as every press does.
void DigitPanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (OnMouseDown) OnMouseDown(this);
}

void DigitPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (OnMouseUp) OnMouseUp(this);
}
