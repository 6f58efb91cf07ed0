#pragma once
// Linux: the end of everything a console's child started, at any depth, when Ostrel ends by any
// cause (a SIGKILL or a crash included). The parent-death signal reaches the direct child only;
// what the child forks is reparented and lives on. So each child, which leads a session of its
// own, gets a reaper: a small process in that session (in a process group of its own, so that
// Stop and Ctrl+C do not reach it) that holds the read end of a pipe whose write end only Ostrel
// holds. When Ostrel ends, the system closes the write end, the reaper reads the end of the
// pipe and kills every process of the session. It ends by itself once the session is empty. It
// runs as a fresh image of Ostrel's own program (started with an option that only it uses and
// that a constructor here handles before main), so it holds none of Ostrel's memory.
// What escapes is a process that starts a session of its own on purpose, as a daemon does.
// On other systems nothing here does anything.

namespace ostrel::platform {

// The read end of Ostrel's lifeline, created on the first call (close-on-exec, so no program
// inherits it); -1 where there is none. Call it before starting a child, on any thread.
int ostrel_lifeline();

// To be called in the child between fork and exec, after setsid: starts the reaper of the
// child's session, watching `lifeline`. Only async-signal-safe calls; does nothing for -1.
void start_session_reaper(int lifeline);

} // namespace ostrel::platform
