#pragma once
// Child-process test helpers: the interpreter the run tests start, and whether a process still lives.
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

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
