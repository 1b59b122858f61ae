// Test fixtures for the game core: an observable beep and setting, an in-memory protocol,
// and boards written as nine strings ("53..7....", '.', '-' or '0' for an empty cell).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "game/steps.h"

class CountingBeeper : public Beeper {
public:
    void Beep() override { ++count; }
    int count = 0;
};

class FakeSetting : public Setting {
public:
    bool IsChecked() const override { return checked; }
    bool checked = false;
};

using BoardRows = std::array<std::string_view, 9>;

// Row strings into a grid: row r of the strings is row r of the board.
DigitGrid GridFromRows(const BoardRows& rows);
// A grid back into nine row strings, '.' for empty cells; for readable failure messages.
std::vector<std::string> RowsOfGrid(const DigitGrid& grid);

// A game state with its services, as the window holds it; the state lives on the heap
// because its history is large.
struct TestGame {
    CountingBeeper beeper;
    FakeSetting refuseImpossible;
    ProtocolList protocol;
    std::unique_ptr<GameState> state = std::make_unique<GameState>(beeper, refuseImpossible, protocol);

    TestGame() { state->ClearBoard(); }
    explicit TestGame(const BoardRows& startRows) : TestGame() { TypeStartGrid(startRows); }

    GameState& game() { return *state; }
    GameState* operator->() { return state.get(); }
    // Enters the digits as keyboard entry does, in reading order, while no step is logged.
    void TypeStartGrid(const BoardRows& rows);
    const std::vector<std::string>& lines() const { return protocol.Lines(); }
    // The digits 1..9 whose flag is set in the cell, as a string: "129".
    std::string CandidatesOf(int col, int row) const;
};
