#include "core/run/tool_process.h"

#include <QStringList>

#ifndef Q_OS_WIN
#include <csignal>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace ostrel {

void prepare_tool_process(QProcess &process, QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
#ifndef Q_OS_WIN
    // Only async-signal-safe calls between fork and exec.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::setsid();
        ::signal(SIGINT, SIG_DFL);
#ifdef Q_OS_LINUX
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Ostrel ended before prctl took effect: the parent seen is another.
        if (::getppid() != parent)
            ::_exit(127);
#else
        Q_UNUSED(parent);
#endif
    });
#endif
}

namespace {

void signal_group(QProcess &process, [[maybe_unused]] int signal_number)
{
    if (process.state() == QProcess::NotRunning)
        return;
#ifdef Q_OS_WIN
    process.kill();
#else
    // The child leads its own session, so its id is the group's id.
    if (process.processId() > 0)
        ::kill(-pid_t(process.processId()), signal_number);
    if (signal_number == SIGKILL)
        process.kill();
#endif
}

} // namespace

void interrupt_tool_process(QProcess &process)
{
#ifdef Q_OS_WIN
    signal_group(process, 0);
#else
    signal_group(process, SIGINT);
#endif
}

void kill_tool_process(QProcess &process)
{
#ifdef Q_OS_WIN
    signal_group(process, 0);
#else
    signal_group(process, SIGKILL);
#endif
}

void kill_process_group([[maybe_unused]] qint64 group)
{
#ifndef Q_OS_WIN
    // A group with a living member keeps its id, so no other group is signalled; an empty one
    // answers ESRCH.
    if (group > 0)
        ::kill(-pid_t(group), SIGKILL);
#endif
}

QString last_lines(const QString &text, int count)
{
    QStringList lines;
    const QStringList all = text.split(QLatin1Char('\n'));
    for (auto it = all.crbegin(); it != all.crend() && lines.size() < count; ++it) {
        const QString line = QString(*it).remove(QLatin1Char('\r'));
        if (!line.trimmed().isEmpty())
            lines.prepend(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace ostrel
