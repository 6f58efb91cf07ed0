#pragma once
// RunSession: one run of the current file in the Output view. It prints the issues report or
// "Running at <path>", shows the program's output coloured chunk by chunk, gives the answer
// area the keyboard focus for the whole run (a recognised prompt takes it back to the answer),
// sends each answer to the program, and prints the stop and finish lines. It knows nothing of
// the window: the window saves the document and gathers the issues, then calls start.
#include "core/run/output_rules.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace ostrel {

class InlineInputOutput;
class PythonRunner;
struct ErrorFacts;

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
    // Kills the running program with everything it started and says so; nothing when idle.
    void stop();
    bool is_running() const;
    // The program's own process reports the uncaught exception it ended with (the runner's
    // ShellChannel::error_reported): the explanation goes under its traceback at once, in place of
    // the one the traceback's text alone would give at the end of the run.
    void explain_error(const ErrorFacts &facts);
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
};

} // namespace ostrel
