#pragma once
// ConsoleProcess: the life of the child processes a console starts (a run of the current file,
// a terminal command), one at a time. It starts the child with standard error merged into
// standard output, with PYTHONUNBUFFERED=1 and PYTHONIOENCODING=utf-8 added to the inherited
// environment, and
//  - on Linux in a session (and process group) of its own, with a parent-death signal and a
//    reaper in the session (platform/session_reaper.h), so the child and everything it starts
//    end with Ostrel however Ostrel ends;
//  - on Windows in a job object that ends its processes when Ostrel ends.
// Output arrives decoded as UTF-8, one decoder per child, so a character split over two reads
// arrives whole. The process groups (jobs) of every child it started are kept until they are
// empty; end_all, the destructor and the application's quit end all of them, including what a
// finished command left running in the background.
#include <QList>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <memory>
#include <optional>

namespace ostrel::platform {
class ConsoleJob;
}

namespace ostrel {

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

class ConsoleProcess : public QObject
{
    Q_OBJECT
public:
    explicit ConsoleProcess(QObject *parent = nullptr);
    ~ConsoleProcess() override;

    // A large output pipe (1 MiB, on Linux) lets a child that prints fast keep writing while the
    // window is busy showing what came before; the reads are then larger as well.
    void set_large_pipe(bool large) { _large_pipe = large; }
    // The environment the next children start with (PYTHONUNBUFFERED and PYTHONIOENCODING are
    // added to it); the inherited one until set, and again after reset_environment.
    void set_environment(const QProcessEnvironment &environment) { _environment = environment; }
    void reset_environment() { _environment.reset(); }

    // Starts the program unless a child is running. On Windows a non-empty `native_arguments`
    // is passed as the command line instead of `arguments`. A failed start is reported through
    // start_failed (possibly before start returns) and is followed by no output and no finished.
    void start(const QString &program, const QStringList &arguments, const QString &working_dir,
               const QString &native_arguments = QString());
    bool is_running() const;
    // The started child's process id, 0 when none runs.
    qint64 process_id() const;

    // Writes the text as UTF-8, unchanged; nothing when idle. With wait_ms > 0, waits up to that
    // long for the bytes to be written.
    void write(const QString &text, int wait_ms = 0);
    // Asks the running child's process group to stop as on Ctrl+C in a console (SIGINT on Linux,
    // CTRL_BREAK on Windows). Does nothing when idle.
    void interrupt();
    // Kills the running child and everything in its process group (its job on Windows).
    void kill_tree();
    // Waits up to timeout_ms for the running child to end; its output and finished are
    // reported within. Returns at once when idle.
    void wait_for_end(int timeout_ms);
    // kill_tree, and ends what earlier children left running in their groups.
    void end_all();
    // Reports at once, through output_ready, what the child has written so far and not yet been
    // reported (what lies in the pipe included), without waiting for the event loop.
    void read_pending_output();

signals:
    void output_ready(const QString &text);
    // The child has ended; all its output has been reported before.
    void finished(int exit_code);
    void start_failed(const QString &program, const QString &reason);

private:
    void _read_output();
    void _handle_finished(int exit_code);
    void _handle_error(QProcess::ProcessError error);
    void _forget_process();
    void _drop_empty_groups();

    QProcess *_process = nullptr;
    Utf8StreamDecoder _decoder;
    bool _large_pipe = false;
    std::optional<QProcessEnvironment> _environment;
    // Process groups (Linux) of the children started so far that may still hold processes.
    QList<qint64> _groups;
    // Jobs (Windows) of the children started so far, the newest last.
    QList<std::shared_ptr<ostrel::platform::ConsoleJob>> _jobs;
};

} // namespace ostrel
