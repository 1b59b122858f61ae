// Test fixtures for the game core.
#include "test_game.h"

#include "game/given_entry.h"

DigitGrid GridFromRows(const BoardRows& rows)
{
    DigitGrid grid{};
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9 && col < static_cast<int>(rows[row].size()); ++col) {
            const char c = rows[row][col];
            grid[col][row] = (c >= '1' && c <= '9') ? c - '0' : 0;
        }
    return grid;
}

std::vector<std::string> RowsOfGrid(const DigitGrid& grid)
{
    std::vector<std::string> rows;
    for (int row = 0; row < 9; ++row) {
        std::string line;
        for (int col = 0; col < 9; ++col)
            line += grid[col][row] > 0 ? static_cast<char>('0' + grid[col][row]) : '.';
        rows.push_back(line);
    }
    return rows;
}

void TestGame::TypeStartGrid(const BoardRows& rows)
{
    EnterGivens(*state, GridFromRows(rows));
}

std::string TestGame::CandidatesOf(int col, int row) const
{
    std::string digits;
    for (int digit = 1; digit <= 9; ++digit)
        if (state->Candidates[col][row][digit]) digits += static_cast<char>('0' + digit);
    return digits;
}
