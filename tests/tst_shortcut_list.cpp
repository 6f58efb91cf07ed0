// The explorer's key-shortcut list: filled from a window's menu bar (small fixture windows and
// the real main window's entries), hidden and shown by its toggle at its place in the panel's
// layout, brought back on request, and View > Show Key Shortcuts kept in step.
#include "test_support.h"

#include "ui/explorer/explorer.h"
#include "ui/window/main_window.h"
#include "ui/window/theme.h"
#include "window_probe.h"

#include <QAction>
#include <QFileSystemModel>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

using namespace ostrel;

namespace {

// Checks the explorer's shortcut list in two ways. The content tests fill menus with
// build_fixture(), hand the menu bar's actions to populate_commands() and read the label texts
// back through list_labels(); one test reads the list of a real MainWindow instead. The visibility
// tests toggle, hide and restore the section, then compare its place in the panel's layout, its
// visibility on screen and the commands_visibility_changed signals. Widgets are looked up by names
// such as commands_list, so these must match the names the explorer gives them.
QStringList list_labels(const FileExplorer &explorer)
{
    QStringList texts;
    // The list's labels in the order they were made, which is their order in the list.
    for (const QLabel *label : part<QWidget>(explorer, "commands_list")->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        texts << label->text();
    return texts;
}

// An empty shortcut text leaves the action without one. The action is returned so that a fixture
// can change it further, as Skipped does by disabling it.
QAction *add_action(QMenu *menu, const QString &text, const QString &shortcut)
{
    QAction *action = menu->addAction(text);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    return action;
}

// The menu contents a window can be given. The data rows carry the value as an int, and the test
// casts it back.
enum class Fixture { Mnemonics, Duplicates, Skipped, Submenu, EmptyBar, OnlyMenuBarActions };

void build_fixture(QMainWindow &window, Fixture fixture)
{
    QMenuBar *bar = window.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    switch (fixture) {
    case Fixture::Mnemonics:
        add_action(file, QStringLiteral("&Open"), QStringLiteral("Ctrl+O"));
        // The blanks around the text and the mnemonic's & must both go, which leaves "Save As".
        add_action(file, QStringLiteral("  Save &As  "), QStringLiteral("Ctrl+Shift+S"));
        break;
    // Four actions but two entries: text and shortcut together decide what is a duplicate, within
    // one menu and across menus, so Run with F5 stays beside Run with Ctrl+R.
    case Fixture::Duplicates:
        add_action(file, QStringLiteral("Run"), QStringLiteral("Ctrl+R"));
        add_action(file, QStringLiteral("Run"), QStringLiteral("Ctrl+R"));
        add_action(bar->addMenu(QStringLiteral("&Again")), QStringLiteral("Run"), QStringLiteral("Ctrl+R"));
        add_action(file, QStringLiteral("Run"), QStringLiteral("F5"));
        break;
    // Each item before Exit lacks something an entry needs: it is disabled, has no shortcut, is a
    // separator or has no text.
    case Fixture::Skipped:
        add_action(file, QStringLiteral("Stop"), QStringLiteral("Ctrl+."))->setEnabled(false);
        add_action(file, QStringLiteral("Show Explorer"), QString());
        file->addSeparator();
        add_action(file, QString(), QStringLiteral("Ctrl+K"));
        add_action(file, QStringLiteral("Exit"), QStringLiteral("Ctrl+Q"));
        break;
    case Fixture::Submenu: {
        add_action(file, QStringLiteral("First"), QStringLiteral("Ctrl+1"));
        // QMenu::addMenu(QMenu *) does not take ownership, so the submenu gets the File menu as
        // its parent.
        auto *recent = new QMenu(QStringLiteral("Recent"), file);
        add_action(recent, QStringLiteral("Inner"), QStringLiteral("Ctrl+2"));
        // addMenu() returns the submenu's own action. Giving it a shortcut makes the submenu an
        // entry itself, which is expected before the entry inside it.
        file->addMenu(recent)->setShortcut(QKeySequence(QStringLiteral("Ctrl+3")));
        add_action(file, QStringLiteral("Last"), QStringLiteral("Ctrl+4"));
        add_action(bar->addMenu(QStringLiteral("&Help")), QStringLiteral("Help"), QStringLiteral("F1"));
        break;
    }
    case Fixture::EmptyBar:
        add_action(file, QStringLiteral("No shortcut"), QString());
        break;
    case Fixture::OnlyMenuBarActions: {
        add_action(file, QStringLiteral("Listed"), QStringLiteral("Ctrl+L"));
        // This action belongs to the window but to no menu, so it is not among the actions
        // reachable from the menu bar. The window is its parent because addAction() does not take
        // ownership.
        auto *loose = new QAction(QStringLiteral("Loose"), &window);
        loose->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
        window.addAction(loose);
        break;
    }
    }
}

} // namespace

class TstShortcutList : public QObject
{
    Q_OBJECT

private slots:
    // A MainWindow reopens the project named in this file. Removing it before each test keeps the
    // project written by view_menu_check_mark_follows_the_section() from reaching other tests.
    void init() { QFile::remove(RECENT_PROJECT_FILE()); }

    void entries_from_the_menu_bar_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<QStringList>("labels");
        // A label is the cleaned text, four blanks and the shortcut.
        QTest::newRow("mnemonics and blanks removed")
            << int(Fixture::Mnemonics) << QStringList{QStringLiteral("Open    Ctrl+O"), QStringLiteral("Save As    Ctrl+Shift+S")};
        QTest::newRow("duplicate pairs listed once")
            << int(Fixture::Duplicates) << QStringList{QStringLiteral("Run    Ctrl+R"), QStringLiteral("Run    F5")};
        QTest::newRow("disabled, without shortcut or text, separators")
            << int(Fixture::Skipped) << QStringList{QStringLiteral("Exit    Ctrl+Q")};
        // The menus are walked depth first: Inner stands between Recent and Last, and the Help
        // menu follows once File is done.
        QTest::newRow("an action before its submenu, menus in bar order")
            << int(Fixture::Submenu)
            << QStringList{QStringLiteral("First    Ctrl+1"), QStringLiteral("Recent    Ctrl+3"),
                           QStringLiteral("Inner    Ctrl+2"), QStringLiteral("Last    Ctrl+4"), QStringLiteral("Help    F1")};
        // An empty result still shows one label, a placeholder text, instead of a blank section.
        QTest::newRow("nothing to list") << int(Fixture::EmptyBar) << QStringList{QStringLiteral("No commands available")};
        QTest::newRow("actions outside the menus")
            << int(Fixture::OnlyMenuBarActions) << QStringList{QStringLiteral("Listed    Ctrl+L")};
    }

    void entries_from_the_menu_bar()
    {
        QFETCH(int, fixture);
        QFETCH(QStringList, labels);
        QMainWindow window;
        build_fixture(window, Fixture(fixture));
        FileExplorer explorer;

        // The menu bar's actions stand for its menus; the entries are found by descending into
        // them.
        explorer.populate_commands(window.menuBar()->actions());
        QCOMPARE(list_labels(explorer), labels);

        // Filling again replaces the list rather than adding to it.
        explorer.populate_commands(window.menuBar()->actions());
        QCOMPARE(list_labels(explorer), labels);
    }

    // The size is the label's own; the colour is the theme's, through the application's sheet.
    void labels_are_styled()
    {
        qApp->setStyleSheet(dark_style_sheet());
        // QCOMPARE returns from the function when it fails, so a scope guard clears the
        // application's style sheet on that path too and later tests start unstyled.
        const auto unstyled = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        const auto text_colour = [](QWidget *label) {
            // The explorer is never shown here, and Qt applies a style sheet when a widget is
            // polished, normally on first show. Forcing it makes the palette carry the sheet's
            // colour.
            label->ensurePolished();
            return label->palette().color(QPalette::WindowText);
        };
        QMainWindow window;
        build_fixture(window, Fixture::Mnemonics);
        FileExplorer explorer;
        explorer.populate_commands(window.menuBar()->actions());
        auto *label = part<QWidget>(explorer, "commands_list")->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(label->styleSheet(), QStringLiteral("font-size: 11px;"));
        QCOMPARE(text_colour(label), theme_colour(ThemeColour::DimText));

        QMainWindow empty;
        build_fixture(empty, Fixture::EmptyBar);
        explorer.populate_commands(empty.menuBar()->actions());
        // Filling the list again replaces its labels, so the earlier pointer must not be used and
        // the label is looked up anew. This one is the placeholder, which is expected in the
        // fainter colour.
        label = part<QWidget>(explorer, "commands_list")->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(label->styleSheet(), QStringLiteral("font-size: 11px;"));
        QCOMPARE(text_colour(label), theme_colour(ThemeColour::FaintText));
    }

    // Stop Running is listed although it is off while the list is filled.
    void the_main_window_lists_its_shortcuts()
    {
        MainWindow window;
        // The complete list in menu order, so a shortcut added, moved or renamed in the main
        // window's menus needs the same change here. In "Ctrl++" the second plus is the key
        // itself.
        const QStringList expected{
            "New File    Ctrl+N",   "New Project...    Ctrl+Shift+N", "Open File...    Ctrl+O",
            "Open Folder...    Ctrl+L", "Close Project    Ctrl+P", "Save    Ctrl+S",
            "Save As...    Ctrl+Shift+S", "Exit    Ctrl+Q",     "Undo    Ctrl+Z",
            "Redo    Ctrl+Y",       "Cut    Ctrl+X",          "Copy    Ctrl+C",
            "Paste    Ctrl+V",      "Select All    Ctrl+A",   "Next Issue    F8",
            "Previous Issue    Shift+F8", "Run File    Ctrl+R",
            "Stop Running    Ctrl+.", "Debug File    F5",       "Show Terminal    Ctrl+T", "Restore Layout    Ctrl+0",
            "Zoom In    Ctrl++",    "Zoom Out    Ctrl+-",     "Push (git)    Ctrl+Shift+P",
            "Check for Updates    Ctrl+U"};
        QCOMPARE(list_labels(*explorer_of(window)), expected);
    }

    void toggle_takes_the_section_out_of_the_layout_and_back()
    {
        QTemporaryDir project;
        FileExplorer explorer;
        explorer.resize(300, 700);
        explorer.set_root_folder(project.path());
        explorer.show();
        // isVisible() and the tree's height mean something only once the panel is on screen and
        // laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&explorer));
        QLayout *layout = explorer.layout();
        QCOMPARE(layout->indexOf(part<QWidget>(explorer, "commands_section")), 2);
        QSignalSpy visibility(&explorer, &FileExplorer::commands_visibility_changed);
        const int tree_height = tree_of(explorer)->height();

        part<QPushButton>(explorer, "commands_toggle")->click();
        QVERIFY(!part<QWidget>(explorer, "commands_section")->isVisible());
        // indexOf() gives -1 for a widget the layout does not hold: the section is taken out, not
        // just hidden in its place.
        QCOMPARE(layout->indexOf(part<QWidget>(explorer, "commands_section")), -1);
        QCOMPARE(part<QPushButton>(explorer, "commands_toggle")->text(), QStringLiteral("\u25A2"));
        QCOMPARE(part<QPushButton>(explorer, "commands_toggle")->toolTip(), QStringLiteral("Restore commands list"));
        QCOMPARE(visibility.count(), 1);
        QCOMPARE(visibility.at(0).at(0).toBool(), false);
        // The new height is set when the layout runs again from the event loop, so it is polled
        // instead of compared at once.
        QTRY_VERIFY(tree_of(explorer)->height() > tree_height); // the tree takes the freed height

        part<QPushButton>(explorer, "commands_toggle")->click();
        QVERIFY(part<QWidget>(explorer, "commands_section")->isVisible());
        QCOMPARE(layout->indexOf(part<QWidget>(explorer, "commands_section")), 2); // between the tree and the stretch
        // The same total as with the section in its place shows that putting it back leaves no
        // second or stray item behind.
        QCOMPARE(layout->count(), 4);
        QCOMPARE(part<QPushButton>(explorer, "commands_toggle")->text(), QStringLiteral("\u2581"));
        QCOMPARE(part<QPushButton>(explorer, "commands_toggle")->toolTip(), QStringLiteral("Minimize commands list"));
        QCOMPARE(visibility.count(), 2);
        QCOMPARE(visibility.at(1).at(0).toBool(), true);
    }

    void a_project_shown_after_the_toggle_puts_the_section_back_in_place()
    {
        QTemporaryDir project;
        FileExplorer explorer;
        explorer.set_root_folder(project.path());
        explorer.show();
        // Takes the section out of the layout while a project is open. The next two calls close
        // that project and open it again, which has to insert the section and not merely make it
        // visible.
        explorer.toggle_commands_section();
        explorer.set_root_folder(QString());
        explorer.set_root_folder(project.path());
        // Shown while out of the layout, it would float over the tree.
        QVERIFY(part<QWidget>(explorer, "commands_section")->isVisible());
        QCOMPARE(explorer.layout()->indexOf(part<QWidget>(explorer, "commands_section")), 2);
    }

    void while_the_panel_is_hidden_every_toggle_shows()
    {
        FileExplorer explorer; // never shown, so the section is never visible on screen
        QSignalSpy visibility(&explorer, &FileExplorer::commands_visibility_changed);
        // The toggle goes by what is visible on screen. A child of a panel that was never shown
        // counts as invisible, so both calls choose to show the section and both report true.
        explorer.toggle_commands_section();
        explorer.toggle_commands_section();
        QCOMPARE(visibility.count(), 2);
        QCOMPARE(visibility.at(0).at(0).toBool(), true);
        QCOMPARE(visibility.at(1).at(0).toBool(), true);
        // The second show, with the section already in the layout, must leave it at the same
        // index.
        QCOMPARE(explorer.layout()->indexOf(part<QWidget>(explorer, "commands_section")), 2);
    }

    void restore_shows_the_section_only_with_a_project()
    {
        QTemporaryDir project;
        FileExplorer explorer;
        explorer.show();
        explorer.set_root_folder(QString());
        QSignalSpy visibility(&explorer, &FileExplorer::commands_visibility_changed);

        // Without a project the request does nothing, and no signal is sent that could set the
        // menu's check mark.
        explorer.restore_commands_section();
        QVERIFY(!explorer.commands_section_shown());
        QCOMPARE(visibility.count(), 0);

        explorer.set_root_folder(project.path());
        explorer.toggle_commands_section();
        QVERIFY(!explorer.commands_section_shown());
        // Drops the signal sent by the toggle above, so that the count of 1 below belongs to the
        // restore alone.
        visibility.clear();
        explorer.restore_commands_section();
        QVERIFY(part<QWidget>(explorer, "commands_section")->isVisible());
        QCOMPARE(visibility.count(), 1);

        // Already shown: nothing happens.
        explorer.restore_commands_section();
        QCOMPARE(visibility.count(), 1);
    }

    void view_menu_check_mark_follows_the_section()
    {
        QTemporaryDir project;
        QFile recent(RECENT_PROJECT_FILE());
        QVERIFY(recent.open(QIODevice::WriteOnly));
        recent.write(QStringLiteral("{\"project\": \"%1\"}").arg(project.path()).toUtf8());
        // Closing flushes the text to disk; the window created next has to find the complete file.
        recent.close();

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *action = nullptr;
        for (QAction *candidate : window.findChildren<QAction *>()) {
            // The action is found by its visible text, so renaming the menu entry makes the
            // QVERIFY below fail before the pointer is used.
            if (candidate->text() == QLatin1String("Show Key Shortcuts"))
                action = candidate;
        }
        QVERIFY(action);
        // Reopened at start: the section is shown and the action checked.
        QVERIFY(part<QWidget>(*explorer_of(window), "commands_section")->isVisible());
        QVERIFY(action->isChecked());

        // Triggering goes the way of a click in the menu: the section and the check mark must
        // change together, first off and then on again.
        action->trigger();
        QVERIFY(!part<QWidget>(*explorer_of(window), "commands_section")->isVisible());
        QVERIFY(!action->isChecked());

        action->trigger();
        QVERIFY(part<QWidget>(*explorer_of(window), "commands_section")->isVisible());
        QVERIFY(action->isChecked());

        // Closing the project hides the section: the check mark follows.
        window.close_project();
        QVERIFY(!action->isChecked());
    }
};

OSTREL_TEST_MAIN(TstShortcutList)
#include "tst_shortcut_list.moc"
