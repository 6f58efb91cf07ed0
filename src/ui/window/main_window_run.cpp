// Running the current file in the Output tab, and git push through the terminal.
#include "ui/window/main_window.h"

#include "core/run/traceback_links.h"
#include "ui/run/debug_session.h"
#include "ui/window/dialogs.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/window/panel_icons.h"
#include "ui/window/panel_layout.h"
#include "ui/run/run_session.h"
#include "ui/run/terminal.h"
#include "ui/run/variables_view.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

namespace ostrel {

std::optional<MainWindow::RunTarget> MainWindow::_prepare_run()
{
    const bool titled = _current_file_path && !_current_file_path->isEmpty();
    // The run reads the file, so the file must hold the text on screen: an untitled or edited
    // text is saved first, and so is one whose file another program changed since (the edits
    // kept and then undone, say). Save As cancelled, an Overwrite declined, a write that failed
    // or was refused: nothing runs, and the status bar says why.
    const bool differs = !titled || editor->document()->isModified() || _document->changed_since_known();
    if (differs && !save_file()) {
        statusBar()->showMessage(
            tr("Not run: the text was not saved, and the file on disk is not what the editor shows."));
        return std::nullopt;
    }
    RunTarget target;
    target.path = *_current_file_path;
    target.folder = (_current_folder && !_current_folder->isEmpty()) ? *_current_folder
                                                                    : QFileInfo(target.path).absolutePath();

    const QStringList messages = editor->get_error_messages();
    explorer->set_error_count(target.path, int(messages.size()));
    // Only a syntax error keeps Python from starting the file; a misspelt or undefined name
    // fails, if ever, when its line runs, so the run goes ahead below the list of them.
    // With a syntax error the report lists every issue, as before.
    const IssueList &issues = editor->issues();
    const bool runnable = issues.size() == messages.size()
                          && std::none_of(issues.cbegin(), issues.cend(), [](const Issue &i) { return stops_a_run(i.kind); });
    (runnable ? target.possible_problems : target.messages) = messages;

    // A completion popup left open would keep taking keys meant for the program.
    editor->completion()->hide_popup();
    _layout->show_bottom(PanelLayout::Pane::Output);
    editor->clear_error_line_mark();
    return target;
}

void MainWindow::run_file()
{
    if (!_python_environment_allows_run())
        return;
    if (const std::optional<RunTarget> target = _prepare_run())
        _run_session->start(target->path, target->folder, target->messages, target->possible_problems);
}

void MainWindow::debug_file()
{
    if (!_python_environment_allows_run())
        return;
    if (const std::optional<RunTarget> target = _prepare_run())
        _debug_session->start(target->path, target->folder, target->messages, target->possible_problems);
}

void MainWindow::_debug_or_continue()
{
    if (_debug_session->is_paused())
        _debug_session->resume();
    else if (!_debug_session->is_active())
        debug_file();
}

void MainWindow::_set_debug_controls()
{
    const bool active = _debug_session->is_active();
    const bool paused = _debug_session->is_paused();
    if (_debug_action)
        _debug_action->setEnabled(!active);
    for (QAction *action : std::as_const(_paused_actions))
        action->setEnabled(paused);
    _debug_button->setToolTip(paused ? tr("Continue (F5)") : tr("Debug the current Python file (F5)"));
}

void MainWindow::_show_variables()
{
    if (_bottom_tabs->isVisible())
        _bottom_tabs->setCurrentWidget(_variables_view);
    else
        _layout->show_bottom(PanelLayout::Pane::Variables);
}

std::optional<QString> MainWindow::_traceback_file(const QString &path) const
{
    const QString open = _current_file_path.value_or(QString());
    return traceback_path_to_open(path, _run_session->working_folder(), open, _current_folder.value_or(QString()));
}

void MainWindow::_open_traceback_location(const QString &path, int line)
{
    const std::optional<QString> file = _traceback_file(path);
    if (!file)
        return;
    if (*file != _current_file_path) {
        if (!_confirm_discard_changes())
            return;
        open_file(*file);
        if (_current_file_path != *file)
            return; // the open failed and has been reported
    }
    editor->go_to_line(line);
    editor->setFocus(Qt::OtherFocusReason);
}

void MainWindow::_mark_traceback_end(const QString &path, int line)
{
    const std::optional<QString> file = _traceback_file(path);
    if (file && *file == _current_file_path)
        editor->mark_error_line(line);
}

void MainWindow::stop_running()
{
    _run_session->stop();
}

void MainWindow::_run_or_stop()
{
    if (_run_session->is_running())
        stop_running();
    else
        run_file();
}

void MainWindow::_set_running_controls(bool running)
{
    _stop_running_button->setEnabled(true);
    _stop_running_button->setIcon(panel_icon(running ? QStringLiteral("stop") : QStringLiteral("play")));
    _stop_running_button->setToolTip(running ? tr("Stop the running Python program")
                                             : tr("Run the current Python file"));
    if (_stop_running_action)
        _stop_running_action->setEnabled(running || _run_session->in_shell());
}

void MainWindow::_git_push()
{
    QString folder;
    if (_current_folder && !_current_folder->isEmpty())
        folder = *_current_folder;
    else if (_current_file_path && !_current_file_path->isEmpty())
        folder = QFileInfo(*_current_file_path).absolutePath();
    if (folder.isEmpty()) {
        dialogs().information(this, QString::fromLatin1(APP_NAME),
                              tr("Open a project folder or file first to run git push."));
        return;
    }
    _layout->show_bottom(PanelLayout::Pane::Terminal);
    const QString command = QStringLiteral("git push");
    // A running command is refused before anything changes: neither the folder nor the command
    // it runs is touched, and the refusal with a new prompt is all that happens.
    if (terminal_panel->is_running()) {
        terminal_panel->run_command(command);
        return;
    }
    connect(terminal_panel, &TerminalPanel::command_failed_to_start, this, &MainWindow::_on_terminal_start_failed,
            Qt::UniqueConnection);
    connect(terminal_panel, &TerminalPanel::command_finished, this, [this] { _git_push_pending = false; },
            Qt::SingleShotConnection);
    _git_push_pending = true;
    terminal_panel->set_working_directory(folder);
    terminal_panel->run_command(command);
}

void MainWindow::_on_terminal_start_failed(const QString &command, const QString &reason)
{
    if (!_git_push_pending || command != QLatin1String("git push"))
        return;
    _git_push_pending = false;
    dialogs().critical(this, QString::fromLatin1(APP_NAME), tr("Could not start git push:\n%1").arg(reason));
}

} // namespace ostrel
