// The real program as it starts: it ignores SIGXFSZ, so that a save over the file-size limit
// is an error in the box and not the end of the process with the game unsaved.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>

namespace {

// The signals the process ignores, from its status in /proc; 0 once it has gone.
unsigned long long IgnoredSignals(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigIgn:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
    return 0;
}

bool Ignores(unsigned long long mask, int signal)
{
    return (mask >> (signal - 1)) & 1;
}

TEST(ProgramStart, IgnoresTheFileSizeSignal)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An ignored signal is inherited; start from the default so that only the program sets it.
        ::signal(SIGXFSZ, SIG_DFL);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(TESSARIN_PROGRAM, "tessarin", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    bool ignored = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ignored && std::chrono::steady_clock::now() < deadline) {
        ignored = Ignores(IgnoredSignals(child), SIGXFSZ);
        if (!ignored) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int status = 0;
    const bool stillRunning = ::waitpid(child, &status, WNOHANG) == 0;
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(stillRunning) << "the program ended at its start";
    EXPECT_TRUE(ignored);
}

}  // namespace
