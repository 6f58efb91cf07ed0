#pragma once
// OpenDocument: the one file the editor's text belongs to, without any user interface. It owns
// the path (none for an untitled text), what the file held when it was last read or written
// (its fingerprint), loading, saving and reloading, the watch on the file for changes made by
// other programs, and the autosave snapshots of unsaved text in the recovery store. It reports
// by signals; the window shows the prompts and keeps the editor.
#include "core/files/file_manager.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QFileSystemWatcher;
class QTimer;

namespace ostrel {

class OpenDocument : public QObject
{
    Q_OBJECT
public:
    // What another program did to the open file.
    enum class DiskChange {
        Modified, // its bytes differ from those last read or written here
        Deleted,  // nothing is at the path any more
    };
    Q_ENUM(DiskChange)

    enum class SaveResult {
        Saved,
        Failed,            // nothing written; the error says why
        ChangedDuringSave, // another program changed the file meanwhile: its file stays, the text
                           // went to the recovery store and changed_on_disk(Modified) was emitted
    };

    // The autosave interval: one snapshot of unsaved text every 10 seconds.
    static constexpr int AUTOSAVE_INTERVAL_MS = 10000;
    // Changes in the file's folder are checked at most this often.
    static constexpr int DISK_CHECK_INTERVAL_MS = 100;

    explicit OpenDocument(QObject *parent = nullptr);

    // The file the text belongs to; none for an untitled text.
    const std::optional<QString> &path() const { return _path; }
    bool is_titled() const { return _path && !_path->isEmpty(); }

    // Where the autosave takes the text and whether it has unsaved changes (the editor's).
    void set_text_source(std::function<QString()> text, std::function<bool()> modified);

    // Reads path and makes it the document's file; nullopt (with *error) leaves everything as it was.
    std::optional<QString> load(const QString &path, FileError *error = nullptr);
    // A file just created elsewhere (New File, a starter file) becomes the document's file, as on disk now.
    void adopt_file(const QString &path);
    // The text belongs to path from now on; nothing is known of the file there (Save As).
    void retitle(const QString &path);
    // The file was renamed: same file, new path.
    void follow_rename(const QString &path);
    // Untitled again, nothing watched (Close Project).
    void reset();
    // A snapshot's text was restored: it belongs to path (none: untitled), and the next autosave
    // replaces that snapshot rather than adding one.
    void adopt_restored_snapshot(const std::optional<QString> &path, const QString &key, const QString &text);

    // True when the file on disk is no longer as last read or written here (and still there).
    // A save afterwards protects what this check saw; false when nothing is known to compare with.
    bool changed_since_known();
    // Writes text to the file. See SaveResult; emits saved or save_failed.
    SaveResult save(const QString &text, FileError *error = nullptr);
    // Reads the file again; nullopt (with *error) when it cannot be read.
    std::optional<QString> reload(FileError *error = nullptr);
    // Keeps text in the recovery store as a snapshot of its own, offered at the next start.
    bool keep_in_recovery(const QString &text);

    // One autosave tick (the timer calls it): a snapshot of unsaved text, the previous one replaced.
    void autosave();
    void start_autosave();
    // Removes the snapshot written last: its text was saved, discarded or replaced.
    void forget_snapshots();
    // Checks that snapshots can be written; when not, recovery_unavailable is emitted (once).
    bool check_recovery_store();
    // Removes every snapshot of the document's file (its text was saved or discarded).
    void remove_file_snapshots();

    // While a box about the file on disk is open, no further change is reported.
    void set_asking_about_disk(bool asking) { _asking_about_disk = asking; }
    bool asking_about_disk() const { return _asking_about_disk; }
    // Tests: the coalescing interval of the disk checks, and a hook run during every save right
    // before the new file takes the old one's place.
    void set_disk_check_interval(int ms);
    void set_before_replace_hook(std::function<void()> hook) { _before_replace = std::move(hook); }

signals:
    void changed_on_disk(OpenDocument::DiskChange kind);
    void saved(const QString &path);
    void save_failed(const FileError &error);
    // The path changed; empty for an untitled text.
    void path_changed(const QString &path);
    // Snapshots cannot be written to the store folder (reason: the OS's text). At most once.
    void recovery_unavailable(const QString &folder, const QString &reason);

private:
    void _set_path(const std::optional<QString> &path);
    void _watch();
    void _on_watch_event();
    void _check_disk();
    void _report(DiskChange kind);
    void _tell_recovery_unavailable(const QString &reason);

    std::optional<QString> _path;
    // What the file held when it was last read or written here; none when unknown.
    std::optional<FileFingerprint> _known;
    // What the last check before a save found on disk (none: nothing there), for that save.
    std::optional<std::optional<FileFingerprint>> _checked;
    // The state of the file last reported by changed_on_disk (none inside: gone), until it is
    // read, written or the same as known again.
    std::optional<std::optional<FileFingerprint>> _reported;
    QFileSystemWatcher *_watcher = nullptr;
    QTimer *_check_timer = nullptr;
    QTimer *_autosave_timer = nullptr;
    bool _asking_about_disk = false;
    bool _told_recovery_unavailable = false;
    std::function<QString()> _text;
    std::function<bool()> _modified;
    std::function<void()> _before_replace;
    // The key of the last snapshot written for the current text, and its source path and text:
    // autosave skips an unchanged text.
    std::optional<QString> _last_snapshot_key;
    std::optional<std::pair<std::optional<QString>, QString>> _last_snapshot;
};

} // namespace ostrel
