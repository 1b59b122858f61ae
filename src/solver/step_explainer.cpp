// The next step and the path by the technique solver, checked against the exact solution. The
// techniques run on a board of their own, each deduction carried out there at once; a placement
// becomes a step that names, traced back from what it rests on, only the strikes it needs that
// the board shown to the player does not have yet.
#include "solver/step_explainer.h"

#include <algorithm>
#include <array>

#include "game/protocol.h"
#include "solver/exact_solver.h"

namespace {

// What the exact solver says about the puzzle and the board.
struct Truth {
    bool unique = false;    // the puzzle has exactly one solution
    bool solvable = false;  // the board can be completed (to the one solution, when unique)
    DigitGrid solution{};   // the one solution; else a completion of the board
};

Truth FindTruth(const DigitGrid& start, const DigitGrid& grid)
{
    Truth truth;
    const SolutionCount puzzle = CountSolutions(start, 2);
    if (puzzle.Count == 0) return truth;
    truth.unique = puzzle.Count == 1;
    if (truth.unique) {
        truth.solution = puzzle.Solution;
        truth.solvable = true;
        return truth;
    }
    const SolutionCount board = CountSolutions(grid, 1);
    truth.solvable = board.Count > 0;
    truth.solution = board.Solution;
    return truth;
}

// The flags as given, less those that the digits on the board rule out. When they strike a digit
// of the solution (struck on a board that held a wrong digit then), they are rebuilt from the digits.
CandidateSet UsableCandidates(const DigitGrid& grid, const CandidateSet& candidates, const Truth& truth)
{
    CandidateSet usable = CandidatesOf(grid);
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            for (int d = 1; d <= 9; ++d) usable[col][row][d] = usable[col][row][d] && candidates[col][row][d];
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (grid[col][row] < 1 && !usable[col][row][truth.solution[col][row]]) return CandidatesOf(grid);
    return usable;
}

ExplainedStep WrongDigitStep(const DigitGrid& grid, const Truth& truth)
{
    ExplainedStep step;
    step.Kind = StepKind::WrongDigit;
    int wrong = 0;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            const int value = grid[col][row];
            if (value < 1 || value == truth.solution[col][row]) continue;
            if (++wrong > 1) continue;
            step.Cells.push_back({col, row});
            step.Digit = CellDigit{col, row, value};
            step.Text = "Die " + std::to_string(value) + " in " + CellName(col, row) +
                        " ist falsch: Sie widerspricht der Lösung des Rätsels und muss zurückgenommen werden, bevor "
                        "es weitergeht.";
        }
    if (wrong == 2) step.Text += " Eine weitere Ziffer auf dem Spielfeld ist ebenfalls falsch.";
    if (wrong > 2) step.Text += " Noch " + std::to_string(wrong - 1) + " weitere Ziffern auf dem Spielfeld sind falsch.";
    return step;
}

ExplainedStep NoSolutionStep(bool puzzleHasOne)
{
    ExplainedStep step;
    step.Kind = StepKind::NoSolution;
    step.Text = puzzleHasOne ? "Der Stand führt zu keiner Lösung mehr: Mindestens eine Ziffer auf dem Spielfeld ist falsch."
                             : "Das Rätsel hat keine Lösung; es gibt keinen nächsten Schritt.";
    return step;
}

ExplainedStep SolvedStep()
{
    ExplainedStep step;
    step.Kind = StepKind::Solved;
    step.Text = "Das Rätsel ist gelöst.";
    return step;
}

int CandidateCount(const CandidateSet& candidates, int col, int row)
{
    return static_cast<int>(std::count_if(candidates[col][row].begin() + 1, candidates[col][row].end(),
                                          [](auto flag) { return flag != 0; }));
}

// The empty cell with the fewest candidates left, the first in reading order among equals.
Cell CellToReveal(const DigitGrid& grid, const CandidateSet& candidates)
{
    Cell best{};
    int fewest = 10;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            if (grid[col][row] >= 1) continue;
            const int count = CandidateCount(candidates, col, row);
            if (count < fewest) {
                fewest = count;
                best = {col, row};
            }
        }
    return best;
}

ExplainedStep StuckStep(const DigitGrid& grid, const CandidateSet& candidates, const Truth& truth)
{
    ExplainedStep step;
    const Cell cell = CellToReveal(grid, candidates);
    step.Kind = StepKind::Stuck;
    step.Digit = CellDigit{cell.Col, cell.Row, truth.solution[cell.Col][cell.Row]};
    step.Cells.push_back(cell);
    step.Text = truth.unique ? "Keine der Techniken findet hier die nächste Ziffer. Eine Ziffer der Lösung kann "
                               "verraten werden."
                             : "Keine der Techniken findet hier die nächste Ziffer, und das Rätsel hat mehr als eine "
                               "Lösung. Eine Ziffer aus einer dieser Lösungen kann verraten werden.";
    step.Reveal = RevealText(*step.Digit, !truth.unique);
    return step;
}

// An explanation with this many deductions, or this many bytes, is long: a chain that proves a
// digit at once is looked for instead. A line of the path adds the step's number and its move
// ("63. … [I1]=3") and is then at most 1,500 characters.
constexpr std::size_t LongExplanation = 5;
constexpr std::size_t LongLine = 1485;

void AddCell(std::vector<Cell>& cells, const Cell& cell)
{
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

Deduction PlacementOf(const CellDigit& digit)
{
    Deduction placing;
    placing.Placements.push_back(digit);
    return placing;
}

// The techniques' own board, on which every deduction is made, beside the board shown to the
// player, which has the digits and only the strikes that the steps so far named.
class PathTracer {
public:
    PathTracer(const DigitGrid& grid, const CandidateSet& candidates, const Truth& truth,
               std::optional<PuzzleLevel> level)
        : grid_(grid), candidates_(candidates), shownGrid_(grid), shownCandidates_(candidates), truth_(truth),
          chainsWelcome_(level && *level == PuzzleLevel::VeryHard), levelKnown_(level.has_value())
    {
        for (auto& digits : removedBy_) digits.fill(-1);
    }

    const DigitGrid& ShownGrid() const { return shownGrid_; }
    const CandidateSet& ShownCandidates() const { return shownCandidates_; }

    // The next placement with what it needs named; Stuck with the digit to reveal when no
    // technique places one and no chain or net proves one in few words; Solved on a full board.
    ExplainedStep Next()
    {
        while (!IsFull(grid_)) {
            std::optional<Deduction> found = FindDeduction(grid_, candidates_, truth_.unique, memory_);
            if (!found) break;
            if (!found->Placements.empty()) return Place(*found);
            if (!Make(*found)) break;
        }
        if (IsFull(grid_)) return SolvedStep();
        ExplainedStep stuck = StuckStep(grid_, candidates_, truth_);
        if (std::optional<ExplainedStep> proved = ProvedWhereTechniquesStop(*stuck.Digit)) return *proved;
        return stuck;
    }

    // Shows a step that Next gave: a placement's named strikes and digit; a Stuck step's digit,
    // which is then placed on the techniques' board too.
    void CarryOut(const ExplainedStep& step)
    {
        if (step.Kind == StepKind::Stuck) Make(PlacementOf(*step.Digit));
        for (std::size_t i = 0; i + 1 < step.Deductions.size(); ++i)
            ApplyDeduction(shownGrid_, shownCandidates_, step.Deductions[i]);
        ApplyDeduction(shownGrid_, shownCandidates_, PlacementOf(*step.Digit));
    }

private:
    // Carries out the deduction on the techniques' board and notes what it removed; answers
    // whether it changed anything.
    bool Make(const Deduction& deduction)
    {
        const int index = static_cast<int>(made_.size());
        // Without a level, the first chain the puzzle needs shows that its player knows chains.
        if (!levelKnown_ && LevelOfTechnique(deduction.Kind) == PuzzleLevel::VeryHard) chainsWelcome_ = true;
        bool changed = false;
        const auto noteGone = [&](int col, int row, int d) {
            int& by = removedBy_[CellNumber(col, row)][d];
            if (grid_[col][row] < 1 && candidates_[col][row][d] && by < 0) {
                by = index;
                changed = true;
            }
        };
        for (const CellDigit& p : deduction.Placements) {
            for (int d = 1; d <= 9; ++d) noteGone(p.Col, p.Row, d);
            for (int i = 0; i < 9; ++i) {
                noteGone(i, p.Row, p.Digit);
                noteGone(p.Col, i, p.Digit);
                noteGone(p.Col / 3 * 3 + i % 3, p.Row / 3 * 3 + i / 3, p.Digit);
            }
        }
        for (const CellDigit& e : deduction.Eliminations) noteGone(e.Col, e.Row, e.Digit);
        if (!changed) return false;
        ApplyDeduction(grid_, candidates_, deduction);
        made_.push_back(deduction);
        return true;
    }

    bool Shown(const CellDigit& gone) const
    {
        return shownGrid_[gone.Col][gone.Row] >= 1 || !shownCandidates_[gone.Col][gone.Row][gone.Digit];
    }

    // What a placement needs named: the strikes it rests on, directly or through a named
    // deduction, that the shown board lacks, and the deductions that made them.
    struct Needs {
        std::array<std::array<bool, 10>, 81> strikes{};
        std::vector<bool> named;
        int count = 0;
    };

    Needs Trace(const std::vector<CellDigit>& restsOn) const
    {
        Needs needs;
        needs.named.assign(made_.size(), false);
        std::vector<CellDigit> open = restsOn;
        while (!open.empty()) {
            const CellDigit gone = open.back();
            open.pop_back();
            bool& need = needs.strikes[CellNumber(gone.Col, gone.Row)][gone.Digit];
            if (need || Shown(gone)) continue;
            need = true;
            const int by = removedBy_[CellNumber(gone.Col, gone.Row)][gone.Digit];
            if (by < 0 || needs.named[by]) continue;
            needs.named[by] = true;
            ++needs.count;
            open.insert(open.end(), made_[by].RestsOn.begin(), made_[by].RestsOn.end());
        }
        return needs;
    }

    // The placement that needs the fewest deductions named: the one found, or when that needs
    // some, another single of the board that needs fewer; made, and explained.
    ExplainedStep Place(const Deduction& found)
    {
        Deduction best = found;
        Needs needs = Trace(found.RestsOn);
        CheaperSingle(best, needs);
        if (Long(needs)) LookAhead(best, needs);
        ExplainedStep step = StepOf(Named(best, needs));
        if (IsLong(step)) ProveInOneBreath(step, best);
        Make(best);
        return step;
    }

    // Another single of the techniques' board that needs fewer deductions named: of those that
    // need the fewest, the first. Only a single that needs fewer than every one before it is
    // worded.
    void CheaperSingle(Deduction& best, Needs& needs) const
    {
        if (needs.count == 0) return;
        int fewest = needs.count;
        const std::vector<Deduction> fewer = AllSingles(grid_, candidates_, [&](const std::vector<CellDigit>& restsOn) {
            if (fewest == 0) return false;
            const int count = Trace(restsOn).count;
            if (count >= fewest) return false;
            fewest = count;
            return true;
        });
        if (fewer.empty()) return;
        best = fewer.back();
        needs = Trace(best.RestsOn);
    }

    // A long placement may wait for a few more strikes of the techniques it uses already: after
    // them another single may need fewer deductions named. The strikes stay made (they hold);
    // they are named only where a later step needs them.
    void LookAhead(Deduction& best, Needs& needs)
    {
        constexpr int MoreStrikes = 4;
        PuzzleLevel most = LevelOfTechnique(best.Kind);
        for (std::size_t i = 0; i < made_.size(); ++i)
            if (needs.named[i]) most = std::max(most, LevelOfTechnique(made_[i].Kind));
        for (int more = 0; more < MoreStrikes && Long(needs); ++more) {
            const std::optional<Deduction> strike =
                FindSimplestStrike(grid_, candidates_, most, truth_.unique, memory_);
            if (!strike || !Make(*strike)) return;
            // The single found stays as it was: a strike made after it takes nothing it rests on.
            needs.named.resize(made_.size(), false);
            CheaperSingle(best, needs);
        }
    }

    // A placement with this much named besides makes a long step.
    static bool Long(const Needs& needs) { return static_cast<std::size_t>(needs.count) + 1 >= LongExplanation; }

    static bool IsLong(const ExplainedStep& step)
    {
        return step.Deductions.size() >= LongExplanation || step.Text.size() > LongLine;
    }

    // Whether one step is better said than the other: by fewer deductions, within the length a
    // line may have; then by fewer words.
    static bool Better(const ExplainedStep& one, const ExplainedStep& other)
    {
        const auto fits = [](const ExplainedStep& step) { return step.Text.size() <= LongLine; };
        if (fits(one) != fits(other)) return fits(one);
        if (!fits(one)) return one.Text.size() < other.Text.size();
        if (one.Deductions.size() != other.Deductions.size()) return one.Deductions.size() < other.Deductions.size();
        return one.Text.size() < other.Text.size();
    }

    // A long step said by a chain that proves the step's digit, or another digit of the one
    // solution, named with what it needs of the strikes made: a chain found on the shown board is
    // the whole line. Between the shown board and the techniques' board lie boards with the
    // strikes that need few deductions named: a chain found there needs few of them. The boards
    // are tried from the shown one on, until a step is short; whichever is best is taken. Where
    // chains leave a line too long to read, a forcing net of singles may say it shorter: on the
    // shown board, on the board with the strikes that take no chain, then on the others. Only
    // where the puzzle has needed chains already is a step said by one: a player of a puzzle
    // without chains gets the simpler steps, however many.
    void ProveInOneBreath(ExplainedStep& step, Deduction& placing) const
    {
        if (!chainsWelcome_) return;
        std::vector<CellDigit> targets{*step.Digit};
        if (truth_.unique)
            for (int row = 0; row < 9; ++row)
                for (int col = 0; col < 9; ++col)
                    if (grid_[col][row] < 1 && !(col == step.Digit->Col && row == step.Digit->Row))
                        targets.push_back({col, row, truth_.solution[col][row]});
        const auto take = [&](std::optional<Deduction> proof) {
            if (!proof) return;
            ExplainedStep proved = StepOf(Named(*proof, Trace(proof->RestsOn)));
            if (Better(proved, step)) {
                step = std::move(proved);
                placing = *proof;
            }
        };
        // Each answers whether the step is short now.
        const auto byChains = [&](const CandidateSet& candidates) {
            take(ShortestPlacementProof(shownGrid_, candidates, targets));
            return !IsLong(step);
        };
        const auto byNets = [&](const CandidateSet& candidates) {
            for (Deduction& net : ShortestNetProofs(shownGrid_, candidates, targets, NetsTried)) take(std::move(net));
            return step.Text.size() <= LongLine;
        };
        if (byChains(shownCandidates_) || OnBoardsBeyondTheShown(MostNamedBetweenShort, byChains) ||
            step.Text.size() <= LongLine)
            return;
        if (byNets(shownCandidates_) || byNets(ChainFreeBoard())) return;
        OnBoardsBeyondTheShown(MostNamedBetween, byNets);
    }

    // Calls prove with the boards between the shown one and the techniques' one, up to those with
    // the strikes that need mostNamed deductions named, then the techniques' one (the shown digits
    // on all), until it answers true; answers whether it did.
    template <typename Prove>
    bool OnBoardsBeyondTheShown(int mostNamed, Prove&& prove) const
    {
        const std::vector<int> named = NamedToStrike();
        CandidateSet between = shownCandidates_;
        for (int most = 1; most <= mostNamed; ++most) {
            bool more = false;
            for (std::size_t i = 0; i < made_.size(); ++i) {
                if (named[i] != most) continue;
                for (const CellDigit& e : made_[i].Eliminations) between[e.Col][e.Row][e.Digit] = 0;
                more = true;
            }
            if (more && prove(between)) return true;
        }
        return prove(candidates_);
    }

    // The shown board with the strikes of every deduction made that is no chain and rests on none.
    CandidateSet ChainFreeBoard() const
    {
        const auto isChain = [&](std::size_t i) { return LevelOfTechnique(made_[i].Kind) == PuzzleLevel::VeryHard; };
        CandidateSet board = shownCandidates_;
        for (std::size_t i = 0; i < made_.size(); ++i) {
            if (isChain(i)) continue;
            const Needs needs = Trace(made_[i].RestsOn);
            bool restsOnChain = false;
            for (std::size_t j = 0; j < i && !restsOnChain; ++j) restsOnChain = needs.named[j] && isChain(j);
            if (!restsOnChain)
                for (const CellDigit& e : made_[i].Eliminations) board[e.Col][e.Row][e.Digit] = 0;
        }
        return board;
    }

    // Where the techniques find no next digit, a forcing chain or net may still prove a digit of
    // the one solution in a line short enough to read: that of the cell that would be revealed, or
    // of another with as few candidates; on the shown board, or else on the techniques' one.
    std::optional<ExplainedStep> ProvedWhereTechniquesStop(const CellDigit& revealed)
    {
        if (!truth_.unique) return std::nullopt;
        const int fewest = CandidateCount(candidates_, revealed.Col, revealed.Row);
        std::vector<CellDigit> targets{revealed};
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                if (grid_[col][row] < 1 && CandidateCount(candidates_, col, row) == fewest &&
                    !(col == revealed.Col && row == revealed.Row))
                    targets.push_back({col, row, truth_.solution[col][row]});
        std::optional<ExplainedStep> best;
        Deduction placing;
        const auto take = [&](std::optional<Deduction> proof) {
            if (!proof) return;
            ExplainedStep proved = StepOf(Named(*proof, Trace(proof->RestsOn)));
            if (proved.Text.size() > LongLine || (best && !Better(proved, *best))) return;
            best = std::move(proved);
            placing = *proof;
        };
        for (const CandidateSet* candidates : {&shownCandidates_, &candidates_}) {
            take(ShortestPlacementProof(shownGrid_, *candidates, targets));
            for (Deduction& net : ShortestNetProofs(shownGrid_, *candidates, targets, NetsTried)) take(std::move(net));
            if (best) break;
        }
        if (best) Make(placing);
        return best;
    }

    // Boards between the shown one and the techniques' one have the strikes of the deductions
    // that need at most this many deductions named, themselves included: a few boards for a
    // chain, more for a net, which is looked for only where chains leave a line too long to read.
    static constexpr int MostNamedBetweenShort = 3;
    static constexpr int MostNamedBetween = 12;
    // The nets of a board that are weighed for a line too long to read: the shortest nets may
    // rest on more deductions named than others.
    static constexpr std::size_t NetsTried = 6;

    // For each deduction made that strikes what the shown board still has: how many deductions a
    // step would name for it, itself included; 0 for the others.
    std::vector<int> NamedToStrike() const
    {
        std::vector<int> named(made_.size(), 0);
        for (std::size_t i = 0; i < made_.size(); ++i) {
            const std::vector<CellDigit>& strikes = made_[i].Eliminations;
            if (made_[i].Placements.empty() &&
                std::any_of(strikes.begin(), strikes.end(), [&](const CellDigit& e) { return !Shown(e); }))
                named[i] = Trace(made_[i].RestsOn).count + 1;
        }
        return named;
    }

    static ExplainedStep StepOf(std::vector<Deduction> deductions)
    {
        ExplainedStep step;
        step.Kind = StepKind::Placement;
        step.Digit = deductions.back().Placements.front();
        step.Deductions = std::move(deductions);
        for (const Deduction& d : step.Deductions) {
            step.Text += (step.Text.empty() ? "" : "\n") + d.Text;
            for (const Cell& cell : d.Cells) AddCell(step.Cells, cell);
        }
        // Too long in whole sentences: the strikes in few words, the placement in full.
        if (step.Text.size() > LongLine) {
            step.Text.clear();
            for (std::size_t i = 0; i < step.Deductions.size(); ++i)
                step.Text += (i == 0 ? "" : "\n") +
                             (i + 1 < step.Deductions.size() ? BriefText(step.Deductions[i]) : step.Deductions[i].Text);
        }
        const Cell placed{step.Digit->Col, step.Digit->Row};
        std::erase(step.Cells, placed);
        step.Cells.push_back(placed);
        return step;
    }

    // The deductions named for the placement: those it needs, each striking only what is
    // needed, in the order they were made; the placing one last.
    std::vector<Deduction> Named(const Deduction& placing, const Needs& needs) const
    {
        std::vector<Deduction> deductions;
        for (std::size_t i = 0; i < made_.size(); ++i) {
            if (!needs.named[i]) continue;
            std::vector<CellDigit> strikes;
            for (const CellDigit& e : made_[i].Eliminations)
                if (needs.strikes[CellNumber(e.Col, e.Row)][e.Digit] &&
                    removedBy_[CellNumber(e.Col, e.Row)][e.Digit] == static_cast<int>(i))
                    strikes.push_back(e);
            deductions.push_back(NarrowedTo(made_[i], std::move(strikes)));
        }
        deductions.push_back(placing);
        return deductions;
    }

    DigitGrid grid_;
    CandidateSet candidates_;
    DigitGrid shownGrid_;
    CandidateSet shownCandidates_;
    const Truth& truth_;
    std::vector<Deduction> made_;
    SolverMemory memory_;
    // A long step may be said by one chain; settled by the level when it is known.
    bool chainsWelcome_ = false;
    bool levelKnown_ = false;
    // The deduction (index into made_) that removed each candidate of each cell; -1 for one
    // gone before the path started.
    std::array<std::array<int, 10>, 81> removedBy_{};
};

}  // namespace

ExplainedStep ExplainNextStep(const DigitGrid& start, const DigitGrid& grid, const CandidateSet& candidates,
                              std::optional<PuzzleLevel> level)
{
    const Truth truth = FindTruth(start, grid);
    if (!truth.solvable) {
        if (truth.unique) return WrongDigitStep(grid, truth);
        return NoSolutionStep(CountSolutions(start, 1).Count > 0);
    }
    if (truth.unique) {
        ExplainedStep wrong = WrongDigitStep(grid, truth);
        if (wrong.Digit) return wrong;
    }
    return PathTracer(grid, UsableCandidates(grid, candidates, truth), truth, level).Next();
}

std::string RevealText(const CellDigit& digit, bool oneOfSeveral)
{
    return "In " + CellName(digit.Col, digit.Row) + " steht die " + std::to_string(digit.Digit) +
           (oneOfSeveral ? " (aus einer Lösung des Rätsels)." : " (aus der Lösung des Rätsels).");
}

SolutionPath FindSolutionPath(const DigitGrid& start, const DigitGrid& grid, const CandidateSet& candidates,
                              std::optional<PuzzleLevel> level)
{
    SolutionPath path;
    const Truth truth = FindTruth(start, grid);
    if (!truth.solvable || (truth.unique && WrongDigitStep(grid, truth).Digit)) {
        path.End = ExplainNextStep(start, grid, candidates, level);
        return path;
    }
    PathTracer tracer(grid, UsableCandidates(grid, candidates, truth), truth, level);
    for (ExplainedStep step = tracer.Next(); step.Kind != StepKind::Solved; step = tracer.Next()) {
        PathStep entry;
        entry.Revealed = step.Kind == StepKind::Stuck;
        entry.Grid = tracer.ShownGrid();
        entry.Candidates = tracer.ShownCandidates();
        tracer.CarryOut(step);
        if (entry.Revealed) step.Text = step.Reveal;
        entry.Circles = step.Cells;
        entry.Step = std::move(step);
        path.Steps.push_back(std::move(entry));
    }
    path.End = SolvedStep();
    return path;
}

std::string PathLine(const PathStep& step, int number)
{
    std::string text = step.Step.Text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    const CellDigit& placed = *step.Step.Digit;
    const std::string move = " " + MoveLine(placed.Col, placed.Row, placed.Digit);
    if (step.Revealed) return "Verraten: " + text + move;
    return std::to_string(number) + ". " + text + move;
}

std::vector<std::string> PathLines(const SolutionPath& path)
{
    std::vector<std::string> lines;
    if (path.Steps.empty()) {
        lines.push_back(path.End.Text);
        return lines;
    }
    int number = 0;
    for (const PathStep& step : path.Steps) lines.push_back(PathLine(step, step.Revealed ? 0 : ++number));
    return lines;
}
