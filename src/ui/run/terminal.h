#pragma once
// TerminalPanel: the Terminal tab, running shell commands in the project folder, one at a time.
// It shows a green prompt with its folder, runs each typed line through the user's shell (with
// its own `cd`, "ost c"/"clear" and a history), passes lines typed while a command runs to that
// command's standard input and kills the command, with everything it started, on Ctrl+C.
#include "core/run/output_rules.h"

#include <QElapsedTimer>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace ostrel {

class ConsoleProcess;
class InlineInputOutput;

// The program to start for a terminal command and its arguments. On Windows the command line for
// cmd.exe is passed as native arguments, because QProcess's own quoting is not what cmd.exe reads.
struct ShellCommand
{
    QString program;
    QStringList arguments;
    QString native_arguments;
};

class TerminalPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TerminalPanel(QWidget *parent = nullptr);
    ~TerminalPanel() override;

    // Moves the terminal to the folder (a path that is no folder is ignored) and shows a prompt;
    // another folder kills a running command and clears the view first.
    void set_working_directory(const QString &folder);
    QString working_directory() const { return _working_dir; }
    // Gives the view the keyboard focus with the caret at the end.
    void focus_input();
    // The console view the commands run in.
    InlineInputOutput *view() const { return _output; }
    // Runs the command line as if typed at the prompt: built-in commands, else the shell; while
    // a command runs it is refused with a message. It is recorded in the history either way.
    void run_command(const QString &command);
    // Kills the running command and everything in its process group.
    void stop();
    bool is_running() const;
    // A second Ctrl+C within this time of the one that interrupted the running command ends the
    // command's whole process group instead of interrupting it again; 2 s unless set.
    void set_second_interrupt_ms(qint64 ms) { _second_interrupt_ms = ms; }
    // Every non-empty command run so far, oldest first.
    QStringList history() const { return _history; }

    // The environment commands start with and the name of the Python environment active in it,
    // shown before the prompt as "(<name>)"; an empty name shows none. A changed name shows a new
    // prompt while no command runs.
    void set_python_environment(const QProcessEnvironment &environment, const QString &name);
    // Whether a command whose output holds pip's refusal to touch a system-managed Python is
    // followed by the hint to give the project an environment of its own.
    void set_suggest_project_environment(bool suggest) { _suggest_environment = suggest; }

    // The program and arguments that run the command line through the user's shell.
    static ShellCommand shell_command(const QString &command);

signals:
    void minimize_requested();
    void maximize_requested();
    // The shell could not be started for `command`; the panel has shown `reason` and a new prompt.
    void command_failed_to_start(const QString &command, const QString &reason);
    // A started command has ended.
    void command_finished(const QString &command);

private:
    void _interrupt();
    void _history_move(int direction);
    bool _change_directory(const QString &command);
    void _on_input_submitted(const QString &text);
    void _handle_output(const QString &chunk);
    // Adds output of one colour to the batch shown at the next flush.
    void _add_pending_output(const QString &text, bool error);
    void _handle_finished();
    void _handle_error(const QString &program, const QString &reason);
    void _show_prompt();
    void _ensure_line_break();
    void _flush_output();

    // Output waiting to be shown, as runs of one colour each. A command that prints a lot
    // arrives in many small reads; inserting them into the document at most once every
    // OUTPUT_FLUSH_MS keeps the window answering and costs far less than an insert per read.
    // Each read is still coloured on its own, so the view looks as if it had been inserted
    // read by read.
    struct OutputRun
    {
        QString text;
        bool error = false;
    };
    QList<OutputRun> _pending_output;
    // Colours the running command's output line by line.
    OutputColouring _colouring;
    qsizetype _pending_size = 0;
    QTimer _flush_timer;
    QElapsedTimer _since_flush;

    InlineInputOutput *_output = nullptr;
    QStringList _history;
    int _history_index = 0;
    QString _working_dir;
    ConsoleProcess *_process = nullptr;
    QString _running_command;
    // Since the last Ctrl+C that interrupted the running command: a second one soon after ends
    // the command's whole process group.
    QElapsedTimer _since_interrupt;
    qint64 _second_interrupt_ms = 2000;
    QString _environment_name;
    bool _suggest_environment = false;
    // The running command's latest output, enough to find pip's refusal split over two reads.
    QString _refusal_tail;
    bool _saw_system_refusal = false;
};

} // namespace ostrel
