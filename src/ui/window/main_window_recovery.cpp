// Keeping the user's work: unsaved text from an earlier run offered back after the first paint,
// the open file watched for changes made by other programs, and the window's size, state and
// zoom kept in the settings.
#include "ui/window/main_window.h"

#include "core/files/file_manager.h"
#include "core/files/recovery_store.h"
#include "ui/window/dialogs.h"
#include "ui/editor/editor.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace ostrel {

namespace {

QString recover_title() { return MainWindow::tr("Recover Unsaved Work"); }
QString disk_title() { return MainWindow::tr("File Changed on Disk"); }

// Runs `action` from a zero-delay timer once the watched window has painted for the first time,
// so that nothing modal ever opens before the window is on the screen.
class AfterFirstPaint final : public QObject
{
public:
    AfterFirstPaint(QObject *window, std::function<void()> action) : QObject(window), _action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(_action));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> _action;
};

QSettings window_settings()
{
    return QSettings(QString::fromLatin1(SETTINGS_ORGANIZATION), QString::fromLatin1(APP_NAME));
}

// The path with links resolved as far as it exists (a snapshot's file may be gone).
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    if (const QString canonical = info.canonicalFilePath(); !canonical.isEmpty())
        return canonical;
    if (const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath(); !folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    return QDir::cleanPath(info.absoluteFilePath());
}

// True when path lies inside folder, links resolved.
bool lies_inside(const QString &path, const QString &folder)
{
    const QString relative = QDir(resolved(folder)).relativeFilePath(resolved(path));
    return relative != QLatin1String("..") && !relative.startsWith(QLatin1String("../"))
           && !QDir::isAbsolutePath(relative);
}

// The full path of a snapshot's file, as the learner would type it; "Untitled" without one.
QString full_name(const std::optional<QString> &path)
{
    return path && !path->isEmpty() ? QDir::toNativeSeparators(*path) : MainWindow::tr("Untitled");
}

QString display_name(const std::optional<QString> &path)
{
    return path && !path->isEmpty() ? QFileInfo(*path).fileName() : MainWindow::tr("Untitled");
}

} // namespace

void MainWindow::_set_up_recovery_and_session()
{
    _document->setObjectName(QStringLiteral("open_document"));
    _document->set_text_source([this] { return editor->raw_text(); },
                               [this] { return editor->document()->isModified(); });
    connect(_document, &OpenDocument::changed_on_disk, this, &MainWindow::_on_changed_on_disk);
    connect(_document, &OpenDocument::recovery_unavailable, this, [this](const QString &folder, const QString &reason) {
        statusBar()->showMessage(
            tr("Autosave is off: unsaved work cannot be kept in %1 (%2).").arg(QDir::toNativeSeparators(folder), reason));
    });
    _document->start_autosave();
    _restore_window_state();
    installEventFilter(new AfterFirstPaint(this, [this] { _offer_recovery(); }));
}

void MainWindow::_offer_recovery()
{
    // A store that cannot be written means no autosave: said once, in the status bar.
    _document->check_recovery_store();
    // Text typed in the meantime is the user's newest work; the offer waits for the next start.
    if (editor->document()->isModified())
        return;
    const RecoveryOffers found = recovery_offers();
    const auto when_of = [](const RecoverySnapshot &snapshot) {
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(snapshot.timestamp * 1000.0));
        return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
    };

    // A snapshot too large to be read back would stay for ever: it is removed, and said so.
    for (const auto &[snapshot, size] : found.too_large) {
        dialogs().information(this, recover_title(),
                              tr("Unsaved changes to %1 from %2 are too large to restore (%3) and were removed.")
                                  .arg(full_name(snapshot.original_path), when_of(snapshot),
                                       QLocale().formattedDataSize(size)));
        remove_recovery(snapshot.key);
    }

    // One document after another, newest first; a restore ends the round (one text is open at a
    // time), the others wait for the next start.
    for (qsizetype i = 0; i < found.offers.size(); ++i) {
        const RecoveryOffer &offer = found.offers.at(i);
        const RecoverySnapshot &snapshot = offer.snapshot;
        QString text = tr("Unsaved changes to %1 from %2 were found.")
                           .arg(full_name(snapshot.original_path), when_of(snapshot));
        if (snapshot.original_path && !snapshot.original_path->isEmpty()) {
            if (!_current_folder)
                text += tr("\n\nNo project folder is open.");
            else if (!lies_inside(*snapshot.original_path, *_current_folder))
                text += tr("\n\nThe file lies outside the open project folder %1.")
                            .arg(QDir::toNativeSeparators(*_current_folder));
        }
        QStringList buttons = {tr("Restore"), tr("Discard"), tr("Later")};
        const bool more = i + 1 < found.offers.size();
        if (more)
            buttons << tr("Discard All");
        const int answer = dialogs().ask(this, recover_title(), text, buttons, 0);
        if (answer == 1 || answer == 3) {
            // The document's snapshots go, except those that cannot be read: this box never showed
            // them, so they are not the user's to discard here.
            const qsizetype last = answer == 3 ? found.offers.size() : i + 1;
            for (qsizetype k = i; k < last; ++k)
                _discard_readable_snapshots(found.offers.at(k).snapshot);
            if (answer == 3)
                return;
            continue;
        }
        if (answer == 2)
            continue; // Later: this document's snapshots wait for the next start
        if (answer != 0)
            return; // the box was closed: everything waits for the next start

        // The text belongs to its path again (or stays untitled), marked modified, so that Save
        // writes it; the file itself is left as it is until then. The next autosave replaces the
        // restored snapshot instead of adding a second one.
        _document->adopt_restored_snapshot(snapshot.original_path, snapshot.key, offer.text);
        _show_editor();
        editor->set_document_text(offer.text);
        editor->document()->setModified(true);
        _update_title();
        statusBar()->showMessage(tr("Restored unsaved changes to %1").arg(display_name(_current_file_path)));
        _focus_current_page();
        return;
    }
}

void MainWindow::_discard_readable_snapshots(const RecoverySnapshot &snapshot)
{
    for (const RecoverySnapshot &other : list_snapshots()) {
        if (other.document() == snapshot.document() && read_snapshot_text(other))
            remove_recovery(other.key);
    }
}

void MainWindow::_on_changed_on_disk(OpenDocument::DiskChange kind)
{
    if (!_current_file_path || _current_file_path->isEmpty())
        return;
    const QString path = *_current_file_path;
    const QString name = QFileInfo(path).fileName();
    if (kind == OpenDocument::DiskChange::Deleted) {
        // Deleted: the text stays and counts as unsaved, so that Save writes it back.
        if (!editor->document()->isModified()) {
            editor->document()->setModified(true);
            statusBar()->showMessage(tr("Deleted on disk: %1 (Save writes it back)").arg(name));
        }
        return;
    }
    if (!editor->document()->isModified()) {
        _reload_current_file();
        return;
    }

    _document->set_asking_about_disk(true);
    const int answer = dialogs().ask(
        this, disk_title(),
        tr("%1 was changed on disk by another program.\n\nReload it and put your edits in the "
                       "recovery store, or keep your changes?")
            .arg(name),
        {tr("Reload"), tr("Keep My Changes")}, 1);
    _document->set_asking_about_disk(false);
    // The user may have switched files while the box was open.
    if (answer != 0 || _current_file_path != path)
        return;
    // The edits go to the recovery store first (a snapshot of their own, offered at the next
    // start), then the file's text replaces them.
    if (!_document->keep_in_recovery(editor->raw_text())) {
        dialogs().critical(this, QString::fromLatin1(APP_NAME),
                           tr("Could not keep your edits in the recovery store, so %1 was not reloaded.")
                               .arg(name));
        return;
    }
    _document->forget_snapshots();
    _reload_current_file();
}

bool MainWindow::_reload_current_file()
{
    const QString path = *_current_file_path;
    FileError error;
    const std::optional<QString> text = _document->reload(&error);
    const QString name = QFileInfo(path).fileName();
    if (!text) {
        // The text on screen is the only good copy now.
        editor->document()->setModified(true);
        statusBar()->showMessage(tr("Could not reload %1: %2").arg(name, error.message));
        return false;
    }
    const int line = editor->textCursor().blockNumber();
    editor->set_document_text(*text);
    const int last = editor->document()->blockCount() - 1;
    editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(std::min(line, last))));
    editor->ensureCursorVisible();
    editor->document()->setModified(false);
    _update_title();
    statusBar()->showMessage(tr("Reloaded %1: changed on disk").arg(name));
    return true;
}

bool MainWindow::_confirm_overwrite_changed_file()
{
    if (!_document->changed_since_known())
        return true;
    _document->set_asking_about_disk(true);
    const int answer = dialogs().ask(
        this, disk_title(),
        tr("%1 was changed on disk since it was opened or saved.\n\nOverwrite it with your text?")
            .arg(QFileInfo(*_current_file_path).fileName()),
        {tr("Overwrite"), tr("Cancel")}, 1);
    _document->set_asking_about_disk(false);
    return answer == 0;
}

void MainWindow::_restore_window_state()
{
    QSettings settings = window_settings();
    const QRect stored = settings.value(QStringLiteral("window_geometry")).toRect();
    if (stored.isValid()) {
        const QScreen *on = QGuiApplication::screenAt(stored.center());
        if (!on)
            on = screen();
        if (on) {
            // Clamped to the screen's free area, room left for the window manager's frame.
            const QRect room = on->availableGeometry().adjusted(0, 0, -16, -48);
            QRect fitted(stored.topLeft(), stored.size().boundedTo(room.size()));
            fitted.moveLeft(std::clamp(fitted.left(), room.left(), room.right() - fitted.width() + 1));
            fitted.moveTop(std::clamp(fitted.top(), room.top(), room.bottom() - fitted.height() + 1));
            setWindowState(windowState() & ~Qt::WindowMaximized);
            setGeometry(fitted);
        }
    }
    if (settings.value(QStringLiteral("window_maximized"), false).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    if (settings.contains(QStringLiteral("zoom_step"))) {
        editor->set_zoom_step(settings.value(QStringLiteral("zoom_step")).toInt());
        if (editor->zoom_step() != 0)
            _follow_editor_zoom();
    }
}

void MainWindow::_save_window_state()
{
    QSettings settings = window_settings();
    settings.setValue(QStringLiteral("window_geometry"), normalGeometry());
    settings.setValue(QStringLiteral("window_maximized"), isMaximized());
    settings.setValue(QStringLiteral("zoom_step"), editor->zoom_step());
    settings.sync();
}

} // namespace ostrel
