// The menu bar, the routing of Edit commands to the focused widget, and the line-number setting.
#include "ui/main_window.h"

#include "ui/editor.h"
#include "ui/explorer.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextEdit>

namespace {

const QStringList LINE_NUMBER_MODES = {QStringLiteral("absolute"), QStringLiteral("relative"), QStringLiteral("hybrid")};

QSettings line_number_settings()
{
    return QSettings(QString::fromLatin1(SETTINGS_ORGANIZATION), QString::fromLatin1(APP_NAME));
}

// Whether the widget has a slot without arguments of exactly this name (undo, copy, selectAll...).
bool offers_operation(const QWidget *widget, const QByteArray &operation)
{
    return widget->metaObject()->indexOfSlot(operation + "()") >= 0;
}

// Copy leaves the selection and the caret exactly where they were.
void perform_operation(QWidget *widget, const QByteArray &operation)
{
    auto *plain = qobject_cast<QPlainTextEdit *>(widget);
    auto *rich = qobject_cast<QTextEdit *>(widget);
    if (operation == "copy" && (plain || rich)) {
        const QTextCursor kept = plain ? plain->textCursor() : rich->textCursor();
        QMetaObject::invokeMethod(widget, operation.constData(), Qt::DirectConnection);
        if (plain)
            plain->setTextCursor(kept);
        else
            rich->setTextCursor(kept);
        return;
    }
    QMetaObject::invokeMethod(widget, operation.constData(), Qt::DirectConnection);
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

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    add(file, QStringLiteral("New File"), keys("Ctrl+N"), [this] { new_file(); });
    add(file, QStringLiteral("New Folder"), keys("Ctrl+Shift+N"), [this] { new_folder(); });
    add(file, QStringLiteral("Open File..."), keys("Ctrl+O"), [this] { open_file_dialog(); });
    add(file, QStringLiteral("Open Folder..."), keys("Ctrl+L"), [this] { open_folder_dialog(); });
    add(file, QStringLiteral("Close Project"), keys("Ctrl+P"), [this] { close_project(); });
    file->addSeparator();
    add(file, QStringLiteral("Save"), keys("Ctrl+S"), [this] { save_file(); });
    add(file, QStringLiteral("Save As..."), keys("Ctrl+Shift+S"), [this] { save_file_as(); });
    file->addSeparator();
    add(file, QStringLiteral("Exit"), keys("Ctrl+Q"), [this] { close(); });

    // Application-wide, so the Edit keys also reach the consoles and the find field.
    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    const auto add_edit = [&](const QString &text, const QKeySequence &shortcut, const char *operation) {
        QAction *action = add(edit, text, shortcut, [this, operation] { _edit_action(QString::fromLatin1(operation)); });
        action->setShortcutContext(Qt::ApplicationShortcut);
    };
    add_edit(QStringLiteral("Undo"), QKeySequence::Undo, "undo");
    add_edit(QStringLiteral("Redo"), keys("Ctrl+Y"), "redo");
    edit->addSeparator();
    add_edit(QStringLiteral("Cut"), QKeySequence::Cut, "cut");
    add_edit(QStringLiteral("Copy"), QKeySequence::Copy, "copy");
    add_edit(QStringLiteral("Paste"), QKeySequence::Paste, "paste");
    edit->addSeparator();
    add_edit(QStringLiteral("Select All"), QKeySequence::SelectAll, "selectAll");

    QMenu *run = bar->addMenu(QStringLiteral("&Run"));
    add(run, QStringLiteral("Run File"), keys("Ctrl+R"), [this] { run_file(); });
    _stop_running_action = add(run, QStringLiteral("Stop Running"), keys("Ctrl+."), [this] { stop_running(); });
    _stop_running_action->setEnabled(false);

    QMenu *view = bar->addMenu(QStringLiteral("&View"));
    add(view, QStringLiteral("Show Explorer"), QKeySequence(), [this] { _show_explorer(); });
    add(view, QStringLiteral("Show Output"), QKeySequence(), [this] { _show_bottom_panel(QStringLiteral("output")); });
    add(view, QStringLiteral("Show Terminal"), keys("Ctrl+T"),
        [this] { _show_bottom_panel(QStringLiteral("terminal")); });
    // The check mark follows the section's real visibility, not the click: the explorer reports it.
    QAction *shortcuts = add(view, QStringLiteral("Show Key Shortcuts"), QKeySequence(),
                             [this] { explorer->_toggle_commands_section(); });
    shortcuts->setCheckable(true);
    shortcuts->setChecked(explorer->commands_section_shown());
    connect(explorer, &FileExplorer::commands_visibility_changed, shortcuts, &QAction::setChecked);
    add(view, QStringLiteral("Restore Layout"), keys("Ctrl+0"), [this] { _restore_default_layout(); });

    QMenu *terminal = bar->addMenu(QStringLiteral("&Terminal"));
    add(terminal, QStringLiteral("Focus Terminal"), QKeySequence(), [this] { _focus_terminal(); });

    QMenu *numbers = bar->addMenu(QStringLiteral("&Line Numbers"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const QStringList texts = {QStringLiteral("Absolute Line Numbers (Default)"),
                               QStringLiteral("Relative Line Numbers (Advanced)"),
                               QStringLiteral("Hybrid Line Numbers (Neovim)")};
    for (int i = 0; i < LINE_NUMBER_MODES.size(); ++i) {
        const QString mode = LINE_NUMBER_MODES.at(i);
        QAction *action = add(numbers, texts.at(i), QKeySequence(), [this, mode] { _set_line_number_mode(mode); });
        action->setCheckable(true);
        group->addAction(action);
        _line_number_actions.insert(mode, action);
    }
    QString stored = line_number_settings().value(QStringLiteral("line_number_mode"), LINE_NUMBER_MODES.first()).toString();
    if (!LINE_NUMBER_MODES.contains(stored))
        stored = LINE_NUMBER_MODES.first();
    _set_line_number_mode(stored, false);

    QMenu *git = bar->addMenu(QStringLiteral("&Git"));
    add(git, QStringLiteral("Push (git)"), keys("Ctrl+Shift+P"), [this] { _git_push(); });

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    add(help, QStringLiteral("Check for Updates"), keys("Ctrl+U"), [this] { _update_ostrel(); });

    explorer->populate_commands(this);
}

void MainWindow::_edit_action(const QString &operation)
{
    const QByteArray name = operation.toLatin1();
    for (QWidget *widget = focusWidget(); widget; widget = widget->parentWidget()) {
        if (offers_operation(widget, name)) {
            perform_operation(widget, name);
            return;
        }
    }
    if (offers_operation(editor, name))
        perform_operation(editor, name);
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
        QSettings settings = line_number_settings();
        settings.setValue(QStringLiteral("line_number_mode"), mode);
        settings.sync();
    }
}
