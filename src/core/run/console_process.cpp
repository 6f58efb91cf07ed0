#include "core/run/console_process.h"

#include "platform/console_job.h"
#include "platform/session_reaper.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace ostrel {

using ostrel::platform::ConsoleJob;

ConsoleProcess::ConsoleProcess(QObject *parent) : QObject(parent)
{
    // No program started from Ostrel outlives it.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ConsoleProcess::end_all);
}

ConsoleProcess::~ConsoleProcess()
{
    end_all();
    if (_process) {
        _process->disconnect(this);
        delete _process;
    }
}

bool ConsoleProcess::is_running() const
{
    return _process && _process->state() != QProcess::NotRunning;
}

qint64 ConsoleProcess::process_id() const
{
    return is_running() ? _process->processId() : 0;
}

void ConsoleProcess::start(const QString &program, const QStringList &arguments, const QString &working_dir,
                           const QString &native_arguments)
{
    if (is_running())
        return;
    if (_process)
        _forget_process();
    _drop_empty_groups();
    _decoder.resetState();

    auto *process = new QProcess;
    _process = process;
    process->setWorkingDirectory(working_dir);
    QProcessEnvironment env = _environment.value_or(QProcessEnvironment::systemEnvironment());
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_WIN
    // A process group of its own lets interrupt reach the child with CTRL_BREAK.
    process->setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *args) { args->flags |= CREATE_NEW_PROCESS_GROUP; });
    auto job = std::make_shared<ConsoleJob>();
    _jobs.append(job);
    connect(process, &QProcess::started, this, [job, process] { job->assign(process->processId()); });
#else
    // Only async-signal-safe calls between fork and exec: setsid, signal, prctl, getppid, fcntl,
    // fork, _exit.
    // A session of its own makes the child the leader of a new process group, which a stop
    // kills as a whole. The parent-death signal ends the child when Ostrel ends, also by a
    // crash or SIGKILL; had Ostrel ended before prctl took effect, the parent seen is another.
    // The session's reaper ends what the child starts, at any depth, when Ostrel ends.
    const pid_t parent = ::getpid();
    const bool large_pipe = _large_pipe;
    const int lifeline = ostrel::platform::ostrel_lifeline();
    process->setChildProcessModifier([parent, large_pipe, lifeline] {
        ::setsid();
        // Ostrel may have been started with Ctrl+C ignored (from a script, in the background);
        // its children must not inherit that, or interrupt would not reach them.
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGQUIT, SIG_DFL);
#ifdef Q_OS_LINUX
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        ostrel::platform::start_session_reaper(lifeline);
#else
        Q_UNUSED(parent);
        Q_UNUSED(lifeline);
#endif
#ifdef F_SETPIPE_SZ
        // A wish: where the system refuses it the pipe stays as it was.
        if (large_pipe)
            ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
#else
        Q_UNUSED(large_pipe);
#endif
    });
    connect(process, &QProcess::started, this, [this, process] {
        if (process->processId() > 0)
            _groups.append(process->processId());
    });
#endif
    connect(process, &QProcess::readyReadStandardOutput, this, &ConsoleProcess::_read_output);
    connect(process, &QProcess::finished, this,
            [this](int exit_code, QProcess::ExitStatus) { _handle_finished(exit_code); });
    connect(process, &QProcess::errorOccurred, this, &ConsoleProcess::_handle_error);
    process->setProgram(program);
#ifdef Q_OS_WIN
    if (!native_arguments.isEmpty())
        process->setNativeArguments(native_arguments);
    else
        process->setArguments(arguments);
#else
    Q_UNUSED(native_arguments);
    process->setArguments(arguments);
#endif
    process->start();
}

void ConsoleProcess::read_pending_output()
{
    if (!_process || _process->state() != QProcess::Running)
        return;
    // A zero wait only polls the pipe: what is there is read into the buffer, and reported.
    _process->waitForReadyRead(0);
    _read_output();
}

void ConsoleProcess::_read_output()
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

void ConsoleProcess::_handle_finished(int exit_code)
{
    // Output still buffered in QProcess, and a sequence cut off by the end, belong before the end.
    _read_output();
    const QString rest = _decoder.finish();
    if (!rest.isEmpty())
        emit output_ready(rest);
    _forget_process();
    emit finished(exit_code);
}

void ConsoleProcess::_handle_error(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || !_process)
        return;
    const QString program = _process->program();
    const QString reason = _process->errorString();
    _forget_process();
#ifdef Q_OS_WIN
    if (!_jobs.isEmpty())
        _jobs.removeLast();
#endif
    emit start_failed(program, reason);
}

void ConsoleProcess::_forget_process()
{
    QProcess *process = _process;
    _process = nullptr;
    process->disconnect(this);
    process->deleteLater();
}

void ConsoleProcess::_drop_empty_groups()
{
#ifdef Q_OS_WIN
    _jobs.removeIf([](const std::shared_ptr<ConsoleJob> &job) { return !job->has_processes(); });
#else
    // A group no process belongs to any more is forgotten, so that its number, once reused by
    // the system for a new group, is never signalled.
    _groups.removeIf([](qint64 group) { return ::kill(-pid_t(group), 0) != 0 && errno == ESRCH; });
#endif
}

void ConsoleProcess::write(const QString &text, int wait_ms)
{
    if (text.isEmpty() || !is_running())
        return;
    _process->write(text.toUtf8());
    if (wait_ms > 0)
        _process->waitForBytesWritten(wait_ms);
}

void ConsoleProcess::interrupt()
{
    if (!is_running())
        return;
#ifdef Q_OS_WIN
    ostrel::platform::send_console_break(_process->processId());
#else
    ::kill(-pid_t(_process->processId()), SIGINT);
#endif
}

void ConsoleProcess::kill_tree()
{
    if (!is_running())
        return;
#ifdef Q_OS_WIN
    if (!_jobs.isEmpty())
        _jobs.last()->terminate();
    _process->kill();
#else
    const qint64 pid = _process->processId();
    // The child has not been reaped while QProcess reports it running, so its pid still names
    // its group. Kill the direct child as well, in case it had not yet reached setsid.
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    _process->kill();
#endif
}

void ConsoleProcess::wait_for_end(int timeout_ms)
{
    if (is_running())
        _process->waitForFinished(timeout_ms);
}

void ConsoleProcess::end_all()
{
    kill_tree();
#ifdef Q_OS_WIN
    for (const std::shared_ptr<ConsoleJob> &job : std::as_const(_jobs))
        job->terminate();
#else
    _drop_empty_groups();
    for (qint64 group : std::as_const(_groups))
        ::kill(-pid_t(group), SIGKILL);
#endif
}

} // namespace ostrel
