// The menu bar, the routing of Edit commands to the focused widget, the line-number setting, zoom
// and the Help windows (About, Keyboard Reference).
#include "ui/window/main_window.h"

#include "core/run/runner.h"
#include "core/version.h"
#include "ui/window/dialogs.h"
#include "ui/run/debug_session.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/run/inline_output.h"
#include "ui/window/panel_layout.h"
#include "ui/window/translations.h"
#include "ui/run/terminal.h"
#include "ui/window/theme.h"
#include "ui/window/update_check.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>

#include <type_traits>

namespace ostrel {

namespace {

QSettings program_settings()
{
    return QSettings(QString::fromLatin1(SETTINGS_ORGANIZATION), QString::fromLatin1(APP_NAME));
}

enum class EditOperation { Undo, Redo, Cut, Copy, Paste, SelectAll };

// Runs the operation on a text widget of one of the kinds that offer it. Copy leaves the
// selection and the caret exactly where they were.
template<typename Text>
void perform_on(Text *text, EditOperation operation)
{
    switch (operation) {
    case EditOperation::Undo:
        text->undo();
        return;
    case EditOperation::Redo:
        text->redo();
        return;
    case EditOperation::Cut:
        text->cut();
        return;
    case EditOperation::Copy:
        if constexpr (std::is_same_v<Text, QLineEdit>) {
            text->copy();
        } else {
            const QTextCursor kept = text->textCursor();
            text->copy();
            text->setTextCursor(kept);
        }
        return;
    case EditOperation::Paste:
        text->paste();
        return;
    case EditOperation::SelectAll:
        text->selectAll();
        return;
    }
}

// False when the widget is no text field of a kind that takes Edit commands.
bool perform_operation(QWidget *widget, EditOperation operation)
{
    // Every command acts on the editor's whole text, never on the part of a big one loaded so far.
    if (auto *code = qobject_cast<CodeEditor *>(widget))
        code->finish_loading();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        perform_on(plain, operation);
    else if (auto *rich = qobject_cast<QTextEdit *>(widget))
        perform_on(rich, operation);
    else if (auto *line = qobject_cast<QLineEdit *>(widget))
        perform_on(line, operation);
    else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && operation == EditOperation::SelectAll)
        view->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget); spin && operation == EditOperation::SelectAll)
        spin->selectAll();
    else
        return false;
    return true;
}

} // namespace

void MainWindow::_build_menu_and_shortcuts()
{
    QMenuBar *bar = menuBar();
    const auto add = [this](QMenu *menu, const QString &text, const QKeySequence &shortcut, auto &&slot) {
        auto *action = new QAction(text, this);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        menu->addAction(action);
        return action;
    };
    const auto keys = [](const char *text) { return QKeySequence(QString::fromLatin1(text)); };

    QMenu *file = bar->addMenu(tr("&File"));
    add(file, tr("New File"), keys("Ctrl+N"), [this] { new_file(); });
    add(file, tr("New Project..."), keys("Ctrl+Shift+N"), [this] { new_folder(); });
    add(file, tr("Open File..."), keys("Ctrl+O"), [this] { open_file_dialog(); });
    add(file, tr("Open Folder..."), keys("Ctrl+L"), [this] { open_folder_dialog(); });
    add(file, tr("Close Project"), keys("Ctrl+P"), [this] { close_project(); });
    file->addSeparator();
    add(file, tr("Save"), keys("Ctrl+S"), [this] { save_file(); });
    add(file, tr("Save As..."), keys("Ctrl+Shift+S"), [this] { save_file_as(); });
    file->addSeparator();
    add(file, tr("Exit"), keys("Ctrl+Q"), [this] { close(); });

    // Application-wide, so the Edit keys also reach the consoles and the find field.
    QMenu *edit = bar->addMenu(tr("&Edit"));
    // The command goes to the focused text field, or to one of its parents, else to the editor.
    const auto add_edit = [&](const QString &text, const QKeySequence &shortcut, EditOperation operation) {
        QAction *action = add(edit, text, shortcut, [this, operation] {
            for (QWidget *widget = focusWidget(); widget; widget = widget->parentWidget()) {
                if (perform_operation(widget, operation))
                    return;
            }
            perform_operation(editor, operation);
        });
        action->setShortcutContext(Qt::ApplicationShortcut);
    };
    add_edit(tr("Undo"), QKeySequence::Undo, EditOperation::Undo);
    add_edit(tr("Redo"), keys("Ctrl+Y"), EditOperation::Redo);
    edit->addSeparator();
    add_edit(tr("Cut"), QKeySequence::Cut, EditOperation::Cut);
    add_edit(tr("Copy"), QKeySequence::Copy, EditOperation::Copy);
    add_edit(tr("Paste"), QKeySequence::Paste, EditOperation::Paste);
    edit->addSeparator();
    add_edit(tr("Select All"), QKeySequence::SelectAll, EditOperation::SelectAll);
    edit->addSeparator();
    add(edit, tr("Next Issue"), keys("F8"), [this] { _step_to_issue(+1); });
    add(edit, tr("Previous Issue"), keys("Shift+F8"), [this] { _step_to_issue(-1); });

    QMenu *run = bar->addMenu(tr("&Run"));
    add(run, tr("Run File"), keys("Ctrl+R"), [this] { run_file(); });
    _stop_running_action = add(run, tr("Stop Running"), keys("Ctrl+."), [this] { stop_running(); });
    _stop_running_action->setEnabled(false);
    // F5 starts a debug run; while the debugger waits, the same key is Continue (only one of
    // the two actions is enabled at a time, so the key is never ambiguous).
    _debug_action = add(run, tr("Debug File"), keys("F5"), [this] { _debug_or_continue(); });
    run->addSeparator();
    _paused_actions = {
        add(run, tr("Continue"), keys("F5"), [this] { _debug_or_continue(); }),
        add(run, tr("Step Over"), keys("F10"), [this] { _debug_session->step_over(); }),
        add(run, tr("Step Into"), keys("F11"), [this] { _debug_session->step_into(); }),
        add(run, tr("Step Out"), keys("Shift+F11"), [this] { _debug_session->step_out(); }),
    };
    for (QAction *action : std::as_const(_paused_actions))
        action->setEnabled(false);
    run->addSeparator();
    add(run, tr("Python Environment..."), QKeySequence(), [this] { _show_python_environment(); });
    add(run, tr("Manage Packages..."), QKeySequence(), [this] { _manage_packages(); });

    QMenu *view = bar->addMenu(tr("&View"));
    add(view, tr("Show Explorer"), QKeySequence(), [this] { _layout->show_explorer(); });
    add(view, tr("Show Output"), QKeySequence(), [this] { _layout->show_bottom(PanelLayout::Pane::Output); });
    add(view, tr("Show Terminal"), keys("Ctrl+T"),
        [this] { _layout->show_bottom(PanelLayout::Pane::Terminal); });
    // The check mark follows the section's real visibility, not the click: the explorer reports it.
    QAction *shortcuts = add(view, tr("Show Key Shortcuts"), QKeySequence(),
                             [this] { explorer->toggle_commands_section(); });
    shortcuts->setCheckable(true);
    shortcuts->setChecked(explorer->commands_section_shown());
    connect(explorer, &FileExplorer::commands_visibility_changed, shortcuts, &QAction::setChecked);
    add(view, tr("Restore Layout"), keys("Ctrl+0"), [this] {
        _layout->restore_default();
        explorer->show();
        // The explorer brings its key-shortcut section back only while a project is open.
        explorer->restore_commands_section();
    });
    view->addSeparator();
    // Ctrl+= as well: on most keyboards "+" needs Shift, "=" is the same key without it.
    QAction *zoom_in = add(view, tr("Zoom In"), keys("Ctrl++"), [this] { _zoom(+1); });
    zoom_in->setShortcuts({keys("Ctrl++"), keys("Ctrl+=")});
    add(view, tr("Zoom Out"), keys("Ctrl+-"), [this] { _zoom(-1); });
    add(view, tr("Reset Zoom"), QKeySequence(), [this] { _reset_zoom(); });
    view->addSeparator();
    auto *themes = new QMenu(tr("Theme"), this);
    view->addMenu(themes);
    auto *theme_group = new QActionGroup(this);
    theme_group->setExclusive(true);
    for (const ThemeId id : THEME_IDS) {
        QAction *action = add(themes, theme_display_name(id), QKeySequence(), [this, id] { _set_theme(id); });
        action->setCheckable(true);
        action->setChecked(Theme::instance().id() == id);
        theme_group->addAction(action);
        // The check mark follows the theme in use, however it was set.
        connect(&Theme::instance(), &Theme::changed, action, [action, id] { action->setChecked(Theme::instance().id() == id); });
    }
    add(view, tr("Font..."), QKeySequence(), [this] { _choose_font(); });
    // The font kept in the settings, before the zoom step (restored later) goes on top of it.
    if (const QVariant stored = program_settings().value(QString::fromLatin1(TEXT_FONT_SETTING)); stored.isValid()) {
        QFont font;
        if (font.fromString(stored.toString()))
            _apply_text_font(font);
    }
    view->addSeparator();
    // The window's texts are made once, when it is built: another language shows from the next
    // start, which the choice says.
    auto *language = new QMenu(tr("Language"), this);
    view->addMenu(language);
    language->setObjectName(QStringLiteral("language_menu"));
    auto *languages = new QActionGroup(language);
    const QString chosen = chosen_interface_language();
    QList<InterfaceLanguage> choices{{QString(), tr("System default")}};
    choices += interface_languages();
    for (const InterfaceLanguage &choice : std::as_const(choices)) {
        QAction *action = language->addAction(choice.name);
        action->setCheckable(true);
        action->setChecked(choice.code == chosen);
        action->setData(choice.code);
        languages->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice] {
            if (choice.code == chosen_interface_language())
                return;
            set_chosen_interface_language(choice.code);
            dialogs().information(this, tr("Language"),
                                  choice.code.isEmpty()
                                      ? tr("Ostrel will follow the system's language the next time it starts.")
                                      : tr("Ostrel will be shown in %1 the next time it starts.").arg(choice.name));
        });
    }

    QMenu *terminal = bar->addMenu(tr("&Terminal"));
    add(terminal, tr("Focus Terminal"), QKeySequence(), [this] { _layout->show_bottom(PanelLayout::Pane::Terminal); });

    QMenu *numbers = bar->addMenu(tr("&Line Numbers"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    for (const LineNumberModeName &name : LINE_NUMBER_MODE_NAMES) {
        const QString mode = QString::fromLatin1(name.stored);
        QAction *action = add(numbers, tr(name.menu_text), QKeySequence(), [this, mode] { _set_line_number_mode(mode); });
        action->setCheckable(true);
        group->addAction(action);
        _line_number_actions.insert(mode, action);
    }
    const QString first = QString::fromLatin1(LINE_NUMBER_MODE_NAMES[0].stored);
    QString stored = program_settings().value(QStringLiteral("line_number_mode"), first).toString();
    if (!line_number_mode_from_text(stored))
        stored = first;
    _set_line_number_mode(stored, false);

    QMenu *git = bar->addMenu(tr("&Git"));
    add(git, tr("Push (git)"), keys("Ctrl+Shift+P"), [this] { _git_push(); });

    QMenu *help = bar->addMenu(tr("&Help"));
    add(help, tr("Keyboard Reference"), QKeySequence(), [this] { _show_keyboard_reference(); });
    add(help, tr("Check for Updates"), keys("Ctrl+U"), [this] { _update_check->start(); });
    help->addSeparator();
    add(help, tr("About Ostrel"), QKeySequence(), [this] { _show_about(); });

    // The list is filled once, now, while Stop Running is still off; it lists that key as well.
    _stop_running_action->setEnabled(true);
    explorer->populate_commands(menuBar()->actions());
    _stop_running_action->setEnabled(false);
}

void MainWindow::_set_line_number_mode(const QString &mode, bool persist)
{
    const std::optional<LineNumberMode> parsed = line_number_mode_from_text(mode);
    if (!parsed)
        return;
    editor->set_line_number_mode(*parsed);
    if (QAction *action = _line_number_actions.value(mode))
        action->setChecked(true);
    if (persist) {
        QSettings settings = program_settings();
        settings.setValue(QStringLiteral("line_number_mode"), mode);
        settings.sync();
    }
}

// --- theme and font

void MainWindow::_set_theme(ThemeId theme)
{
    Theme::instance().apply(theme);
    QSettings settings = program_settings();
    settings.setValue(QString::fromLatin1(THEME_SETTING), theme_key(theme));
    settings.sync();
}

void MainWindow::_choose_font()
{
    QFont initial = editor->chosen_text_font().value_or(editor->font());
    if (!editor->chosen_text_font())
        initial.setPointSize(QFontInfo(editor->font()).pointSize() - editor->zoom_step());
    const std::optional<QFont> chosen = dialogs().get_font(this, tr("Font of the Editor, Output and Terminal"), initial);
    if (!chosen)
        return;
    QFont font(chosen->family());
    font.setPointSize(chosen->pointSize() > 0 ? chosen->pointSize() : initial.pointSize());
    _apply_text_font(font);
    QSettings settings = program_settings();
    settings.setValue(QString::fromLatin1(TEXT_FONT_SETTING), font.toString());
    settings.sync();
}

void MainWindow::_apply_text_font(const QFont &font)
{
    editor->set_text_font(installed_text_font(font));
    _follow_editor_zoom();
}

// --- zoom

namespace {

// The consoles' text views: the Output view and the terminal's.
QList<QPlainTextEdit *> console_views(QWidget *output, QWidget *terminal)
{
    QList<QPlainTextEdit *> views;
    if (auto *view = qobject_cast<QPlainTextEdit *>(output))
        views.append(view);
    if (auto *panel = qobject_cast<TerminalPanel *>(terminal))
        views.append(panel->view());
    return views;
}

} // namespace

void MainWindow::_zoom(int step)
{
    if (step > 0)
        editor->zoom_in();
    else
        editor->zoom_out();
    _follow_editor_zoom();
}

void MainWindow::_follow_editor_zoom()
{
    // The consoles follow the editor's size. QPlainTextEdit::zoomIn cannot do it: the theme gives
    // them a pixel size, which it leaves alone, and a sheet of their own outranks the theme's.
    const int size = editor->font().pointSize();
    for (QPlainTextEdit *view : console_views(output_panel, terminal_panel)) {
        view->setStyleSheet(QStringLiteral("QPlainTextEdit { font-size: %1pt; }").arg(size));
        // The user's font is the consoles' as well.
        if (const std::optional<QFont> &chosen = editor->chosen_text_font()) {
            QFont font = view->font();
            font.setFamily(chosen->family());
            view->setFont(font);
        }
    }
}

void MainWindow::_reset_zoom()
{
    editor->reset_zoom();
    // A chosen font's size is the consoles' own, as it is the editor's.
    if (editor->chosen_text_font()) {
        _follow_editor_zoom();
        return;
    }
    for (QPlainTextEdit *view : console_views(output_panel, terminal_panel))
        view->setStyleSheet(QString());
}

// --- Help

QList<KeyboardReference::Row> MainWindow::_keyboard_reference_rows() const
{
    QList<KeyboardReference::Row> rows;
    // Every menu command with keys, Stop Running's too while it is off.
    for (const QAction *top : menuBar()->actions()) {
        if (!top->menu())
            continue;
        const QString area = QString(top->text()).remove(QLatin1Char('&'));
        for (const QAction *action : top->menu()->actions()) {
            if (action->isSeparator() || action->shortcuts().isEmpty())
                continue;
            QStringList keys;
            for (const QKeySequence &sequence : action->shortcuts())
                keys << sequence.toString(QKeySequence::NativeText);
            rows.append({area, QString(action->text()).remove(QLatin1Char('&')), keys.join(QStringLiteral(", "))});
        }
    }
    // The keys the editor and the find bar answer themselves.
    const QString in_editor = tr("Editor");
    const QString in_find = tr("Find bar");
    const auto native = [](const char *portable) {
        return QKeySequence(QString::fromLatin1(portable)).toString(QKeySequence::NativeText);
    };
    rows.append({in_editor, tr("Find in file"), native("Ctrl+F")});
    rows.append({in_editor, tr("Comment or uncomment the lines"), native("Ctrl+/")});
    rows.append({in_editor, tr("Retype every occurrence of the word"),
                 native("Ctrl+Shift+H") + QStringLiteral(", ") + native("Ctrl+Shift+D")});
    rows.append({in_editor, tr("Show completions"), native("Ctrl+Space")});
    rows.append({in_editor, tr("Indent the lines, or take the completion"), native("Tab")});
    rows.append({in_editor, tr("Unindent the lines"), native("Shift+Tab")});
    rows.append({in_editor, tr("Zoom in, zoom out"), native("Ctrl++") + tr(", ") + native("Ctrl+-")});
    const QString in_window = tr("Window");
    rows.append({in_window, tr("Next pane, previous pane (Explorer, Editor, Output, Terminal, Variables)"),
                 native("F6") + QStringLiteral(", ") + native("Shift+F6")});
    rows.append({tr("Output, Terminal, Variables"), tr("Back to the editor"), native("Esc")});
    // The shell after a run and the prompt while the debugger is paused, in the Output view.
    const QString in_shell = tr("Output, at the >>> prompt");
    rows.append({in_shell, tr("Earlier line, later line of this shell"), native("Up") + tr(", ") + native("Down")});
    rows.append({in_shell, tr("Interrupt the program or the line that runs (KeyboardInterrupt)"), native("Ctrl+C")});
    rows.append({in_shell, tr("End the shell after a run"), native("Ctrl+.")});
    rows.append({in_shell,
                 tr("While paused, lines run in the stopped frame. Assigning to a variable the function already "
                    "has takes effect; a new name stays at the prompt (the function does not see it), and del of a "
                    "local does not remove it"),
                 QString()});
    rows.append({in_find, tr("Next match, previous match"), native("Return") + tr(", ") + native("Shift+Return")});
    rows.append({in_find, tr("Close the find bar"), native("Esc")});
    return rows;
}

void MainWindow::_show_keyboard_reference()
{
    auto *reference = findChild<KeyboardReference *>(QStringLiteral("keyboard_reference"));
    if (!reference) {
        reference = new KeyboardReference(_keyboard_reference_rows(), this);
        reference->setObjectName(QStringLiteral("keyboard_reference"));
    }
    reference->show();
    reference->raise();
    reference->activateWindow();
}

namespace {

// How long the About box waits for "python --version" before it shows without the version.
constexpr int PYTHON_VERSION_TIMEOUT_MS = 3000;

} // namespace

void MainWindow::_show_about()
{
    // One question to Python at a time: a second click while it answers is the same request.
    if (findChild<QProcess *>(QStringLiteral("about_python_probe")))
        return;
    _apply_python_environment();
    const QString program = _runner->interpreter();
    const QString found = QFileInfo(program).isAbsolute() ? (QFileInfo(program).isExecutable() ? program : QString())
                                                          : QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        _show_about_box(tr("%1 (not found)").arg(program));
        return;
    }

    // Asked without waiting, so the window keeps working while Python starts.
    auto *probe = new QProcess(this);
    probe->setObjectName(QStringLiteral("about_python_probe"));
    probe->setProcessChannelMode(QProcess::MergedChannels);
    auto *timeout = new QTimer(probe);
    timeout->setSingleShot(true);
    const QString shown = QDir::toNativeSeparators(found);
    // Exactly one of the three ends the probe. The box is modal and the probe is deleted only
    // after it, so the timer and the signals are silenced first, not left to fire under the box.
    const auto finish = [this, probe, timeout, shown](const QString &version) {
        timeout->stop();
        probe->disconnect(this);
        probe->setObjectName(QString());
        probe->deleteLater();
        _show_about_box(tr("%1 (%2)").arg(shown, version));
    };
    connect(probe, &QProcess::finished, this, [probe, finish] {
        const QString answer = QString::fromUtf8(probe->readAll()).trimmed();
        finish(answer.startsWith(QLatin1String("Python ")) ? answer.mid(7) : tr("version unknown"));
    });
    connect(probe, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(tr("could not be started"));
    });
    connect(timeout, &QTimer::timeout, this, [probe, finish] {
        probe->kill();
        finish(tr("did not answer"));
    });
    probe->start(found, {QStringLiteral("--version")});
    timeout->start(PYTHON_VERSION_TIMEOUT_MS);
}

void MainWindow::_show_about_box(const QString &python)
{
    // The licence as the LICENSE file gives it, and those of the libraries the program uses.
    const QString licence = tr("Copyright (c) 2027 The Ostrel developers.\n"
                               "Ostrel is free software under the MIT License.\n"
                               "Qt is used under the GNU LGPL version 3, Python under the PSF License.");
    const QString text = tr("Ostrel %1\nA small Python IDE for learners.\n\n"
                                        "Qt: %2\nPython for Run File: %3\n\n%4")
                             .arg(QString::fromLatin1(APP_VERSION), QString::fromLatin1(qVersion()), python, licence);
    dialogs().information(this, tr("About Ostrel"), text);
}

} // namespace ostrel
