#pragma once
// ProjectModules: the names a module of the learner's own project defines, for "import helper" /
// "helper.": the module's file (helper.py, or helper/__init__.py for a package) is looked for in
// the given folders in order, as Python's import path would find it beside the script, read on
// demand and kept until its modification time or size changes. Safe to use from any thread.
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

namespace ostrel {

class ProjectModules
{
public:
    // The public names module's file defines (module_level_names), or nullopt when none of
    // folders holds a file of that module, or the file cannot be read. module is a plain or
    // dotted name ("helper", "shapes.circle"); anything else is no module.
    std::optional<QStringList> names(const QString &module, const QStringList &folders);

    // The file the module is read from, or empty.
    static QString module_file(const QString &module, const QStringList &folders);

private:
    struct Entry
    {
        QDateTime modified;
        qint64 size = -1;
        QStringList names;
    };
    QMutex _mutex;
    QHash<QString, Entry> _entries; // by file path
};

} // namespace ostrel
