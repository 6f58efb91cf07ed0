#pragma once
// RunSession: one run of the current file in the Output view. It prints the issues report or
// "Running at <path>", shows the program's output coloured chunk by chunk, gives the answer
// area the keyboard focus for the whole run (a recognised prompt takes it back to the answer),
// sends each answer to the program, and prints the stop and finish lines. It knows nothing of
// the window: the window saves the document and gathers the issues, then calls start.
//
// With the runner script set, a run goes through it (assets/runner/ostrel_run.py): when the
// program ends normally or by an uncaught exception, the finish line is followed by a Python
// shell in the program's namespace, its ">>> " prompt in the answer line. At the prompt the run
// counts as ended (is_running() is false, running_changed(false) was emitted) while the process
// lives on for the shell; in_shell() says so. The shell's lines travel on the runner's private
// channel, never on the program's standard input, and nothing from the channel is executed here.
#include "core/run/debug_channel.h"
#include "core/run/output_rules.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QTimer;

namespace ostrel {

class InlineInputOutput;
class PythonRunner;
struct ErrorFacts;
class ShellChannel;

class RunSession : public QObject
{
    Q_OBJECT
public:
    // Uses the runner and the view for the life of the session; owns neither.
    RunSession(PythonRunner *runner, InlineInputOutput *view, QObject *parent = nullptr);

    // Clears the view. With issues (what Python cannot run), shows the "Code Issues" report for
    // the folder and runs nothing; otherwise lists the possible problems, if any, and runs the
    // file in the folder below them. A program that is still running is stopped first.
    void start(const QString &path, const QString &folder, const QStringList &issues,
               const QStringList &possible_problems = {});
    // As start, but the interpreter is given these arguments (a debugger that runs the file)
    // and the view says "Debugging at <path>".
    void start_debug(const QString &path, const QString &folder, const QStringList &issues,
                     const QStringList &interpreter_arguments, const QStringList &possible_problems = {});
    // Shows at once what the program has printed so far (before a debugger stop is shown).
    void flush_output();
    // Kills the running program with everything it started and says so; nothing when idle. In
    // the shell after a run: interrupts the line that runs (KeyboardInterrupt, the shell stays),
    // or ends the shell when it waits at its prompt.
    void stop();
    // The program runs (false at the shell's prompt and while a shell line runs).
    bool is_running() const;
    // The program's own process reports the uncaught exception it ended with (the runner's
    // ShellChannel::error_reported): the explanation goes under its traceback at once, in place of
    // the one the traceback's text alone would give at the end of the run.
    void explain_error(const ErrorFacts &facts);

    // The program has ended and its shell lives on (waiting at a prompt or running a line).
    bool in_shell() const { return _in_shell; }
    // Ends the shell after a run, with the process; nothing when there is none.
    void end_shell();

    // A paused debugger's prompt (">>> " or "... "), shown in the answer line without taking the
    // focus: the next answer goes out as debug_line_submitted, not to the program. A ">>> " left
    // unused since the last stop is not shown twice.
    void show_debug_prompt(const QString &prompt);
    // The debugger goes on: answers go to the program again.
    void end_debug_prompt() { _debug_prompt = false; }

    // The runner script that offers the shell (runner_script_path of the resources); empty (the
    // default) runs programs directly, without a shell.
    void set_runner_script_path(const QString &path) { _runner_script = path; }
    // The folder of the last run (or issue report): relative paths in its output are taken there.
    QString working_folder() const { return _folder; }

signals:
    // The program started (true) or ended, failed to start, or was never started (false).
    void running_changed(bool running);
    // A line for the status bar.
    void status_changed(const QString &message);
    // The program printed a prompt; the answer area takes the keyboard focus right after.
    void prompt_shown(const QString &prompt);
    // A traceback link in the output was clicked: the path as printed and the 1-based line.
    void traceback_link_clicked(const QString &path, int line);
    // An issue of the "Code Issues" report was clicked: its 1-based line, and which of the issues
    // reported on that line it is (0 for the first).
    void issue_link_clicked(int line, int nth_on_line);
    // The "Install <package>..." link printed after a run that failed to import a module was
    // clicked: the package that provides it.
    void install_link_clicked(const QString &package);
    // The run ended with a non-zero exit code after a traceback: its last frame, as printed.
    void ended_in_traceback(const QString &path, int line);
    // A shell follows the run (true) or the shell has ended (false).
    void shell_changed(bool active);
    // A line typed at a paused debugger's prompt.
    void debug_line_submitted(const QString &text);
    // The program's module variables after its end and after each shell line that ran, marked
    // where they changed since the last listing.
    void shell_variables_changed(const QList<DebugVariable> &variables);

private:
    void _start(const QString &path, const QString &folder, const QStringList &issues,
                const QStringList &interpreter_arguments, const QStringList &possible_problems);
    void _append_output(const QString &text);
    void _append_report(const QString &text);
    // "• <message>" per message, each a link to its issue, in the report's colour.
    void _append_issue_lines(const QStringList &messages);
    void _send_input(const QString &text);
    void _on_finished(int exit_code);
    void _on_start_failed(const QString &program, const QString &reason);
    // The finish line, the missing module's Install link and the signals of a run's end.
    void _report_end(int exit_code);
    // Starts the file under the runner script with a new shell channel; false (nothing started)
    // when the channel cannot listen.
    bool _start_with_shell(const QString &path, const QString &folder);
    void _on_program_ended(int exit_code, bool shell);
    void _on_shell_prompt(const QString &prompt);
    void _on_shell_globals(const QList<DebugVariable> &variables);
    void _on_shell_protocol_error(const QString &message);
    void _on_history(int direction);
    void _on_interrupt();
    // Sends one line to the shell waiting at a prompt (or to the paused debugger).
    void _send_shell_line(const QString &text, bool to_shell);
    // Drops the shell channel (its process is the runner's to end).
    void _drop_shell();

    PythonRunner *_runner;
    InlineInputOutput *_view;
    // The text after the last line break the program printed, and the prompt recognised in it
    // (empty when none), so a prompt moves the focus once.
    QString _line_tail;
    QString _active_prompt;
    QString _folder;
    QString _program;
    // The run's error has been explained (from the program's process); its end adds none.
    bool _explained = false;
    // The newest output of the run, enough to hold the traceback it may end with.
    QString _output_tail;
    // The running program was stopped by the user: its end says so instead of the kill's code.
    bool _stopped = false;
    // Colours the program's output line by line.
    OutputColouring _colouring;

    QString _runner_script;
    QPointer<ShellChannel> _shell;
    bool _in_shell = false;
    // The program's exit status, from its end until the shell's first prompt.
    std::optional<int> _shell_exit_code;
    // The shell was ended by the user (Stop at its prompt): its end says so.
    bool _shell_ended = false;
    // The lines typed in this run's shell, oldest first; _history_at is the one shown by Up and
    // Down (_history.size() for the line being typed, kept in _history_draft).
    QStringList _history;
    qsizetype _history_at = 0;
    QString _history_draft;
    QList<DebugVariable> _previous_globals;
    // A paused debugger's prompt takes the next answer.
    bool _debug_prompt = false;
    // A prompt ends the view with nothing typed after it: output that follows starts a new line.
    bool _dangling_prompt = false;
    // Lines typed just after a shell line was sent, before its answer: the shell's next prompt
    // takes them, one per prompt (a quick second Enter ends a compound statement, as in a
    // terminal). Should the line still be running when _type_ahead_timer fires, they are taken
    // for its input() and go to the program's input instead.
    QStringList _typed_ahead;
    QTimer *_type_ahead_timer = nullptr;
};

} // namespace ostrel
