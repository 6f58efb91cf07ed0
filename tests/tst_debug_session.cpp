// Debugging the current file from the window, with a real interpreter: F5 stops at the first
// line with the line marked, F10 steps, gutter breakpoints, the Variables view, an exception stop,
// Stop, the issue report, input answered in the Output view, edits during a session, and the
// window closing.
#include "core/run/runner.h"
#include "core/run/debug_channel.h"
#include "ui/run/debug_session.h"
#include "ui/run/variables_view.h"
#include "ui/editor/editor.h"
#include "ui/run/inline_output.h"
#include "ui/editor/line_number_area.h"
#include "ui/window/main_window.h"
#include "process_test_support.h"
#include "scripted_dialogs.h"
#include "test_support.h"
#include "window_probe.h"
#include "ui/window/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>

using namespace ostrel;

namespace {

// Upper limit for waits on the interpreter; each wait ends as soon as its condition holds.
constexpr int WAIT_MS = 15000;

} // namespace

// The tests drive a real window by keys and clicks, then read the editor, the output and the
// Variables table. Each one has its own window and temporary folder.
class TstDebugSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void f5_stops_at_the_first_line_and_f10_steps();
    void gutter_click_sets_a_breakpoint_that_continue_stops_at();
    void breakpoint_on_a_line_without_code_moves_to_the_next();
    void breakpoints_move_with_edits();
    void variables_show_values_and_mark_changed_ones();
    void name_column_fits_the_longest_name();
    void exception_stops_on_the_raising_line_then_prints_the_traceback();
    void stop_ends_the_program_and_its_children_data();
    void stop_ends_the_program_and_its_children();
    void issues_block_the_debug_run();
    void possible_problems_do_not_block_the_debug_run();
    void programs_that_break_the_debugger_are_reported_data();
    void programs_that_break_the_debugger_are_reported();
    void missing_debugger_is_reported();
    void input_is_answered_in_the_output_view();
    void lines_typed_while_paused_run_in_the_stopped_frame();
    void editing_during_a_session_says_source_changed();
    void closing_the_window_ends_the_program();

private:
    // Writes the program as prog.py, opens it and gives the editor the focus.
    void open_program(const QByteArray &source);
    // Opens the program and presses F5; waits for the first stop.
    void start(const QByteArray &source);
    // Returns without waiting for the debugger; use it where no further stop is expected, or where
    // the test waits by itself.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses the key and waits for the next stop.
    void step(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Waits until the session is inactive and the exit line is in the output.
    void wait_end();
    QString output() const { return output_panel_of(*_window)->toPlainText(); }
    DebugSession *session() const { return part<DebugSession>(*_window, "debug_session"); }
    CodeEditor *editor() const { return editor_of(*_window); }
    QTableWidget *table() const { return part<QTableWidget>(*_window, "variables_table"); }
    QString header() const { return part<QLabel>(*_window, "debug_header")->text(); }
    // The value column of the row named name, a null string when there is none.
    QString value_of(const QString &name) const;
    // Tells by the background of the name cell whether the view marks the variable as changed.
    bool changed(const QString &name) const;
    // Returns -1 when no row has this name.
    int row_of(const QString &name) const;

    // init creates these objects and cleanup deletes the window and the folder, so they are valid
    // only while a test runs.
    QTemporaryDir *_dir = nullptr;
    MainWindow *_window = nullptr;
    ScriptedDialogs *_dialogs = nullptr;
    QString _path;
    // Number of stops since init. Tests compare it with an earlier value, because is_paused()
    // alone cannot tell a new stop from the one before it.
    int _stops = 0;
};

void TstDebugSession::initTestCase()
{
    // A failure in initTestCase keeps Qt Test from running the tests, so a missing interpreter is
    // reported once and not by every test.
    QVERIFY2(!test_python().isEmpty(), "python3 is needed for these tests");
}

void TstDebugSession::init()
{
    _dir = new QTemporaryDir;
    _dialogs = ScriptedDialogs::install();
    _window = new MainWindow;
    // Uses the interpreter that initTestCase has checked, whatever the window would choose by
    // itself.
    _window->findChild<PythonRunner *>("python_runner")->set_interpreter(test_python());
    _stops = 0;
    // The signal also reports the end of a pause, which adds nothing to the count.
    connect(session(), &DebugSession::paused_changed, this, [this](bool paused) { _stops += paused ? 1 : 0; });
    _window->show();
    // press() sends keys to the widget with the focus, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(_window));
}

void TstDebugSession::cleanup()
{
    // The window goes first, while the dialogs and the folder holding its open file still exist.
    delete _window;
    _window = nullptr;
    Dialogs::install(nullptr);
    delete _dir;
    _dir = nullptr;
}

void TstDebugSession::open_program(const QByteArray &source)
{
    _path = _dir->filePath(QStringLiteral("prog.py"));
    QFile file(_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(source);
    // Closing writes out the buffered text before the window reads the file.
    file.close();
    _window->open_file(_path);
    // Gives the next key press a known target.
    editor()->setFocus();
}

void TstDebugSession::start(const QByteArray &source)
{
    open_program(source);
    // When this returns the program is paused on its first line and none of its code has run.
    step(Qt::Key_F5);
}

void TstDebugSession::press(int key, Qt::KeyboardModifiers modifiers)
{
    // Looked up at each press, since the focus can move between the editor and the Output view
    // during a session. The window itself is the target when nothing has the focus.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : _window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void TstDebugSession::step(int key, Qt::KeyboardModifiers modifiers)
{
    // Read before the key goes out, so that a stop arriving while the key is handled still counts
    // as new.
    const int before = _stops;
    press(key, modifiers);
    // The end of the session also ends the wait, so a program that finishes unexpectedly fails at
    // once and not after WAIT_MS.
    QVERIFY2(QTest::qWaitFor([&] { return _stops > before || !session()->is_active(); }, WAIT_MS), "no stop");
    // Separates the two outcomes of the wait; on an ended session the program's output, such as a
    // traceback, goes into the failure message.
    QVERIFY2(_stops > before, qPrintable(QStringLiteral("the session ended:\n") + output()));
}

void TstDebugSession::wait_end()
{
    QVERIFY(QTest::qWaitFor([&] { return !session()->is_active(); }, WAIT_MS));
    // The exit line may come after the session has become inactive, so it is waited for
    // separately.
    QTRY_VERIFY(output().contains(QStringLiteral("Process finished with exit code")));
}

int TstDebugSession::row_of(const QString &name) const
{
    // The table has the name in column 0, the type in column 1 and the value in column 2.
    for (int row = 0; row < table()->rowCount(); ++row)
        if (table()->item(row, 0)->text() == name)
            return row;
    return -1;
}

QString TstDebugSession::value_of(const QString &name) const
{
    const int row = row_of(name);
    return row < 0 ? QString() : table()->item(row, 2)->text();
}

bool TstDebugSession::changed(const QString &name) const
{
    const int row = row_of(name);
    // A variable without a row counts as not changed.
    return row >= 0 && table()->item(row, 0)->background().style() != Qt::NoBrush;
}

void TstDebugSession::f5_stops_at_the_first_line_and_f10_steps()
{
    start("a = 1\n"
          "print('one')\n"
          "b = 2\n");
    // The marked line is the one about to run, so `a = 1` has not been executed here.
    QCOMPARE(editor()->debug_marks()->execution_line(), 1);
    QVERIFY(session()->is_paused());
    QVERIFY(output().contains(QStringLiteral("Debugging at ") + _path));
    // The shaded line is among the editor's extra selections.
    const QList<QTextEdit::ExtraSelection> shown = editor()->extraSelections();
    // Both the block and the colour must match, since the editor may have other extra selections,
    // for instance for the current line.
    QVERIFY(std::any_of(shown.cbegin(), shown.cend(), [](const QTextEdit::ExtraSelection &s) {
        return s.cursor.blockNumber() == 0 && s.format.background().color() == theme_colour(ThemeColour::ExecutionLine);
    }));
    // The stop has brought the Variables tab to the front.
    QCOMPARE(part<QTabWidget>(*_window, "bottom_tabs")->currentWidget()->objectName(), QStringLiteral("variables_view"));
    QVERIFY(action_of(*_window, QStringLiteral("Step Over"))->isEnabled());
    // While a session is active no second one can be started; F5 then continues the program.
    QVERIFY(!action_of(*_window, QStringLiteral("Debug File"))->isEnabled());

    step(Qt::Key_F10);
    QCOMPARE(editor()->debug_marks()->execution_line(), 2);
    QVERIFY(!output().contains(QStringLiteral("one")));
    // The Variables view's button does what the key does.
    const int before = _stops;
    // A click does not go through step(), so the stop is counted by hand against the value taken
    // above.
    QTest::mouseClick(part<QPushButton>(*_window, "debug_step_over_button"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(_stops > before, WAIT_MS);
    QCOMPARE(editor()->debug_marks()->execution_line(), 3);
    // The program's output is shown before the stop after its line.
    QVERIFY(output().contains(QStringLiteral("one\n")));

    press(Qt::Key_F5);
    wait_end();
    QCOMPARE(editor()->debug_marks()->execution_line(), 0);
    QVERIFY(output().contains(QStringLiteral("Process finished with exit code 0")));
    QVERIFY(action_of(*_window, QStringLiteral("Debug File"))->isEnabled());
    QVERIFY(!action_of(*_window, QStringLiteral("Step Over"))->isEnabled());
}

void TstDebugSession::gutter_click_sets_a_breakpoint_that_continue_stops_at()
{
    const QByteArray source = "def f(x):\n"
                              "    return x * 2\n"
                              "total = 0\n"
                              "for i in range(3):\n"
                              "    total += f(i)\n"
                              "print('total', total)\n";
    open_program(source);

    // A click in the gutter beside line 2 sets a breakpoint; a second click removes it.
    auto *gutter = editor()->findChild<LineNumberArea *>();
    QVERIFY(gutter);
    const QRect line2 = editor()->cursorRect(QTextCursor(editor()->document()->findBlockByNumber(1)));
    const QPoint at(4, line2.center().y());
    QTest::mouseClick(gutter, Qt::LeftButton, {}, at);
    QCOMPARE(editor()->debug_marks()->breakpoint_lines(), QList<int>{2});
    QTest::mouseClick(gutter, Qt::LeftButton, {}, at);
    QCOMPARE(editor()->debug_marks()->breakpoint_lines(), QList<int>{});
    // The third click sets the breakpoint again, and this is the one the session starts with.
    QTest::mouseClick(gutter, Qt::LeftButton, {}, at);

    // Puts the keyboard back in the editor after the clicks, so F5 has a known target.
    editor()->setFocus();
    step(Qt::Key_F5);
    QCOMPARE(editor()->debug_marks()->execution_line(), 1);
    step(Qt::Key_F5);
    QCOMPARE(editor()->debug_marks()->execution_line(), 2);
    QCOMPARE(value_of(QStringLiteral("x")), QStringLiteral("0"));
    step(Qt::Key_F5);
    // The second call is f(1), so x tells this stop from the last one on the same line.
    QCOMPARE(value_of(QStringLiteral("x")), QStringLiteral("1"));

    // Removed during the session: Continue runs to the end.
    QTest::mouseClick(gutter, Qt::LeftButton, {}, at);
    QCOMPARE(editor()->debug_marks()->breakpoint_lines(), QList<int>{});
    // f(2) now runs without a stop. The total is 0 + 2 + 4 = 6, which shows that stopping did not
    // disturb the program.
    press(Qt::Key_F5);
    wait_end();
    QVERIFY(output().contains(QStringLiteral("total 6")));
}

void TstDebugSession::breakpoint_on_a_line_without_code_moves_to_the_next()
{
    // No program runs in this test; breakpoints can be placed in text that was never saved.
    editor()->setPlainText(QStringLiteral("a = 1\n\n# note\nb = 2\n"));
    editor()->debug_marks()->toggle_breakpoint(2);
    QCOMPARE(editor()->debug_marks()->breakpoint_lines(), QList<int>{4});
    // Toggling the blank line again removes the breakpoint it placed.
    editor()->debug_marks()->toggle_breakpoint(2);
    QCOMPARE(editor()->debug_marks()->breakpoint_lines(), QList<int>{});
    editor()->debug_marks()->toggle_breakpoint(4);
    editor()->debug_marks()->toggle_breakpoint(1);
    // Set as 4 and then 1, but the list comes in line order.
    QCOMPARE(editor()->debug_marks()->breakpoint_lines(), (QList<int>{1, 4}));
}

void TstDebugSession::breakpoints_move_with_edits()
{
    editor()->setPlainText(QStringLiteral("a = 1\nb = 2\nc = 3\n"));
    editor()->debug_marks()->toggle_breakpoint(2);
    editor()->debug_marks()->toggle_breakpoint(3);
    QTextCursor cursor(editor()->document());
    cursor.insertText(QStringLiteral("x = 0\ny = 0\n"));
    // Two lines inserted above move 2 and 3 to 4 and 5.
    QCOMPARE(editor()->debug_marks()->breakpoint_lines(), (QList<int>{4, 5}));
    // Deleting a line takes its breakpoint along.
    QTextCursor line(editor()->document()->findBlockByNumber(3));
    line.select(QTextCursor::BlockUnderCursor);
    line.removeSelectedText();
    // This 4 is the former 5: `c = 3` moved up one line with its breakpoint.
    QCOMPARE(editor()->debug_marks()->breakpoint_lines(), QList<int>{4});
}

void TstDebugSession::variables_show_values_and_mark_changed_ones()
{
    start("def area(w, h):\n"
          "    result = w * h\n"
          "    return result\n"
          "count = 1\n"
          "name = 'box'\n"
          "count = 2\n"
          "size = area(3, 4)\n"
          "print(size)\n");
    step(Qt::Key_F10);
    step(Qt::Key_F10);
    QCOMPARE(value_of(QStringLiteral("count  (global)")), QStringLiteral("1"));
    // A variable that has just appeared counts as changed.
    QVERIFY(changed(QStringLiteral("count  (global)")));
    step(Qt::Key_F10);
    QCOMPARE(value_of(QStringLiteral("name  (global)")), QStringLiteral("'box'"));
    QVERIFY(changed(QStringLiteral("name  (global)")));
    // The mark lasts for one stop: count was new at the stop before and has kept its value since.
    QVERIFY(!changed(QStringLiteral("count  (global)")));
    const int row = row_of(QStringLiteral("name  (global)"));
    QCOMPARE(table()->item(row, 1)->text(), QStringLiteral("str"));
    step(Qt::Key_F10);
    QCOMPARE(value_of(QStringLiteral("count  (global)")), QStringLiteral("2"));
    QVERIFY(changed(QStringLiteral("count  (global)")));

    step(Qt::Key_F11);
    QCOMPARE(editor()->debug_marks()->execution_line(), 2);
    QCOMPARE(part<QLabel>(*_window, "call_stack_label")->text(), QStringLiteral("<module> \u2192 area"));
    // Locals of the function are listed by their bare names, unlike the globals above with their
    // suffix.
    QCOMPARE(value_of(QStringLiteral("w")), QStringLiteral("3"));
    QCOMPARE(value_of(QStringLiteral("h")), QStringLiteral("4"));
    // Step Out stops on the caller's line with the value returned at the top of the table, then
    // the next step goes on to the next line and the row is gone.
    step(Qt::Key_F11, Qt::ShiftModifier);
    QCOMPARE(editor()->debug_marks()->execution_line(), 7);
    QCOMPARE(row_of(QStringLiteral("area returned")), 0);
    QCOMPARE(value_of(QStringLiteral("area returned")), QStringLiteral("12"));
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("int"));
    step(Qt::Key_F10);
    QCOMPARE(editor()->debug_marks()->execution_line(), 8);
    QCOMPARE(row_of(QStringLiteral("area returned")), -1);
    QCOMPARE(value_of(QStringLiteral("size  (global)")), QStringLiteral("12"));
    QCOMPARE(part<QLabel>(*_window, "call_stack_label")->text(), QStringLiteral("<module>"));
    press(Qt::Key_F5);
    wait_end();
    // The end of the session empties the table, so no values of a finished program stay on show.
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(header(), QStringLiteral("Debugging ended"));
}

// The Name column shows the longest name whole, but never takes more than a third of the view.
void TstDebugSession::name_column_fits_the_longest_name()
{
    // The view is tested by itself with stops filled in by hand, so no interpreter takes part.
    VariablesView view;
    view.resize(900, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *names = view.findChild<QTableWidget *>(QStringLiteral("variables_table"));
    DebugStop stop;
    stop.line = 1;
    const QString long_name = QStringLiteral("total_of_every_price_in_the_basket");
    stop.variables = {DebugVariable{QStringLiteral("n"), QStringLiteral("int"), QStringLiteral("1")},
                      DebugVariable{long_name, QStringLiteral("int"), QStringLiteral("2")}};
    view.show_stop(stop);
    const int needed = names->fontMetrics().horizontalAdvance(long_name);
    // Strictly wider than the bare text, because a cell needs some room around it.
    QVERIFY2(names->columnWidth(0) > needed, qPrintable(QString::number(names->columnWidth(0))));
    QVERIFY(names->columnWidth(0) <= names->width() / 3);

    // A name of 200 characters needs far more than a third of the table, so the limit decides the
    // width, exactly.
    stop.variables.append(DebugVariable{QString(200, QLatin1Char('x')), QStringLiteral("int"), QStringLiteral("3")});
    view.show_stop(stop);
    QCOMPARE(names->columnWidth(0), names->width() / 3);
    view.resize(600, 300);
    // The limit follows the new size without another stop being shown; the layout may take a
    // moment, hence the retry.
    QTRY_COMPARE(names->columnWidth(0), names->width() / 3);
}

void TstDebugSession::exception_stops_on_the_raising_line_then_prints_the_traceback()
{
    start("values = [1, 2]\n"
          "print(values[5])\n"
          "print('never')\n");
    // No breakpoint is set, so only the exception can stop the program: index 5 is outside a list
    // of two.
    step(Qt::Key_F5);
    QCOMPARE(editor()->debug_marks()->execution_line(), 2);
    QLabel *exception = part<QLabel>(*_window, "exception_label");
    QVERIFY(exception->isVisible());
    QVERIFY2(exception->text().startsWith(QStringLiteral("IndexError: ")), qPrintable(exception->text()));
    QVERIFY(header().startsWith(QStringLiteral("Stopped by an exception at line 2")));
    // At this point the exception is shown in the view only. The program has not ended, and Python
    // prints the traceback after it is continued.
    QVERIFY(!output().contains(QStringLiteral("Traceback")));
    press(Qt::Key_F5);
    wait_end();
    QVERIFY(output().contains(QStringLiteral("Traceback (most recent call last)")));
    QVERIFY(output().contains(QStringLiteral("IndexError")));
    QVERIFY(!output().contains(QStringLiteral("never")));
    // An uncaught exception makes Python exit with 1, under the debugger as without it.
    QVERIFY(output().contains(QStringLiteral("Process finished with exit code 1")));
}

void TstDebugSession::stop_ends_the_program_and_its_children_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("how");
    QTest::newRow("paused, Ctrl+.") << true << "key";
    QTest::newRow("running, Ctrl+.") << false << "key";
    QTest::newRow("paused, Stop button") << true << "button";
}

void TstDebugSession::stop_ends_the_program_and_its_children()
{
    QFETCH(bool, paused);
    QFETCH(QString, how);
    // The program starts a child of its own and prints its pid, by which the test can follow it
    // after the program is gone.
    start("import subprocess, time\n"
          "child = subprocess.Popen(['sleep', '100'])\n"
          "print('child', child.pid, flush=True)\n"
          "while True:\n"
          "    print('tick', flush=True)\n"
          "    time.sleep(0.05)\n");
    step(Qt::Key_F10);
    step(Qt::Key_F10);
    step(Qt::Key_F10);
    const qint64 child = QRegularExpression(QStringLiteral("child (\\d+)")).match(output()).captured(1).toLongLong();
    // Makes sure the child lives now, as the check after Stop would otherwise prove nothing.
    QVERIFY(child > 0 && process_alive(child));
    if (!paused) {
        press(Qt::Key_F5);
        QTRY_VERIFY(!session()->is_paused());
        // The program goes on through its loop.
        QTRY_VERIFY(output().count(QStringLiteral("tick\n")) >= 2);
        QVERIFY(session()->is_active());
    }
    // The key and the button must have the same effect.
    if (how == QLatin1String("key"))
        press(Qt::Key_Period, Qt::ControlModifier);
    else
        QTest::mouseClick(part<QPushButton>(*_window, "debug_stop_button"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!session()->is_active(), WAIT_MS);
    // Ending the interpreter alone would leave `sleep` running for up to 100 seconds, far beyond
    // this wait.
    QTRY_VERIFY(!process_alive(child));
    QVERIFY(output().contains(QStringLiteral("The program was stopped.")));
    QCOMPARE(editor()->debug_marks()->execution_line(), 0);
}

void TstDebugSession::issues_block_the_debug_run()
{
    // The misspelt return is a syntax error, so Python could not run the file at all.
    open_program("def f(x):\n    retrun x\n");
    press(Qt::Key_F5);
    QTRY_VERIFY(output().startsWith(QStringLiteral("Code Issues  (1 problem)")));
    // The report ends the start: no session, program or debugger connection is left to come.
    QVERIFY(!session()->is_active());
    // Not even the first stop, which a started session makes, has happened.
    QCOMPARE(_stops, 0);
    QVERIFY(!output().contains(QStringLiteral("Debugging at")));
    QVERIFY(action_of(*_window, QStringLiteral("Debug File"))->isEnabled());
}

void TstDebugSession::possible_problems_do_not_block_the_debug_run()
{
    // A misspelt name on a line that has not run yet: the debugger starts below the list.
    start("print('one')\nprnt('bye')\n");
    QCOMPARE(editor()->debug_marks()->execution_line(), 1);
    // Compares the whole beginning of the output, which fixes the order: first the list, then the
    // debugger's own line.
    QVERIFY2(output().startsWith(QStringLiteral("Possible problems (1):\n"
                                                "\u2022 Line 2: 'prnt' is not recognized. Did you mean 'print'?\n\n"
                                                "Debugging at ") + _path),
             qPrintable(output()));
    // The misspelling fails where Python meets it: the debugger stops on the raising line.
    step(Qt::Key_F5);
    QCOMPARE(editor()->debug_marks()->execution_line(), 2);
    press(Qt::Key_F5);
    wait_end();
    QVERIFY(output().contains(QStringLiteral("one\n")));
    QVERIFY(output().contains(QStringLiteral("NameError")));
}

void TstDebugSession::programs_that_break_the_debugger_are_reported_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("message");
    // Whether the program is left running after debugging is lost; it then prints "still here".
    QTest::addColumn<bool>("runs_on");
    QTest::addColumn<bool>("told_at_once"); // while the program still runs, not at its end
    // Junk written into every socket the process holds reaches Ostrel's end of the channel.
    QTest::newRow("junk on the channel")
        << QByteArray("import os, socket, time\n"
                      "for fd in os.listdir('/proc/self/fd'):\n"
                      "    try:\n"
                      "        s = socket.socket(fileno=int(fd))\n"
                      "    except OSError:\n"
                      "        continue\n"
                      "    try:\n"
                      "        s.sendall(b'{not json\\n')\n"
                      "    except OSError:\n"
                      "        pass\n"
                      "    s.detach()\n"
                      "time.sleep(100)\n")
        << "The debugger sent a message Ostrel cannot read" << false << false;
    // sys.settrace replaces the current thread's trace function. The program is not ended for it
    // but runs to its normal end without stops.
    QTest::newRow("own trace function")
        << QByteArray("import sys\n"
                      "sys.settrace(lambda *args: None)\n"
                      "print('still here')\n")
        << "Debugging stopped: the program set a trace function of its own" << true << false;
    // A program that closes, or puts something else in place of, every socket it holds.
    const QByteArray each_socket("import os, socket, time\n"
                                 "for fd in os.listdir('/proc/self/fd'):\n"
                                 "    try:\n"
                                 "        socket.socket(fileno=int(fd)).detach()\n"
                                 "    except OSError:\n"
                                 "        continue\n");
    // detach() gives up the Python object without closing the descriptor, which os.close then
    // does. The sleep keeps the program alive long enough for the notice to be seen before its
    // end.
    QTest::newRow("channel closed")
        << each_socket + "    os.close(int(fd))\n"
                         "print('still here')\n"
                         "time.sleep(3)\n"
        << "debugging has ended and the program runs on" << true << true;
    // Here the descriptor number stays valid but leads to /dev/null, so using it gives no "bad
    // descriptor" error as it would after a close.
    QTest::newRow("channel replaced")
        << each_socket + "    os.dup2(os.open(os.devnull, os.O_RDWR), int(fd))\n"
                         "print('still here')\n"
                         "time.sleep(3)\n"
        << "debugging has ended and the program runs on" << true << true;
}

void TstDebugSession::programs_that_break_the_debugger_are_reported()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, message);
    QFETCH(bool, runs_on);
    QFETCH(bool, told_at_once);
    start(source);
    press(Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(message), WAIT_MS);
    // Has to follow the message directly: these programs sleep for 3 seconds and then finish,
    // after which the check would fail.
    if (told_at_once)
        QVERIFY2(!output().contains(QStringLiteral("Process finished")), qPrintable(output()));
    // The junk program sleeps for 100 seconds, so its session becomes inactive in time only if it
    // is ended from outside.
    QTRY_VERIFY_WITH_TIMEOUT(!session()->is_active(), WAIT_MS);
    QCOMPARE(editor()->debug_marks()->execution_line(), 0);
    QCOMPARE(output().contains(QStringLiteral("still here")), runs_on);
    // A program the session had to end says it was stopped; one that ran on, how it ended.
    QVERIFY2(output().contains(QStringLiteral("Process finished with exit code"))
                 || output().endsWith(QStringLiteral("\nProcess stopped.\n")),
             qPrintable(output()));
    QVERIFY(action_of(*_window, QStringLiteral("Debug File"))->isEnabled());
    // One notice, however many ways the loss was noticed.
    QCOMPARE(output().count(QStringLiteral("runs on")), runs_on ? 1 : 0);
}

void TstDebugSession::missing_debugger_is_reported()
{
    // The temporary folder has no such file, so the start must fail before anything is launched.
    session()->set_script_path(_dir->filePath(QStringLiteral("no_such_debugger.py")));
    open_program("print('hi')\n");
    press(Qt::Key_F5);
    QTRY_VERIFY(output().startsWith(QStringLiteral("The debugger is missing from this installation: ")));
    QVERIFY(!session()->is_active());
    // The runner is checked as well as the session: the program must not run without its debugger
    // instead.
    QVERIFY(!_window->findChild<PythonRunner *>("python_runner")->is_running());
    QVERIFY(action_of(*_window, QStringLiteral("Debug File"))->isEnabled());
}

void TstDebugSession::input_is_answered_in_the_output_view()
{
    start("name = input('Name: ')\n"
          "print('Hello', name)\n");
    press(Qt::Key_F10);
    // The prompt brings the Output tab back, with the keyboard at the answer.
    QTRY_VERIFY(output().contains(QStringLiteral("Name: ")));
    QTRY_COMPARE(part<QTabWidget>(*_window, "bottom_tabs")->currentWidget()->objectName(), QStringLiteral("output_container"));
    // The keys below go to the Output view directly, but a user types wherever the focus is.
    QTRY_VERIFY(output_panel_of(*_window)->hasFocus());
    const int before = _stops;
    QTest::keyClicks(output_panel_of(*_window), "Ada");
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(_stops > before, WAIT_MS);
    QCOMPARE(editor()->debug_marks()->execution_line(), 2);
    QCOMPARE(value_of(QStringLiteral("name  (global)")), QStringLiteral("'Ada'"));
    press(Qt::Key_F5);
    wait_end();
    QVERIFY(output().contains(QStringLiteral("Hello Ada")));
}

void TstDebugSession::lines_typed_while_paused_run_in_the_stopped_frame()
{
    start("def scale(values, factor):\n"
          "    total = 0\n"
          "    for v in values:\n"
          "        total += v * factor\n"
          "    return total\n"
          "\n"
          "result = scale([1, 2, 3], 2)\n"
          "print('result', result)\n");
    auto *view = output_panel_of(*_window);
    // Types a line at the prompt and waits for the output to end with that line, the answer and a
    // new prompt. The answer brings its own line break; an empty one means that nothing is
    // printed.
    const auto ask = [&](const QString &line, const QString &answer) {
        QTest::keyClicks(view, line);
        QTest::keyClick(view, Qt::Key_Return);
        return QTest::qWaitFor([&] { return output().endsWith(">>> " + line + "\n" + answer + ">>> "); }, WAIT_MS);
    };
    step(Qt::Key_F10);
    step(Qt::Key_F11);
    step(Qt::Key_F10);
    QCOMPARE(editor()->debug_marks()->execution_line(), 3);
    // One prompt waits, not one per stop.
    QTRY_VERIFY(output().endsWith(QStringLiteral(">>> ")));
    QCOMPARE(output().count(QStringLiteral(">>> ")), 1);

    QVERIFY2(ask(QStringLiteral("factor * 2"), QStringLiteral("4\n")), qPrintable(output()));
    // An assignment to a local takes effect in the frame, and the view marks it.
    QVERIFY(ask(QStringLiteral("factor = 10"), QString()));
    // The table may be refreshed only after the new prompt is shown, hence the retry.
    QTRY_COMPARE(value_of(QStringLiteral("factor")), QStringLiteral("10"));
    QVERIFY(changed(QStringLiteral("factor")));
    QVERIFY(!changed(QStringLiteral("total")));
    // An error prints its traceback, without the debugger's frames; the prompt stays.
    QVERIFY2(ask(QStringLiteral("missing"),
                QStringLiteral("Traceback (most recent call last):\n  File \"<stdin>\", line 1, in <module>\n"
                               "NameError: name 'missing' is not defined\n")), qPrintable(output()));
    // A compound statement continues until its empty line.
    QTest::keyClicks(view, QStringLiteral("for k in range(2):"));
    QTest::keyClick(view, Qt::Key_Return);
    // The "... " prompt asks for more of the statement; nothing has run yet.
    QTRY_VERIFY(output().endsWith(QStringLiteral("for k in range(2):\n... ")));
    QTest::keyClicks(view, QStringLiteral("    print(k + factor)"));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(output().endsWith(QStringLiteral("    print(k + factor)\n... ")));
    QTest::keyClick(view, Qt::Key_Return);
    // The loop sees the factor assigned above: 0 + 10 and 1 + 10.
    QTRY_VERIFY(output().endsWith(QStringLiteral("... \n10\n11\n>>> ")));

    press(Qt::Key_F5);
    wait_end();
    // The assignment lasts beyond the prompt: (1 + 2 + 3) * 10 is 60, where the unchanged factor 2
    // would give 12. The line break ends the waiting prompt, so the program's output starts on a
    // line of its own.
    QVERIFY2(output().contains(QStringLiteral(">>> \nresult 60\n")), qPrintable(output()));
    // No traceback in the whole session may name the debugger's own script.
    QVERIFY(!output().contains(QStringLiteral("ostrel_debug")));
}

void TstDebugSession::editing_during_a_session_says_source_changed()
{
    start("a = 1\n"
          "b = 2\n"
          "c = 3\n");
    QVERIFY(!header().contains(QStringLiteral("source changed")));
    QTextCursor cursor(editor()->document());
    // Inserted above all the code, so from here on the editor's lines are one further down than
    // those of the running program.
    cursor.insertText(QStringLiteral("# added\n"));
    QVERIFY(header().contains(QStringLiteral("(source changed)")));
    QVERIFY(editor()->debug_marks()->execution_source_changed());
    QVERIFY(_window->statusBar()->currentMessage().startsWith(QStringLiteral("Source changed")));
    // The debugger goes on in the code it started with.
    step(Qt::Key_F10);
    QVERIFY(header().startsWith(QStringLiteral("Paused at line 2")));
    QVERIFY(header().contains(QStringLiteral("(source changed)")));
    QCOMPARE(editor()->debug_marks()->execution_line(), 2);

    // Another file in the editor: no mark on its lines, and stepping in the debugged file goes on.
    const QString other = _dir->filePath(QStringLiteral("other.py"));
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three lines, as many as the debugged program has, so a mark set by number alone would find a
    // line to land on.
    file.write("x = 1\ny = 2\nz = 3\n");
    file.close();
    _window->open_file(other);
    QCOMPARE(_window->current_file_path().value_or(QString()), other);
    QCOMPARE(editor()->debug_marks()->execution_line(), 0);
    step(Qt::Key_F10);
    QCOMPARE(editor()->debug_marks()->execution_line(), 0);
    // The header goes on reporting the debugged program while the editor shows the other file
    // without a mark.
    QVERIFY(header().startsWith(QStringLiteral("Paused at line 3")));
    press(Qt::Key_F5);
    wait_end();
    // The notice belongs to the session and goes with it.
    QVERIFY(!header().contains(QStringLiteral("source changed")));
    QVERIFY(!editor()->debug_marks()->execution_source_changed());
}

void TstDebugSession::closing_the_window_ends_the_program()
{
    start("import subprocess, time\n"
          "child = subprocess.Popen(['sleep', '100'])\n"
          "print('child', child.pid, flush=True)\n"
          "time.sleep(100)\n");
    // Runs the import, the Popen and the print; the program is paused before its long sleep when
    // the window closes.
    step(Qt::Key_F10);
    step(Qt::Key_F10);
    step(Qt::Key_F10);
    const qint64 child = QRegularExpression(QStringLiteral("child (\\d+)")).match(output()).captured(1).toLongLong();
    QVERIFY(child > 0 && process_alive(child));
    // Queued beforehand, because the question is asked and answered inside close().
    _dialogs->answer(QMessageBox::Yes);
    // close() returns true only if the window accepts it, so a refused closing fails here.
    QVERIFY(_window->close());
    QTRY_VERIFY(!process_alive(child));
    // The window is closed but not yet deleted, which cleanup does, so its session can still be
    // asked.
    QTRY_VERIFY(!session()->is_active());
}

OSTREL_TEST_MAIN(TstDebugSession)
#include "tst_debug_session.moc"
