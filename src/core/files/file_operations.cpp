#include "core/files/file_operations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#  include "platform/windows_files.h"
#else
#  include <cerrno>
#  include <cstdio>
#  include <cstring>
#  include <dirent.h>
#  include <fcntl.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace ostrel {

namespace fs = std::filesystem;

namespace {

#if defined(Q_OS_WIN)
fs::path to_fs_path(const QString &path)
{
    return fs::path(path.toStdWString());
}
#endif

bool fail(FileError *error, const QString &message)
{
    if (error)
        *error = FileError{FileErrorKind::Io, message};
    return false;
}

QString describe(const std::error_code &ec)
{
    return QString::fromLocal8Bit(ec.message().c_str());
}

#if !defined(Q_OS_WIN)
QString describe_errno(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// Two names for one entry: what a case-insensitive file system reports for "a.py" and "A.py".
bool same_entry(const QByteArray &a, const QByteArray &b)
{
    struct stat sa {}, sb {};
    return ::lstat(a.constData(), &sa) == 0 && ::lstat(b.constData(), &sb) == 0 && sa.st_dev == sb.st_dev
        && sa.st_ino == sb.st_ino;
}

// The portable fallback: refuse an existing target, then rename. Another process could slip an
// entry in between the check and the rename; where the kernel offers it, the atomic form is used.
int rename_after_check(const QByteArray &from, const QByteArray &to)
{
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0 && !same_entry(from, to))
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// A raw name that survives Qt's decoding and encoding unchanged; others read with U+FFFD.
bool decodable(const QByteArray &name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

// Every raw name in the folder but "." and "..".
QList<QByteArray> raw_names(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    return names;
}
#endif

} // namespace

QList<QByteArray> undecodable_names(const QString &folder)
{
    QList<QByteArray> names;
#if !defined(Q_OS_WIN)
    for (const QByteArray &name : raw_names(QFile::encodeName(folder))) {
        if (!decodable(name))
            names.append(name);
    }
#else
    Q_UNUSED(folder);
#endif
    return names;
}

#if !defined(Q_OS_WIN)
namespace {

// The bytes of path with each component that reads with U+FFFD replaced by the one entry of its
// folder whose name reads that way, the last component too when resolve_last. A component no
// entry matches stays as it is encoded (what uses the path then fails as for a missing entry).
bool resolve_components(const QString &path, bool resolve_last, QByteArray *native, FileError *error)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QByteArray out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (i > 0)
            out += '/';
        const bool last = i == parts.size() - 1;
        if (!part.contains(QChar::ReplacementCharacter) || (last && !resolve_last)) {
            out += QFile::encodeName(part);
            continue;
        }
        const QByteArray folder = i == 0 ? QByteArray(".") : out.size() == 1 ? QByteArray("/") : out.chopped(1);
        // Every entry whose name reads as the text does: a name with real U+FFFD characters counts
        // as well as undecodable ones.
        QList<QByteArray> matches;
        for (const QByteArray &raw : raw_names(folder)) {
            if (QFile::decodeName(raw) == part)
                matches.append(raw);
        }
        if (matches.size() > 1) {
            const QString shown = i == 0 ? QStringLiteral(".")
                                         : i == 1 && parts.first().isEmpty() ? QStringLiteral("/")
                                                                             : parts.mid(0, i).join(QLatin1Char('/'));
            return fail(error, QCoreApplication::translate("FileOperations", "%1 entries in %2 read as \"%3\": their names are not valid UTF-8, so "
                                              "they cannot be told apart here. Rename them with another tool.")
                                   .arg(matches.size())
                                   .arg(shown, part));
        }
        out += matches.size() == 1 ? matches.first() : QFile::encodeName(part);
    }
    *native = out;
    return true;
}

} // namespace
#endif

bool native_path(const QString &path, QByteArray *native, FileError *error)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(error);
    *native = QFile::encodeName(path);
    return true;
#else
    *native = QFile::encodeName(path);
    return resolve_components(path, true, native, error);
#endif
}

bool is_folder(const QString &path)
{
#if defined(Q_OS_WIN)
    return QFileInfo(path).isDir();
#else
    QByteArray native;
    struct stat st {};
    return native_path(path, &native) && ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode);
#endif
}

bool create_new_file(const QString &path, FileError *error, MissingParents parents)
{
    if (parents == MissingParents::Create && !make_folders(QFileInfo(path).absolutePath(), error))
        return false;
#if !defined(Q_OS_WIN)
    // In a folder whose name is not valid UTF-8, only its own bytes reach it.
    QByteArray native;
    if (!resolve_components(path, false, &native, error))
        return false;
    if (native != QFile::encodeName(path)) {
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return fail(error, describe_errno(errno));
        ::close(fd);
        return true;
    }
#endif
    QFile file(path);
    // NewOnly is O_CREAT|O_EXCL: an existing file (or link, or folder) fails the open untouched.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(error, file.errorString());
    file.close();
    return true;
}

bool create_new_folder(const QString &path, FileError *error)
{
    // cleanPath drops a trailing separator, which would otherwise make the folder its own parent.
#if defined(Q_OS_WIN)
    const fs::path target = to_fs_path(QDir::cleanPath(path));
#else
    // In a folder whose name is not valid UTF-8, only its own bytes reach it.
    QByteArray native;
    if (!resolve_components(QDir::cleanPath(path), false, &native, error))
        return false;
    const fs::path target(native.toStdString());
#endif
    std::error_code ec;
    const fs::path parent = target.parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
        if (ec)
            return fail(error, describe(ec));
    }
    if (!fs::create_directory(target, ec)) {
        if (!ec)
            ec = std::make_error_code(std::errc::file_exists);
        return fail(error, describe(ec));
    }
    return true;
}

bool make_folders(const QString &path, FileError *error)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    std::error_code ec;
    fs::create_directories(info.filesystemAbsoluteFilePath(), ec);
    if (ec)
        return fail(error, describe(ec));
    if (!QFileInfo(path).isDir())
        return fail(error, describe(std::make_error_code(std::errc::not_a_directory)));
    return true;
}

bool rename_no_replace(const QString &from, const QString &to, FileError *error)
{
#if defined(Q_OS_WIN)
    const unsigned long code = ostrel::platform::move_file_no_replace(QDir::toNativeSeparators(from).toStdWString(),
                                                                      QDir::toNativeSeparators(to).toStdWString());
    if (code == 0)
        return true;
    return fail(error, describe(std::error_code(int(code), std::system_category())));
#else
    QByteArray f;
    if (!native_path(from, &f, error))
        return false;
    QByteArray t;
    if (!resolve_components(to, false, &t, error))
        return false;
    int err = 0;
#  if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    err = errno;
    if (err == EEXIST && same_entry(f, t))
        err = ::rename(f.constData(), t.constData()) == 0 ? 0 : errno;
    else if (err == EINVAL || err == ENOSYS || err == ENOTSUP)
        err = rename_after_check(f, t); // a file system without RENAME_NOREPLACE
#  else
    err = rename_after_check(f, t);
#  endif
    if (err == 0)
        return true;
    return fail(error, describe_errno(err));
#endif
}

bool remove_entry(const QString &path, FileError *error)
{
#if defined(Q_OS_WIN)
    const fs::path target = to_fs_path(path);
#else
    QByteArray native;
    if (!native_path(path, &native, error))
        return false;
    const fs::path target(native.toStdString());
#endif
    std::error_code ec;
    // symlink_status looks at the entry itself: a link to a folder is removed as a link.
    const fs::file_status status = fs::symlink_status(target, ec);
    if (ec)
        return fail(error, describe(ec));
    if (fs::is_directory(status))
        fs::remove_all(target, ec); // removes links inside as links, never their targets
    else
        fs::remove(target, ec);
    if (ec)
        return fail(error, describe(ec));
    return true;
}

} // namespace ostrel
