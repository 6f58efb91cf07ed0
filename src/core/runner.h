#pragma once
// PythonRunner: runs one Python file as a child process and reports its merged output and its end.
// It owns at most one QProcess at a time (no Qt parent; deleted later once it has ended). Output is
// decoded with one UTF-8 decoder per process, so a character split over two reads arrives whole.
//
// The free functions below prepare and stop any child the consoles start (the run and terminal
// commands): the environment that makes Python write unbuffered UTF-8, a session of its own on
// Linux so that a stop ends the child's children too, and a job object on Windows for the same.
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>

// The pipe a console reads its child's output from. Large (1 MiB, on Linux) lets a child that
// prints fast keep writing while the window is busy showing what came before, instead of waiting
// for each read; the reads are then larger as well.
enum class ConsolePipe { Default, Large };

// Adds PYTHONUNBUFFERED=1 and PYTHONIOENCODING=utf-8 to the inherited environment, merges standard
// error into standard output and, on Linux, starts the child in a session of its own.
void prepare_console_process(QProcess &process, ConsolePipe pipe = ConsolePipe::Default);
// Kills the process and everything it started (its process group on Linux, its job on Windows).
// Does nothing when the process is not running.
void kill_console_process(QProcess &process);

// A UTF-8 decoder for one stream of output: keeps an incomplete sequence between chunks and
// reports whether one is pending, so that the end of the stream can show it as U+FFFD.
class Utf8StreamDecoder : public QStringDecoder
{
public:
    Utf8StreamDecoder() : QStringDecoder(QStringConverter::Utf8) {}
    bool has_pending_bytes() const { return state.remainingChars != 0; }
    // What is left at the end of the stream: one U+FFFD for a truncated sequence, else nothing.
    QString finish()
    {
        const bool pending = has_pending_bytes();
        resetState();
        return pending ? QString(QChar::ReplacementCharacter) : QString();
    }
};

// The interpreter used for runs when none is set: "py" on Windows; elsewhere "python3" found on
// the search path, else "python".
QString default_python_interpreter();

class PythonRunner : public QObject
{
    Q_OBJECT
public:
    explicit PythonRunner(QObject *parent = nullptr);
    ~PythonRunner() override;

    void run_file(const QString &file_path, const QString &working_dir);
    void stop();
    // Writes the text as UTF-8, unchanged (the caller adds the line break); nothing when empty or idle.
    void write_input(const QString &text);
    bool is_running() const;

    // The program started for a run; empty means default_python_interpreter().
    void set_interpreter(const QString &program) { _interpreter = program; }
    QString interpreter() const;

signals:
    void output_ready(const QString &text);
    void finished(int exit_code);
    // The interpreter could not be started; `reason` is the system's description. No `finished` follows.
    void start_failed(const QString &program, const QString &reason);

private:
    void _handle_output();
    void _handle_finished(int exit_code);
    void _handle_error(QProcess::ProcessError error);
    void _forget_process();

    QProcess *_process = nullptr;
    Utf8StreamDecoder _decoder;
    QString _interpreter;
    QString _started_program;
};
