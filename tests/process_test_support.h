#pragma once
// Child-process helpers for the tests and benchmarks: the interpreter they start, a run's process
// set-up for a QProcess they read themselves, and whether a process still lives.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

// Debian's interpreter: python3 on PATH may be a slow wrapper script on developer machines.
inline QString test_python()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(debian) ? debian : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// True while the process exists and is not a zombie (a zombie still answers kill(0); /proc shows its state).
inline bool process_alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) != "Z";
}

// A run's process set-up for a QProcess read directly: standard error merged, the two Python
// variables of a run, and a session of its own so that killing its group also ends what the
// program forked.
inline void prepare_console_process(QProcess &process)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] { ::setsid(); });
}

inline void kill_console_process(QProcess &process)
{
    if (process.state() != QProcess::NotRunning && process.processId() > 0)
        ::kill(-pid_t(process.processId()), SIGKILL);
    process.kill();
}
