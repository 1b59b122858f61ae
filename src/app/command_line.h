// The command line of tessarin: the options that answer on standard output without a window,
// and the game file that the window opens.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

// What the program answers to an option, without a window.
struct CommandLineAnswer {
    QString Output;  // for standard output
    QString Error;   // for standard error
    int ExitCode = 0;
};

// True when the first argument is one of the options: the program then answers without a
// window, and needs no display. Any other first argument names the game file.
bool AnswersWithoutWindow(int argc, char* argv[]);

// The answer to the options in the arguments (the program's name first). Needs a
// QCoreApplication, whose arguments name the program in the help.
CommandLineAnswer AnswerCommandLine(const QStringList& arguments);

// The path's bytes of the game file to open at start-up, as given: the first argument, or the
// one after "--", so that a name that begins with a dash can be opened. Empty for none.
std::string GameFileArgument(int argc, char* argv[]);
