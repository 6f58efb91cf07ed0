#include "core/runner.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
namespace {

// One job object per child, owned by its QProcess: a stop, or the end of the process object
// (the handle closes, JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE), ends every process the child started.
class ProcessJob : public QObject
{
public:
    explicit ProcessJob(QProcess *process) : QObject(process)
    {
        setObjectName(QStringLiteral("ostrel_job"));
        _job = CreateJobObjectW(nullptr, nullptr);
        if (!_job)
            return;
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(_job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        connect(process, &QProcess::started, this, [this, process] {
            HANDLE child = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, DWORD(process->processId()));
            if (child) {
                AssignProcessToJobObject(_job, child);
                CloseHandle(child);
            }
        });
    }
    ~ProcessJob() override
    {
        if (_job)
            CloseHandle(_job);
    }
    void terminate()
    {
        if (_job)
            TerminateJobObject(_job, 1);
    }

private:
    HANDLE _job = nullptr;
};

} // namespace
#endif

void prepare_console_process(QProcess &process, ConsolePipe pipe)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_WIN
    new ProcessJob(&process);
    Q_UNUSED(pipe);
#else
    // A session of its own makes the child the leader of a new process group, which a stop kills as
    // a whole. setsid is async-signal-safe, as code between fork and exec must be.
    // With ConsolePipe::Large the output pipe holds 1 MiB rather than the usual 64 KiB. The size is
    // a wish: where the system refuses it the pipe stays as it was. fcntl is async-signal-safe too.
    if (pipe == ConsolePipe::Large) {
        process.setChildProcessModifier([] {
            ::setsid();
#ifdef F_SETPIPE_SZ
            ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
#endif
        });
    } else {
        process.setChildProcessModifier([] { ::setsid(); });
    }
#endif
}

void kill_console_process(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
#ifdef Q_OS_WIN
    if (QObject *job = process.findChild<QObject *>(QStringLiteral("ostrel_job"), Qt::FindDirectChildrenOnly))
        static_cast<ProcessJob *>(job)->terminate();
    process.kill();
#else
    const qint64 pid = process.processId();
    // The child has not been reaped while QProcess reports it running, so its pid still names its
    // group. Kill the direct child as well, in case it had not yet reached setsid.
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
#endif
}

QString default_python_interpreter()
{
#ifdef Q_OS_WIN
    return QStringLiteral("py");
#else
    const QString python3 = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!python3.isEmpty())
        return python3;
    return QStringLiteral("python");
#endif
}

PythonRunner::PythonRunner(QObject *parent) : QObject(parent)
{
    // No program started from Ostrel outlives it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (_process)
            kill_console_process(*_process);
    });
}

PythonRunner::~PythonRunner()
{
    if (_process) {
        kill_console_process(*_process);
        _process->disconnect(this);
        delete _process;
    }
}

QString PythonRunner::interpreter() const
{
    // Resolved on each call, so a changed setting applies from the next start.
    return _interpreter.isEmpty() ? default_python_interpreter() : _interpreter;
}

bool PythonRunner::is_running() const
{
    return _process && _process->state() != QProcess::NotRunning;
}

void PythonRunner::run_file(const QString &file_path, const QString &working_dir)
{
    if (is_running())
        return;
    if (_process)
        _forget_process();
    _process = new QProcess;
    _decoder.resetState();
    _process->setWorkingDirectory(working_dir);
    prepare_console_process(*_process);
    connect(_process, &QProcess::readyReadStandardOutput, this, &PythonRunner::_handle_output);
    connect(_process, &QProcess::finished, this, [this](int exit_code, QProcess::ExitStatus) {
        _handle_finished(exit_code);
    });
    connect(_process, &QProcess::errorOccurred, this, &PythonRunner::_handle_error);
    _started_program = interpreter();
    _process->start(_started_program, {file_path});
}

void PythonRunner::_handle_output()
{
    if (!_process)
        return;
    const QByteArray bytes = _process->readAllStandardOutput();
    if (bytes.isEmpty())
        return;
    const QString text = _decoder.decode(bytes);
    if (!text.isEmpty())
        emit output_ready(text);
}

void PythonRunner::_handle_finished(int exit_code)
{
    // Output still buffered in QProcess, and a sequence cut off by the end, belong before the end.
    _handle_output();
    const QString rest = _decoder.finish();
    if (!rest.isEmpty())
        emit output_ready(rest);
    _forget_process();
    emit finished(exit_code);
}

void PythonRunner::_handle_error(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || !_process)
        return;
    const QString reason = _process->errorString();
    _forget_process();
    emit start_failed(_started_program, reason);
}

void PythonRunner::_forget_process()
{
    QProcess *process = _process;
    _process = nullptr;
    process->disconnect(this);
    process->deleteLater();
}

void PythonRunner::stop()
{
    if (is_running())
        kill_console_process(*_process);
}

void PythonRunner::write_input(const QString &text)
{
    if (text.isEmpty() || !is_running())
        return;
    _process->write(text.toUtf8());
}
