// A canvas that passes every drawing call on to another canvas and reads back, from the calls
// that draw them, which marks of Teste, Tip and Zwilling are on the board: what a screen reader
// hears of the aids is what the picture shows.
#pragma once

#include <optional>
#include <vector>

#include "game/board_types.h"
#include "view/board_marks.h"
#include "view/canvas.h"

// A unit that Teste marked as passing or failing.
struct UnitMark {
    enum Kind { Row, Column, Block };
    Kind Unit = Row;
    int Index = 0;  // the row, the column, or the block as 3 * block row + block column
    bool Passes = true;
    friend bool operator==(const UnitMark&, const UnitMark&) = default;
};

// The marks on the board, each once, in the order they were first drawn.
struct SeenMarks {
    std::vector<UnitMark> Units;     // Teste: squares on row numbers and column letters, block frames
    std::optional<Cell> Impossible;  // Teste: the circles around the first impossible placement
    bool BoardFrame = false;         // Teste: the red frame, something is wrong
    std::vector<Cell> TipCells;      // Tip: the circled cells
    std::vector<TwinMark> TwinCells; // Zwilling: the cells whose candidate was struck

    bool HasTest() const { return !Units.empty() || Impossible || BoardFrame; }
    friend bool operator==(const SeenMarks&, const SeenMarks&) = default;
};

class MarkReader : public Canvas {
public:
    // Starts with the target's pen, brush and font, and leaves its own on the target at the end.
    explicit MarkReader(Canvas& target);
    ~MarkReader() override;
    MarkReader(const MarkReader&) = delete;
    MarkReader& operator=(const MarkReader&) = delete;

    // The marks drawn since the last fill of the whole board, which paints over every mark.
    const SeenMarks& Seen() const { return seen_; }

    void FillRect(const TRect& rect) override;
    void FrameRect(const TRect& rect) override;
    void TextOut(int x, int y, const std::string& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;

private:
    // The target draws with the tools as this canvas holds them.
    Canvas& Target();
    void NoteUnit(const UnitMark& mark);

    Canvas& target_;
    SeenMarks seen_;
};
