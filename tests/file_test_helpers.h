#pragma once
// File test helpers: paths in the test home, a file's exact bytes, and writing bytes to a file.
#include <QtTest>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// The test's home folder, or the path relative to it.
inline QString home(const QString &relative = QString())
{
    return relative.isEmpty() ? QDir::homePath() : QDir::homePath() + QLatin1Char('/') + relative;
}

// The file's bytes, or "<unreadable>" when it cannot be opened.
inline QByteArray bytes_of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Writes the bytes (creating the folder first when make_folder); false when that fails.
inline bool write_bytes(const QString &path, const QByteArray &bytes, bool make_folder = true)
{
    if (make_folder)
        QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Writes the bytes as write_bytes does, failing the running test when that fails.
inline void put_bytes(const QString &path, const QByteArray &bytes, bool make_folder = true)
{
    if (make_folder)
        QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}
