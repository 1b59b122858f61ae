// The table of the techniques and what each deduction says it rests on: names, levels and order
// come from one table; every deduction along the paths of hard puzzles follows from the
// candidates it names as resting on, as an exhaustive search that knows no technique confirms;
// a deduction narrowed to some strikes says just those; the unit of a single is the one its
// sentence names; the chains that prove a digit agree with the solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "candidate_search.h"
#include "puzzles.h"
#include "solver/exact_solver.h"
#include "solver/puzzle_level.h"
#include "solver/techniques.h"
#include "top_puzzle_sample.h"

namespace {

bool UsesUniqueness(Technique technique)
{
    return technique == Technique::UniqueRectangle1 || technique == Technique::UniqueRectangle2 ||
           technique == Technique::BugPlusOne;
}

// The board the deduction claims to need: the digits' candidates, less what it rests on.
CandidateSet WeakestBoard(const DigitGrid& grid, const Deduction& deduction)
{
    CandidateSet weakest = CandidatesOf(grid);
    for (const CellDigit& gone : deduction.RestsOn) weakest[gone.Col][gone.Row][gone.Digit] = 0;
    return weakest;
}

// Completions of the board with the cell limited to the digits.
int CompletionsWith(const DigitGrid& grid, CandidateSet candidates, const CellDigit& cell, const std::set<int>& digits)
{
    for (int d = 1; d <= 9; ++d)
        if (!digits.contains(d)) candidates[cell.Col][cell.Row][d] = 0;
    return CandidateSearch::Count(grid, candidates, 2);
}

// What the deduction claims follows from what it rests on alone: no completion of the weakest
// board has a struck digit or lacks a placed one. A uniqueness technique claims less: such
// completions come in pairs (or are none), so the one solution is not among them.
void ExpectHonest(const DigitGrid& grid, const Deduction& deduction, const std::string& where)
{
    SCOPED_TRACE(where + ": " + deduction.Text);
    const CandidateSet weakest = WeakestBoard(grid, deduction);
    const auto holds = [&](int completions) {
        return UsesUniqueness(deduction.Kind) ? completions != 1 : completions == 0;
    };
    if (deduction.Kind == Technique::UniqueRectangle1) {
        // The digits struck from the one corner go together.
        std::set<int> struck;
        for (const CellDigit& e : deduction.Eliminations) struck.insert(e.Digit);
        EXPECT_TRUE(holds(CompletionsWith(grid, weakest, deduction.Eliminations.front(), struck)));
    } else {
        for (const CellDigit& e : deduction.Eliminations)
            EXPECT_TRUE(holds(CompletionsWith(grid, weakest, e, {e.Digit}))) << CellName(e.Col, e.Row) << "-" << e.Digit;
    }
    for (const CellDigit& p : deduction.Placements) {
        std::set<int> others;
        for (int d = 1; d <= 9; ++d)
            if (d != p.Digit) others.insert(d);
        EXPECT_TRUE(holds(CompletionsWith(grid, weakest, p, others))) << CellName(p.Col, p.Row) << "=" << p.Digit;
    }
}

// The cells of the 27 units: rows, columns, blocks.
std::vector<std::vector<Cell>> Units()
{
    std::vector<std::vector<Cell>> units(27);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            units[i].push_back({j, i});
            units[9 + i].push_back({i, j});
            units[18 + i].push_back({i % 3 * 3 + j % 3, i / 3 * 3 + j / 3});
        }
    return units;
}

// Whether singles alone, found anew on the whole board after each round, lead from the digit
// taken as true to the target or to a board without a way on: a cell without a candidate or a
// digit without a place in a unit, or two singles for one cell.
bool SinglesLeadTo(DigitGrid grid, CandidateSet candidates, const CellDigit& assumed, const CellDigit& target)
{
    static const std::vector<std::vector<Cell>> units = Units();
    std::vector<CellDigit> round{assumed};
    while (!round.empty()) {
        for (const CellDigit& single : round) {
            int& digit = grid[single.Col][single.Row];
            if (digit >= 1) {
                if (digit != single.Digit) return true;
                continue;
            }
            if (!candidates[single.Col][single.Row][single.Digit]) return true;
            digit = single.Digit;
            candidates[single.Col][single.Row].fill(0);
            for (const auto& unit : units)
                if (std::find(unit.begin(), unit.end(), Cell{single.Col, single.Row}) != unit.end())
                    for (const Cell& peer : unit) candidates[peer.Col][peer.Row][single.Digit] = 0;
        }
        if (grid[target.Col][target.Row] == target.Digit) return true;
        round.clear();
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) {
                if (grid[col][row] >= 1) continue;
                std::vector<int> left;
                for (int d = 1; d <= 9; ++d)
                    if (candidates[col][row][d]) left.push_back(d);
                if (left.empty()) return true;
                if (left.size() == 1) round.push_back({col, row, left.front()});
            }
        for (const auto& unit : units)
            for (int d = 1; d <= 9; ++d) {
                std::vector<Cell> places;
                bool placed = false;
                for (const Cell& cell : unit) {
                    placed = placed || grid[cell.Col][cell.Row] == d;
                    if (grid[cell.Col][cell.Row] < 1 && candidates[cell.Col][cell.Row][d]) places.push_back(cell);
                }
                if (placed) continue;
                if (places.empty()) return true;
                if (places.size() == 1) round.push_back({places.front().Col, places.front().Row, d});
            }
    }
    return false;
}

// Whether some cell's candidates, or some digit's places in a unit, each taken as true, lead by
// singles to the target or to no way on: a forcing net that proves the target, searched anew.
bool SomeNetProves(const DigitGrid& grid, const CandidateSet& candidates, const CellDigit& target)
{
    static const std::vector<std::vector<Cell>> units = Units();
    const auto leads = [&](const CellDigit& assumed) {
        return assumed == target || SinglesLeadTo(grid, candidates, assumed, target);
    };
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            if (grid[col][row] >= 1) continue;
            bool all = true;
            for (int d = 1; d <= 9 && all; ++d)
                if (candidates[col][row][d]) all = leads({col, row, d});
            if (all) return true;
        }
    for (const auto& unit : units)
        for (int d = 1; d <= 9; ++d) {
            bool all = true;
            for (const Cell& cell : unit) {
                if (grid[cell.Col][cell.Row] == d) all = false;
                if (all && grid[cell.Col][cell.Row] < 1 && candidates[cell.Col][cell.Row][d])
                    all = leads({cell.Col, cell.Row, d});
            }
            if (all) return true;
        }
    return false;
}

std::vector<DigitGrid> HardSample()
{
    std::vector<DigitGrid> puzzles;
    for (const NamedPuzzle& puzzle : HardestPuzzles) puzzles.push_back(GridFromLine(puzzle.line));
    for (std::size_t i = 0; i < TopPuzzleSample.size(); i += 2) puzzles.push_back(GridFromLine(TopPuzzleSample[i]));
    return puzzles;
}

TEST(TechniqueTable, NamesLevelsAndOrderComeFromOneTable)
{
    std::set<std::string> names;
    for (int t = 0; t < TechniqueCount; ++t) {
        const auto technique = static_cast<Technique>(t);
        const std::string name = TechniqueName(technique);
        EXPECT_FALSE(name.empty()) << t;
        names.insert(name);
        if (t > 0) {
            EXPECT_LE(LevelOfTechnique(static_cast<Technique>(t - 1)), LevelOfTechnique(technique)) << name;
        }
    }
    // The three hidden singles share their name; every other technique has its own.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(TechniqueCount) - 2);
    const std::pair<Technique, const char*> german[] = {
        {Technique::Skyscraper, "Wolkenkratzer"}, {Technique::TwoStringKite, "Drachen"},
        {Technique::Swordfish, "Schwertfisch"},   {Technique::UniqueRectangle1, "Eindeutiges Rechteck Typ 1"},
        {Technique::XWing, "X-Wing"},             {Technique::ForcingChain, "Auswirkungskette"},
    };
    for (const auto& [technique, name] : german) EXPECT_EQ(TechniqueName(technique), name);
}

TEST(TechniqueTable, ScanningIsTheEasiestLevel)
{
    for (int t = 0; t < TechniqueCount; ++t) {
        const auto technique = static_cast<Technique>(t);
        const bool scanning = technique == Technique::FullHouse || technique == Technique::HiddenSingleBlock ||
                              technique == Technique::HiddenSingleRow || technique == Technique::HiddenSingleColumn;
        EXPECT_EQ(LevelOfTechnique(technique) == PuzzleLevel::VeryEasy, scanning) << TechniqueName(technique);
    }
    EXPECT_EQ(LevelOfTechnique(Technique::NakedSingle), PuzzleLevel::Easy);
}

// A board on the simplest-first path of a puzzle of the hard sample.
struct PathBoard {
    const DigitGrid& grid;
    const CandidateSet& candidates;
    const Deduction& next;  // the deduction the path makes on it
    const DigitGrid& solution;
    int step;
    std::string where;
};

// Calls visit with the boards of the paths of every stride-th puzzle of the hard sample, at most
// steps of each, until the test has a failure.
template <typename Visit>
void ForEachBoardOfHardPaths(std::size_t stride, int steps, Visit&& visit)
{
    const std::vector<DigitGrid> puzzles = HardSample();
    for (std::size_t p = 0; p < puzzles.size(); p += stride) {
        const DigitGrid solution = CountSolutions(puzzles[p]).Solution;
        DigitGrid grid = puzzles[p];
        CandidateSet candidates = CandidatesOf(grid);
        for (int step = 0; step < steps; ++step) {
            const std::optional<Deduction> deduction = FindDeduction(grid, candidates);
            if (!deduction) break;
            visit(PathBoard{grid, candidates, *deduction, solution, step,
                            "puzzle " + std::to_string(p) + " step " + std::to_string(step)});
            if (::testing::Test::HasFailure()) return;
            ApplyDeduction(grid, candidates, *deduction);
        }
    }
}

// Every deduction of the simplest-first path follows from what it rests on; the path never
// uses the forcing chains, which only the explainer asks for.
TEST(RestsOn, EveryDeductionFollowsFromWhatItNames)
{
    std::set<Technique> seen;
    int checked = 0;
    ForEachBoardOfHardPaths(1, 400, [&](const PathBoard& board) {
        EXPECT_NE(board.next.Kind, Technique::ForcingChain);
        seen.insert(board.next.Kind);
        // Singles are many and simple: every tenth step is enough for them.
        if (LevelOfTechnique(board.next.Kind) > PuzzleLevel::Easy || board.step % 10 == 0) {
            ExpectHonest(board.grid, board.next, board.where);
            ++checked;
        }
    });
    EXPECT_GT(checked, 500);
    for (const Technique technique : {Technique::LockedPointing, Technique::NakedPair, Technique::XWing,
                                      Technique::XYChain, Technique::AlternatingChain})
        EXPECT_TRUE(seen.contains(technique)) << TechniqueName(technique);
}

// The chains and nets that the explainer asks for prove a digit of the solution, and follow from
// what they name.
TEST(RestsOn, ChainsAndNetsThatProveADigitFollowFromWhatTheyName)
{
    int proved = 0, nets = 0;
    ForEachBoardOfHardPaths(3, 60, [&](const PathBoard& board) {
        if (board.step % 6 != 0) return;
        for (int cell = 0; cell < 81; cell += 7) {
            const CellDigit target{cell % 9, cell / 9, board.solution[cell % 9][cell / 9]};
            if (board.grid[target.Col][target.Row] >= 1) continue;
            std::vector<std::optional<Deduction>> proofs{FindPlacingChain(board.grid, board.candidates, target),
                                                         FindForcingChain(board.grid, board.candidates, target)};
            for (Deduction& net : ShortestNetProofs(board.grid, board.candidates, {target}, 1)) {
                proofs.emplace_back(std::move(net));
                ++nets;
            }
            for (const std::optional<Deduction>& chain : proofs) {
                if (!chain) continue;
                ++proved;
                EXPECT_EQ(chain->Placements.size(), 1u);
                EXPECT_EQ(chain->Placements.front(), target);
                EXPECT_EQ(chain->Text.rfind(TechniqueName(chain->Kind), 0), 0u) << chain->Text;
                ExpectHonest(board.grid, *chain, board.where);
                if (HasFailure()) return;
            }
        }
    });
    EXPECT_GT(proved, 20);
    EXPECT_GT(nets, 20);
}

// The shortest proof of one target is its placing chain or its forcing chain, whichever is said
// in fewer words; of many targets, the one found when every target is searched on its own: a list
// of more targets than the search passes over at once, by a bit for each, is searched target by
// target, and the same list with its targets once more at the end has the same best.
TEST(ShortestPlacementProof, IsTheProofFoundTargetByTarget)
{
    int proofs = 0, forcing = 0, boards = 0;
    ForEachBoardOfHardPaths(2, 100, [&](const PathBoard& board) {
        if (board.step % 4 != 0) return;
        ++boards;
        std::vector<CellDigit> targets;
        for (int cell = 0; cell < 81; ++cell)
            if (board.grid[cell % 9][cell / 9] < 1)
                targets.push_back({cell % 9, cell / 9, board.solution[cell % 9][cell / 9]});
        for (std::size_t i = 0; i < targets.size(); i += 3) {
            std::optional<Deduction> expected = FindPlacingChain(board.grid, board.candidates, targets[i]);
            const std::optional<Deduction> chain = FindForcingChain(board.grid, board.candidates, targets[i]);
            if (chain && (!expected || chain->Text.size() < expected->Text.size())) expected = chain;
            const std::optional<Deduction> found = ShortestPlacementProof(board.grid, board.candidates, {targets[i]});
            ASSERT_EQ(found.has_value(), expected.has_value()) << board.where << " target " << i;
            if (!found) continue;
            EXPECT_EQ(found->Text, expected->Text) << board.where << " target " << i;
            forcing += found->Kind == Technique::ForcingChain;
        }
        std::vector<CellDigit> oneByOne = targets;
        while (oneByOne.size() <= 64) oneByOne.insert(oneByOne.end(), targets.begin(), targets.end());
        const std::optional<Deduction> found = ShortestPlacementProof(board.grid, board.candidates, targets);
        const std::optional<Deduction> expected = ShortestPlacementProof(board.grid, board.candidates, oneByOne);
        ASSERT_EQ(found.has_value(), expected.has_value()) << board.where;
        if (!found) return;
        ++proofs;
        EXPECT_EQ(found->Text, expected->Text) << board.where;
    });
    EXPECT_GT(boards, 30);
    EXPECT_GT(proofs, 20);
    EXPECT_GT(forcing, 20);
}

// A net places a digit of the solution, and a search that knows only singles finds a net that
// proves it on the weakest board its deduction names.
TEST(RestsOn, NetsFollowBySinglesFromWhatTheyName)
{
    int checked = 0;
    ForEachBoardOfHardPaths(4, 40, [&](const PathBoard& board) {
        if (board.step % 8 != 4) return;
        std::vector<CellDigit> targets;
        for (int cell = 0; cell < 81; ++cell)
            if (board.grid[cell % 9][cell / 9] < 1)
                targets.push_back({cell % 9, cell / 9, board.solution[cell % 9][cell / 9]});
        for (const Deduction& net : ShortestNetProofs(board.grid, board.candidates, targets, 2)) {
            SCOPED_TRACE(board.where + ": " + net.Text);
            ++checked;
            ASSERT_EQ(net.Placements.size(), 1u);
            const CellDigit placed = net.Placements.front();
            EXPECT_EQ(board.solution[placed.Col][placed.Row], placed.Digit);
            EXPECT_EQ(net.Text.rfind("Auswirkungsnetz: ", 0), 0u);
            EXPECT_NE(net.Text.find("Also steht in " + CellName(placed.Col, placed.Row) + " in jedem Fall die " +
                                    std::to_string(placed.Digit) + "."),
                      std::string::npos);
            EXPECT_TRUE(SomeNetProves(board.grid, WeakestBoard(board.grid, net), placed));
            if (HasFailure()) return;
        }
    });
    EXPECT_GT(checked, 20);
}

// The simplest strike is the first one that the techniques from the block-line ones up to the
// level give, each asked alone, on the boards along the paths of hard puzzles, at every level.
TEST(FindSimplestStrike, IsTheFirstStrikeOfTheTechniquesAskedOneByOne)
{
    int strikes = 0, none = 0;
    for (std::size_t p = 0; p < TopPuzzleSample.size(); p += 1) {
        DigitGrid grid = GridFromLine(TopPuzzleSample[p]);
        CandidateSet candidates = CandidatesOf(grid);
        for (int step = 0; step < 200; ++step) {
            for (const PuzzleLevel most : {PuzzleLevel::Medium, PuzzleLevel::Hard, PuzzleLevel::VeryHard}) {
                std::optional<Deduction> expected;
                for (int t = static_cast<int>(Technique::LockedPointing); t < TechniqueCount && !expected; ++t) {
                    if (LevelOfTechnique(static_cast<Technique>(t)) > most) break;
                    expected = FindDeductionBy(static_cast<Technique>(t), grid, candidates);
                    if (expected && !expected->Placements.empty()) expected.reset();
                }
                const std::optional<Deduction> found = FindSimplestStrike(grid, candidates, most);
                ASSERT_EQ(found.has_value(), expected.has_value()) << "puzzle " << p << " step " << step;
                if (!found) {
                    ++none;
                    continue;
                }
                ++strikes;
                EXPECT_EQ(found->Kind, expected->Kind);
                EXPECT_EQ(found->Eliminations, expected->Eliminations);
                EXPECT_EQ(found->Text, expected->Text);
            }
            const std::optional<Deduction> next = FindDeduction(grid, candidates);
            if (!next) break;
            ApplyDeduction(grid, candidates, *next);
        }
    }
    EXPECT_GT(strikes, 100);
    EXPECT_GT(none, 10);
}

// Asked with what they learnt on the boards before, the techniques give what they give when
// asked afresh: along the paths of the hard sample, with a look-ahead's strike made now and then
// as the explainer makes them. Afresh keeps the chains a search kept, as the explainer does.
TEST(SolverMemory, GivesWhatTheTechniquesGiveAfresh)
{
    int deductions = 0, strikes = 0;
    std::vector<DigitGrid> puzzles = HardSample();
    // Paths of the top 1465 list with unique rectangles and wings, whose patterns lie in a few cells.
    for (const char* line : {"49.6..........4.8........5....2...1.....167.2.7...3....689.......25..6..3.......7",
                             "..4..23..85..6.4..........1.8.7...6......5.8...3.4.......5...7...1..62...9..2....",
                             "1.2...6.8..42......5..8.........7835...1.....6...2571....7...694..9..1.2......5.."})
        puzzles.push_back(GridFromLine(line));
    for (std::size_t p = 0; p < puzzles.size(); ++p) {
        DigitGrid grid = puzzles[p];
        CandidateSet candidates = CandidatesOf(grid);
        SolverMemory learnt, afresh;
        const auto forget = [&] {
            afresh.boards.clear();
            afresh.nothingOn.fill(-1);
        };
        const auto expectSame = [&](const std::optional<Deduction>& found, const std::optional<Deduction>& expected,
                                    const std::string& where) {
            ASSERT_EQ(found.has_value(), expected.has_value()) << where;
            if (!found) return;
            EXPECT_EQ(found->Kind, expected->Kind) << where;
            EXPECT_EQ(found->Placements, expected->Placements) << where;
            EXPECT_EQ(found->Eliminations, expected->Eliminations) << where;
            EXPECT_EQ(found->Text, expected->Text) << where;
        };
        for (int step = 0; step < 400 && !HasFailure(); ++step) {
            const std::string where = "puzzle " + std::to_string(p) + " step " + std::to_string(step);
            if (step % 4 == 3) {
                const PuzzleLevel most = step % 8 == 3 ? PuzzleLevel::Hard : PuzzleLevel::VeryHard;
                const std::optional<Deduction> strike = FindSimplestStrike(grid, candidates, most, true, learnt);
                expectSame(strike, FindSimplestStrike(grid, candidates, most), where + " look-ahead");
                if (strike) {
                    ++strikes;
                    ApplyDeduction(grid, candidates, *strike);
                }
            }
            forget();
            const std::optional<Deduction> next = FindDeduction(grid, candidates, true, learnt);
            expectSame(next, FindDeduction(grid, candidates, true, afresh), where);
            if (!next) break;
            ++deductions;
            ApplyDeduction(grid, candidates, *next);
        }
    }
    EXPECT_GT(deductions, 1000);
    EXPECT_GT(strikes, 100);
}

TEST(NarrowedTo, StrikesAndSaysOnlyWhatIsKept)
{
    const DigitGrid grid = GridFromRows({"43.876...", ".5.9.4..7", "7.95.3..4", ".94.678..", "....59...", "517438..6",
                                         ".7.3.5...", ".436.1...", "9.57.2..3"});
    const std::optional<Deduction> pointing = FindDeductionBy(Technique::LockedPointing, grid, CandidatesOf(grid));
    ASSERT_TRUE(pointing.has_value());
    ASSERT_EQ(pointing->Eliminations.size(), 3u);
    const Deduction narrowed = NarrowedTo(*pointing, {pointing->Eliminations[1]});
    ASSERT_EQ(narrowed.Eliminations.size(), 1u);
    EXPECT_EQ(narrowed.Eliminations.front(), pointing->Eliminations[1]);
    EXPECT_EQ(narrowed.Text, "Block-Linien-Ausschluss: In Block G1..I3 steht die 8 nur in Spalte H (H2 und H3); die 8 "
                             "fällt in H8 weg.");
    EXPECT_EQ(narrowed.RestsOn, pointing->RestsOn);
    EXPECT_EQ(narrowed.Cells, pointing->Cells);
}

// A single names the unit it was found in; a naked single, a fish or a chain has none.
TEST(FoundIn, IsTheUnitOfTheSentence)
{
    const DigitGrid block = GridFromRows({"...7.....", ".........", ".........", "7........", ".........", "........7",
                                          ".........", ".........", ".....7..."});
    const std::optional<Deduction> hidden = FindDeductionBy(Technique::HiddenSingleBlock, block, CandidatesOf(block));
    ASSERT_TRUE(hidden.has_value());
    EXPECT_EQ(hidden->FoundIn, (BoardUnit{UnitKind::Block, 4}));
    const DigitGrid row = GridFromRows({"12345678.", ".........", ".........", ".........", ".........", ".........",
                                        ".........", ".........", "........."});
    const std::optional<Deduction> full = FindDeductionBy(Technique::FullHouse, row, CandidatesOf(row));
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->FoundIn, (BoardUnit{UnitKind::Row, 0}));
    const std::optional<Deduction> naked = FindDeductionBy(Technique::NakedSingle, row, CandidatesOf(row));
    ASSERT_TRUE(naked.has_value());
    EXPECT_FALSE(naked->FoundIn.has_value());
}

// Every single on the board, each way it can be seen, is offered; the first is FindDeduction's.
TEST(AllSingles, OffersEveryWayASingleCanBeSeen)
{
    const DigitGrid grid = GridFromRows({"12345678.", ".........", ".........", ".........", ".........", ".........",
                                         ".........", ".........", "........."});
    const std::vector<Deduction> singles = AllSingles(grid, CandidatesOf(grid));
    std::set<Technique> kinds;
    const std::vector<CellDigit> i1{{8, 0, 9}};
    for (const Deduction& single : singles) {
        EXPECT_EQ(single.Placements, i1) << single.Text;
        kinds.insert(single.Kind);
    }
    const std::set<Technique> expected = {Technique::FullHouse, Technique::HiddenSingleRow, Technique::NakedSingle};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(singles.front().Text, FindDeduction(grid, CandidatesOf(grid))->Text);
}

// Asked what it wants of each single by what the single rests on, a caller gets just those, in the
// same order and the same words as among all singles.
TEST(AllSingles, GivesTheSinglesWantedByWhatTheyRestOn)
{
    const DigitGrid grid = GridFromRows(NewspaperPuzzle);
    const CandidateSet candidates = CandidatesOf(grid);
    const std::vector<Deduction> all = AllSingles(grid, candidates);
    ASSERT_GT(all.size(), 4u);
    std::size_t asked = 0;
    const std::vector<Deduction> wanted = AllSingles(grid, candidates, [&](const std::vector<CellDigit>& restsOn) {
        EXPECT_EQ(restsOn, all[asked].RestsOn) << "single " << asked;
        return asked++ % 2 == 1;
    });
    EXPECT_EQ(asked, all.size());
    ASSERT_EQ(wanted.size(), all.size() / 2);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_EQ(wanted[i].Text, all[2 * i + 1].Text);
        EXPECT_EQ(wanted[i].Placements, all[2 * i + 1].Placements);
        EXPECT_EQ(wanted[i].RestsOn, all[2 * i + 1].RestsOn);
    }
}

}  // namespace
