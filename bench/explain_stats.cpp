// How the step explainer speaks over a list of puzzles (by default the "top 1465" hard list):
// how many deductions an explained placement lists, how many placements a net says, the longest
// line of the path, and the CPU time of each whole path, each puzzle explained at its level as
// the command line does. A
// measuring program, not a benchmark, so that the figures can be given again:
// explain_stats [puzzle file] [--show N] [--only N] [--slowest K] [--long] prints puzzle N's path
// as well, explains puzzle N alone (for callgrind: --toggle-collect='FindSolutionPath*'), lists the
// K slowest paths, or lists the long lines.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "character_count.h"
#include "puzzles.h"
#include "solver/puzzle_level.h"
#include "solver/step_explainer.h"

namespace {

// A line longer than this is more than a player reads in one breath.
constexpr std::size_t LongLineCharacters = 1500;

double CpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool IsSingle(Technique technique)
{
    return technique == Technique::FullHouse || technique == Technique::NakedSingle ||
           technique == Technique::HiddenSingleBlock || technique == Technique::HiddenSingleRow ||
           technique == Technique::HiddenSingleColumn;
}

std::vector<DigitGrid> ReadPuzzles(const char* fileName)
{
    std::ifstream in(fileName);
    std::vector<DigitGrid> puzzles;
    for (std::string line; std::getline(in, line);)
        if (line.size() >= 81 && line[0] != '#') puzzles.push_back(GridFromLine(line));
    return puzzles;
}

// FNV-1a over the text, carried on from hash.
std::uint64_t HashOf(const std::string& text, std::uint64_t hash)
{
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return hash;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const char* fileName = TESSARIN_BENCH_DATA "/top1465.txt";
    int show = -1, only = -1, slowest = 0;
    bool listLong = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--show" && i + 1 < argc)
            show = std::atoi(argv[++i]);
        else if (arg == "--only" && i + 1 < argc)
            only = std::atoi(argv[++i]);
        else if (arg == "--long")
            listLong = true;
        else if (arg == "--slowest" && i + 1 < argc)
            slowest = std::atoi(argv[++i]);
        else
            fileName = argv[i];
    }
    const std::vector<DigitGrid> puzzles = ReadPuzzles(fileName);
    if (puzzles.empty()) {
        std::fprintf(stderr, "no puzzles in %s\n", fileName);
        return 2;
    }
    int placements = 0, revealed = 0, beyondSingle = 0, fiveOrMore = 0, deductions = 0, nets = 0;
    std::size_t longest = 0;
    // Of every line of every path: a change meant to keep the paths must keep it.
    std::uint64_t linesHash = 0xcbf29ce484222325ull;
    int longestPuzzle = -1, overLong = 0;
    std::vector<double> times;
    std::vector<int> numbers;
    for (std::size_t p = 0; p < puzzles.size(); ++p) {
        if (only >= 0 && static_cast<int>(p) != only) continue;
        // Rated as the command line rates it, outside the time.
        const PuzzleLevel level = RatePuzzle(puzzles[p]).value_or(PuzzleLevel::VeryHard);
        const double start = CpuMilliseconds();
        const SolutionPath path = FindSolutionPath(puzzles[p], puzzles[p], CandidatesOf(puzzles[p]), level);
        times.push_back(CpuMilliseconds() - start);
        numbers.push_back(static_cast<int>(p));
        for (const PathStep& entry : path.Steps) {
            if (entry.Revealed) {
                ++revealed;
                continue;
            }
            ++placements;
            const std::vector<Deduction>& listed = entry.Step.Deductions;
            if (listed.size() > 1 || !IsSingle(listed.back().Kind)) {
                ++beyondSingle;
                deductions += static_cast<int>(listed.size());
                fiveOrMore += listed.size() >= 5;
            }
            nets += listed.back().Kind == Technique::ForcingNet;
        }
        const std::vector<std::string> lines = PathLines(path);
        for (const std::string& line : lines) {
            linesHash = HashOf(line, linesHash);
            overLong += CharacterCount(line) > LongLineCharacters;
            if (listLong && CharacterCount(line) > LongLineCharacters)
                std::printf("long: puzzle %zu, %zu characters: %.60s\n", p, CharacterCount(line), line.c_str());
            if (CharacterCount(line) > longest) {
                longest = CharacterCount(line);
                longestPuzzle = static_cast<int>(p);
            }
        }
        if (static_cast<int>(p) == show)
            for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    }
    std::printf("puzzles %zu, explained placements %d, revealed digits %d\n", puzzles.size(), placements, revealed);
    std::printf("placements beyond a single %d (mean %.2f deductions), with five or more deductions %d (%.1f %%)\n",
                beyondSingle, beyondSingle ? static_cast<double>(deductions) / beyondSingle : 0.0, fiveOrMore,
                beyondSingle ? 100.0 * fiveOrMore / beyondSingle : 0.0);
    std::printf("placements said by a net %d\n", nets);
    std::printf("longest line %zu characters (puzzle %d), lines over %zu characters %d\n", longest, longestPuzzle,
                LongLineCharacters, overLong);
    std::printf("lines checksum %016llx\n", static_cast<unsigned long long>(linesHash));
    if (times.empty()) return 2;
    std::printf("path CPU time median %.2f ms, max %.2f ms (puzzle %d)\n", Median(times),
                *std::max_element(times.begin(), times.end()),
                numbers[std::max_element(times.begin(), times.end()) - times.begin()]);
    std::vector<std::size_t> order(times.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return times[a] > times[b]; });
    for (int i = 0; i < slowest && i < static_cast<int>(order.size()); ++i)
        std::printf("slow: puzzle %d, %.2f ms\n", numbers[order[i]], times[order[i]]);
    return 0;
}
