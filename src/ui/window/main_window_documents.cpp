// The document commands: New File, Open File, Save, Save As, the unsaved-changes prompt,
// closing the window (the autosave is OpenDocument's).
#include "ui/window/main_window.h"

#include "core/files/file_manager.h"
#include "core/files/recent_project.h"
#include "core/files/recovery_store.h"
#include "core/run/runner.h"
#include "ui/window/dialogs.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/run/run_session.h"
#include "ui/run/terminal.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QScopeGuard>
#include <QStatusBar>

namespace ostrel {

namespace {

// Made when used, so that they follow the language in use.
QString python_filter() { return MainWindow::tr("Python Files (*.py)"); }
QString file_filter() { return python_filter() + QStringLiteral(";;") + MainWindow::tr("All Files (*)"); }

} // namespace

QString MainWindow::_document_dialog_folder() const
{
    return _current_folder ? *_current_folder : QDir::homePath();
}

bool MainWindow::_confirm_discard_changes()
{
    if (!editor->document()->isModified())
        return true;
    const QMessageBox::StandardButton answer =
        dialogs().question(this, app_name(), tr("Save changes to %1 before closing?").arg(_document_name()),
                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer == QMessageBox::Save)
        return save_file();
    if (answer != QMessageBox::Discard)
        return false;
    // Discarded work is not offered back at the next start.
    _document->remove_file_snapshots();
    _document->forget_snapshots();
    return true;
}

QString MainWindow::clean_new_file_name(const QString &entry, const QString &blank_name)
{
    QString name = entry.trimmed();
    if (name.isEmpty())
        name = blank_name;
    if (!name.endsWith(QLatin1String(".py")))
        name += QLatin1String(".py");
    return name;
}

void MainWindow::new_file()
{
    // Whatever the outcome, the keyboard focus ends on the page now showing.
    const auto refocus = qScopeGuard([this] { _focus_current_page(); });
    if (!_confirm_discard_changes())
        return;

    QString folder = _current_folder ? *_current_folder : QDir::homePath();
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();

    const QString entry = dialogs().get_text(this, tr("New File"), tr("File name (.py):"),
                                             QStringLiteral("untitled.py"));
    if (entry.isNull())
        return;
    const QString name = clean_new_file_name(entry);
    // An absolute name is taken as it is; separators in a relative one make subfolders.
    const QString target = QDir(folder).filePath(name);

    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink()) {
        dialogs().warning(this, app_name(),
                          tr("A file named '%1' already exists at:\n%2").arg(name, target));
        return;
    }
    FileError error;
    if (!create_new_file(target, &error, MissingParents::Create)) {
        dialogs().critical(this, app_name(),
                           tr("Could not create file:\n%1\n\n%2").arg(target, error.message));
        return;
    }

    // The path first: the issue count of the replaced text then belongs to the new file.
    _document->adopt_file(target);
    editor->set_document_text(QString());
    _show_editor();
    editor->document()->setModified(false);
    _update_title();
    statusBar()->showMessage(tr("New file: %1").arg(target));
}

void MainWindow::open_file_dialog()
{
    // Whatever the outcome, the keyboard focus ends on the page now showing.
    const auto refocus = qScopeGuard([this] { _focus_current_page(); });
    if (!_confirm_discard_changes())
        return;
    const QString path =
        dialogs().get_open_file_name(this, tr("Open File"), _document_dialog_folder(), file_filter());
    if (!path.isEmpty())
        open_file(path);
}

void MainWindow::open_file(const QString &path)
{
    // Whatever the outcome, the keyboard focus ends on the page now showing.
    const auto refocus = qScopeGuard([this] { _focus_current_page(); });
    FileError error;
    const std::optional<QString> text = _document->load(path, &error);
    if (!text) {
        dialogs().critical(this, app_name(),
                           tr("Could not open file:\n%1\n\n%2").arg(path, error.message));
        return;
    }

    _show_editor();
    editor->set_document_text(*text);
    editor->document()->setModified(false);

    explorer->reveal_path(path);

    // Remembering the file for the next start must not stop the open itself.
    if (_current_folder)
        write_recent_project(RECENT_PROJECT_FILE(), RecentProject{*_current_folder, path});

    _update_title();
    statusBar()->showMessage(tr("Opened %1").arg(path));
}

void MainWindow::_open_file_from_explorer(const QString &path)
{
    // Whatever the outcome, the keyboard focus ends on the page now showing.
    const auto refocus = qScopeGuard([this] { _focus_current_page(); });
    const bool same_file = _current_file_path && *_current_file_path == path;
    if (editor->document()->isModified()) {
        // Reloading the open file would throw the unsaved edits away; another file asks first.
        if (same_file || !_confirm_discard_changes()) {
            // The row clicked is selected now; the file still open is the one to show.
            _reveal_current_file();
            return;
        }
    }
    open_file(path);
}

namespace {

// path with the entry from renamed to to, when path is that entry or lies inside it.
std::optional<QString> renamed_path(const QString &path, const QString &from, const QString &to)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const QString old_entry = QDir::cleanPath(from);
    if (clean == old_entry)
        return QDir::toNativeSeparators(QDir::cleanPath(to));
    if (clean.startsWith(old_entry + QLatin1Char('/')))
        return QDir::toNativeSeparators(QDir::cleanPath(to) + clean.mid(old_entry.size()));
    return std::nullopt;
}

} // namespace

void MainWindow::_on_entry_renamed(const QString &from, const QString &to)
{
    if (_current_folder) {
        if (const std::optional<QString> folder = renamed_path(*_current_folder, from, to)) {
            _current_folder = *folder;
            terminal_panel->set_working_directory(*folder);
        }
    }
    if (_current_file_path && !_current_file_path->isEmpty()) {
        if (const std::optional<QString> file = renamed_path(*_current_file_path, from, to)) {
            // The next Save writes the file under its new name instead of recreating the old one.
            explorer->set_error_count(*_current_file_path, 0);
            _document->follow_rename(*file);
            _update_title();
            // Selected under its new name once the model lists it.
            QTimer::singleShot(0, this, &MainWindow::_reveal_current_file);
        }
    }
}

bool MainWindow::save_file()
{
    if (!_current_file_path || _current_file_path->isEmpty())
        return save_file_as();

    const QString path = *_current_file_path;
    // Another program's change to the file is not overwritten without asking.
    if (!_confirm_overwrite_changed_file())
        return false;
    FileError error;
    // raw_text keeps every character the document holds, no-break spaces included.
    const OpenDocument::SaveResult result = _document->save(editor->raw_text(), &error);
    if (result == OpenDocument::SaveResult::Failed) {
        dialogs().critical(this, app_name(),
                           tr("Could not save file:\n%1\n\n%2").arg(path, error.message));
        return false;
    }
    if (result != OpenDocument::SaveResult::Saved)
        return false; // the document has reported the change on disk
    editor->document()->setModified(false);
    _update_title();
    statusBar()->showMessage(tr("Saved %1").arg(path));
    return true;
}

bool MainWindow::save_file_as()
{
    QString filter;
    QString path =
        dialogs().get_save_file_name(this, tr("Save As"), _document_dialog_folder(), file_filter(), &filter);
    if (path.isEmpty())
        return false;
    // A name without a suffix under the Python filter is a Python file. The dialog asked about
    // replacing the name as typed, not this one: a file that is there already is asked about here.
    if (filter == python_filter() && QFileInfo(path).suffix().isEmpty() && !path.endsWith(QLatin1Char('.'))) {
        path += QLatin1String(".py");
        if (QFileInfo::exists(path)
            && dialogs().question(this, app_name(),
                                  tr("%1 already exists.\nDo you want to replace it?")
                                      .arg(QFileInfo(path).fileName()),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   != QMessageBox::Yes)
            return false;
    }
    // The text belongs to the chosen path from now on, even if this write fails. The dialog
    // already asked about replacing a file there, so nothing is known about it to compare with.
    _document->retitle(path);
    return save_file();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!_confirm_discard_changes()) {
        event->ignore();
        return;
    }
    // At the shell after a run the program has ended: quitting ends the shell without asking.
    if (_run_session && _run_session->is_running()) {
        const QMessageBox::StandardButton answer =
            dialogs().question(this, app_name(), tr("A program is still running. Stop it and quit?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        stop_running();
    }
    if (_run_session)
        _run_session->end_shell();
    // The next start reopens the folder and the open file, the caret on the same line.
    if (_current_folder) {
        RecentProject recent{*_current_folder, std::nullopt};
        if (_current_file_path && !_current_file_path->isEmpty()) {
            recent.file = *_current_file_path;
            recent.line = editor->textCursor().blockNumber() + 1;
        }
        write_recent_project(RECENT_PROJECT_FILE(), recent);
    }
    _save_window_state();
    event->accept();
}

} // namespace ostrel
