#pragma once
// DebugChannel: Ostrel's end of the private channel to the debugger script (assets/debugger/
// ostrel_debug.py). Over a PrivateChannel (a folder of its own, mode 0700, on Unix, or a user-only
// named pipe on Windows; exactly one connection; JSON lines) it reads the debugger's messages into
// the plain structs below and sends the debugger's commands. Nothing received is ever executed:
// every message is checked field by field, and a line that is too long or malformed ends the
// connection with protocol_error. Starting and killing the debugged process is left to the owner
// (the run classes): the channel only gives the arguments that start the script.
#include "core/run/private_channel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace ostrel {

enum class DebugScope { Local, Global };

struct DebugVariable
{
    QString name;
    QString type;
    // The repr, at most 200 characters, or "<unavailable>" when it failed or took too long.
    QString value;
    DebugScope scope = DebugScope::Local;
    // Set by mark_changed_variables: the value differs from the previous stop's, or is new there.
    bool changed = false;
};

struct DebugFrame
{
    QString function; // qualified name: "<module>", "main", "Shape.area"
    QString file;
    int line = 0;
    // Non-zero on the one entry that stands for frames left out of a very deep stack.
    int omitted = 0;
};

struct DebugException
{
    QString type;
    QString message;
};

// What the call that a step just left returned: shown with the stop, until the next one.
struct DebugReturn
{
    QString function; // qualified name, as in DebugFrame
    QString type;
    QString value; // the repr, by DebugVariable's rules
};

struct DebugStop
{
    // "start" (before the first line), "step", "breakpoint" or "exception" (uncaught; the
    // traceback prints after the next command).
    QString reason;
    QString file;
    int line = 0;
    QList<DebugFrame> stack; // outermost first; the last entry is the current frame
    QList<DebugVariable> variables; // the frame's locals, then the module's own globals
    std::optional<DebugException> exception;
    std::optional<DebugReturn> returned;
};

// The function chain of a stop, outermost first, as one line: "<module> → main → area".
QString call_chain_text(const DebugStop &stop);

// Marks in `current` the variables that are new or have another value than at `previous`. Locals
// are compared only when both stops are in the same function at the same depth, globals only
// when both are in the same file; otherwise nothing is marked.
void mark_changed_variables(const DebugStop &previous, DebugStop &current);

// <resource_dir>/assets/debugger/ostrel_debug.py (resource_dir as given by the ui's resource_dir()).
QString debugger_script_path(const QString &resource_dir);

// The interpreter's arguments for a debug run: -u, the script, the channel and project folder,
// the program and its own arguments.
QStringList debugger_arguments(const QString &script_path, const QString &channel_address,
                               const QString &project_folder, const QString &program,
                               const QStringList &program_arguments = {});

class DebugChannel : public QObject
{
    Q_OBJECT
public:
    // The longest line accepted from the debugger, in bytes.
    static constexpr qsizetype MAX_LINE_BYTES = PrivateChannel::MAX_LINE_BYTES;

    explicit DebugChannel(QObject *parent = nullptr);
    ~DebugChannel() override;

    // Creates the private folder and starts listening; false with error_string() when it cannot.
    bool listen();
    // What the script is given as --channel: the socket's path, or the pipe's full name.
    QString address() const;
    QString error_string() const { return _error; }

    bool is_connected() const;
    // True between a stop and the next stepping command.
    bool is_paused() const { return _paused; }
    // The debugger's process id from its greeting; 0 before it.

    // Stepping commands; ignored unless paused, so a key pressed twice sends one step.
    void step_over();
    void step_into();
    void step_out();
    void resume();
    // The prompt (">>> " or "... ") at which the paused debugger takes a line to run in the
    // stopped frame; empty while a line runs, or when not paused.
    QString prompt() const { return _prompt; }
    // Sends a line to run in the stopped frame while the debugger waits at its prompt; false, and
    // nothing sent, otherwise. Its output and traceback go to the program's output; the frame's
    // variables and the next prompt come back.
    bool send_line(const QString &text);
    // Asks the debugger to end the program at once. The owner still kills the process tree.
    void stop();
    // Replaces the breakpoints of one file (1-based lines). The debugger answers with
    // breakpoints_set, lines without code moved to the next line that has some.
    void set_breakpoints(const QString &file, const QList<int> &lines);

    // Drops the connection and stops listening; no signal follows.
    void close();

signals:
    void connected(qint64 pid);
    void stopped(const DebugStop &stop);
    void breakpoints_set(const QString &file, const QList<int> &lines);
    // The stopped frame's variables after a line typed at the prompt ran (locals, then globals).
    void variables_changed(const QList<DebugVariable> &variables);
    // The paused debugger waits for a line at this prompt.
    void prompt_ready(const QString &prompt);
    // Debugging ended while the program runs on: "settrace" (the program set its own trace
    // function) or "tracing_lost" (the recursion limit). The debugger wrote why on standard error.
    void detached(const QString &reason);
    // The program ended with this exit status (its traceback, if any, is already printed).
    void finished(int exit_code);
    // A message broke the protocol; the connection is closed and `message` says why.
    void protocol_error(const QString &message);
    // The connection ended (the program ended, closed the channel, or the channel failed).
    void disconnected();

private:
    // Checks one message after the greeting and turns it into the signals above.
    void _handle_message(const QString &event, const QJsonObject &object);
    void _fail(const QString &message);
    void _send_step(const char *command);
    void _send(const QByteArray &json);

    PrivateChannel *_channel;
    QString _error;
    bool _paused = false;
    QString _prompt;
};

} // namespace ostrel
