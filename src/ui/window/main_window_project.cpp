// The project workspace: the projects folder, New Folder, Open Folder, Close Project and the
// recent-project file that reopens the last project at start.
#include "ui/window/main_window.h"

#include "core/files/file_manager.h"
#include "core/files/file_operations.h"
#include "core/files/recent_project.h"
#include "core/run/shell_words.h"
#include "ui/window/dialogs.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/run/run_session.h"
#include "ui/run/terminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace ostrel {

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Absolute, with a leading tilde expanded and symbolic links resolved; only made absolute when
// it cannot be resolved. In the platform's native form.
QString resolved_folder(const QString &folder)
{
    const QFileInfo info(expand_tilde(folder));
    const QString canonical = info.canonicalFilePath();
    return native(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

bool is_separator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Surrounding white space goes first, then every slash and backslash at either end; white space
// uncovered by that stays.
QString clean_project_name(const QString &entry)
{
    const QString name = entry.trimmed();
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && is_separator(name.at(begin)))
        ++begin;
    while (end > begin && is_separator(name.at(end - 1)))
        --end;
    return name.mid(begin, end - begin);
}

} // namespace

QString MainWindow::_project_root() const
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("Ostrel_Projects"));
}

void MainWindow::_enter_project(const QString &folder)
{
    _current_folder = folder;
    explorer->set_root_folder(folder);
    _apply_python_environment();
    terminal_panel->set_working_directory(folder);
}

bool MainWindow::_ensure_project_root()
{
    _chosen_project_parent.reset();
    const QString folder = _project_root();
    if (QFileInfo::exists(folder))
        return true;

    FileError error;
    if (_project_root_permission_granted) {
        // Created earlier in this run and gone since: the user already agreed, so no question.
        if (make_folders(folder, &error))
            return true;
        dialogs().critical(this, app_name(),
                           tr("Ostrel cannot create the project folder at:\n%1\n\n%2\n\n"
                                          "Please choose a different writable location.")
                               .arg(native(folder), error.message));
        return false;
    }

    const QMessageBox::StandardButton answer = dialogs().question(
        this, app_name(),
        tr("Ostrel wants to create a project folder in your home directory:\n%1\n\nAllow it?").arg(native(folder)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes) {
        if (!make_folders(folder, &error)) {
            dialogs().critical(this, app_name(),
                               tr("Permission denied while creating the project folder:\n%1\n\n%2\n\n"
                                              "Please choose a different writable location.")
                                   .arg(native(folder), error.message));
            return false;
        }
        _project_root_permission_granted = true;
        return true;
    }

    const QString chosen =
        dialogs().get_existing_directory(this, tr("Choose a writable project folder"), QDir::homePath());
    if (chosen.isEmpty())
        return false;
    _enter_project(chosen);
    // New Folder puts the new project into this folder instead of the declined projects folder.
    _chosen_project_parent = chosen;
    return true;
}

void MainWindow::new_folder()
{
    // Whatever the outcome, the keyboard focus ends on the page now showing.
    const auto refocus = qScopeGuard([this] { _focus_current_page(); });
    if (!_ensure_project_root())
        return;
    const QString parent = _chosen_project_parent.value_or(_project_root());

    const QString entry =
        dialogs().get_text(this, tr("New Project Folder"), tr("Project name:"), QString());
    if (entry.trimmed().isEmpty())
        return;
    const QString name = clean_project_name(entry);
    if (name.isEmpty())
        return;

    const QString target = native(QDir(parent).filePath(name));
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink()) {
        dialogs().warning(this, app_name(),
                          tr("A project folder named '%1' already exists at:\n%2").arg(name, target));
        return;
    }
    FileError error;
    if (!create_new_folder(target, &error)) {
        dialogs().critical(this, app_name(),
                           tr("Could not create project folder:\n%1\n\n%2").arg(target, error.message));
        return;
    }

    _enter_project(target);
    // A new project gets its own environment, made while the questions below are answered.
    _create_python_environment();
    // Remembering the project for the next start must not end the command half-way.
    write_recent_project(RECENT_PROJECT_FILE(), RecentProject{target, std::nullopt});

    const QString opened = tr("Project folder opened: %1").arg(target);
    const QMessageBox::StandardButton starter = dialogs().question(
        this, app_name(),
        tr("Project folder created at:\n%1\n\nCreate a starter .py file in it now?").arg(target),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (starter == QMessageBox::Yes) {
        const QString file_entry = dialogs().get_text(this, tr("Starter Python File"),
                                                      tr("File name (.py):"), QStringLiteral("main.py"));
        // The starter file replaces the editor's text: unsaved work is offered for saving first,
        // and a cancel keeps it (the new folder stays open as the project).
        if (!file_entry.isNull() && _confirm_discard_changes()) {
            const QString file_path = native(QDir(target).filePath(clean_new_file_name(file_entry, QStringLiteral("main.py"))));
            if (!create_new_file(file_path, &error, MissingParents::Create)) {
                dialogs().critical(this, app_name(),
                                   tr("Could not create starter file:\n%1\n\n%2").arg(file_path, error.message));
                return;
            }
            _document->adopt_file(file_path);
            editor->set_document_text(QString());
            editor->document()->setModified(false);
            _show_editor();
            _update_title();
            statusBar()->showMessage(opened);
            return;
        }
    }
    _show_editor();
    _update_title();
    statusBar()->showMessage(opened);
}

void MainWindow::open_folder_dialog()
{
    // Whatever the outcome, the keyboard focus ends on the page now showing.
    const auto refocus = qScopeGuard([this] { _focus_current_page(); });
    const QString start = _current_folder ? *_current_folder : QDir::homePath();
    const QString chosen = dialogs().get_existing_directory(this, tr("Open Folder"), start);
    if (!chosen.isEmpty())
        open_folder(chosen);
    _show_editor();
}

void MainWindow::open_folder(const QString &chosen)
{
    const QString folder = resolved_folder(chosen);
    _current_folder = folder;
    explorer->set_root_folder(folder);
    explorer->show();
    _apply_python_environment();
    terminal_panel->set_working_directory(folder);
    // A recent-project file that cannot be written must not end the command half-way.
    write_recent_project(RECENT_PROJECT_FILE(), RecentProject{folder, std::nullopt});
    statusBar()->showMessage(tr("Workspace: %1").arg(folder));
    _show_editor();
}

void MainWindow::close_project()
{
    // Whatever the outcome, the keyboard focus ends on the page now showing.
    const auto refocus = qScopeGuard([this] { _focus_current_page(); });
    // The editor's text is cleared below: unsaved work is offered for saving first.
    if (!_confirm_discard_changes())
        return;

    // The shell of the last run holds the project's program: it ends with the project.
    _run_session->end_shell();
    _current_folder.reset();
    _document->reset();
    explorer->set_root_folder(QString());
    _apply_python_environment();
    terminal_panel->set_working_directory(QDir::homePath());
    const QString recent_file = RECENT_PROJECT_FILE();
    if (QFileInfo::exists(recent_file) || QFileInfo(recent_file).isSymLink())
        QFile::remove(recent_file); // a failure is ignored: the next start then reopens the project

    _show_welcome();
    editor->set_document_text(QString());
    editor->document()->setModified(false);
    explorer->hide();
    _update_title();
    statusBar()->showMessage(tr("Project closed"));
}

void MainWindow::_restore_caret_line(const QString &file, int line)
{
    const auto place = [this, file, line] {
        if (_current_file_path != file)
            return; // another file was opened meanwhile
        QTextDocument *document = editor->document();
        const int block = std::min(line, document->blockCount()) - 1;
        editor->setTextCursor(QTextCursor(document->findBlockByNumber(block)));
        // Centred once the window has its size.
        QTimer::singleShot(0, editor, [e = editor] { e->centerCursor(); });
    };
    if (!editor->loading()) {
        place();
        return;
    }
    // A big file goes in a slice at a time: its lines are all there only once the loading is done.
    // A caret the user moved meanwhile stays where the user put it.
    const int untouched = editor->textCursor().position();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(editor, &CodeEditor::loading_finished, this, [this, place, untouched, connection] {
        disconnect(*connection);
        if (editor->textCursor().position() == untouched)
            place();
    });
}

void MainWindow::load_recent_project()
{
    const QString recent_file = RECENT_PROJECT_FILE();
    if (!QFileInfo::exists(recent_file))
        return;
    // The reader refuses anything but a regular file (a folder, a named pipe) instead of blocking
    // on it, and gives nothing for content that is not a JSON object; both are left in place.
    const std::optional<RecentProject> recent = read_recent_project(recent_file);
    if (!recent || recent->project.isEmpty())
        return;

    const QString project = expand_tilde(recent->project);
    if (!QFileInfo(project).isDir()) {
        QFile::remove(recent_file);
        return;
    }
    const QString folder = resolved_folder(project);
    _current_folder = folder;
    _apply_python_environment();
    terminal_panel->set_working_directory(folder);
    explorer->set_root_folder(folder);

    if (recent->file && !recent->file->isEmpty() && QFileInfo(*recent->file).isFile()) {
        open_file(*recent->file);
        // The caret goes back to its line (the last one when the file got shorter).
        if (recent->line && _current_file_path == *recent->file)
            _restore_caret_line(*recent->file, *recent->line);
    }
}

} // namespace ostrel
