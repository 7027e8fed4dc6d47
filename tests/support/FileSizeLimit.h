// Runs a piece of a test in a forked child under a file-size limit (RLIMIT_FSIZE) with SIGXFSZ ignored,
// as the host ignores it, so that a write past the limit fails instead of killing the process. The limit
// stays in the child; what the child returns comes back as text.
#pragma once

#include <csignal>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

struct ChildRun {
    bool exited = false; // false: the child died of a signal (signal says which) or never ran
    int signal = 0;
    std::string report; // what body returned
};

inline ChildRun runUnderFileSizeLimit(rlim_t bytes, const std::function<std::string()>& body) {
    ChildRun run;
    int fds[2];
    if (::pipe(fds) != 0) return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        const std::string report = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? body() : "setrlimit failed";
        const bool sent =
            ::write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        // No exit handlers: the child's copy of the test's state is not the test's to tear down.
        ::_exit(sent ? 0 : 3);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return run;
    }
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        run.report.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return run;
    run.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

} // namespace testsupport
