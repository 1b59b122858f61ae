// The command line's solving path: a puzzle as text in, the numbered path from its givens and
// its level out, for puzzle authors and for checking puzzles without a window.
#pragma once

#include <string>
#include <string_view>

struct CommandOutput {
    int ExitStatus = 0;
    std::string Out;  // for standard output
    std::string Err;  // for standard error
};

// The puzzle is read as "Rätsel einfügen" reads text. A puzzle with exactly one solution gives
// its path, one line a step (see PathLines), then "Stufe: Schwer", and exit status 0. A text
// that is no puzzle, or a puzzle without exactly one solution, gives the German message on
// the error side and exit status 2.
CommandOutput SolutionPathCommand(std::string_view puzzleText);
