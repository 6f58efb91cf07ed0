#pragma once
// PythonRunner: runs one Python file as a child process and reports its merged output and its
// end. The child's life (environment, process group, decoding, stopping, the end with Ostrel)
// is a ConsoleProcess's.
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ostrel {

class ConsoleProcess;

// The interpreter used for runs when none is set: "py" on Windows; elsewhere "python3" found on
// the search path, else "python".
QString default_python_interpreter();

class PythonRunner : public QObject
{
    Q_OBJECT
public:
    explicit PythonRunner(QObject *parent = nullptr);
    ~PythonRunner() override;

    // Starts the interpreter on the file in working_dir; ignored while a program runs.
    void run_file(const QString &file_path, const QString &working_dir);
    // Starts the interpreter with these arguments (a debugger and the file, say) in working_dir;
    // ignored while a program runs.
    void run_with_arguments(const QStringList &arguments, const QString &working_dir);
    // Reports at once what the program has printed and not yet been reported.
    void read_pending_output();
    // Kills the program and everything it started.
    void stop();
    // Waits up to timeout_ms for a running program to end (its finished is emitted within).
    void wait_for_end(int timeout_ms);
    // Interrupts the program as Ctrl+C in a console would (Python raises KeyboardInterrupt).
    void interrupt();
    // Writes the text as UTF-8, unchanged (the caller adds the line break); nothing when empty or idle.
    void write_input(const QString &text);
    bool is_running() const;

    // The program started for a run; empty means default_python_interpreter().
    void set_interpreter(const QString &program) { _interpreter = program; }
    QString interpreter() const;
    // The environment programs start with (a project's Python environment active in it; the
    // inherited one until set) and that environment's interpreter, which then runs in place of
    // the one set above; empty for none.
    void set_environment(const QProcessEnvironment &environment, const QString &environment_interpreter = QString());

signals:
    void output_ready(const QString &text);
    void finished(int exit_code);
    // The interpreter could not be started; `reason` is the system's description. No `finished` follows.
    void start_failed(const QString &program, const QString &reason);

private:
    ConsoleProcess *_process = nullptr;
    QString _interpreter;
    QString _environment_interpreter;
};

} // namespace ostrel
