// The menu bar, the routing of Edit commands to the focused widget, and the line-number setting.
#include "ui/main_window.h"

#include "ui/debug_session.h"
#include "ui/editor.h"
#include "ui/explorer.h"
#include "ui/panel_layout.h"
#include "ui/update_check.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextEdit>

#include <type_traits>

namespace {

// These strings are the stored setting values and the keys of _line_number_actions. Their order
// must match the menu texts in _build_menu_and_shortcuts, and the first one is the default.
const QStringList LINE_NUMBER_MODES = {QStringLiteral("absolute"), QStringLiteral("relative"), QStringLiteral("hybrid")};

// Reading and writing both go through here, so they address the same store. QSettings cannot be
// copied; returning it by value works because the object is constructed directly in the caller.
QSettings line_number_settings()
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
        // QLineEdit has no textCursor(), so the choice is made at compile time; an ordinary if
        // would not compile for it.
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
    // The document's consoles are QPlainTextEdit subclasses and match the first cast. Item views
    // and spin boxes take Select All only; for another operation the condition fails and the
    // function returns false, which lets the caller go on to the parent widget.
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
    // True means that the widget was of a fitting kind, not that anything changed: Undo with an
    // empty history also ends the caller's search.
    return true;
}

} // namespace

// Builds the menus from top to bottom and keeps the actions whose state changes later. The editor
// and the explorer must exist before this is called, because the stored line-number mode is
// applied to the one and the other is queried and connected here.
void MainWindow::_build_menu_and_shortcuts()
{
    QMenuBar *bar = menuBar();
    // Creates an action owned by the window, connects it and puts it in the menu. An empty key
    // sequence means no shortcut. The action is returned so that the caller can disable it, make
    // it checkable or change its shortcut context.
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
    // The command goes to the focused text field, or to one of its parents, else to the editor.
    const auto add_edit = [&](const QString &text, const QKeySequence &shortcut, EditOperation operation) {
        QAction *action = add(edit, text, shortcut, [this, operation] {
            // The walk starts at the focused widget and ends after the window itself, which has no
            // parent. A focused item view refuses Copy, for example, so the command climbs on and
            // reaches the editor if no parent takes it.
            for (QWidget *widget = focusWidget(); widget; widget = widget->parentWidget()) {
                if (perform_operation(widget, operation))
                    return;
            }
            perform_operation(editor, operation);
        });
        action->setShortcutContext(Qt::ApplicationShortcut);
    };
    // The QKeySequence constants follow the platform's own bindings, while Redo is fixed to
    // Ctrl+Y.
    add_edit(QStringLiteral("Undo"), QKeySequence::Undo, EditOperation::Undo);
    add_edit(QStringLiteral("Redo"), keys("Ctrl+Y"), EditOperation::Redo);
    edit->addSeparator();
    add_edit(QStringLiteral("Cut"), QKeySequence::Cut, EditOperation::Cut);
    add_edit(QStringLiteral("Copy"), QKeySequence::Copy, EditOperation::Copy);
    add_edit(QStringLiteral("Paste"), QKeySequence::Paste, EditOperation::Paste);
    edit->addSeparator();
    add_edit(QStringLiteral("Select All"), QKeySequence::SelectAll, EditOperation::SelectAll);

    QMenu *run = bar->addMenu(QStringLiteral("&Run"));
    add(run, QStringLiteral("Run File"), keys("Ctrl+R"), [this] { run_file(); });
    _stop_running_action = add(run, QStringLiteral("Stop Running"), keys("Ctrl+."), [this] { stop_running(); });
    // Stays off until _set_running_controls(true) enables it for a run.
    _stop_running_action->setEnabled(false);
    // F5 starts a debug run; while the debugger waits, the same key is Continue (only one of
    // the two actions is enabled at a time, so the key is never ambiguous).
    _debug_action = add(run, QStringLiteral("Debug File"), keys("F5"), [this] { _debug_or_continue(); });
    run->addSeparator();
    _paused_actions = {
        add(run, QStringLiteral("Continue"), keys("F5"), [this] { _debug_or_continue(); }),
        add(run, QStringLiteral("Step Over"), keys("F10"), [this] { _debug_session->step_over(); }),
        add(run, QStringLiteral("Step Into"), keys("F11"), [this] { _debug_session->step_into(); }),
        add(run, QStringLiteral("Step Out"), keys("Shift+F11"), [this] { _debug_session->step_out(); }),
    };
    // Only Debug File may answer F5 at first. With two enabled actions on one key, Qt reports an
    // ambiguous shortcut and triggers neither.
    for (QAction *action : std::as_const(_paused_actions))
        action->setEnabled(false);

    QMenu *view = bar->addMenu(QStringLiteral("&View"));
    add(view, QStringLiteral("Show Explorer"), QKeySequence(), [this] { _layout->show_explorer(); });
    add(view, QStringLiteral("Show Output"), QKeySequence(), [this] { _layout->show_bottom(PanelLayout::Pane::Output); });
    add(view, QStringLiteral("Show Terminal"), keys("Ctrl+T"),
        [this] { _layout->show_bottom(PanelLayout::Pane::Terminal); });
    // The check mark follows the section's real visibility, not the click: the explorer reports it.
    QAction *shortcuts = add(view, QStringLiteral("Show Key Shortcuts"), QKeySequence(),
                             [this] { explorer->toggle_commands_section(); });
    shortcuts->setCheckable(true);
    shortcuts->setChecked(explorer->commands_section_shown());
    // setChecked emits toggled but not triggered, so updating the mark from the explorer does not
    // call toggle_commands_section again.
    connect(explorer, &FileExplorer::commands_visibility_changed, shortcuts, &QAction::setChecked);
    add(view, QStringLiteral("Restore Layout"), keys("Ctrl+0"), [this] {
        _layout->restore_default();
        explorer->show();
        // The explorer brings its key-shortcut section back only while a project is open.
        explorer->restore_commands_section();
    });

    QMenu *terminal = bar->addMenu(QStringLiteral("&Terminal"));
    add(terminal, QStringLiteral("Focus Terminal"), QKeySequence(), [this] { _layout->show_bottom(PanelLayout::Pane::Terminal); });

    QMenu *numbers = bar->addMenu(QStringLiteral("&Line Numbers"));
    auto *group = new QActionGroup(this);
    // Checking one mode clears the others, so _set_line_number_mode only has to check the new one.
    group->setExclusive(true);
    const QStringList texts = {QStringLiteral("Absolute Line Numbers (Default)"),
                               QStringLiteral("Relative Line Numbers (Advanced)"),
                               QStringLiteral("Hybrid Line Numbers (Neovim)")};
    // The index pairs each mode with its text: i = 2 joins "hybrid" to the third entry. A mode
    // added to one list needs an entry at the same place in the other.
    for (int i = 0; i < LINE_NUMBER_MODES.size(); ++i) {
        const QString mode = LINE_NUMBER_MODES.at(i);
        // The mode is captured by value because the loop variable is gone when the action fires. A
        // choice from the menu uses the default persist = true and is therefore saved.
        QAction *action = add(numbers, texts.at(i), QKeySequence(), [this, mode] { _set_line_number_mode(mode); });
        action->setCheckable(true);
        group->addAction(action);
        _line_number_actions.insert(mode, action);
    }
    QString stored = line_number_settings().value(QStringLiteral("line_number_mode"), LINE_NUMBER_MODES.first()).toString();
    // The settings can hold any text. A stored "foo" is replaced by "absolute" for this session,
    // and the stored value stays as it is until the user picks a mode.
    if (!LINE_NUMBER_MODES.contains(stored))
        stored = LINE_NUMBER_MODES.first();
    // Comes after the loop, since the check mark can only be set once the actions are in
    // _line_number_actions. Passing false avoids writing back a value that was only read.
    _set_line_number_mode(stored, false);

    QMenu *git = bar->addMenu(QStringLiteral("&Git"));
    add(git, QStringLiteral("Push (git)"), keys("Ctrl+Shift+P"), [this] { _git_push(); });

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    add(help, QStringLiteral("Check for Updates"), keys("Ctrl+U"), [this] { _update_check->start(); });

    explorer->populate_commands(this);
}

void MainWindow::_set_line_number_mode(const QString &mode, bool persist)
{
    // An unknown mode is dropped before anything changes, so the editor, the check mark and the
    // stored setting keep agreeing.
    const std::optional<LineNumberMode> parsed = line_number_mode_from_text(mode);
    if (!parsed)
        return;
    editor->set_line_number_mode(*parsed);
    // value() gives a null pointer for a mode without an action. Checking the action does not emit
    // triggered, so this method is not entered a second time.
    if (QAction *action = _line_number_actions.value(mode))
        action->setChecked(true);
    if (persist) {
        QSettings settings = line_number_settings();
        settings.setValue(QStringLiteral("line_number_mode"), mode);
        // Writes the choice out at once instead of leaving it to a later automatic sync.
        settings.sync();
    }
}
