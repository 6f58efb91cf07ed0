// The project's own Python environment: which interpreter and environment runs, the Debug
// session and the Terminal use, its creation (New Project, Run > Python Environment...) and the
// package dialog (Run > Manage Packages...).
#include "ui/window/main_window.h"

#include "core/run/output_rules.h"
#include "core/run/python_environment.h"
#include "core/run/runner.h"
#include "ui/run/inline_output.h"
#include "ui/run/manage_packages_dialog.h"
#include "ui/run/run_session.h"
#include "ui/run/terminal.h"
#include "ui/window/dialogs.h"
#include "ui/window/panel_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

namespace ostrel {

// Keeps the runner and the terminal in step with the open project's environment, and creates that
// environment on request from a message box or the package dialog. One PythonEnvironment object
// answers questions about the open project, while another is made for each creation and reports
// back by signals. The commands and the check before a run call this method first, because it
// points the querying object at the current folder; they read its state only afterwards. It is
// called again when a creation ends or the package dialog closes.
void MainWindow::_apply_python_environment()
{
    _python_environment->set_project_folder(_current_folder.value_or(QString()));
    // While its environment is being made, a project runs as one without: with the python3 found
    // on PATH, and so does a project without an environment of its own.
    const bool present =
        !_environment_being_created() && _python_environment->state() == PythonEnvironment::State::Present;
    const QProcessEnvironment environment = present ? _python_environment->process_environment()
                                                    : QProcessEnvironment::systemEnvironment();
    // An empty interpreter tells the runner that the project has none of its own to use.
    _runner->set_environment(environment, present ? _python_environment->interpreter() : QString());
    // The terminal gets only the last part of the path: an environment in /home/me/demo/env is
    // passed as "env".
    terminal_panel->set_python_environment(
        environment, present ? QFileInfo(_python_environment->environment_folder()).fileName() : QString());
    // True as well while an environment is broken or still being made, not just when there is
    // none.
    terminal_panel->set_suggest_project_environment(!present);
}

// Compares folders instead of just testing the pointer, since a creation outlives the closing of
// its project. With one running for project A while B is open, this is false and B is treated by
// its own state.
bool MainWindow::_environment_being_created() const
{
    return _environment_maker && _current_folder && _environment_maker->project_folder() == *_current_folder;
}

// Returns the maker at work so that the caller can connect to its signals, or null when no project
// is open. A second request for the same project joins the first. The pointer must not be kept
// beyond created or failed, because the maker is deleted after either.
PythonEnvironment *MainWindow::_create_python_environment()
{
    if (!_current_folder || _current_folder->isEmpty())
        return nullptr;
    if (_environment_being_created())
        return _environment_maker;
    // One maker per creation: the environment that queries the open project is never busy, and
    // a project closed meanwhile still gets its environment finished.
    auto *maker = new PythonEnvironment(this);
    maker->setObjectName(QStringLiteral("environment_maker"));
    maker->set_project_folder(*_current_folder);
    maker->set_base_interpreter(_python_environment->base_interpreter());
    // This may displace a maker still busy for another project. That one carries on, but its
    // handlers compare themselves with this pointer and then leave the progress label alone.
    _environment_maker = maker;
    // Copied, because _current_folder may have changed by the time the signals arrive.
    const QString folder = *_current_folder;
    _environment_progress->setText(tr("Creating this project's Python environment…"));
    _environment_progress->show();
    connect(maker, &PythonEnvironment::progress, this, [this, maker](const QString &text) {
        // Keeps the last line only: "one\ntwo\n" shows "two". Without the first trim, the text
        // after the final line break would be empty.
        const QString line = text.trimmed().section(QLatin1Char('\n'), -1).trimmed();
        if (maker == _environment_maker && !line.isEmpty())
            _environment_progress->setText(line);
    });
    // Both handlers call this before anything else: until the pointer is cleared,
    // _environment_being_created() stays true and _apply_python_environment() would pass over the
    // finished environment.
    const auto done = [this, maker] {
        if (maker == _environment_maker) {
            _environment_progress->hide();
            _environment_maker = nullptr;
        }
        // Deferred, since this runs inside a signal of the maker itself.
        maker->deleteLater();
    };
    connect(maker, &PythonEnvironment::created, this, [this, folder, done](const QString &interpreter) {
        done();
        // With another project open, or none, the result no longer concerns the runner, the
        // terminal or the status bar.
        if (_current_folder != folder)
            return;
        _apply_python_environment();
        statusBar()->showMessage(tr("Python environment ready: %1").arg(QDir::toNativeSeparators(interpreter)));
    });
    connect(maker, &PythonEnvironment::failed, this, [this, folder, done](const QString &reason) {
        done();
        if (_current_folder != folder)
            return;
        _apply_python_environment();
        statusBar()->showMessage(tr("This project's Python environment could not be created: %1")
                                     .arg(QString(reason).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    });
    // Started only after the handlers are connected, so that an early result reaches them.
    maker->create();
    return maker;
}

void MainWindow::_show_python_environment()
{
    if (!_current_folder || _current_folder->isEmpty()) {
        dialogs().information(this, tr("Python Environment"),
                              tr("Open a project folder first: the environment belongs to a project."));
        return;
    }
    _apply_python_environment();
    if (_environment_being_created()) {
        dialogs().information(this, tr("Python Environment"), tr("This project's Python environment is being created."));
        return;
    }
    const QString interpreter = QDir::toNativeSeparators(_runner->interpreter());
    const QString folder = QDir::toNativeSeparators(_python_environment->environment_folder());
    QString text;
    QString create;
    switch (_python_environment->state()) {
    case PythonEnvironment::State::Present:
        text = tr("This project runs with its own Python environment:\n%1\n\nInterpreter: %2\n\n"
                  "Re-creating the environment removes the packages installed in it.")
                   .arg(folder, interpreter);
        create = tr("Re-create");
        break;
    case PythonEnvironment::State::Broken:
        text = tr("This project's Python environment is broken:\n%1\n\nIts interpreter is missing or cannot run. "
                  "Re-creating the environment makes it work again; its packages must then be installed again.")
                   .arg(folder);
        create = tr("Re-create");
        break;
    case PythonEnvironment::State::Missing:
        text = tr("This project has no Python environment of its own yet: it runs with\n%1\n\n"
                  "Creating one makes %2 with its own interpreter and packages.")
                   .arg(interpreter, folder);
        create = tr("Create");
        break;
    }
    // Only 0, the position of the create button in the list, starts a creation.
    if (dialogs().ask(this, tr("Python Environment"), text, {create, tr("Close")}, 1) == 0)
        _create_python_environment();
}

void MainWindow::_manage_packages(const QString &package)
{
    if (!_current_folder || _current_folder->isEmpty()) {
        dialogs().information(this, tr("Manage Packages"),
                              tr("Open a project folder first: packages are installed into a project's environment."));
        return;
    }
    _apply_python_environment();
    if (_packages_dialog) {
        if (!package.isEmpty())
            _packages_dialog->set_package_name(package);
        _packages_dialog->raise();
        _packages_dialog->activateWindow();
        return;
    }
    const QString environment = _python_environment->environment_folder();
    // The path is worked out from the folder even when no environment exists there yet;
    // set_needs_environment() tells the dialog so.
    auto *dialog = new ManagePackagesDialog(PythonEnvironment::interpreter_in(environment), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->set_needs_environment(_python_environment->state() != PythonEnvironment::State::Present);
    if (!package.isEmpty())
        dialog->set_package_name(package);
    _packages_dialog = dialog;
    connect(dialog, &ManagePackagesDialog::create_environment_requested, this, [this, dialog] {
        PythonEnvironment *maker = _create_python_environment();
        if (!maker) {
            dialog->environment_failed(tr("No project is open."));
            return;
        }
        // The dialog is the receiver, so closing it early drops these connections while the maker,
        // owned by the window, finishes.
        connect(maker, &PythonEnvironment::created, dialog, &ManagePackagesDialog::environment_created);
        connect(maker, &PythonEnvironment::failed, dialog, &ManagePackagesDialog::environment_failed);
    });
    // What was installed may be run at once; the terminal's prompt shows a new environment.
    connect(dialog, &QDialog::finished, this, [this] { _apply_python_environment(); });
    // Window-modal without a nested event loop: the window keeps painting while pip works.
    dialog->open();
}

// Refuses only a broken environment; a project without one may run.
bool MainWindow::_python_environment_allows_run()
{
    _apply_python_environment();
    // A half-made environment is not a broken one: until it is ready, runs use python3 as before.
    if (_environment_being_created() || _python_environment->state() != PythonEnvironment::State::Broken)
        return true;
    const QString refusal =
        tr("This project's Python environment is broken: Run > Python Environment... creates it again.");
    statusBar()->showMessage(refusal);
    // While a program is running, the Output view is left as it is, so clearing it cannot wipe
    // that program's text; the status bar alone carries the refusal.
    if (!_run_session->is_running()) {
        _layout->show_bottom(PanelLayout::Pane::Output);
        output_panel->clear();
        output_panel->append_output(refusal + QLatin1Char('\n'), ThemeColour::OutputError);
    }
    return false;
}

} // namespace ostrel
