#pragma once
// Small helpers for tests that drive the explorer over real temporary folders. The file-system
// model lists folders from its own thread, so tests wait for its directoryLoaded signal.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include "file_test_helpers.h"

namespace explorer_fixture {

// Writes the file, creating its folder; false when that fails.
inline bool make_file(const QString &path, const QByteArray &content = QByteArray())
{
    return write_bytes(path, content);
}

inline QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits until the model has reported every folder loaded; the spy must exist before the load.
inline bool wait_loaded(QSignalSpy &spy, const QStringList &folders, int timeout_ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QSet<QString> loaded;
        for (const QList<QVariant> &args : std::as_const(spy))
            loaded.insert(args.at(0).toString());
        bool all = true;
        for (const QString &folder : folders)
            all = all && loaded.contains(folder);
        if (all)
            return true;
        if (clock.elapsed() > timeout_ms)
            return false;
        spy.wait(500);
    }
}

// The names the model (the file-system model, or the tree's own) lists under parent, sorted.
inline QStringList child_names(const QAbstractItemModel *model, const QModelIndex &parent)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row)
        names << model->index(row, 0, parent).data().toString();
    names.sort();
    return names;
}

} // namespace explorer_fixture
