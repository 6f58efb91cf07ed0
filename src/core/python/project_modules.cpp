/*
 * Maps a module name to a file and remembers the names found in it, one entry per absolute path.
 * The folder search runs on each call, so a file added earlier in the order is picked up; a cache
 * hit spares just the reading and parsing. The mutex guards the hash alone, not the disk work.
 */
#include "core/python/project_modules.h"

#include "core/files/file_manager.h"
#include "core/python/member_completion.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace ostrel {

namespace {

bool is_dotted_name(const QString &module)
{
    static const QRegularExpression dotted(QStringLiteral("^[^\\W\\d]\\w*(\\.[^\\W\\d]\\w*)*$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return dotted.match(module).hasMatch();
}

} // namespace

QString ProjectModules::module_file(const QString &module, const QStringList &folders)
{
    // Refuses an empty name, a leading dot or a slash before the name becomes part of a path.
    if (!is_dotted_name(module))
        return {};
    const QString relative = QString(module).replace(QLatin1Char('.'), QLatin1Char('/'));
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        // With "shapes.circle" this tries shapes/circle.py, then shapes/circle/__init__.py, before
        // moving to the next folder.
        for (const QString &candidate : {relative + QStringLiteral(".py"), relative + QStringLiteral("/__init__.py")}) {
            const QFileInfo info(dir.filePath(candidate));
            if (info.isFile())
                return info.absoluteFilePath();
        }
    }
    return {};
}

std::optional<QStringList> ProjectModules::names(const QString &module, const QStringList &folders)
{
    const QString path = module_file(module, folders);
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    // Taken before the read: if the file changes in between, the stored stamp is the older one and
    // the next call reads again.
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    {
        QMutexLocker lock(&_mutex);
        const auto it = _entries.constFind(path);
        if (it != _entries.cend() && it->modified == modified && it->size == size)
            return it->names;
    }
    // Read outside the lock: another thread asking for another module need not wait.
    const std::optional<QString> text = read_file(path);
    // A failed read stores nothing, so the next call tries again.
    if (!text)
        return std::nullopt;
    Entry entry{modified, size, module_level_names(*text)};
    QMutexLocker lock(&_mutex);
    _entries.insert(path, entry);
    return entry.names;
}

} // namespace ostrel
