// The panel layout of the main window: the state after each sequence of minimise, maximise, show,
// restore and orientation commands, the size rule as the splitters apply it, the orientation
// button, the terminal's focus and the key-shortcut section brought back by Restore Layout.
#include "test_support.h"

#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/window/main_window.h"
#include "ui/window/panel_icons.h"
#include "ui/run/terminal.h"
#include "window_probe.h"

#include <QAction>
#include <QLayout>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace ostrel;

namespace {

// Drives a real main window through short named steps and compares what its widgets then show with
// a table. The rows hold lists of step names, which run_ops turns into button clicks, menu actions
// or a panel's signal; the test slots then read visibility, splitter sizes, icons and focus.
// QtTest calls init and cleanup around every data row, so no row sees the window of another. Sizes
// and focus may settle only after events have run, which is why they are mostly polled with the
// QTRY macros, while visibility is compared at once.
QPushButton *button(MainWindow &w, const char *name)
{
    return part<QPushButton>(w, name);
}

// Runs each step as the user gives it: a panel's title-bar button, a View or Terminal menu
// command, or Close Project for the welcome page.
void run_ops(MainWindow &w, const QStringList &ops)
{
    // Steps run in list order and must match a name exactly. An unknown one ends in QFAIL, so a
    // misspelt row cannot pass as one that does nothing. QFAIL leaves just this function: the
    // caller goes on, with the test already marked as failed.
    for (const QString &op : ops) {
        // The step max:terminal emits the panel's signal directly, where the output and explorer
        // steps click a button, so it covers the window's reaction to the signal and not the
        // button behind it.
        if (op == QLatin1String("min_bottom"))
            button(w, "output_minimize_button")->click();
        else if (op == QLatin1String("min_explorer"))
            button(w, "explorer_minimize")->click();
        else if (op == QLatin1String("max:explorer"))
            button(w, "explorer_maximize")->click();
        else if (op == QLatin1String("max:output"))
            button(w, "output_maximize_button")->click();
        else if (op == QLatin1String("max:terminal"))
            emit terminal_panel_of(w)->maximize_requested();
        else if (op == QLatin1String("show_explorer"))
            trigger_action(w, QStringLiteral("Show Explorer"));
        else if (op == QLatin1String("show:output"))
            trigger_action(w, QStringLiteral("Show Output"));
        else if (op == QLatin1String("show:terminal"))
            trigger_action(w, QStringLiteral("Show Terminal"));
        else if (op == QLatin1String("focus_terminal"))
            trigger_action(w, QStringLiteral("Focus Terminal"));
        else if (op == QLatin1String("restore"))
            trigger_action(w, QStringLiteral("Restore Layout"));
        else if (op == QLatin1String("toggle"))
            button(w, "orientation_button")->click();
        else if (op == QLatin1String("welcome"))
            w.close_project();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + op));
    }
}

// QIcon has no comparison operator, so icons are rendered at one fixed size and compared as
// images, pixel by pixel.
QImage icon_image(const QIcon &icon)
{
    return icon.pixmap(ICON_SIZE).toImage();
}

} // namespace

class TstLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> _window;

    // Length of the bottom tabs along the splitter's current direction: their height below the
    // editor, their width when they stand to its right. Index 1 is the tabs' place in the
    // splitter, and value(1) gives 0 should the list be shorter.
    int tabs_length() const
    {
        return part<QSplitter>(*_window, "editor_and_output")->sizes().value(1);
    }

private slots:
    void init()
    {
        // Has to happen before the window is built, so that each row begins like a first start, on
        // the welcome page that the row named start expects.
        QFile::remove(RECENT_PROJECT_FILE());
        _window = std::make_unique<MainWindow>();
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }

    void cleanup()
    {
        // Destroys the window now. Left to the assignment in init, the old window would still be
        // alive while the next one is being constructed.
        _window.reset();
    }

    // The minimized columns hold the state that outlasts a maximise, the shown columns what is on
    // screen after the last step. They differ while a pane is maximised: after max:output the
    // explorer is not shown, yet its minimized value is false.
    void state_after_commands_data()
    {
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<QString>("maximized");
        QTest::addColumn<bool>("explorer_minimized");
        QTest::addColumn<bool>("bottom_minimized");
        QTest::addColumn<bool>("explorer_shown");
        QTest::addColumn<bool>("editor_shown");
        QTest::addColumn<bool>("tabs_shown");
        QTest::addColumn<bool>("tab_bar_shown");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("status");

        const QString ready = QStringLiteral("Ready");
        const QString bottom_msg = QStringLiteral("Output and terminal minimized. Use View to show them.");
        const QString explorer_msg = QStringLiteral("Explorer minimized. Use View to show it.");
        const auto ops = [](std::initializer_list<const char *> list) {
            QStringList out;
            for (const char *op : list)
                out << QString::fromLatin1(op);
            return out;
        };
        //                                                       max         exp_min bot_min explorer editor tabs  bar   tab         status
        QTest::newRow("start") << ops({}) << "" << false << false << true << true << true << true << "output" << ready;
        // The tab bar column stays true although the tabs are hidden: it tells whether the bar
        // itself was switched off, and the test combines it with tabs_shown.
        QTest::newRow("minimise bottom") << ops({"min_bottom"}) << "" << false << true << true << true << false << true << "output" << bottom_msg;
        QTest::newRow("minimise explorer") << ops({"min_explorer"}) << "" << true << false << false << true << true << true << "output" << explorer_msg;
        // The message of the minimise step is still expected here, because showing a panel again
        // leaves the status bar as it was.
        QTest::newRow("show output again") << ops({"min_bottom", "show:output"}) << "" << false << false << true << true << true << true << "output" << bottom_msg;
        QTest::newRow("show terminal again") << ops({"min_bottom", "show:terminal"}) << "" << false << false << true << true << true << true << "terminal" << bottom_msg;
        QTest::newRow("focus terminal") << ops({"min_bottom", "focus_terminal"}) << "" << false << false << true << true << true << true << "terminal" << bottom_msg;
        QTest::newRow("show explorer again") << ops({"min_explorer", "show_explorer"}) << "" << false << false << true << true << true << true << "output" << explorer_msg;
        QTest::newRow("maximise output") << ops({"max:output"}) << "output" << false << false << false << false << true << false << "output" << ready;
        QTest::newRow("maximise output twice") << ops({"max:output", "max:output"}) << "" << false << false << true << true << true << true << "output" << ready;
        // The maximise must not touch the minimised state of the other panel, so ending it brings
        // back the editor and the tabs but not the explorer.
        QTest::newRow("second press keeps the explorer minimised") << ops({"min_explorer", "max:output", "max:output"}) << "" << true << false << false << true << true << true << "output" << explorer_msg;
        QTest::newRow("maximise terminal") << ops({"max:terminal"}) << "terminal" << false << false << false << false << true << false << "terminal" << ready;
        QTest::newRow("maximise output over the terminal") << ops({"max:terminal", "max:output"}) << "output" << false << false << false << false << true << false << "output" << ready;
        // Maximising a minimised panel also clears its minimised state, hence false for
        // bottom_minimized; the next row expects the same of the explorer.
        QTest::newRow("maximise minimised bottom") << ops({"min_bottom", "max:terminal"}) << "terminal" << false << false << false << false << true << false << "terminal" << bottom_msg;
        QTest::newRow("maximise minimised explorer") << ops({"min_explorer", "max:explorer"}) << "explorer" << false << false << true << false << false << false << "output" << explorer_msg;
        QTest::newRow("maximise explorer twice") << ops({"max:explorer", "max:explorer"}) << "" << false << false << true << true << true << true << "output" << ready;
        QTest::newRow("show terminal ends a maximise") << ops({"max:output", "show:terminal"}) << "" << false << false << true << true << true << true << "terminal" << ready;
        QTest::newRow("minimise ends a maximise") << ops({"max:output", "min_explorer"}) << "" << true << false << false << true << true << true << "output" << explorer_msg;
        // Traced through: the two minimise steps set both states and leave the bottom message,
        // max:terminal selects the terminal tab, and restore clears the maximise and both states.
        // The selected tab and the message survive the restore.
        QTest::newRow("restore layout") << ops({"min_explorer", "min_bottom", "max:terminal", "restore"}) << "" << false << false << true << true << true << true << "terminal" << bottom_msg;
        QTest::newRow("toggle keeps minimised flags") << ops({"min_bottom", "min_explorer", "toggle"}) << "" << true << true << false << true << false << true << "output" << explorer_msg;
        QTest::newRow("toggle ends a maximise") << ops({"max:output", "toggle"}) << "" << false << false << true << true << true << true << "output" << ready;
        QTest::newRow("welcome page, then minimise") << ops({"welcome", "min_explorer"}) << "" << true << false << false << true << true << true << "output" << explorer_msg;
        // The first press maximises and the second ends it. Neither writes to the status bar, so
        // the message from closing the project remains.
        QTest::newRow("welcome page, then maximise explorer") << ops({"welcome", "max:explorer", "max:explorer"}) << "" << false << false << true << true << true << true << "output" << QStringLiteral("Project closed");
    }

    void state_after_commands()
    {
        QFETCH(QStringList, ops);
        QFETCH(QString, maximized);
        QFETCH(bool, explorer_minimized);
        QFETCH(bool, bottom_minimized);
        QFETCH(bool, explorer_shown);
        QFETCH(bool, editor_shown);
        QFETCH(bool, tabs_shown);
        QFETCH(bool, tab_bar_shown);
        QFETCH(QString, tab);
        QFETCH(QString, status);
        MainWindow &w = *_window;

        run_ops(w, ops);

        QCOMPARE(explorer_of(w)->isVisible(), explorer_shown);
        // A first start shows the welcome page; every layout command ends on the editor page.
        QWidget *page = part<QWidget>(w, ops.isEmpty() ? "welcome_widget" : "editor_page");
        // The stack's current page and its visibility are checked apart: with a maximised pane the
        // editor page is still the current one but is not visible.
        QCOMPARE(part<QStackedWidget>(w, "editor_stack")->currentWidget(), page);
        QCOMPARE(page->isVisible(), editor_shown);
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->isVisible(), tabs_shown);
        // isVisible is false for a child of a hidden parent, so the bar can be expected only when
        // the tabs themselves are shown.
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->tabBar()->isVisible(), tabs_shown && tab_bar_shown);
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->currentWidget(),
                 tab == QLatin1String("terminal") ? static_cast<QWidget *>(terminal_panel_of(w)) : part<QWidget>(w, "output_container"));
        QCOMPARE(w.statusBar()->currentMessage(), status);
        // A maximised pane hides the tab bar.
        QCOMPARE(tabs_shown && !tab_bar_shown, !maximized.isEmpty() && maximized != QLatin1String("explorer"));

        // The minimised panels stay so through a re-applied layout (the orientation turned there
        // and back); a maximise does not.
        button(w, "orientation_button")->click();
        button(w, "orientation_button")->click();
        // With the maximise ended by the clicks, a panel is hidden only if it was minimised.
        // isHidden asks for that explicit state. In the row with max:output the explorer was
        // invisible above but must not be hidden here.
        QCOMPARE(explorer_of(w)->isHidden(), explorer_minimized);
        QCOMPARE(part<QTabWidget>(w, "bottom_tabs")->isHidden(), bottom_minimized);
        // Guards against a tab bar that stays switched off after the maximise that hid it has
        // ended.
        QVERIFY(!part<QTabWidget>(w, "bottom_tabs")->tabBar()->isHidden());
    }

    void maximised_pane_fills_the_window_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::newRow("explorer") << "explorer";
        QTest::newRow("output") << "output";
        QTest::newRow("terminal") << "terminal";
    }

    void maximised_pane_fills_the_window()
    {
        QFETCH(QString, pane);
        MainWindow &w = *_window;
        run_ops(w, {QStringLiteral("max:") + pane});
        QWidget *filler = pane == QLatin1String("explorer") ? static_cast<QWidget *>(explorer_of(w)) : part<QTabWidget>(w, "bottom_tabs");
        // Having the full width of the main splitter leaves no room for the pane on the other
        // side.
        QTRY_COMPARE(filler->width(), part<QSplitter>(w, "main_splitter")->width());
        if (pane != QLatin1String("explorer")) {
            QTRY_COMPARE(part<QSplitter>(w, "editor_and_output")->sizes().value(0), 0);
            // The editor's share is 0, but the handle between it and the tabs still takes its
            // width. In a splitter 600 high with a handle of 4, the tabs would get 596.
            QTRY_COMPARE(filler->height(), part<QSplitter>(w, "editor_and_output")->height() - part<QSplitter>(w, "editor_and_output")->handleWidth());
        }
    }

    void size_rule_as_applied_data()
    {
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<Qt::Orientation>("orientation");
        // Lengths run along the splitter: 260 is a height below the editor, 360 a width to its
        // right.
        QTest::addColumn<int>("requested"); // the tabs' share; 0: their minimum size
        QTest::newRow("below the editor") << QStringList{} << Qt::Vertical << 260;
        QTest::newRow("to the right") << QStringList{QStringLiteral("toggle")} << Qt::Horizontal << 360;
        QTest::newRow("shown again from minimised, below")
            << QStringList{QStringLiteral("min_bottom"), QStringLiteral("show:output")} << Qt::Vertical << 0;
        QTest::newRow("shown again from minimised, right")
            << QStringList{QStringLiteral("toggle"), QStringLiteral("min_bottom"), QStringLiteral("show:output")}
            << Qt::Horizontal << 0;
        QTest::newRow("restore layout gives the normal share again")
            << QStringList{QStringLiteral("min_bottom"), QStringLiteral("show:output"), QStringLiteral("restore")}
            << Qt::Vertical << 260;
        // The step drag is not known to run_ops; the test carries it out itself. Hiding and
        // showing the explorer then applies the layout again, and the dragged sizes must give way
        // to the normal ones.
        QTest::newRow("dragged by hand, then re-applied")
            << QStringList{QStringLiteral("drag"), QStringLiteral("min_explorer"), QStringLiteral("show_explorer")}
            << Qt::Vertical << 260;
    }

    void size_rule_as_applied()
    {
        QFETCH(QStringList, ops);
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, requested);
        MainWindow &w = *_window;
        // value(0) yields an empty string for an empty list, so the row without steps needs no
        // check of its own.
        if (ops.value(0) == QLatin1String("drag")) {
            part<QSplitter>(w, "main_splitter")->setSizes({500, 700});
            // Both drags lie far from the expected result, 500 against 220 and 600 against 260, so
            // sizes left as dragged would fail below.
            part<QSplitter>(w, "editor_and_output")->setSizes({100, 600});
            // Must be taken off before run_ops, which would report it as an unknown step.
            ops.removeFirst();
        }
        run_ops(w, ops);

        QCOMPARE(part<QSplitter>(w, "editor_and_output")->orientation(), orientation);
        // The explorer's width is expected exactly and is the same in all rows, whatever the
        // orientation or an earlier drag.
        QTRY_COMPARE(part<QSplitter>(w, "main_splitter")->sizes().value(0), 220);
        QTRY_VERIFY(tabs_length() > 0);
        const QSize minimum = part<QTabWidget>(w, "bottom_tabs")->minimumSizeHint();
        const int minimum_length = orientation == Qt::Vertical ? minimum.height() : minimum.width();
        // For a normal share the other branch accepts a band from eight tenths up to the full
        // request: 208 to 260 below the editor, 288 to 360 to its right.
        if (requested == 0) {
            // The minimised share (40 or 80) enlarged by the splitter to the tabs' minimum size.
            QTRY_COMPARE(tabs_length(), minimum_length);
        } else {
            // The splitter shares out what the window's menu and status bars take by the stretch
            // factors, so the tabs get close to, not exactly, their share.
            QTRY_VERIFY2(tabs_length() >= requested * 8 / 10 && tabs_length() <= requested,
                         qPrintable(QString::number(tabs_length())));
            // Tells the normal share from the minimised one, which the splitter enlarges to just
            // this minimum.
            QVERIFY(tabs_length() > minimum_length);
        }
    }

    void small_window_keeps_the_editor()
    {
        MainWindow &w = *_window;
        // Without this and the zero minimum below, the layout would hold the window at its own
        // minimum height and the resize to 200 would not be reached.
        w.layout()->setSizeConstraint(QLayout::SetNoConstraint);
        w.setMinimumSize(0, 0);
        w.resize(1200, 200);
        // The height must be in force before the layout is applied. The splitter then has at most
        // 200, so H - 260 comes to -60 or less.
        QTRY_COMPARE(w.height(), 200);

        trigger_action(w, QStringLiteral("Restore Layout"));

        // A request of H - 260 (negative here) would collapse the editor inside the splitter.
        QTRY_VERIFY(part<QSplitter>(w, "editor_and_output")->sizes().value(0) > 0);
        // Checks the widget itself as well as the splitter's entry for it.
        QVERIFY(part<QStackedWidget>(w, "editor_stack")->height() > 0);
    }

    // Icon and tooltip name the place a click would move the tabs to, not where they are now:
    // below the editor the button shows orient-right, and to the right of it orient-left.
    void orientation_button_follows_the_placement()
    {
        MainWindow &w = *_window;
        const QImage right = icon_image(panel_icon(QStringLiteral("orient-right")));
        const QImage left = icon_image(panel_icon(QStringLiteral("orient-left")));
        // If both icons rendered alike, for instance both blank, the comparisons below would prove
        // nothing.
        QVERIFY(right != left);
        QCOMPARE(icon_image(part<QPushButton>(w, "orientation_button")->icon()), right);
        QCOMPARE(part<QPushButton>(w, "orientation_button")->toolTip(), QStringLiteral("Move output to the right"));

        part<QPushButton>(w, "orientation_button")->click();
        QCOMPARE(part<QSplitter>(w, "editor_and_output")->orientation(), Qt::Horizontal);
        QCOMPARE(icon_image(part<QPushButton>(w, "orientation_button")->icon()), left);
        QCOMPARE(part<QPushButton>(w, "orientation_button")->toolTip(), QStringLiteral("Move output to bottom"));
        QCOMPARE(part<QSplitter>(w, "editor_and_output")->widget(1), part<QTabWidget>(w, "bottom_tabs")); // to the right of the editor

        // The second click has to bring back orientation, icon and tooltip together, so the three
        // cannot drift apart after a round trip.
        part<QPushButton>(w, "orientation_button")->click();
        QCOMPARE(part<QSplitter>(w, "editor_and_output")->orientation(), Qt::Vertical);
        QCOMPARE(icon_image(part<QPushButton>(w, "orientation_button")->icon()), right);
        QCOMPARE(part<QPushButton>(w, "orientation_button")->toolTip(), QStringLiteral("Move output to the right"));
    }

    void terminal_gets_the_keyboard_focus_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("maximise terminal") << "max:terminal";
        QTest::newRow("show terminal") << "show:terminal";
        QTest::newRow("focus terminal") << "focus_terminal";
    }

    void terminal_gets_the_keyboard_focus()
    {
        QFETCH(QString, op);
        MainWindow &w = *_window;
        w.activateWindow();
        // Keyboard focus reaches a widget only in the active window, so the test waits for
        // activation first.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        editor_of(w)->setFocus();
        // Puts the focus demonstrably elsewhere, so that the terminal can have it afterwards only
        // through the step under test.
        QTRY_VERIFY(editor_of(w)->hasFocus());

        run_ops(w, {op});

        // The focus may land on a child of the panel, so ancestry is tested instead of the panel's
        // own hasFocus. While no widget has the focus, the call gets null, returns false and the
        // poll goes on.
        QTRY_VERIFY(terminal_panel_of(w)->isAncestorOf(QApplication::focusWidget()));
    }

    void restore_layout_brings_back_the_shortcut_list_only_with_a_project()
    {
        MainWindow &w = *_window;
        QAction *view_action = nullptr;
        // The menu action is looked up by its text, so renaming the command makes the check after
        // the loop fail.
        for (QAction *action : w.findChildren<QAction *>()) {
            if (action->text() == QLatin1String("Show Key Shortcuts"))
                view_action = action;
        }
        QVERIFY(view_action);

        // No project: the section stays hidden.
        trigger_action(w, QStringLiteral("Restore Layout"));
        QVERIFY(!explorer_of(w)->commands_section_shown());
        QVERIFY(!view_action->isChecked());

        QTemporaryDir project;
        w.open_folder(project.path());
        // Opening a folder turns the section on by itself. It is switched off next, so that
        // Restore Layout has something to bring back.
        QVERIFY(view_action->isChecked());
        explorer_of(w)->toggle_commands_section();
        QVERIFY(!explorer_of(w)->commands_section_shown());
        // The section was hidden through the explorer, not through the menu, and the menu's check
        // mark has to follow.
        QVERIFY(!view_action->isChecked());

        trigger_action(w, QStringLiteral("Restore Layout"));
        QVERIFY(part<QWidget>(*explorer_of(w), "commands_section")->isVisible());
        // Being visible is not enough: the section must sit at its place as the third item of the
        // explorer's layout. indexOf would give -1 if it were not in the layout at all.
        QCOMPARE(explorer_of(w)->layout()->indexOf(part<QWidget>(*explorer_of(w), "commands_section")), 2);
        QVERIFY(view_action->isChecked());
    }
};

OSTREL_TEST_MAIN(TstLayout)
#include "tst_layout.moc"
