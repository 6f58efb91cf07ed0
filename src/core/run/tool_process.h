#pragma once
// The child processes Ostrel starts for its own tools (making an environment, pip): each one in a
// process group of its own on Linux, ended with Ostrel by a parent-death signal, so that stopping
// it reaches everything it started (pip's build back-ends, say) and none of it outlives Ostrel.
// Their environment is the caller's, with Python's output unbuffered and in UTF-8.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace ostrel {

// Sets up the process as described above; call before start.
void prepare_tool_process(QProcess &process, QProcessEnvironment environment);

// Asks the process's whole group to stop as Ctrl+C would (Python unwinds, pip rolls back).
// Where process groups do not exist, kills the process.
void interrupt_tool_process(QProcess &process);

// Kills the process's whole group at once.
void kill_tool_process(QProcess &process);

// Kills what is left of a process group after its leader has ended (a child that ignored Ctrl+C,
// say); `group` is the leader's process id. Does nothing where process groups do not exist.
void kill_process_group(qint64 group);

// The last `count` non-empty lines of text, joined by "\n".
QString last_lines(const QString &text, int count);

} // namespace ostrel
