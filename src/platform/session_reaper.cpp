#include "platform/session_reaper.h"

#ifdef __linux__
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace ostrel::platform {

#ifdef __linux__

namespace {

// Everything below runs in a forked child of a multi-threaded program, so it calls only
// async-signal-safe functions: no allocation, no stdio, no locks.

// How often the reaper looks whether its session still has processes.
constexpr int IDLE_CHECK_MS = 500;

// The session of a process and whether it is a zombie, read from /proc/<pid>/stat. False when
// the process is gone.
bool read_session(pid_t pid, pid_t *session, bool *zombie)
{
    char path[32] = "/proc/";
    char digits[16];
    int count = 0;
    for (pid_t rest = pid; rest > 0 && count < 15; rest /= 10)
        digits[count++] = char('0' + rest % 10);
    int at = 6;
    while (count > 0)
        path[at++] = digits[--count];
    for (const char *tail = "/stat"; *tail; ++tail)
        path[at++] = *tail;
    path[at] = '\0';

    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char line[512];
    const ssize_t size = ::read(fd, line, sizeof line - 1);
    ::close(fd);
    if (size <= 0)
        return false;
    // "pid (name) state ppid pgrp session ...": the name may hold anything, so start after its
    // last closing parenthesis.
    ssize_t close = size - 1;
    while (close >= 0 && line[close] != ')')
        --close;
    if (close < 0 || close + 2 >= size)
        return false;
    *zombie = line[close + 2] == 'Z' || line[close + 2] == 'X';
    ssize_t i = close + 3;
    for (int field = 0; field < 3 && i < size; ++field) {
        while (i < size && line[i] == ' ')
            ++i;
        if (field < 2) {
            while (i < size && line[i] != ' ')
                ++i;
        }
    }
    pid_t value = 0;
    while (i < size && line[i] >= '0' && line[i] <= '9')
        value = value * 10 + (line[i++] - '0');
    *session = value;
    return true;
}

// Calls visit(pid) for every living process of the session but the caller; returns how many.
template<typename Visit>
int for_each_member(pid_t session, Visit visit)
{
    const int dir = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return 0;
    const pid_t self = ::getpid();
    int found = 0;
    alignas(struct dirent64) char buffer[8192];
    for (;;) {
        const ssize_t size = ::getdents64(dir, buffer, sizeof buffer);
        if (size <= 0)
            break;
        for (ssize_t offset = 0; offset < size;) {
            const auto *entry = reinterpret_cast<const struct dirent64 *>(buffer + offset);
            offset += entry->d_reclen;
            pid_t pid = 0;
            const char *name = entry->d_name;
            for (; *name >= '0' && *name <= '9'; ++name)
                pid = pid * 10 + (*name - '0');
            if (*name != '\0' || pid <= 0 || pid == self)
                continue;
            pid_t member_session = 0;
            bool zombie = false;
            if (read_session(pid, &member_session, &zombie) && member_session == session && !zombie) {
                ++found;
                visit(pid);
            }
        }
    }
    ::close(dir);
    return found;
}

bool session_has_processes(pid_t session)
{
    // The leader's process group is the usual home of the session's processes: while it has
    // any, the session is not empty and no scan is needed.
    if (::kill(-session, 0) == 0)
        return true;
    return for_each_member(session, [](pid_t) {}) > 0;
}

void kill_session(pid_t session)
{
    ::kill(-session, SIGKILL);
    // Processes in other groups of the session, and any forked while the kill went out: look
    // again until none is left (a killed process shows as a zombie soon after).
    for (int round = 0; round < 200; ++round) {
        if (for_each_member(session, [](pid_t pid) { ::kill(pid, SIGKILL); }) == 0)
            return;
        const timespec pause{0, 1000000};
        ::nanosleep(&pause, nullptr);
    }
}

[[noreturn]] void run_reaper(int lifeline, pid_t session)
{
    // A group of its own keeps Stop and Ctrl+C, which go to the child's group, away from it.
    ::setpgid(0, 0);
    static constexpr int IGNORED[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE, SIGTSTP,
                                      SIGTTIN, SIGTTOU, SIGUSR1, SIGUSR2, SIGALRM};
    for (int signal : IGNORED)
        ::signal(signal, SIG_IGN);
    // It holds no folder busy and no descriptor but the lifeline (the child's output pipe
    // above all, whose end the console waits for).
    [[maybe_unused]] const int moved = ::chdir("/");
    if (lifeline > 0)
        ::close_range(0, unsigned(lifeline) - 1, 0);
    ::close_range(unsigned(lifeline) + 1, ~0U, 0);

    for (;;) {
        pollfd watch{lifeline, POLLIN, 0};
        const int ready = ::poll(&watch, 1, IDLE_CHECK_MS);
        if (ready > 0) {
            // Nothing is ever written to the lifeline: it is readable only once Ostrel has ended.
            kill_session(session);
            ::_exit(0);
        }
        if (ready == 0 && !session_has_processes(session))
            ::_exit(0);
        if (ready < 0 && errno != EINTR)
            ::_exit(0);
    }
}

// The option that starts a program that links this file as a session reaper (below).
constexpr char REAPER_OPTION[] = "--ostrel-session-reaper";

// Decimal text of a non-negative number, in buffer (at least 24 characters).
char *decimal(long value, char *buffer)
{
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 23);
    int at = 0;
    while (count > 0)
        buffer[at++] = digits[--count];
    buffer[at] = '\0';
    return buffer;
}

bool parse_decimal(const char *text, long *value)
{
    long result = 0;
    if (!text || !*text)
        return false;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9' || result > 100000000)
            return false;
        result = result * 10 + (*text - '0');
    }
    *value = result;
    return true;
}

// A reaper runs as a fresh image of Ostrel's own program, so that it holds none of Ostrel's
// memory: it is started with REAPER_OPTION, the lifeline's descriptor and the session, and this
// runs before anything else of the program's start-up, which it never returns to.
[[gnu::constructor(101)]] void reaper_entry(int argc, char **argv, char **)
{
    if (argc != 4 || !argv || std::strcmp(argv[1], REAPER_OPTION) != 0)
        return;
    long lifeline = -1;
    long session = 0;
    struct stat st {};
    // Only what Ostrel started: the lifeline a pipe, the session the one this process lies in.
    if (!parse_decimal(argv[2], &lifeline) || !parse_decimal(argv[3], &session) || session <= 1
        || ::getsid(0) != pid_t(session) || ::fstat(int(lifeline), &st) != 0 || !S_ISFIFO(st.st_mode))
        ::_exit(2);
    ::prctl(PR_SET_NAME, "ostrel-reaper");
    run_reaper(int(lifeline), pid_t(session));
}

} // namespace

int ostrel_lifeline()
{
    static const int read_end = [] {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return -1;
        // The write end stays open, unused, for Ostrel's whole life.
        return ends[0];
    }();
    return read_end;
}

void start_session_reaper(int lifeline)
{
    if (lifeline < 0)
        return;
    const pid_t session = ::getpid();
    // The reaper is no child of the program: an intermediate process starts it and ends at once,
    // so the program never sees it among its children, and it is reparented.
    ::signal(SIGCHLD, SIG_DFL);
    const pid_t intermediate = ::_Fork();
    if (intermediate < 0)
        return;
    if (intermediate == 0) {
        if (::_Fork() == 0) {
            // The lifeline without close-on-exec, everything else closed, standard streams on
            // /dev/null; then the program again, as a reaper. Should that fail, this copy reaps.
            const int kept = ::fcntl(lifeline, F_DUPFD, 10);
            if (kept < 0)
                run_reaper(lifeline, session);
            ::close_range(0, unsigned(kept) - 1, 0);
            ::close_range(unsigned(kept) + 1, ~0U, 0);
            if (::open("/dev/null", O_RDWR) == 0) {
                ::dup2(0, 1);
                ::dup2(0, 2);
            }
            char lifeline_text[24];
            char session_text[24];
            char name[] = "ostrel-reaper";
            char option[sizeof REAPER_OPTION];
            for (size_t i = 0; i < sizeof REAPER_OPTION; ++i)
                option[i] = REAPER_OPTION[i];
            char *const arguments[] = {name, option, decimal(kept, lifeline_text), decimal(session, session_text),
                                       nullptr};
            ::execve("/proc/self/exe", arguments, environ);
            run_reaper(kept, session);
        }
        ::_exit(0);
    }
    while (::waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
    }
}

#else

int ostrel_lifeline()
{
    return -1;
}

void start_session_reaper(int) {}

#endif

} // namespace ostrel::platform
