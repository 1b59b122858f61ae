// Work run in a forked child process.
#include "child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

std::string RunInChild(const std::function<std::string()>& work, bool dropRoot)
{
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        ::close(channel[0]);
        std::string result;
        constexpr uid_t Nobody = 65534;
        if (dropRoot && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
             ::setresuid(Nobody, Nobody, Nobody) != 0)) {
            result = "SKIP";
        } else {
            try {
                result = work();
            } catch (const std::exception& error) {
                result = std::string("unexpected exception: ") + error.what();
            }
        }
        std::string_view rest = result;
        while (!rest.empty()) {
            const ssize_t count = ::write(channel[1], rest.data(), rest.size());
            if (count <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(count));
        }
        ::_exit(0);  // no atexit handlers or test teardown in the child
    }
    ::close(channel[1]);
    std::string result;
    char buffer[512];
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, count);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "child ended by signal " + std::to_string(WTERMSIG(status));
    return result;
}
