// The explanation window: the next step or the whole solving path as German text beside the
// board, selectable and copyable, with a button that reveals a digit of the solution when no
// technique finds one. It shows; it never places a digit.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "game/board_types.h"
#include "solver/step_explainer.h"

class QPlainTextEdit;
class QPushButton;

class ExplainWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExplainWindow(QWidget* owner);

    // The next step: its text, and the offer to reveal a digit when it has one.
    void ShowStep(const ExplainedStep& step);
    // The path as numbered lines.
    void ShowPath(const SolutionPath& path);
    QString Text() const;

    // Called with the revealed cell, to mark it on the board.
    std::function<void(const std::vector<Cell>&)> MarkCells;

public slots:
    void VerratenClick();
    void KopierenClick();

private:
    // Shows the window beside its owner the first time, and brings it to the front.
    void ShowBesideOwner();
    void SetText(const QString& text);

    QPlainTextEdit* ExplainText;
    QPushButton* ButtonVerraten;
    QPushButton* ButtonKopieren;
    QPushButton* ButtonSchliessen;
    std::optional<CellDigit> offer_;
    QString offerText_;
    bool besideOwner_ = false;
};
