// Running the current file in the Output tab, and git push through the terminal.
#include "ui/main_window.h"

#include "core/output_rules.h"
#include "core/runner.h"
#include "ui/dialogs.h"
#include "ui/editor.h"
#include "ui/explorer.h"
#include "ui/inline_output.h"
#include "ui/panel_icons.h"
#include "ui/terminal.h"

#include <QAction>
#include <QColor>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>

namespace {

const QColor REPORT_COLOR(QStringLiteral("#ff6b6b"));

} // namespace

void MainWindow::run_file()
{
    if (_runner->is_running()) {
        dialogs().information(this, QString::fromLatin1(APP_NAME), QStringLiteral("A program is already running."));
        return;
    }
    const bool titled = _current_file_path && !_current_file_path->isEmpty();
    // Save As cancelled or the write failed (and reported): nothing runs.
    if ((!titled || editor->document()->isModified()) && !save_file())
        return;
    const QString path = *_current_file_path;
    const QString folder = (_current_folder && !_current_folder->isEmpty()) ? *_current_folder
                                                                             : QFileInfo(path).absolutePath();

    editor->_check_errors();
    const QStringList messages = editor->get_error_messages();
    explorer->set_error_count(path, int(messages.size()));

    // A completion popup left open would keep taking keys meant for the program.
    editor->hide_completion_popup();
    _output_line_tail.clear();
    _active_prompt.clear();
    output_panel->suspend_input();
    output_panel->clear();
    _show_bottom_panel(QStringLiteral("output"));

    if (!messages.isEmpty()) {
        const int count = int(messages.size());
        _append_error_output(QStringLiteral("Code Issues  (%1 %2)\n")
                                 .arg(count)
                                 .arg(count == 1 ? QStringLiteral("problem") : QStringLiteral("problems")));
        _append_error_output(QStringLiteral("Project Path: %1\n\n").arg(folder));
        for (const QString &message : messages)
            _append_error_output(QStringLiteral("\u2022 %1\n").arg(message));
        _set_running_controls(false);
        statusBar()->showMessage(QStringLiteral("status: ready"));
        return;
    }

    _append_output(QStringLiteral("Running at %1\n").arg(path));
    connect(_runner, &PythonRunner::start_failed, this, &MainWindow::_on_run_start_failed, Qt::UniqueConnection);
    _runner->run_file(path, folder);
    if (!_runner->is_running())
        return; // the start failed at once and has been reported
    _set_running_controls(true);
    statusBar()->showMessage(QStringLiteral("status: running"));
    // An answer area waits after the output for the whole run, so a program that reads input
    // without a recognisable prompt can still be answered. It takes the focus only at a prompt.
    output_panel->start_input(false);
}

void MainWindow::_on_run_start_failed(const QString &program, const QString &reason)
{
    _active_prompt.clear();
    _output_line_tail.clear();
    output_panel->suspend_input();
    output_panel->append_output(QStringLiteral("Python could not be started (%1): %2\n").arg(program, reason),
                                QColor(QString::fromLatin1(OUTPUT_ERROR_COLOR)));
    _set_running_controls(false);
    statusBar()->showMessage(QStringLiteral("status: ready"));
}

void MainWindow::stop_running()
{
    if (!_runner->is_running())
        return;
    output_panel->stop_input();
    _active_prompt.clear();
    _runner->stop();
    _append_output(QStringLiteral("\n\nCode stop running successfully."));
    statusBar()->showMessage(QStringLiteral("Killed"));
}

void MainWindow::_run_or_stop()
{
    if (_runner->is_running())
        stop_running();
    else
        run_file();
}

void MainWindow::send_input(const QString &text)
{
    if (!_runner->is_running())
        return;
    output_panel->stop_input();
    _active_prompt.clear();
    _runner->write_input(text + u'\n');
    output_panel->start_input(output_panel->hasFocus());
}

void MainWindow::_append_output(const QString &text)
{
    output_panel->append_output(text, QColor(output_color(text)));
    _output_line_tail = next_line_tail(_output_line_tail, text);
    if (text.isEmpty() || !_runner->is_running())
        return;
    const QString prompt = prompt_in_tail(_output_line_tail);
    if (prompt.isEmpty() || prompt == _active_prompt)
        return;
    _active_prompt = prompt;
    // The area is already open after the output (unless the run is being stopped); a prompt is
    // what moves the keyboard to it.
    if (output_panel->input_open()) {
        // An open completion popup would keep the keyboard and take the answer's first keys.
        editor->hide_completion_popup();
        output_panel->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::_append_error_output(const QString &text)
{
    output_panel->append_output(text, REPORT_COLOR);
}

void MainWindow::_on_run_finished(int exit_code)
{
    _active_prompt.clear();
    _output_line_tail.clear();
    output_panel->stop_input();
    if (_current_file_path && !_current_file_path->isEmpty() && editor->document()->isModified())
        save_file();
    _append_output(QStringLiteral("\nProcess finished with exit code %1. Thank You for using Ostrel!\n").arg(exit_code));
    _set_running_controls(false);
    statusBar()->showMessage(QStringLiteral("status: ready"));
}

void MainWindow::_set_running_controls(bool running)
{
    // The button stays enabled in both states since it turns from play to stop; the separate stop
    // action is enabled only during a run.
    _stop_running_button->setEnabled(true);
    _stop_running_button->setIcon(panel_icon(running ? QStringLiteral("stop") : QStringLiteral("play")));
    _stop_running_button->setToolTip(running ? QStringLiteral("Stop the running Python program")
                                             : QStringLiteral("Run the current Python file"));
    if (_stop_running_action)
        _stop_running_action->setEnabled(running);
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
                              QStringLiteral("Open a project folder or file first to run git push."));
        return;
    }
    _show_bottom_panel(QStringLiteral("terminal"));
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
    // Failures of other terminal commands arrive here too; both the flag and the command text must
    // match before a box is shown.
    if (!_git_push_pending || command != QLatin1String("git push"))
        return;
    // Cleared before the modal box opens, so a further failure signal arriving meanwhile does not
    // open a second one.
    _git_push_pending = false;
    dialogs().critical(this, QString::fromLatin1(APP_NAME), QStringLiteral("Could not start git push:\n%1").arg(reason));
}
