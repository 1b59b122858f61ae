// The digit panels for screen readers and the keyboard: a button named "Ziffer 5" whose press
// makes the move as a click on the panel does, and Space or Enter on a panel that has the focus.
#pragma once

class DigitPanel;
class QAccessibleInterface;

// The panel's accessibility interface; the factory of the board's interfaces hands it out.
QAccessibleInterface* NewPanelAccessible(DigitPanel* panel);

// Tab reaches the panel (a click still leaves the focus where it is), and Space, Enter or
// Return press it while it has the focus. While the starting puzzle is typed, the window takes
// every typed character first, these too.
void ReachPanelByKeyboard(DigitPanel& panel);

// A click on the panel: its press, then its release.
void ClickPanel(DigitPanel& panel);
