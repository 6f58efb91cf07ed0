#pragma once
// ShellChannel: Ostrel's end of the private channel to the runner script (assets/runner/
// ostrel_run.py), which runs the learner's file as a plain run would and then offers a Python
// shell in the program's namespace. Like DebugChannel it runs over a PrivateChannel (a folder of its
// own, mode 0700, on Unix, or a user-only named pipe on Windows; exactly one connection; JSON
// lines). The channel carries only shell lines to the runner and, back, the program's
// end, the module's variables and the prompts; the program's output, the shell's results and its
// tracebacks stay on the process's own output. Nothing received is ever executed: a message that
// is malformed or too long ends the connection with protocol_error. Starting, interrupting
// (SIGINT) and killing the process is left to the owner.
#include "core/run/debug_channel.h"
#include "core/run/error_explanations.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ostrel {

// <resource_dir>/assets/runner/ostrel_run.py (resource_dir as given by the ui's resource_dir()).
QString runner_script_path(const QString &resource_dir);

// The interpreter's arguments for a run with a shell after it: the script, the channel and project
// folder, the program and its own arguments.
QStringList runner_arguments(const QString &script_path, const QString &channel_address,
                             const QString &project_folder, const QString &program,
                             const QStringList &program_arguments = {});

class ShellChannel : public QObject
{
    Q_OBJECT
public:
    // The longest line accepted from the runner, in bytes.
    static constexpr qsizetype MAX_LINE_BYTES = PrivateChannel::MAX_LINE_BYTES;

    explicit ShellChannel(QObject *parent = nullptr);
    ~ShellChannel() override;

    // Creates the private folder and starts listening; false with error_string() when it cannot.
    bool listen();
    // What the script is given as --channel: the socket's path, or the pipe's full name.
    QString address() const;
    QString error_string() const { return _error; }

    bool is_connected() const;
    // The prompt the shell waits at (">>> " or "... "); empty while a line runs or before the shell.
    QString prompt() const { return _prompt; }

    // Sends one shell line (without its line break) while the shell waits at a prompt; false, and
    // nothing sent, otherwise.
    bool send_line(const QString &text);

    // Drops the connection and stops listening; no signal follows. The runner then ends, with the
    // program's exit status.
    void close();

signals:
    void connected(qint64 pid);
    // The program ended with this exit status (its traceback, if any, is printed); `shell` says
    // whether a shell follows (not after sys.exit()).
    void program_ended(int exit_code, bool shell);
    // The program ended with an uncaught exception (its traceback printed just before): the facts
    // an explanation of it needs, as the program's own process gathered them. program_ended follows.
    void error_reported(const ostrel::ErrorFacts &facts);
    // The module's variables after the run and after each shell line that ran.
    void globals_changed(const QList<DebugVariable> &variables);
    // The shell waits for a line at this prompt.
    void prompt_ready(const QString &prompt);
    // A message broke the protocol; the connection is closed and `message` says why.
    void protocol_error(const QString &message);
    // The connection ended (the process ended, or the channel failed).
    void disconnected();

private:
    // Checks one message after the greeting and turns it into the signals above.
    void _handle_message(const QString &event, const QJsonObject &object);
    void _fail(const QString &message);

    PrivateChannel *_channel;
    QString _error;
    QString _prompt;
};

} // namespace ostrel
