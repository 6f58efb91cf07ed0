#pragma once
// Permission checks for tests that may run as root (the build machines and CI do), where every
// permission check passes. For as long as an UnprivilegedAccess lives, a test process run by root
// acts as the user nobody (65534, no supplementary groups) for everything it touches, as
// `setpriv --reuid=65534 --regid=65534 --clear-groups` would, and takes root back afterwards; the
// folders on the way to `reachable` are opened to others for searching meanwhile, and `reachable`
// itself for listing too (a temporary folder is only its owner's), so that only the permissions a
// test sets itself decide. For any
// other user it does nothing: that user's own permission checks hold already.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <utility>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// For as long as a SearchablePath lives, the folders on the way to `reachable` may be searched by
// others, and `reachable` itself listed too; their modes are put back afterwards. Only root needs
// it: for another user the path is reachable already or it isn't theirs to open.
class SearchablePath
{
public:
    explicit SearchablePath(const QString &reachable)
    {
        if (::geteuid() != 0)
            return;
        const QString target = QDir::cleanPath(reachable);
        for (QString folder = target; !folder.isEmpty() && folder != QLatin1String("/");
             folder = QFileInfo(folder).path()) {
            struct stat st {};
            const QByteArray native = QFile::encodeName(folder);
            // The folder itself may be listed as well; those on the way there only searched.
            const mode_t wanted = folder == target ? S_IROTH | S_IXOTH : S_IXOTH;
            if (::stat(native.constData(), &st) == 0 && (st.st_mode & wanted) != wanted) {
                _opened.append({native, st.st_mode & 07777});
                ::chmod(native.constData(), (st.st_mode & 07777) | wanted);
            }
        }
    }
    ~SearchablePath()
    {
        for (const auto &[folder, mode] : std::as_const(_opened))
            ::chmod(folder.constData(), mode);
    }
    SearchablePath(const SearchablePath &) = delete;
    SearchablePath &operator=(const SearchablePath &) = delete;

private:
    QList<std::pair<QByteArray, mode_t>> _opened;
};

class UnprivilegedAccess
{
public:
    explicit UnprivilegedAccess(const QString &reachable) : _path(reachable)
    {
        if (::geteuid() != 0)
            return;
        _was_root = true;
        _groups.resize(::getgroups(0, nullptr));
        _groups.resize(::getgroups(int(_groups.size()), _groups.data()));
        // Real and effective ids both (Qt asks access(), which checks the real ones); the saved
        // ids stay root's, which lets the destructor take root back.
        _dropped = ::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 0) == 0
                   && ::setresuid(65534, 65534, 0) == 0;
    }
    ~UnprivilegedAccess()
    {
        if (!_was_root)
            return;
        if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0
            || ::setgroups(_groups.size(), _groups.data()) != 0)
            qFatal("could not take root back");
    }
    UnprivilegedAccess(const UnprivilegedAccess &) = delete;
    UnprivilegedAccess &operator=(const UnprivilegedAccess &) = delete;

    // False when root could not give up its rights (the test should fail then).
    bool ok() const { return _dropped || !_was_root; }

private:
    // Declared first: opened before root gives up its rights, put back after it takes them back.
    SearchablePath _path;
    bool _was_root = false;
    bool _dropped = false;
    QList<gid_t> _groups;
};
