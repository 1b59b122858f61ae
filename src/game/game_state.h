// The state of the one open game and the operations that change it: digit placement with
// candidate upkeep, the snapshot history, the protocol, the manual move and undo.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "board_types.h"
#include "game_services.h"

inline constexpr int HistoryCapacity = 281;

// The fields of one game: a plain value, copied whole when a loaded game replaces the current one.
struct GameFields {
    int CursorRow = 0;
    int CursorCol = 0;
    CandidateSet Candidates{};
    DigitGrid Grid{};
    DigitGrid ShownGrid{};  // the digits as they stood at the last board paint
    DigitGrid StartGrid{};  // the starting puzzle, which game files store
    std::array<DigitGrid, HistoryCapacity> History{};
    int HistoryCount = 0;  // 0 = the start grid is being entered
    int FirstBadStep = 0;  // HistoryCount when a non-candidate was first placed; 0 = none
    int FirstBadCol = 0;
    int FirstBadRow = 0;
    std::string GameFileName;

    friend bool operator==(const GameFields&, const GameFields&) = default;
};

class GameState : public GameFields {
public:
    GameState(Beeper& beeper, const Setting& refuseImpossible, ProtocolLines& protocol);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Places digit 1..9 (or clears the cell with 0) and strikes the digit from the cell's
    // row, column and block. Refuses a non-candidate with a beep while "Unmögliche sperren"
    // is checked; otherwise records the first such placement.
    void SetDigit(int col, int row, int digit);
    void EliminateInRow(int digit, int row);
    void EliminateInCol(int digit, int col);
    void EliminateInBlock(int digit, int col, int row);
    void ClearCellCandidates(int col, int row);
    void RecomputeCandidates();
    void ClearBoard();

    void PushHistory();
    void RestoreFromHistory();
    void PopHistory();
    void AppendProtocolLine(const std::string& line);
    void RemoveLastProtocolLine();

    // The digit-panel move on the selected cell. Returns true when the move was made and
    // logged; a filled cell or a refused digit gets a beep and leaves everything as it was.
    bool MakeMove(int digit);
    // Takes back the newest step and removes the last protocol line.
    void Undo();

    bool IsFilled(int col, int row) const { return Grid[col][row] >= 1; }
    ProtocolLines& Protocol() const { return protocol_; }
    void Beep() const { beeper_.Beep(); }

    // A copy of every field, with the same beep and setting but a protocol of its own: a game
    // file is replayed into it and takes the place of this game only when all went well.
    std::unique_ptr<GameState> ScratchCopy(ProtocolLines& protocol) const;
    // Takes over every field and the protocol lines of a scratch state.
    void ReplaceGame(const GameState& loaded);

private:
    Beeper& beeper_;
    const Setting& refuseImpossible_;
    ProtocolLines& protocol_;
};
