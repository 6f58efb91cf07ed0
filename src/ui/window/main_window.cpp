#include "ui/window/main_window.h"

#include "core/run/debug_channel.h"
#include "core/run/python_environment.h"
#include "core/run/run_shell.h"
#include "core/run/runner.h"
#include "ui/run/debug_session.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/editor/find_bar.h"
#include "ui/run/inline_output.h"
#include "ui/window/pane_focus.h"
#include "ui/window/panel_icons.h"
#include "ui/window/panel_layout.h"
#include "ui/run/run_session.h"
#include "ui/run/terminal.h"
#include "ui/window/theme.h"
#include "ui/window/update_check.h"
#include "ui/run/variables_view.h"

#include <QApplication>
#include <QDir>
#include <QTextBlock>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ostrel {

QString RECENT_PROJECT_FILE()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral(".ostrel_recent.json"));
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    _fit_first_size();
    _build_widgets();
    _build_layout();
    _update_check = new UpdateCheck(this);
    _update_check->setObjectName(QStringLiteral("update_check"));
    _build_menu_and_shortcuts();

    // Starts the autosave too.
    _set_up_recovery_and_session();

    // Qt reads the status bar's message as its accessible name and sends NameChanged with each
    // new one, the event a screen reader follows: no name of its own is set, which would freeze it.
    statusBar()->showMessage(tr("Ready"));
    _update_title();
    // A start that reopened nothing offers the first steps instead of an empty untitled text.
    if (_nothing_restored())
        _show_welcome();
    // Typing right after the start goes into the page shown, not into the first button of the tree.
    _focus_current_page();
}

MainWindow::~MainWindow() = default;

void MainWindow::_build_widgets()
{
    editor = new CodeEditor;
    editor->setObjectName(QStringLiteral("editor"));
    editor->setAccessibleName(tr("Code editor"));
    connect(editor->document(), &QTextDocument::modificationChanged, this, &MainWindow::_on_modification_changed);
    connect(editor, &CodeEditor::diagnostics_changed, this, &MainWindow::_on_diagnostics_changed);
    connect(editor, &CodeEditor::diagnostics_applied, this, &MainWindow::_update_title);

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("editor_header"));
    auto *header_layout = new QHBoxLayout(header);
    header_layout->setContentsMargins(10, 6, 10, 6);
    _file_label = new QLabel(tr("Untitled"), header);
    _file_label->setObjectName(QStringLiteral("file_label"));
    _file_label->setAccessibleDescription(tr("The open file"));
    _file_label->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: bold;"));
    set_text_colour(_file_label, ThemeColour::Text);
    _error_badge = new QLabel(QString(), header);
    _error_badge->setObjectName(QStringLiteral("error_badge"));
    _error_badge->setStyleSheet(QStringLiteral("font-size: 11px; font-weight: bold;"));
    set_text_colour(_error_badge, ThemeColour::ErrorText);
    header_layout->addWidget(_file_label);
    header_layout->addStretch();
    header_layout->addWidget(_error_badge);

    _find_bar = new FindBar(editor);

    _editor_container = new QWidget;
    auto *page_layout = new QVBoxLayout(_editor_container);
    page_layout->setContentsMargins(0, 0, 0, 0);
    page_layout->setSpacing(0);
    page_layout->addWidget(header);
    page_layout->addWidget(_find_bar);
    page_layout->addWidget(editor);

    _editor_container->setObjectName(QStringLiteral("editor_page"));
    _editor_stack = new QStackedWidget;
    _editor_stack->setObjectName(QStringLiteral("editor_stack"));
    _build_welcome_page();
    _editor_stack->addWidget(_welcome_widget);
    _editor_stack->addWidget(_editor_container);
    _editor_stack->setCurrentWidget(_welcome_widget);

    explorer = new FileExplorer;
    explorer->setObjectName(QStringLiteral("explorer"));
    explorer->setAccessibleName(tr("Explorer panel"));
    explorer->set_root_folder(QString());

    auto *find_shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this);
    connect(find_shortcut, &QShortcut::activated, _find_bar, &FindBar::open);
    connect(editor, &CodeEditor::find_requested, _find_bar, &FindBar::open);
    connect(editor, &CodeEditor::paste_refused, this, [this](const QString &reason) { statusBar()->showMessage(reason); });
    // The end of the mode clears its own message only, whatever the language's words for it.
    connect(editor->occurrences(), &OccurrenceEditor::status_changed, this, [this, shown = QString()](const QString &status) mutable {
        if (!status.isEmpty())
            statusBar()->showMessage(shown = status);
        else if (!shown.isEmpty() && statusBar()->currentMessage() == shown)
            statusBar()->clearMessage();
    });

    connect(explorer, &FileExplorer::file_double_clicked, this, &MainWindow::_open_file_from_explorer);
    connect(explorer, &FileExplorer::entry_renamed, this, &MainWindow::_on_entry_renamed);
    connect(explorer, &FileExplorer::file_created, this, &MainWindow::_open_file_from_explorer);
    connect(explorer, &FileExplorer::entry_deleted, this, &MainWindow::_on_entry_deleted);

    output_panel = new InlineInputOutput;
    output_panel->setObjectName(QStringLiteral("output_panel"));
    output_panel->setAccessibleName(tr("Output"));

    terminal_panel = new TerminalPanel;
    terminal_panel->setObjectName(QStringLiteral("terminal_panel"));
    terminal_panel->setAccessibleName(tr("Terminal panel"));

    _runner = new PythonRunner(this);
    _runner->setObjectName(QStringLiteral("python_runner"));
    _python_environment = new PythonEnvironment(this);
    _python_environment->setObjectName(QStringLiteral("python_environment"));
    _environment_progress = new QLabel;
    _environment_progress->setObjectName(QStringLiteral("environment_progress"));
    _environment_progress->hide();
    statusBar()->addPermanentWidget(_environment_progress);
    // An environment made or removed by a terminal command (python3 -m venv .venv) is used next.
    connect(terminal_panel, &TerminalPanel::command_finished, this, [this] { _apply_python_environment(); });

    load_recent_project();

    _run_session = new RunSession(_runner, output_panel, this);
    _run_session->setObjectName(QStringLiteral("run_session"));
    _run_session->set_runner_script_path(runner_script_path(resource_dir()));
    connect(_run_session, &RunSession::running_changed, this, &MainWindow::_set_running_controls);
    // Stop Running stays on at the shell's prompt: there it ends the shell.
    connect(_run_session, &RunSession::shell_changed, this,
            [this] { _set_running_controls(_run_session->is_running()); });
    // The run's answer line takes the keyboard; once the program ends, the keys go back to
    // where they went before it started (unless the user has moved on elsewhere meanwhile).
    connect(_run_session, &RunSession::running_changed, this, [this](bool running) {
        if (running) {
            _focus_before_run = QApplication::focusWidget();
            return;
        }
        QWidget *now = QApplication::focusWidget();
        QWidget *before = _focus_before_run;
        _focus_before_run = nullptr;
        // A focus that is still in the Output tab is the run's; anywhere else the user put it.
        if (before && before->isVisible() && (!now || _output_container->isAncestorOf(now)))
            before->setFocus(Qt::OtherFocusReason);
    });
    connect(_run_session, &RunSession::status_changed, this, [this](const QString &message) { statusBar()->showMessage(message); });
    // An open completion popup would keep the keyboard and take the answer's first keys.
    connect(_run_session, &RunSession::prompt_shown, editor->completion(), &CompletionController::hide_popup);
    // The modules a file imports are looked for beside it, in the project and in its environment.
    editor->completion()->set_context_provider([this] {
        const bool environment = _current_folder && !_environment_being_created()
            && _python_environment->state() == PythonEnvironment::State::Present;
        return CompletionContext{_current_file_path.value_or(QString()), _current_folder.value_or(QString()),
                                 environment ? _python_environment->interpreter() : QString()};
    });
    connect(_run_session, &RunSession::traceback_link_clicked, this, &MainWindow::_open_traceback_location);
    connect(_run_session, &RunSession::issue_link_clicked, this, &MainWindow::_go_to_issue);
    connect(_run_session, &RunSession::ended_in_traceback, this, &MainWindow::_mark_traceback_end);
    connect(_run_session, &RunSession::install_link_clicked, this, [this](const QString &package) { _manage_packages(package); });
    // Tracebacks line up under the source lines they quote only in the editor's monospace font.
    output_panel->follow_font_of(editor);

    _variables_view = new VariablesView;
    _variables_view->setObjectName(QStringLiteral("variables_view"));
    _variables_view->setAccessibleName(tr("Debugger panel"));
    _debug_session = new DebugSession(_run_session, output_panel, editor, _variables_view,
                                      [this] { return _current_file_path.value_or(QString()); }, this);
    _debug_session->setObjectName(QStringLiteral("debug_session"));
    _debug_session->set_script_path(debugger_script_path(resource_dir()));
    connect(_debug_session, &DebugSession::status_changed, this, [this](const QString &message) { statusBar()->showMessage(message); });
    connect(_debug_session, &DebugSession::active_changed, this, [this](bool active) {
        _set_debug_controls();
        // The program's end, or its traceback, is in the Output view.
        if (!active && _bottom_tabs->currentWidget() == _variables_view)
            _bottom_tabs->setCurrentWidget(_output_container);
    });
    // Running freely, the program's output is what there is to see.
    connect(_debug_session, &DebugSession::resumed, this, [this] { _bottom_tabs->setCurrentWidget(_output_container); });
    connect(_debug_session, &DebugSession::paused_changed, this, [this](bool paused) {
        _set_debug_controls();
        if (paused)
            _show_variables();
    });
    // The program's variables after its end fill the tab without switching to it.
    connect(_run_session, &RunSession::shell_variables_changed, _variables_view, &VariablesView::show_program_end);
    connect(_run_session, &RunSession::running_changed, this, [this](bool running) {
        if (running && !_debug_session->is_active())
            _variables_view->show_idle();
    });
    // The program asks for input: its answer area is in the Output tab.
    connect(_run_session, &RunSession::prompt_shown, this, [this] {
        if (_debug_session->is_active())
            _bottom_tabs->setCurrentWidget(_output_container);
    });
}

void MainWindow::_build_layout()
{
    // Assembled from the outside in, so that each panel is moved under its final parent once:
    // moving a built subtree re-resolves the theme for every widget in it, a few ms per move.
    _main_splitter = new QSplitter(Qt::Horizontal);
    _main_splitter->setObjectName(QStringLiteral("main_splitter"));
    _editor_and_output = new QSplitter(Qt::Vertical);
    _editor_and_output->setObjectName(QStringLiteral("editor_and_output"));
    setCentralWidget(_main_splitter);
    _main_splitter->addWidget(explorer);
    _main_splitter->addWidget(_editor_and_output);
    _editor_and_output->addWidget(_editor_stack);

    _bottom_tabs = new QTabWidget;
    _bottom_tabs->setObjectName(QStringLiteral("bottom_tabs"));
    _editor_and_output->addWidget(_bottom_tabs);

    _output_container = new QWidget;
    _output_container->setObjectName(QStringLiteral("output_container"));
    _output_container->setAccessibleName(tr("Output panel"));
    _bottom_tabs->addTab(_output_container, tr("Output"));
    auto *output_layout = new QVBoxLayout(_output_container);
    output_layout->setContentsMargins(4, 4, 4, 4);
    QWidget *title_bar = make_panel_title_bar(tr("Output"), 0, _output_container);
    title_bar->setObjectName(QStringLiteral("output_title_bar"));
    _stop_running_button = add_panel_button(title_bar, QStringLiteral("play"), tr("Run the current Python file"));
    _stop_running_button->setObjectName(QStringLiteral("run_stop_button"));
    _debug_button = add_panel_button(title_bar, QStringLiteral("debug"), tr("Debug the current Python file (F5)"));
    _debug_button->setObjectName(QStringLiteral("debug_button"));
    connect(_debug_button, &QPushButton::clicked, this, &MainWindow::_debug_or_continue);
    QPushButton *minimize = add_panel_button(title_bar, QStringLiteral("minimize"), tr("Minimize output and terminal"));
    minimize->setObjectName(QStringLiteral("output_minimize_button"));
    QPushButton *maximize = add_panel_button(title_bar, QStringLiteral("maximize"), tr("Maximize or restore output"));
    maximize->setObjectName(QStringLiteral("output_maximize_button"));
    _output_orientation_button = add_panel_button(title_bar, QStringLiteral("orient-right"), tr("Move output to the right"));
    _output_orientation_button->setObjectName(QStringLiteral("orientation_button"));
    connect(_stop_running_button, &QPushButton::clicked, this, &MainWindow::_run_or_stop);
    output_layout->addWidget(title_bar);
    output_layout->addWidget(output_panel);

    _bottom_tabs->addTab(terminal_panel, tr("Terminal"));
    _bottom_tabs->addTab(_variables_view, tr("Variables"));
    _bottom_tabs->setCurrentIndex(0);

    _editor_and_output->setStretchFactor(0, 3);
    _editor_and_output->setStretchFactor(1, 1);
    _main_splitter->setStretchFactor(0, 0);
    _main_splitter->setStretchFactor(1, 1);
    _main_splitter->setSizes({220, 980});

    _layout = new PanelLayout({this, _main_splitter, _editor_and_output, _editor_stack, _editor_container, explorer,
                               _bottom_tabs, _output_container, terminal_panel, _output_orientation_button, _variables_view},
                              this);
    using Pane = PanelLayout::Pane;
    connect(_layout, &PanelLayout::message, statusBar(), [this](const QString &text) { statusBar()->showMessage(text); });
    connect(minimize, &QPushButton::clicked, _layout, &PanelLayout::minimize_bottom);
    connect(maximize, &QPushButton::clicked, _layout, [this] { _layout->toggle_maximized(Pane::Output); });
    connect(_output_orientation_button, &QPushButton::clicked, _layout, &PanelLayout::toggle_orientation);
    connect(terminal_panel, &TerminalPanel::minimize_requested, _layout, &PanelLayout::minimize_bottom);
    connect(terminal_panel, &TerminalPanel::maximize_requested, _layout, [this] { _layout->toggle_maximized(Pane::Terminal); });
    connect(explorer, &FileExplorer::minimize_requested, _layout, &PanelLayout::minimize_explorer);
    connect(explorer, &FileExplorer::maximize_requested, _layout, [this] { _layout->toggle_maximized(Pane::Explorer); });
    _layout->apply();
    _build_pane_focus();
}

void MainWindow::_build_pane_focus()
{
    using Pane = PanelLayout::Pane;
    // A bottom tab is reached by making it current; minimised tabs come back first.
    const auto enter_tab = [this](QWidget *page, Pane pane, QWidget *target) {
        if (_bottom_tabs->isVisible())
            _bottom_tabs->setCurrentWidget(page);
        else
            _layout->show_bottom(pane);
        target->setFocus(Qt::ShortcutFocusReason);
    };
    const auto tab_reachable = [this](QWidget *page) {
        return [this, page] {
            return (_bottom_tabs->isVisible() && _bottom_tabs->indexOf(page) >= 0) || _layout->bottom_minimized();
        };
    };
    QList<PaneFocus::Pane> panes;
    panes.append({QStringLiteral("explorer"), explorer,
                  [this] { return explorer->isVisible() || _layout->explorer_minimized(); },
                  [this] {
                      if (!explorer->isVisible())
                          _layout->show_explorer();
                      explorer->focus_tree();
                  }});
    panes.append({QStringLiteral("editor"), _editor_stack, [this] { return _editor_stack->isVisible(); },
                  [this] { _focus_current_page(); }});
    panes.append({QStringLiteral("output"), _output_container, tab_reachable(_output_container),
                  [this, enter_tab] { enter_tab(_output_container, Pane::Output, output_panel); }});
    panes.append({QStringLiteral("terminal"), terminal_panel, tab_reachable(terminal_panel), [this] {
                      if (_bottom_tabs->isVisible())
                          _bottom_tabs->setCurrentWidget(terminal_panel);
                      else
                          _layout->show_bottom(Pane::Terminal);
                      terminal_panel->focus_input();
                  }});
    panes.append({QStringLiteral("variables"), _variables_view, tab_reachable(_variables_view),
                  [this, enter_tab] { enter_tab(_variables_view, Pane::Variables, _variables_view); }});
    _pane_focus = new PaneFocus(this, panes, this);
    _pane_focus->setObjectName(QStringLiteral("pane_focus"));

    // Escape in a console or the Variables view goes back to the code.
    for (QWidget *pane : {static_cast<QWidget *>(output_panel), static_cast<QWidget *>(terminal_panel),
                          static_cast<QWidget *>(_variables_view)}) {
        auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), pane);
        back->setContext(Qt::WidgetWithChildrenShortcut);
        connect(back, &QShortcut::activated, this, [this] {
            // A maximised pane covers the editor: the layout comes back around it.
            if (!_editor_stack->isVisible())
                _layout->apply();
            _focus_current_page();
        });
    }
}

QString MainWindow::_document_name() const
{
    const bool titled = _current_file_path && !_current_file_path->isEmpty();
    return titled ? QFileInfo(*_current_file_path).fileName() : tr("Untitled");
}

void MainWindow::_update_title()
{
    const bool titled = _current_file_path && !_current_file_path->isEmpty();
    const QString name = _document_name();
    const QString star = editor->document()->isModified() ? QStringLiteral("*") : QString();
    // The last applied result's count: the title never runs a pass of its own, which would put
    // a whole analysis of a large file on the keystroke that first modifies it.
    const int count = titled ? editor->issue_count() : 0;
    QString title = star + name;
    if (count > 0)
        title += QStringLiteral("    ") + QString::number(count);
    _file_label->setText(name);
    _error_badge->setText(count > 0 ? QString::number(count) : QString());
    _error_badge->setAccessibleName(count == 1 ? tr("1 issue") : count > 1 ? tr("%n issues", nullptr, count) : QString());
    setWindowTitle(title + QStringLiteral(" \u2014 ") + QString::fromLatin1(APP_NAME));
}

void MainWindow::_on_modification_changed(bool)
{
    // QTextDocument::setPlainText (and clear) runs with undo turned off and emits
    // modificationChanged from inside its clear(), while it holds a copy of the document's set of
    // cursors. The title update runs the analysis pass, which rebuilds the editor's extra
    // selections and so destroys cursors; the copy then keeps a dangling one and later edits
    // write into freed memory. Otherwise the editor turns undo off only while a big text loads,
    // where a title one turn of the event loop later costs nothing: with undo off, the title
    // follows once the change is over.
    if (!editor->document()->isUndoRedoEnabled()) {
        QTimer::singleShot(0, this, &MainWindow::_update_title);
        return;
    }
    _update_title();
}

void MainWindow::_on_diagnostics_changed(int count)
{
    if (!_current_file_path || _current_file_path->isEmpty())
        return;
    explorer->set_error_count(*_current_file_path, count);
    _update_title();
}

void MainWindow::_on_entry_deleted(const QString &path)
{
    if (!_current_file_path || _current_file_path->isEmpty())
        return;
    const QString open = QDir::cleanPath(QDir::fromNativeSeparators(*_current_file_path));
    const QString removed = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (open != removed && !open.startsWith(removed + QLatin1Char('/')))
        return;
    const auto refocus = qScopeGuard([this] { _focus_current_page(); });
    // Cancel keeps the text open; Save writes the file back, and a file that is there again stays.
    if (!_confirm_discard_changes() || QFileInfo::exists(*_current_file_path))
        return;
    const QString closed = *_current_file_path;
    explorer->set_error_count(closed, 0);
    _document->reset();
    editor->set_document_text(QString());
    editor->document()->setModified(false);
    _update_title();
    statusBar()->showMessage(tr("Closed %1: it was deleted").arg(closed));
}

void MainWindow::_go_to_issue(int line, int nth_on_line)
{
    // The report lists the issues in the editor's order: the nth of the line is the nth there.
    std::optional<int> column;
    int seen = 0;
    for (const Issue &issue : editor->issues()) {
        if (issue.line == line && seen++ == nth_on_line) {
            column = issue.start;
            break;
        }
    }
    editor->go_to_line(line);
    if (column && *column > 0) {
        QTextCursor cursor = editor->textCursor();
        const int length = cursor.block().length() - 1;
        cursor.setPosition(cursor.block().position() + std::min(*column, length));
        editor->setTextCursor(cursor);
    }
    editor->setFocus(Qt::OtherFocusReason);
}

void MainWindow::_step_to_issue(int direction)
{
    const std::optional<Issue> issue = editor->go_to_issue(direction);
    if (!issue) {
        statusBar()->showMessage(tr("No issues in this file"));
        return;
    }
    _show_editor();
    editor->setFocus(Qt::ShortcutFocusReason);
    statusBar()->showMessage(issue->text());
}

void MainWindow::_reveal_current_file()
{
    if (_current_file_path && !_current_file_path->isEmpty())
        explorer->reveal_path(*_current_file_path);
}

void MainWindow::_show_welcome()
{
    _editor_stack->setCurrentWidget(_welcome_widget);
}

void MainWindow::_show_editor()
{
    _editor_stack->setCurrentWidget(_editor_container);
}

void MainWindow::_focus_current_page()
{
    if (_editor_stack->currentWidget() == _welcome_widget)
        _welcome_widget->setFocus(Qt::OtherFocusReason);
    else
        editor->setFocus(Qt::OtherFocusReason);
}

void MainWindow::_fit_first_size()
{
    const QSize wanted(1200, 800);
    // Room left for the window manager's frame, which is not known before the window is shown.
    const QSize frame(16, 48);
    const QScreen *shown_on = screen();
    const QSize room = shown_on ? shown_on->availableGeometry().size() - frame : wanted;
    if (room.width() >= wanted.width() && room.height() >= wanted.height()) {
        resize(wanted);
        return;
    }
    // A small screen (1366x768, say) would cut off the bottom rows: the window fills it instead.
    resize(wanted.boundedTo(room));
    setWindowState(windowState() | Qt::WindowMaximized);
}

} // namespace ostrel
