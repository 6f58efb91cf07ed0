#include "core/files/open_document.h"

#include "core/files/recovery_store.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace ostrel {

OpenDocument::OpenDocument(QObject *parent) : QObject(parent)
{
    _watcher = new QFileSystemWatcher(this);
    _watcher->setObjectName(QStringLiteral("file_watcher"));
    connect(_watcher, &QFileSystemWatcher::fileChanged, this, &OpenDocument::_on_watch_event);
    connect(_watcher, &QFileSystemWatcher::directoryChanged, this, &OpenDocument::_on_watch_event);
    // Changes in the folder come in bursts (a build, a program rewriting its output many times a
    // second): they are checked at most once per interval.
    _check_timer = new QTimer(this);
    _check_timer->setSingleShot(true);
    _check_timer->setInterval(DISK_CHECK_INTERVAL_MS);
    connect(_check_timer, &QTimer::timeout, this, &OpenDocument::_check_disk);

    _autosave_timer = new QTimer(this);
    _autosave_timer->setObjectName(QStringLiteral("autosave_timer"));
    _autosave_timer->setInterval(AUTOSAVE_INTERVAL_MS);
    connect(_autosave_timer, &QTimer::timeout, this, &OpenDocument::autosave);
}

void OpenDocument::set_text_source(std::function<QString()> text, std::function<bool()> modified)
{
    _text = std::move(text);
    _modified = std::move(modified);
}

void OpenDocument::_set_path(const std::optional<QString> &path)
{
    const bool changed = path != _path;
    _path = path;
    _checked.reset();
    _reported.reset();
    _watch();
    if (changed)
        emit path_changed(_path.value_or(QString()));
}

std::optional<QString> OpenDocument::load(const QString &path, FileError *error)
{
    FileFingerprint fingerprint;
    std::optional<QString> text = read_file(path, error, &fingerprint);
    if (!text)
        return std::nullopt;
    forget_snapshots();
    _known = fingerprint;
    _reported.reset();
    _set_path(path);
    return text;
}

void OpenDocument::adopt_file(const QString &path)
{
    forget_snapshots();
    _known = file_fingerprint(path);
    _set_path(path);
}

void OpenDocument::retitle(const QString &path)
{
    // A dialog already asked about replacing a file there, so nothing is known to compare with.
    _known.reset();
    _set_path(path);
}

void OpenDocument::follow_rename(const QString &path)
{
    _set_path(path);
}

void OpenDocument::reset()
{
    forget_snapshots();
    _known.reset();
    _set_path(std::nullopt);
}

void OpenDocument::adopt_restored_snapshot(const std::optional<QString> &path, const QString &key,
                                           const QString &text)
{
    forget_snapshots();
    const bool titled = path && !path->isEmpty();
    _known = titled ? file_fingerprint(*path) : std::nullopt;
    _set_path(titled ? path : std::nullopt);
    _last_snapshot_key = key;
    _last_snapshot = std::make_pair(_path, text);
}

bool OpenDocument::changed_since_known()
{
    if (!is_titled())
        return false;
    const QString &path = *_path;
    // What this check saw is what the save that follows may replace (see save).
    // A file that is gone is written back without asking; one never read here has nothing to
    // compare with.
    if (!_known || !QFileInfo::exists(path)) {
        _checked = file_fingerprint(path);
        return false;
    }
    if (file_status_unchanged(path, *_known)) {
        _checked = _known;
        return false;
    }
    _checked = file_fingerprint(path);
    return !*_checked || **_checked != *_known;
}

OpenDocument::SaveResult OpenDocument::save(const QString &text, FileError *error)
{
    FileError failure;
    if (!is_titled()) {
        failure = FileError{FileErrorKind::Io, tr("The text has no file yet.")};
        if (error)
            *error = failure;
        emit save_failed(failure);
        return SaveResult::Failed;
    }
    const QString path = *_path;
    // The file as the last check saw it (or as it is now, without one): right before the new
    // file takes its place it is compared again, so a change another program makes during the
    // save is never replaced unseen.
    const std::optional<FileFingerprint> baseline = _checked ? *_checked : file_fingerprint(path);
    _checked.reset();
    ReplaceCheck check;
    check.before_replace = _before_replace;
    check.target_unchanged = [&] { return file_fingerprint(path) == baseline; };
    FileFingerprint fingerprint;
    if (!write_file(path, text, &failure, std::nullopt, &fingerprint, &check)) {
        if (failure.kind == FileErrorKind::ChangedOnDisk) {
            // The other program's file stays; Ostrel's text goes to the recovery store.
            write_recovery(path, text);
            _watch();
            _reported.reset();
            _report(DiskChange::Modified);
            return SaveResult::ChangedDuringSave;
        }
        if (error)
            *error = failure;
        emit save_failed(failure);
        return SaveResult::Failed;
    }
    _known = fingerprint;
    _reported.reset();
    // The saved text needs no snapshot: neither this file's nor the one written under the
    // document's earlier name (an untitled text, a Save As from another file).
    remove_document_recoveries(path);
    forget_snapshots();
    _watch();
    emit saved(path);
    return SaveResult::Saved;
}

std::optional<QString> OpenDocument::reload(FileError *error)
{
    if (!is_titled())
        return std::nullopt;
    FileFingerprint fingerprint;
    std::optional<QString> text = read_file(*_path, error, &fingerprint);
    if (text) {
        _known = fingerprint;
        _reported.reset();
    }
    return text;
}

bool OpenDocument::keep_in_recovery(const QString &text)
{
    return write_recovery(_path, text).has_value();
}

void OpenDocument::start_autosave()
{
    _autosave_timer->start();
}

void OpenDocument::autosave()
{
    if (!_modified || !_modified()) {
        // Back at the saved text (an undo, say): the last snapshot holds no unsaved work now.
        forget_snapshots();
        return;
    }
    auto snapshot = std::make_pair(_path, _text ? _text() : QString());
    // An unchanged text is already in the store; writing it again every tick only fills the disk.
    if (_last_snapshot && *_last_snapshot == snapshot)
        return;
    // The new snapshot replaces the previous one once it is complete, so the store keeps one
    // snapshot of this text and a kill at any moment leaves the old or the new one readable.
    FileError error;
    if (std::optional<QString> key = replace_recovery(_last_snapshot_key, snapshot.first, snapshot.second, &error)) {
        _last_snapshot_key = std::move(key);
        _last_snapshot = std::move(snapshot);
    } else {
        _tell_recovery_unavailable(error.message);
    }
}

bool OpenDocument::check_recovery_store()
{
    FileError error;
    if (recovery_store_usable(&error))
        return true;
    _tell_recovery_unavailable(error.message);
    return false;
}

void OpenDocument::_tell_recovery_unavailable(const QString &reason)
{
    if (_told_recovery_unavailable)
        return;
    _told_recovery_unavailable = true;
    emit recovery_unavailable(QDir(QDir::homePath()).filePath(QStringLiteral(".ostrel_recovery")), reason);
}

void OpenDocument::forget_snapshots()
{
    if (_last_snapshot_key)
        remove_recovery(*_last_snapshot_key);
    _last_snapshot_key.reset();
    _last_snapshot.reset();
}

void OpenDocument::remove_file_snapshots()
{
    if (is_titled())
        remove_document_recoveries(*_path);
}

void OpenDocument::set_disk_check_interval(int ms)
{
    _check_timer->setInterval(ms);
}

void OpenDocument::_watch()
{
    const QStringList watched = _watcher->files() + _watcher->directories();
    if (!watched.isEmpty())
        _watcher->removePaths(watched);
    if (!is_titled())
        return;
    // An atomic replacement (a save through a temporary file, `mv`) gives the path a new inode
    // and drops the file's watch; the folder's watch sees that and a re-creation after `rm`.
    const QFileInfo info(*_path);
    if (info.absoluteDir().exists())
        _watcher->addPath(info.absolutePath());
    if (info.isFile())
        _watcher->addPath(*_path);
}

void OpenDocument::_on_watch_event()
{
    if (!_check_timer->isActive())
        _check_timer->start();
}

void OpenDocument::_check_disk()
{
    if (!is_titled())
        return;
    const QString path = *_path;
    _watch();
    // One box at a time; the Save check or the open box decides about this change too.
    if (_asking_about_disk || !_known)
        return;
    // Our own saves leave the file as the fingerprint says, so they end here.
    if (file_status_unchanged(path, *_known)) {
        _reported.reset();
        return;
    }
    if (!file_changed_on_disk(path, *_known)) {
        // The same bytes with a new status (a copy put back, a permission change): the new
        // status lets the next checks skip the read.
        if (std::optional<FileFingerprint> now = file_fingerprint(path); now && *now == *_known)
            _known = *now;
        _reported.reset();
        return;
    }
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        _report(DiskChange::Deleted);
        return;
    }
    _report(DiskChange::Modified);
}

void OpenDocument::_report(DiskChange kind)
{
    // A state of the file already reported (and answered) is not reported again.
    const std::optional<FileFingerprint> now = is_titled() ? file_fingerprint(*_path) : std::nullopt;
    if (_reported && *_reported == now)
        return;
    _reported = now;
    emit changed_on_disk(kind);
}

} // namespace ostrel
