// The menu bar: its entries and shortcuts, Edit routing to the focused widget, and the
// remembered line-number mode.
#include "scripted_dialogs.h"
#include "test_support.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/run/inline_output.h"
#include "ui/window/main_window.h"
#include "window_probe.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStringListModel>
#include <QTreeView>

#include <memory>

using namespace ostrel;

namespace {

// Drives a real MainWindow through its menu bar and checks the listed entries, which widget an
// Edit entry acts on, the Exit prompt and the line-number mode kept in QSettings. The helpers read
// the bar back as text, find an entry by its text and reduce a text widget to one string, so a
// test triggers an action and compares plain strings. The settings store is shared state: it is
// emptied before a window is built, because a window takes its line-number mode from the store at
// construction. Prompts are met by scripted dialogs, whose answer has to be given before the
// action that asks.
QSettings settings()
{
    // QSettings can be neither copied nor moved. Returning the temporary directly builds it in the
    // caller's variable, so this cannot become a named local that is returned afterwards.
    return QSettings(QStringLiteral("Ostrel"), QStringLiteral("Ostrel"));
}

// Compares the full entry text, so an ellipsis or a suffix such as "(Default)" has to be given
// too. The first match in bar order wins, and entries inside submenus are not searched. The result
// is nullptr when nothing matches.
QAction *action_named(QMainWindow *window, const QString &text)
{
    // The inner loop dereferences menu->menu(), so this relies on each top-level entry of the bar
    // having a menu.
    for (QAction *menu : window->menuBar()->actions())
        for (QAction *action : menu->menu()->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

// One line per entry: "menu title" rows, then "  text | shortcut | flags", "  -" for a separator.
QStringList describe_menu_bar(QMainWindow *window)
{
    QStringList lines;
    for (QAction *menu : window->menuBar()->actions()) {
        lines << menu->text();
        for (QAction *action : menu->menu()->actions()) {
            if (action->isSeparator()) {
                lines << QStringLiteral("  -");
                continue;
            }
            QString line = QStringLiteral("  ") + action->text();
            // Two shortcuts on one entry are joined by a comma, as in "  Zoom In | Ctrl++,
            // Ctrl+=". PortableText keeps the key names independent of platform and language, so
            // the expected list can hold literals.
            if (!action->shortcuts().isEmpty()) {
                QStringList keys;
                for (const QKeySequence &sequence : action->shortcuts())
                    keys << sequence.toString(QKeySequence::PortableText);
                line += QStringLiteral(" | ") + keys.join(QStringLiteral(", "));
            }
            // The flags are appended in a fixed order, app, checkable, disabled, and the expected
            // rows must follow it. An entry with the default window context gets no flag.
            if (action->shortcutContext() == Qt::ApplicationShortcut)
                line += QStringLiteral(" | app");
            if (action->isCheckable())
                line += QStringLiteral(" | checkable");
            if (!action->isEnabled())
                line += QStringLiteral(" | disabled");
            lines << line;
        }
    }
    return lines;
}

// A text widget's state as "text|selected text".
QString state_of(const QPlainTextEdit *edit)
{
    return edit->toPlainText() + QLatin1Char('|') + edit->textCursor().selectedText();
}

// Gives a line edit the same format as the overload above, so the data rows can describe the find
// field and the two text panes alike.
QString state_of(const QLineEdit *edit)
{
    return edit->text() + QLatin1Char('|') + edit->selectedText();
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data supplies the rows of
// its namesake, and init and cleanup surround each test and each row. Because the Q_OBJECT class
// is defined in a .cpp file, the moc output has to be included at the end.
class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menu_bar_entries_and_shortcuts();
    void edit_commands_follow_the_focus_data();
    void edit_commands_follow_the_focus();
    void copy_keeps_selection_and_caret();
    void exit_goes_through_the_close_prompt();
    void key_shortcuts_check_mark_follows_the_explorer();
    void stored_line_number_mode_data();
    void stored_line_number_mode();
    void chosen_line_number_mode_survives_a_second_window();

private:
    std::unique_ptr<MainWindow> _window;
    // A raw pointer set by init before each test. This class does not delete it.
    ScriptedDialogs *_dialogs = nullptr;
};

void TestMenus::init()
{
    // Clearing and syncing come before the window is built. Otherwise a line-number mode stored by
    // an earlier test would become the starting mode of this one.
    QSettings s = settings();
    s.clear();
    s.sync();
    // Installed before the window exists, so a question asked during construction would already
    // meet the scripted dialogs.
    _dialogs = ScriptedDialogs::install();
    _window = std::make_unique<MainWindow>();
}

void TestMenus::cleanup()
{
    // The window goes first, while the scripted dialogs are still installed, so a question asked
    // during its destruction could not open a real dialog.
    _window.reset();
    Dialogs::install(nullptr);
}

void TestMenus::menu_bar_entries_and_shortcuts()
{
    // This is the state of a new window with nothing running, hence the disabled rows. Debug File
    // and Continue share F5, which works because Qt ignores the shortcut of a disabled action; the
    // two must not be enabled together, or the key becomes ambiguous.
    const QStringList expected = {
        "&File",
        "  New File | Ctrl+N",
        "  New Project... | Ctrl+Shift+N",
        "  Open File... | Ctrl+O",
        "  Open Folder... | Ctrl+L",
        "  Close Project | Ctrl+P",
        "  -",
        "  Save | Ctrl+S",
        "  Save As... | Ctrl+Shift+S",
        "  -",
        "  Exit | Ctrl+Q",
        "&Edit",
        "  Undo | Ctrl+Z | app",
        "  Redo | Ctrl+Y | app",
        "  -",
        "  Cut | Ctrl+X | app",
        "  Copy | Ctrl+C | app",
        "  Paste | Ctrl+V | app",
        "  -",
        "  Select All | Ctrl+A | app",
        "  -",
        "  Next Issue | F8",
        "  Previous Issue | Shift+F8",
        "&Run",
        "  Run File | Ctrl+R",
        "  Stop Running | Ctrl+. | disabled",
        "  Debug File | F5",
        "  -",
        "  Continue | F5 | disabled",
        "  Step Over | F10 | disabled",
        "  Step Into | F11 | disabled",
        "  Step Out | Shift+F11 | disabled",
        "  -",
        "  Python Environment...",
        "  Manage Packages...",
        "&View",
        "  Show Explorer",
        "  Show Output",
        "  Show Terminal | Ctrl+T",
        "  Show Key Shortcuts | checkable",
        "  Restore Layout | Ctrl+0",
        "  -",
        "  Zoom In | Ctrl++, Ctrl+=",
        "  Zoom Out | Ctrl+-",
        "  Reset Zoom",
        "  -",
        "  Theme",
        "  Font...",
        "  -",
        "  Language",
        "&Terminal",
        "  Focus Terminal",
        "&Line Numbers",
        "  Absolute Line Numbers (Default) | checkable",
        "  Relative Line Numbers (Advanced) | checkable",
        "  Hybrid Line Numbers (Neovim) | checkable",
        "&Git",
        "  Push (git) | Ctrl+Shift+P",
        "&Help",
        "  Keyboard Reference",
        "  Check for Updates | Ctrl+U",
        "  -",
        "  About Ostrel",
    };
    QCOMPARE(describe_menu_bar(_window.get()), expected);
    QVERIFY(action_named(_window.get(), QStringLiteral("Stop Running")));
    // Ownership decides lifetime here: an entry whose parent is the window is destroyed along with
    // it.
    for (QAction *menu : _window->menuBar()->actions())
        for (QAction *action : menu->menu()->actions())
            // A submenu's own entry belongs to the submenu, which belongs to the window.
            if (!action->isSeparator())
                QCOMPARE(action->menu() ? action->menu()->parent() : action->parent(), _window.get());
}

// The last three columns are the expected states of editor, find field and output after the
// action. A row therefore also proves that the two widgets without focus were left alone.
void TestMenus::edit_commands_follow_the_focus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("output");

    // Before: editor "abcdef" ("def" typed, so Undo has a step), find field "needle", output "out".
    QTest::newRow("editor: Paste") << "editor" << "Paste" << "abcdefCLIP|" << "needle|" << "out|";
    // Only the inserted "def" can be undone, so the result is "abc" and not an empty editor.
    QTest::newRow("editor: Undo") << "editor" << "Undo" << "abc|" << "needle|" << "out|";
    QTest::newRow("editor: Select All") << "editor" << "Select All" << "abcdef|abcdef" << "needle|" << "out|";
    QTest::newRow("find field: Paste") << "find" << "Paste" << "abcdef|" << "needleCLIP|" << "out|";
    QTest::newRow("find field: Select All") << "find" << "Select All" << "abcdef|" << "needle|needle" << "out|";
    // The lone "|" means that both the text and the selection of the find field are empty after
    // the cut.
    QTest::newRow("find field: Cut") << "find" << "Cut" << "abcdef|" << "|" << "out|";
    QTest::newRow("output console: Select All") << "output" << "Select All" << "abcdef|" << "needle|" << "out|out";
    // A button has no text to undo and does not sit in a text widget, so the command falls back to
    // the editor.
    QTest::newRow("focused button: Undo reaches the editor") << "button" << "Undo" << "abc|" << "needle|" << "out|";
    QTest::newRow("button inside the console: nearest ancestor wins")
        << "button in output" << "Select All" << "abcdef|" << "needle|" << "out|out";
    // The three texts stay unselected: a focused tree must not trigger the fallback to the editor
    // that the button row shows.
    QTest::newRow("tree: Select All stays in the tree") << "tree" << "Select All" << "abcdef|" << "needle|" << "out|";
}

void TestMenus::edit_commands_follow_the_focus()
{
    QFETCH(QString, focus);
    QFETCH(QString, action);
    QFETCH(QString, editor);
    QFETCH(QString, find);
    QFETCH(QString, output);

    // The explorer's tree is a plain QTreeView in single-selection mode, as Qt gives it.
    QStringListModel model({QStringLiteral("a.py"), QStringLiteral("b.py"), QStringLiteral("c.py")});
    auto *tree = new QTreeView(explorer_of(*_window));
    tree->setModel(&model);
    // Selects one of the three rows, which gives the later selection count a known starting value
    // of 1.
    tree->setCurrentIndex(model.index(1));

    // setPlainText resets the undo history, so the cursor insert that follows is the one undoable
    // step.
    editor_of(*_window)->setPlainText(QStringLiteral("abc"));
    QTextCursor cursor = editor_of(*_window)->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("def"));
    // textCursor() returned a copy. Setting it back places the caret after "def", where the Paste
    // row expects CLIP.
    editor_of(*_window)->setTextCursor(cursor);
    auto *search_input = _window->findChild<QLineEdit *>(QStringLiteral("search_input"));
    QVERIFY(search_input);
    // A hidden widget cannot take keyboard focus, so the bar is shown before the find rows need
    // its field.
    _window->findChild<QWidget *>(QStringLiteral("search_bar"))->show();
    search_input->setText(QStringLiteral("needle"));
    output_panel_of(*_window)->setPlainText(QStringLiteral("out"));
    QGuiApplication::clipboard()->setText(QStringLiteral("CLIP"));
    // Cut needs a selection, whereas the other find rows must start without one. A plain
    // setFocus() later does not change this, as a line edit selects its text only when focus
    // arrives by Tab or a shortcut.
    if (action == QLatin1String("Cut"))
        search_input->selectAll();

    // A child of the output panel that cannot handle Select All itself, so the command has to
    // climb from the focused widget to its parent.
    auto *inner_button = new QPushButton(QStringLiteral("inner"), output_panel_of(*_window));

    _window->show();
    QVERIFY(QTest::qWaitForWindowActive(_window.get()));
    tree->show();
    inner_button->show();
    // The casts give the branches a common type: QPushButton and QTreeView pointers, for example,
    // do not convert to each other. A focus word that matches no branch selects the tree.
    QWidget *target = focus == QLatin1String("editor")   ? static_cast<QWidget *>(editor_of(*_window))
                      : focus == QLatin1String("find")   ? search_input
                      : focus == QLatin1String("output") ? output_panel_of(*_window)
                      : focus == QLatin1String("button") ? static_cast<QWidget *>(part<QPushButton>(*_window, "run_stop_button"))
                      : focus == QLatin1String("button in output") ? static_cast<QWidget *>(inner_button)
                                                                   : tree;
    target->setFocus();
    // Focus can arrive after setFocus() returns, so this polls. Triggering earlier could route the
    // command by the old focus.
    QTRY_COMPARE(_window->focusWidget(), target);

    QAction *edit_action = action_named(_window.get(), action);
    QVERIFY(edit_action);
    // Calls the action directly and sends no key event, so the row tests the routing and not the
    // delivery of the shortcut.
    edit_action->trigger();

    QCOMPARE(state_of(editor_of(*_window)), editor);
    QCOMPARE(state_of(search_input), find);
    QCOMPARE(state_of(output_panel_of(*_window)), output);
    // Checked for each row: the tree keeps its single selected index, where selecting the whole
    // list would give 3.
    QCOMPARE(tree->selectionModel()->selectedIndexes().size(), 1);
    if (action == QLatin1String("Cut"))
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("needle"));
    // The model lives on this method's stack while the tree belongs to the longer-lived explorer.
    // The tree is detached and deleted before the model goes out of scope.
    tree->setModel(nullptr);
    delete tree;
    delete inner_button;
}

void TestMenus::copy_keeps_selection_and_caret()
{
    editor_of(*_window)->setPlainText(QStringLiteral("hello world"));
    QTextCursor cursor = editor_of(*_window)->textCursor();
    // "world" covers positions 6 to 11. The anchor goes to 11 first and the caret then moves back
    // to 6, so a copy that rebuilt the selection forwards would swap the two and fail below.
    cursor.setPosition(11);
    cursor.setPosition(6, QTextCursor::KeepAnchor); // selected backwards: the caret is at the start
    editor_of(*_window)->setTextCursor(cursor);
    _window->show();
    QVERIFY(QTest::qWaitForWindowActive(_window.get()));
    editor_of(*_window)->setFocus();
    QTRY_COMPARE(_window->focusWidget(), static_cast<QWidget *>(editor_of(*_window)));

    action_named(_window.get(), QStringLiteral("Copy"))->trigger();

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("world"));
    QCOMPARE(editor_of(*_window)->textCursor().anchor(), 11);
    QCOMPARE(editor_of(*_window)->textCursor().position(), 6);
    QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("hello world"));
}

void TestMenus::exit_goes_through_the_close_prompt()
{
    _window->show();
    editor_of(*_window)->setPlainText(QStringLiteral("unsaved"));
    // The flag is set explicitly, since replacing the whole text does not leave the document
    // marked as modified.
    editor_of(*_window)->document()->setModified(true);
    // The answer is supplied before Exit is triggered, because the prompt is asked and answered
    // inside trigger().
    _dialogs->answer(QMessageBox::Cancel);
    action_named(_window.get(), QStringLiteral("Exit"))->trigger();
    QCOMPARE(_dialogs->kinds(), QStringList({QStringLiteral("question")}));
    QVERIFY(_window->isVisible());

    // With the document unmodified no further answer is scripted, and the same action now closes
    // the window.
    editor_of(*_window)->document()->setModified(false);
    action_named(_window.get(), QStringLiteral("Exit"))->trigger();
    QVERIFY(!_window->isVisible());
}

void TestMenus::key_shortcuts_check_mark_follows_the_explorer()
{
    QAction *shortcuts = action_named(_window.get(), QStringLiteral("Show Key Shortcuts"));
    QVERIFY(shortcuts);
    QCOMPARE(shortcuts->isChecked(), explorer_of(*_window)->commands_section_shown());
    // Emits the explorer's signal from outside, which tests the connection to the menu entry
    // without changing the explorer itself. Sending true and then false makes the result
    // independent of the initial check mark.
    emit explorer_of(*_window)->commands_visibility_changed(true);
    QVERIFY(shortcuts->isChecked());
    emit explorer_of(*_window)->commands_visibility_changed(false);
    QVERIFY(!shortcuts->isChecked());
}

void TestMenus::stored_line_number_mode_data()
{
    // An invalid QVariant means that the key is not written at all. The "empty" row holds a valid
    // variant, so there the key exists in the store.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("checked");

    QTest::newRow("nothing stored") << QVariant() << "absolute" << "Absolute Line Numbers (Default)";
    QTest::newRow("relative") << QVariant(QStringLiteral("relative")) << "relative" << "Relative Line Numbers (Advanced)";
    QTest::newRow("hybrid") << QVariant(QStringLiteral("hybrid")) << "hybrid" << "Hybrid Line Numbers (Neovim)";
    QTest::newRow("unknown word") << QVariant(QStringLiteral("neovim")) << "absolute" << "Absolute Line Numbers (Default)";
    // Matching is case-sensitive: "Relative" is not recognised and falls back to absolute, as an
    // unknown word does.
    QTest::newRow("wrong case") << QVariant(QStringLiteral("Relative")) << "absolute" << "Absolute Line Numbers (Default)";
    QTest::newRow("empty") << QVariant(QString()) << "absolute" << "Absolute Line Numbers (Default)";
}

void TestMenus::stored_line_number_mode()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, mode);
    QFETCH(QString, checked);
    {
        // The inner scope ends this QSettings object before the window is built, and sync() has
        // written the value out by then.
        QSettings s = settings();
        if (stored.isValid())
            s.setValue(QStringLiteral("line_number_mode"), stored);
        s.sync();
    }

    // A second window is needed because the one from init read the store while it was still empty.
    MainWindow window;

    QCOMPARE(line_number_mode_text(editor_of(window)->line_number_mode()), mode);
    for (const char *text : {"Absolute Line Numbers (Default)", "Relative Line Numbers (Advanced)",
                             "Hybrid Line Numbers (Neovim)"}) {
        QAction *action = action_named(&window, QString::fromLatin1(text));
        QVERIFY(action && action->isCheckable());
        // Requires one checked entry out of three: for "hybrid" the first two must be unchecked
        // and the third checked.
        QCOMPARE(action->isChecked(), action->text() == checked);
    }
    // Reading never writes: an odd value stays until the user picks a mode.
    QSettings s = settings();
    QCOMPARE(s.contains(QStringLiteral("line_number_mode")), stored.isValid());
    if (stored.isValid())
        QCOMPARE(s.value(QStringLiteral("line_number_mode")), stored);
}

void TestMenus::chosen_line_number_mode_survives_a_second_window()
{
    action_named(_window.get(), QStringLiteral("Relative Line Numbers (Advanced)"))->trigger();
    QCOMPARE(line_number_mode_text(editor_of(*_window)->line_number_mode()), QStringLiteral("relative"));
    // The modes exclude each other, so choosing Relative must also clear the mark that a new
    // window puts on Absolute.
    QVERIFY(!action_named(_window.get(), QStringLiteral("Absolute Line Numbers (Default)"))->isChecked());

    // On disk at once, not only in this process's settings cache.
    QFile conf(settings().fileName());
    // Reads the raw file, which requires a platform where the native settings format is a text
    // file, such as Linux. The first window is still open, so the value cannot have been saved by
    // its closing.
    QVERIFY(conf.open(QIODevice::ReadOnly));
    QVERIFY(conf.readAll().contains("line_number_mode=relative"));

    MainWindow second;
    QCOMPARE(line_number_mode_text(editor_of(second)->line_number_mode()), QStringLiteral("relative"));
    QVERIFY(action_named(&second, QStringLiteral("Relative Line Numbers (Advanced)"))->isChecked());
}

OSTREL_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
