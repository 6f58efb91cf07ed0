// What a screen reader is given: the names of the window's controls (through Qt's accessible
// interfaces, as the AT-SPI bridge reads them), the explorer's rows with their issue counts,
// F8 and Shift+F8 walking the issues with the message in the status bar, and the gutter's
// description of the painted marks. The offscreen platform has no accessibility bridge, so no
// accessible event is sent here: accessibility_xvfb checks the events over AT-SPI.
#include "explorer_fixture.h"
#include "flow_support.h"
#include "window_probe.h"

#include "ui/window/accessible_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

using namespace ostrel;

namespace {

QString accessible_text(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

// The push buttons of the accessible tree under face, as "name (description)".
void collect_buttons(QAccessibleInterface *face, QStringList &buttons)
{
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child)
            continue;
        if (child->role() == QAccessible::Button)
            buttons << child->text(QAccessible::Name).trimmed() + QStringLiteral(" (") + child->text(QAccessible::Description) + QLatin1Char(')');
        collect_buttons(child, buttons);
    }
}

// The names of the tree's items (the hidden columns' included).
QStringList cell_names(QAbstractItemView *view)
{
    QStringList names;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; face && i < face->childCount(); ++i) {
        if (QAccessibleInterface *child = face->child(i); child && child->role() == QAccessible::TreeItem)
            names << child->text(QAccessible::Name);
    }
    return names;
}

// Three likely mistakes: line 2 at column 0, line 3 at column 4, line 4 at column 0.
const QString ISSUES_TEXT = QStringLiteral("x = 1\nprnt(x)\ny = lenn(\"ab\")\nprnt(y)\n");

} // namespace

class TstAccessibility : public QObject
{
    Q_OBJECT

    ScriptedDialogs *_dialogs = nullptr;
    std::unique_ptr<MainWindow> _window;

    QString home(const QString &relative) const { return QDir::home().filePath(relative); }

    // The window on a project whose main.py holds text, its analysis applied.
    void open_main_py(const QByteArray &text)
    {
        QVERIFY(QDir().mkpath(home(QStringLiteral("proj"))));
        QVERIFY(write_bytes(home(QStringLiteral("proj/main.py")), text));
        flow::make_active_window(_window);
        _window->open_folder(home(QStringLiteral("proj")));
        _window->open_file(home(QStringLiteral("proj/main.py")));
        QTRY_COMPARE(editor_of(*_window)->raw_text(), QString::fromUtf8(text));
        editor_of(*_window)->get_error_messages();
    }

    void put_caret(int line, int column)
    {
        CodeEditor *editor = editor_of(*_window);
        QTextCursor cursor(editor->document()->findBlockByNumber(line - 1));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        editor->setTextCursor(cursor);
    }

    QString issue_text_at(int line, int column)
    {
        for (const Issue &issue : editor_of(*_window)->issues()) {
            if (issue.line == line && issue.start == column)
                return issue.text();
        }
        return QStringLiteral("<no issue at %1:%2>").arg(line).arg(column);
    }

private slots:
    void init() { _dialogs = ScriptedDialogs::install(); }

    void cleanup()
    {
        flow::close_window(_window, 5000);
        QFile::remove(RECENT_PROJECT_FILE());
        QDir(home(QStringLiteral("proj"))).removeRecursively();
        Dialogs::install(nullptr);
        QAccessible::setActive(false);
    }

    void issue_keys_walk_the_issues_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("back"); // Shift+F8
        QTest::addColumn<int>("to_line");
        QTest::addColumn<int>("to_column");
        QTest::addColumn<bool>("from_output"); // else the keys are pressed in the editor
        QTest::newRow("from the top to the first") << 1 << 0 << false << 2 << 0 << false;
        QTest::newRow("inside a line to its issue further on") << 3 << 2 << false << 3 << 4 << false;
        QTest::newRow("from an issue to the next") << 3 << 4 << false << 4 << 0 << true;
        QTest::newRow("past the last, round to the first") << 4 << 3 << false << 2 << 0 << false;
        QTest::newRow("back from an issue to the one before") << 3 << 4 << true << 2 << 0 << false;
        QTest::newRow("back inside a line past its issue") << 3 << 7 << true << 3 << 4 << true;
        QTest::newRow("back before the first, round to the last") << 1 << 0 << true << 4 << 0 << false;
    }

    // The keys work from the editor and from elsewhere in the window (the focus comes to the editor).
    void issue_keys_walk_the_issues()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(bool, back);
        QFETCH(int, to_line);
        QFETCH(int, to_column);
        QFETCH(bool, from_output);
        open_main_py(ISSUES_TEXT.toUtf8());
        CodeEditor *editor = editor_of(*_window);
        QCOMPARE(editor->issue_count(), 3);
        put_caret(line, column);
        QWidget *from = from_output ? static_cast<QWidget *>(output_panel_of(*_window)) : editor;
        from->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), from);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8, back ? Qt::ShiftModifier : Qt::NoModifier);

        const QTextCursor caret = editor->textCursor();
        QCOMPARE(std::pair(caret.blockNumber() + 1, caret.positionInBlock()), std::pair(to_line, to_column));
        QVERIFY(!caret.hasSelection());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        QCOMPARE(flow::status_text(_window.get()), issue_text_at(to_line, to_column));
        // The message is the status bar's accessible name, which a screen reader follows.
        QCOMPARE(accessible_text(_window->statusBar(), QAccessible::Name), issue_text_at(to_line, to_column));
    }

    void without_issues_the_caret_stays()
    {
        open_main_py("x = 1\nprint(x)\n");
        put_caret(2, 3);
        QTest::keyClick(editor_of(*_window), Qt::Key_F8);
        QCOMPARE(editor_of(*_window)->textCursor().position(), 9);
        QCOMPARE(flow::status_text(_window.get()), QStringLiteral("No issues in this file"));
    }

    void main_controls_have_names_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::newRow("editor") << "editor" << "Code editor" << int(QAccessible::EditableText);
        QTest::newRow("output") << "output_panel" << "Output" << int(QAccessible::EditableText);
        QTest::newRow("terminal") << "terminal_output" << "Terminal" << int(QAccessible::EditableText);
        QTest::newRow("explorer") << "explorer_tree" << "Project files" << int(QAccessible::Tree);
        QTest::newRow("variables") << "variables_table" << "Variables" << int(QAccessible::Table);
        QTest::newRow("find field") << "search_input" << "Find in file" << int(QAccessible::EditableText);
        QTest::newRow("find bar's close") << "search_close" << "Close the find bar" << int(QAccessible::Button);
        QTest::newRow("explorer panel") << "explorer" << "Explorer panel" << int(QAccessible::Client);
        QTest::newRow("output panel") << "output_container" << "Output panel" << int(QAccessible::Client);
        QTest::newRow("welcome page") << "welcome_widget" << "Welcome page" << int(QAccessible::Client);
        QTest::newRow("run button") << "run_stop_button" << "Run the current Python file" << int(QAccessible::Button);
        QTest::newRow("explorer's minimise") << "explorer_minimize" << "Minimize explorer" << int(QAccessible::Button);
    }

    void main_controls_have_names()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        QFETCH(int, role);
        flow::make_active_window(_window);
        auto *widget = _window->findChild<QWidget *>(object);
        QVERIFY(widget);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(int(face->role()), role);
    }

    // Icon-only buttons and the find bar's symbol buttons included; a name that changes with the
    // button's tooltip follows it.
    void every_button_has_a_name()
    {
        open_main_py(ISSUES_TEXT.toUtf8());
        // As a screen reader walks the window: every button it meets, hidden panels' too.
        QStringList buttons;
        collect_buttons(QAccessible::queryAccessibleInterface(_window.get()), buttons);
        QVERIFY(buttons.size() > 10);
        for (const QString &button : std::as_const(buttons)) {
            QVERIFY2(!button.startsWith(QLatin1Char('(')), qPrintable(button));
            QVERIFY2(!button.contains(QChar(u'▲')) && !button.contains(QChar(u'✕')), qPrintable(button));
        }
        auto *orientation = part<QPushButton>(*_window, "orientation_button");
        orientation->click();
        QCOMPARE(accessible_text(orientation, QAccessible::Name), QStringLiteral("Move output to bottom"));
        orientation->click();
        QCOMPARE(accessible_text(orientation, QAccessible::Name), QStringLiteral("Move output to the right"));
    }

    void name_follows_a_later_tooltip()
    {
        QPushButton button;
        button.setToolTip(QStringLiteral("Play"));
        name_follows_tooltip(&button);
        QCOMPARE(button.accessibleName(), QStringLiteral("Play"));
        button.setToolTip(QStringLiteral("Stop"));
        QCOMPARE(button.accessibleName(), QStringLiteral("Stop"));
    }

    void explorer_rows_read_with_their_counts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << "main.py";
        QTest::newRow("one") << 1 << "main.py, 1 issue";
        QTest::newRow("several") << 12 << "main.py, 12 issues";
    }

    void explorer_rows_read_with_their_counts()
    {
        QFETCH(int, count);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString project = dir.path() + QStringLiteral("/app");
        QVERIFY(explorer_fixture::make_file(project + QStringLiteral("/main.py")));
        QVERIFY(explorer_fixture::make_file(project + QStringLiteral("/other.py")));
        FileExplorer explorer;
        QSignalSpy loaded(model_of(explorer), &QFileSystemModel::directoryLoaded);
        explorer.set_root_folder(project);
        QVERIFY(explorer_fixture::wait_loaded(loaded, {dir.path(), project}));
        QTreeView *tree = tree_of(explorer);
        tree->expandAll();
        QSignalSpy changed(tree->model(), &QAbstractItemModel::dataChanged);

        // A count that goes away again leaves the plain name.
        explorer.set_error_count(project + QStringLiteral("/main.py"), 3);
        explorer.set_error_count(project + QStringLiteral("/main.py"), count);
        QTRY_VERIFY2(cell_names(tree).contains(name), qPrintable(cell_names(tree).join(QStringLiteral(" | "))));
        QVERIFY(cell_names(tree).contains(QStringLiteral("other.py")));
        QCOMPARE(changed.size(), 2); // the row reads differently after each count
    }

    // The gutter lists the lines in view with their marks. The editor's description of the caret's
    // line is set only while a reader listens: accessibility_xvfb reads it.
    void painted_marks_are_described()
    {
        open_main_py(ISSUES_TEXT.toUtf8());
        CodeEditor *editor = editor_of(*_window);
        editor->debug_marks()->set_breakpoint_lines({3});
        QWidget *gutter = editor->findChild<QWidget *>(QStringLiteral("line_number_area"));
        QVERIFY(gutter);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(gutter);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Line numbers"));
        QCOMPARE(face->text(QAccessible::Description),
                 QStringLiteral("Lines 1 to 5. %1. Breakpoint on line 3. %2. %3")
                     .arg(issue_text_at(2, 0), issue_text_at(3, 4), issue_text_at(4, 0)));

    }
};

OSTREL_TEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
