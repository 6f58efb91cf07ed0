// A learner's sessions with the whole window: files opened through the menus, code typed key by
// key, issue counts in the title, the badge and the explorer, runs of real Python programs that
// ask for input in the Output view, edits during a run, closing with unsaved work, autosave and
// the shortcuts reaching their commands from every panel.
#include "flow_support.h"

#include "core/run/runner.h"
#include "ui/run/run_session.h"
#include "ui/run/terminal.h"
#include "window_probe.h"
#include "ui/window/theme.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QJsonObject>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

using namespace ostrel;

using namespace flow;

namespace {

// Plays whole sessions against a real MainWindow, with a new window, work folder and set of
// scripted dialogs for each test. Input goes in as key and mouse events, and results are read from
// the Output text, the title, the files on disk and the recorded dialogs. Dialog answers have to
// be queued before the key that opens the dialog, and are used up in that order. Python and the
// terminal's commands run as separate processes, so what they print is awaited, mostly for up to
// this limit, while effects inside the window are often checked right after the key.
constexpr int RUN_TIMEOUT_MS = 20000;

// A run that ends normally: its finish line, then the shell's prompt.
const QString FINISH_OK = QStringLiteral("\nProcess finished with exit code 0. Thank You for using Ostrel!\n>>> ");

// Lies in the home folder and outlives a window, which is why init removes it before the next
// test.
QString recovery_dir()
{
    return QDir::homePath() + QStringLiteral("/.ostrel_recovery");
}

// The keys of the snapshots on disk, one for each metadata file. Only the last suffix is cut off,
// so "a.b.json" gives "a.b". A folder that does not exist gives an empty list.
QStringList snapshot_keys()
{
    QStringList keys;
    for (const QString &name : QDir(recovery_dir()).entryList({QStringLiteral("*.json")}, QDir::Files))
        keys << QFileInfo(name).completeBaseName();
    return keys;
}

} // namespace

// Qt Test calls init and cleanup around each row of a data table as well, so the 21 shortcut rows
// alone start 21 windows. Nothing may be carried over from one row to the next except through the
// disk, and init clears the known places there.
class TstUserFlows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void learner_fixes_a_typo_then_answers_a_prompt();
    void untitled_text_is_saved_before_it_runs_data();
    void untitled_text_is_saved_before_it_runs();
    void output_arrives_while_the_program_still_runs();
    void a_flood_of_output_can_be_stopped();
    void a_traceback_is_red_and_ends_with_its_exit_code();
    void edits_made_during_a_run_stay_unsaved();
    void closing_the_window_data();
    void closing_the_window();
    void autosave_keeps_a_snapshot_of_typed_text();
    void shortcuts_reach_their_commands_data();
    void shortcuts_reach_their_commands();
    void save_shortcut_right_after_typing_a_name();
    void typing_after_opening_another_file();
    void ctrl_c_stops_a_terminal_command();
    void line_number_mode_survives_a_restart();
    void an_answer_typed_while_the_completion_list_is_open_reaches_the_program();
    void a_line_without_end_can_be_stopped();
    void a_terminal_flood_can_be_interrupted();
    void typed_mistakes_are_reported_in_words_data();
    void typed_mistakes_are_reported_in_words();
    void a_new_run_starts_clean_after_a_stopped_prompt();
    void interactive_python_in_the_terminal();
    void answers_reach_the_program_not_the_source_data();
    void answers_reach_the_program_not_the_source();
    void input_without_a_prompt_is_answered_after_a_click();

private:
    void make_window();
    void open_through_dialog(const QString &path);
    QString work_file(const QString &name, const QByteArray &content);
    // Read afresh from the panel at each call, so it can be polled inside the QTRY macros.
    QString output() const { return output_panel_of(*_window)->toPlainText(); }

    std::unique_ptr<MainWindow> _window;
    ScriptedDialogs *_dialogs = nullptr;
    // Holds the programs of one test; resetting the pointer deletes the folder with its files.
    std::unique_ptr<QTemporaryDir> _work;
};

void TstUserFlows::initTestCase()
{
    // The learner's environment does not make Python unbuffered; Ostrel has to.
    qunsetenv("PYTHONUNBUFFERED");
    // A failure here keeps the test functions from running, so a machine without Python gives one
    // clear message instead of a time-out per test.
    QVERIFY2(!default_python_interpreter().isEmpty(), "python3 is needed on the search path");
}

// What an earlier test left on disk is removed before the window is made, because a new window
// reads its stored settings: line_number_mode_survives_a_restart relies on just that. The dialogs
// are installed before the window too, so that one asked during its start would be recorded.
void TstUserFlows::init()
{
    QFile::remove(RECENT_PROJECT_FILE());
    QDir(recovery_dir()).removeRecursively();
    QSettings(QStringLiteral("Ostrel"), QStringLiteral("Ostrel")).clear();
    // The six X are replaced by random characters, which gives each test a path of its own.
    _work = std::make_unique<QTemporaryDir>(QDir::homePath() + QStringLiteral("/work-XXXXXX"));
    QVERIFY(_work->isValid());
    _dialogs = ScriptedDialogs::install();
    make_window();
}

// The window is closed before the folder is deleted, since a program it started may still be using
// a file there. This also runs after a failed test, when a run may still be going on.
void TstUserFlows::cleanup()
{
    close_window(_window, RUN_TIMEOUT_MS);
    _work.reset();
}

// Separate from init so that a test can make a second window without the stored settings being
// cleared.
void TstUserFlows::make_window()
{
    make_active_window(_window);
}

// Writes a file into the work folder and returns its full path. A failed write only gives a
// warning and the path is returned all the same, so the failure then shows in the checks of the
// test.
QString TstUserFlows::work_file(const QString &name, const QByteArray &content)
{
    const QString path = _work->path() + QLatin1Char('/') + name;
    if (!write_bytes(path, content))
        qWarning("could not write %s", qPrintable(path));
    return path;
}

// Opens a file the way a learner does, with Ctrl+O and a scripted answer. The text in the editor
// must be saved beforehand: with unsaved changes a question comes first, and it would meet the
// queued path instead of a button.
void TstUserFlows::open_through_dialog(const QString &path)
{
    _dialogs->answer(path);
    editor_of(*_window)->setFocus();
    QTest::keyClick(editor_of(*_window), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(_dialogs->calls.constLast().kind, QStringLiteral("open"));
    // The current path is optional; with no file open the comparison is made against an empty
    // string and fails readably.
    QCOMPARE(_window->current_file_path().value_or(QString()), path);
}

void TstUserFlows::learner_fixes_a_typo_then_answers_a_prompt()
{
    const QString path = work_file(QStringLiteral("hello.py"), QByteArray());
    open_through_dialog(path);
    QCOMPARE(_window->windowTitle(), QStringLiteral("hello.py — Ostrel"));

    CodeEditor *editor = editor_of(*_window);
    editor->setFocus();
    type_lines(editor, {QStringLiteral("name = input(\"Name: \")"), QStringLiteral("prnt(\"Hello\", name)")});
    // The editor adds closing brackets by itself, so this also shows that the ones typed by hand
    // did not come out twice.
    QCOMPARE(editor->toPlainText(), QStringLiteral("name = input(\"Name: \")\nprnt(\"Hello\", name)"));
    // The star marks unsaved text and the number is the count of issues. The badge and the
    // explorer have to show the same count.
    QCOMPARE(_window->windowTitle(), QStringLiteral("*hello.py    1 — Ostrel"));
    QCOMPARE(part<QLabel>(*_window, "error_badge")->text(), QStringLiteral("1"));
    QCOMPARE(explorer_of(*_window)->error_count(path), 1);

    // Ctrl+R saves, lists the possible problem and runs the program below it: Python meets the
    // misspelling only once the answer is in.
    QTest::keyClick(editor, Qt::Key_R, Qt::ControlModifier);
    // The run takes the program from the file, so the typed text has to be on disk before Python
    // starts.
    QCOMPARE(bytes_of(path), QByteArray("name = input(\"Name: \")\nprnt(\"Hello\", name)"));
    QCOMPARE(_window->windowTitle(), QStringLiteral("hello.py    1 — Ostrel"));
    QCOMPARE(part<QTabWidget>(*_window, "bottom_tabs")->currentIndex(), 0);
    const QString problems = QStringLiteral("Possible problems (1):\n"
                                            "• Line 2: 'prnt' is not recognized. Did you mean 'print'?\n\n");
    // The prompt ends without a line break, so a text that ends in "Name: " means that Python is
    // now waiting in input().
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("Name: ")), RUN_TIMEOUT_MS);
    QCOMPARE(output(), problems + QStringLiteral("Running at %1\nName: ").arg(path));
    // Two colours in this order: the list of possible problems in the error colour, then the
    // program's own text.
    QCOMPARE(colours_of(output_panel_of(*_window)), (QStringList{theme_colour(ThemeColour::ErrorText).name(), theme_colour(ThemeColour::Output).name()}));
    // The activation is given back to the window for the reason told at the second run below;
    // without it the answer's keys could miss the panel.
    _window->activateWindow();
    QApplication::setActiveWindow(_window.get());
    output_panel_of(*_window)->setFocus();
    type_text(output_panel_of(*_window), QStringLiteral("Bob"));
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    // The misspelling did not keep the program from starting, so Python reports it itself after
    // the answer.
    QVERIFY2(output().contains(QStringLiteral("NameError: name 'prnt' is not defined")), qPrintable(output()));
    QCOMPARE(status_text(_window.get()), QStringLiteral("status: ready"));

    // The fix: the caret goes to "pr|nt" on line 2 and the missing letter is typed.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClicks(editor, QStringLiteral("i"));
    QCOMPARE(editor->document()->findBlockByNumber(1).text(), QStringLiteral("print(\"Hello\", name)"));
    QCOMPARE(_window->windowTitle(), QStringLiteral("*hello.py — Ostrel"));
    // With no issue left the badge is empty; it does not show a zero.
    QCOMPARE(part<QLabel>(*_window, "error_badge")->text(), QString());
    QCOMPARE(explorer_of(*_window)->error_count(path), 0);

    QTest::keyClick(editor, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(_window->windowTitle(), QStringLiteral("hello.py — Ostrel"));
    // Checked without waiting: the session counts as running as soon as the key press has been
    // handled.
    QVERIFY(_window->findChild<RunSession *>("run_session")->is_running());
    QVERIFY(action_of(*_window, QStringLiteral("Stop Running"))->isEnabled());
    QCOMPARE(part<QPushButton>(*_window, "run_stop_button")->toolTip(), QStringLiteral("Stop the running Python program"));
    QCOMPARE(status_text(_window.get()), QStringLiteral("status: running"));

    // The answer line has the keyboard from the start of the run, and at the prompt.
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("Name: ")), RUN_TIMEOUT_MS);
    QCOMPARE(QApplication::focusWidget(), output_panel_of(*_window));
    // Ctrl+R closed the completion popup; the offscreen platform leaves the closed popup as the
    // active window (a desktop hands the activation back) with the editor as the window's focus
    // child, so give the activation back to the window here and the keys to the answer.
    _window->activateWindow();
    QApplication::setActiveWindow(_window.get());
    output_panel_of(*_window)->setFocus();
    QVERIFY(output_panel_of(*_window)->input_open());
    // The last letter takes two bytes in UTF-8, so the answer comes back intact only if the window
    // and Python agree on the encoding in both directions.
    type_text(output_panel_of(*_window), QStringLiteral("Zoë"));
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);

    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    // The whole view is compared. Neither the first run's text nor its list of problems may be
    // left, and the answer appears once, on the line of its prompt.
    QCOMPARE(output(), QStringLiteral("Running at %1\nName: Zoë\nHello Zoë\n").arg(path) + FINISH_OK);
    // The program's output is green, the learner's answer blue.
    QCOMPARE(colours_of(output_panel_of(*_window)), (QStringList{theme_colour(ThemeColour::Output).name(), theme_colour(ThemeColour::Answer).name()}));
    QCOMPARE(colour_at(output_panel_of(*_window), QStringLiteral("Zoë")), theme_colour(ThemeColour::Answer).name());
    // At the shell's prompt the run button offers a new run; Stop Running ends the shell.
    QVERIFY(action_of(*_window, QStringLiteral("Stop Running"))->isEnabled());
    QCOMPARE(part<QPushButton>(*_window, "run_stop_button")->toolTip(), QStringLiteral("Run the current Python file"));
    QCOMPARE(status_text(_window.get()), QStringLiteral("status: ready"));
    QCOMPARE(_window->windowTitle(), QStringLiteral("hello.py — Ostrel"));
    // No answer is left over and the single dialog was the one that opened the file, so saving and
    // running asked nothing.
    QVERIFY(_dialogs->answers.isEmpty());
    QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("open")});
}

void TstUserFlows::untitled_text_is_saved_before_it_runs_data()
{
    QTest::addColumn<bool>("choose_path");
    QTest::newRow("Save As answered: saved, then run") << true;
    QTest::newRow("Save As cancelled: nothing runs") << false;
}

void TstUserFlows::untitled_text_is_saved_before_it_runs()
{
    QFETCH(bool, choose_path);
    const QString path = _work->path() + QStringLiteral("/first.py");
    // The answer is queued before the run, since the Save As dialog comes up inside the Ctrl+R key
    // press.
    if (choose_path)
        _dialogs->answer(path);
    else
        _dialogs->cancel();

    editor_of(*_window)->setFocus();
    QTest::keyClicks(editor_of(*_window), QStringLiteral("print(6 * 7)"));
    QCOMPARE(_window->windowTitle(), QStringLiteral("*Untitled — Ostrel"));
    QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
    // A text without a file cannot be run as it is, so the run asks for a name first.
    QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("save")});

    if (!choose_path) {
        // Cancelling gives up the run as well: no process, no text in the Output view, no file,
        // and the typed text is still marked unsaved.
        QVERIFY(!_window->findChild<RunSession *>("run_session")->is_running());
        QCOMPARE(output(), QString());
        QCOMPARE(_window->windowTitle(), QStringLiteral("*Untitled — Ostrel"));
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(bytes_of(path), QByteArray("print(6 * 7)"));
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    // The path chosen in the dialog is the one the run reports, and 42 is the program's result.
    QCOMPARE(output(), QStringLiteral("Running at %1\n42\n").arg(path) + FINISH_OK);
    QCOMPARE(_window->windowTitle(), QStringLiteral("first.py — Ostrel"));
}

void TstUserFlows::output_arrives_while_the_program_still_runs()
{
    // Without an unbuffered child, "tick" would wait in Python's pipe buffer until the end.
    const QString path = work_file(QStringLiteral("slow.py"),
                                   "import time\nprint('tick')\ntime.sleep(60)\nprint('never')\n");
    open_through_dialog(path);
    QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
    // Five seconds are far below the program's sleep of 60, so the text can only have arrived
    // while it was running.
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("tick\n")), 5000);
    QVERIFY(_window->findChild<RunSession *>("run_session")->is_running());

    QTest::keyClick(editor_of(*_window), Qt::Key_Period, Qt::ControlModifier);
    // The first line break belongs to print and the next two to the stop message. The message is
    // there as soon as the key has been handled, before the end of the process is reported.
    QVERIFY(output().contains(QStringLiteral("tick\n\n\nThe program was stopped.")));
    QCOMPARE(status_text(_window.get()), QStringLiteral("Killed"));
    // The closing line comes once the process has really ended, which takes some time, hence the
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("The program was stopped.\nProcess stopped.\n")), RUN_TIMEOUT_MS);
    QVERIFY(!output().contains(QStringLiteral("exit code")));
    QVERIFY(!output().contains(QStringLiteral("never")));
    QVERIFY(!_window->findChild<RunSession *>("run_session")->is_running());
    // A stopped run leaves no shell behind, so there is nothing more to stop. After a normal end
    // the same action stays enabled for the shell's prompt.
    QVERIFY(!action_of(*_window, QStringLiteral("Stop Running"))->isEnabled());
}

void TstUserFlows::a_flood_of_output_can_be_stopped()
{
    // A runaway loop must leave the window able to take the Stop key.
    const QString path = work_file(QStringLiteral("flood.py"), "i = 0\nwhile True:\n    i += 1\n    print(i)\n");
    open_through_dialog(path);
    QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
    // Blocks hold many lines each, so the amount of text tells how far the flood has gone.
    QTRY_VERIFY_WITH_TIMEOUT(output_panel_of(*_window)->document()->characterCount() > 100000, RUN_TIMEOUT_MS);

    QTest::keyClick(editor_of(*_window), Qt::Key_Period, Qt::ControlModifier);
    // Getting this far at all shows that the event loop was still served: the key is delivered and
    // the end of the process is noticed while text keeps pouring in.
    QTRY_VERIFY_WITH_TIMEOUT(!_window->findChild<RunSession *>("run_session")->is_running(), RUN_TIMEOUT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("\nProcess stopped.\n")), RUN_TIMEOUT_MS);
    // Output already in the pipe may still follow the stop message; the finish line ends the view.
    QVERIFY(output().contains(QStringLiteral("\n\nThe program was stopped.")));
    QVERIFY(!action_of(*_window, QStringLiteral("Stop Running"))->isEnabled());
}

void TstUserFlows::a_traceback_is_red_and_ends_with_its_exit_code()
{
    const QString path = work_file(QStringLiteral("boom.py"), "print('before')\nnumbers = [1, 2]\nprint(numbers[5])\n");
    open_through_dialog(path);
    QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    QVERIFY2(output().contains(QStringLiteral("IndexError: list index out of range")), qPrintable(output()));
    // An uncaught exception makes Python exit with 1. The shell's prompt follows just as it does
    // after a run without errors.
    QVERIFY(output().endsWith(QStringLiteral("\nProcess finished with exit code 1. Thank You for using Ostrel!\n>>> ")));
    // The error text has a colour of its own, and the finish line after it must be back in the
    // normal output colour.
    QCOMPARE(colour_at(output_panel_of(*_window), QStringLiteral("IndexError")), theme_colour(ThemeColour::OutputError).name());
    QCOMPARE(colour_at(output_panel_of(*_window), QStringLiteral("Process finished")), theme_colour(ThemeColour::Output).name());
}

void TstUserFlows::edits_made_during_a_run_stay_unsaved()
{
    const QByteArray source("answer = input('Ready? ')\nprint('got', answer)\n");
    const QString path = work_file(QStringLiteral("ask.py"), source);
    open_through_dialog(path);
    CodeEditor *editor = editor_of(*_window);
    QTest::keyClick(editor, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("Ready? ")), RUN_TIMEOUT_MS);

    // The learner goes back to the editor while the program waits, and adds a line.
    editor->setFocus();
    // The source ends with a line break, so the caret lands on an empty last line and the new
    // statement does not run into the old one.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("print(\"done\")"));
    QCOMPARE(_window->windowTitle(), QStringLiteral("*ask.py — Ostrel"));

    // The answer area was kept open while the editor had the keyboard.
    output_panel_of(*_window)->setFocus();
    QTest::keyClicks(output_panel_of(*_window), QStringLiteral("yes"));
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    // The program answers as it was when started: the line added during the run prints no "done".
    QCOMPARE(output(), QStringLiteral("Running at %1\nReady? yes\ngot yes\n").arg(path) + FINISH_OK);
    // The end of the run saves nothing: the file holds what it held when the run started.
    QCOMPARE(bytes_of(path), source);
    QCOMPARE(_window->windowTitle(), QStringLiteral("*ask.py — Ostrel"));
}

void TstUserFlows::closing_the_window_data()
{
    QTest::addColumn<bool>("running");
    // The buttons are kept as numbers in the order in which the questions come: first the one
    // about unsaved text, then the one about the running program.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("on_disk");

    const QByteArray original("x = 1");
    const QByteArray edited("x = 1\ny = 2");
    const int save = QMessageBox::Save, discard = QMessageBox::Discard, cancel = QMessageBox::Cancel;
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("unsaved, Cancel: stays open with the text") << false << QList<int>{cancel} << false << original;
    QTest::newRow("unsaved, Discard: closes, file untouched") << false << QList<int>{discard} << true << original;
    QTest::newRow("unsaved, Save: written, closes") << false << QList<int>{save} << true << edited;
    // The file holds the edited text although the window stays open, because the Save answered
    // first is carried out before the second question is asked.
    QTest::newRow("running, No: stays open, program runs") << true << QList<int>{save, no} << false << edited;
    QTest::newRow("running, Yes: program killed, closes") << true << QList<int>{save, yes} << true << edited;
}

void TstUserFlows::closing_the_window()
{
    QFETCH(bool, running);
    QFETCH(QList<int>, answers);
    QFETCH(bool, closes);
    QFETCH(QByteArray, on_disk);

    const QString path = work_file(QStringLiteral("keep.py"), "x = 1");
    open_through_dialog(path);
    if (running) {
        // The program is started from the file as it is, then the text is edited.
        write_bytes(path, "x = 1\nimport time\ntime.sleep(60)\n");
        // The file was changed behind the editor's back, so it is opened again to bring the
        // sleeping program into the editor before the run.
        _window->open_file(path);
        QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(_window->findChild<RunSession *>("run_session")->is_running());
        // Typing over the selection replaces the program's text, so both branches reach the same
        // "x = 1" while the old program keeps running.
        editor_of(*_window)->selectAll();
        QTest::keyClicks(editor_of(*_window), QStringLiteral("x = 1"));
    } else {
        QTest::keyClick(editor_of(*_window), Qt::Key_End, Qt::ControlModifier);
    }
    // The empty first string stands for the rest of the current line: Return comes next, and then
    // "y = 2" on a line of its own.
    type_lines(editor_of(*_window), {QString(), QStringLiteral("y = 2")});
    const QString text = editor_of(*_window)->toPlainText();
    QCOMPARE(text, QStringLiteral("x = 1\ny = 2"));

    for (int a : answers)
        _dialogs->answer(QMessageBox::StandardButton(a));
    // The dialog that opened the file is already recorded, so counting starts after it.
    const int calls_before = int(_dialogs->calls.size());
    QTest::keyClick(editor_of(*_window), Qt::Key_Q, Qt::ControlModifier);

    // As many questions as answers: none of the queued answers is left over and no extra question
    // came up.
    QCOMPARE(int(_dialogs->calls.size()) - calls_before, int(answers.size()));
    QCOMPARE(_dialogs->calls.at(calls_before).text,
             QStringLiteral("Save changes to keep.py before closing?"));
    if (running)
        QCOMPARE(_dialogs->calls.constLast().text, QStringLiteral("A program is still running. Stop it and quit?"));
    // Closing hides the window but does not delete it, so it can still be asked here and below.
    QCOMPARE(_window->isVisible(), !closes);
    QCOMPARE(bytes_of(path), on_disk);
    if (!closes) {
        QCOMPARE(editor_of(*_window)->toPlainText(), text);
        QCOMPARE(_window->findChild<RunSession *>("run_session")->is_running(), running);
    } else if (running) {
        // The window is closed at once, while the end of the killed process is reported a little
        // later.
        QTRY_VERIFY_WITH_TIMEOUT(!_window->findChild<RunSession *>("run_session")->is_running(), RUN_TIMEOUT_MS);
    }
}

void TstUserFlows::autosave_keeps_a_snapshot_of_typed_text()
{
    const QString path = work_file(QStringLiteral("draft.py"), "a = 1\n");
    open_through_dialog(path);
    // A tick every 30 ms replaces the window's own interval, so the test sees many of them in a
    // short time.
    part<QTimer>(*_window, "autosave_timer")->setInterval(30);
    QSignalSpy ticks(part<QTimer>(*_window, "autosave_timer"), &QTimer::timeout);

    // Nothing is snapshotted while the text is saved.
    QVERIFY(ticks.wait(2000));
    // By the second tick the work of the first is surely done, so an empty folder now means that
    // nothing was written and not that nothing was due.
    QVERIFY(ticks.wait(2000));
    QVERIFY(snapshot_keys().isEmpty());

    QTest::keyClick(editor_of(*_window), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor_of(*_window), QStringLiteral("b = 2"));
    QTRY_COMPARE(snapshot_keys().size(), 1);
    const QString key = snapshot_keys().constFirst();
    // A snapshot is a pair of files with the same key: the text in the .py file and the facts
    // about it in the .json file.
    QCOMPARE(bytes_of(recovery_dir() + QLatin1Char('/') + key + QStringLiteral(".py")), QByteArray("a = 1\nb = 2"));
    const QJsonObject meta = QJsonDocument::fromJson(bytes_of(recovery_dir() + QLatin1Char('/') + key + QStringLiteral(".json"))).object();
    // The path in the metadata is what ties a snapshot to its document; the key in the file name
    // does not have to be read for that.
    QCOMPARE(meta.value(QStringLiteral("original_path")).toString(), path);
    QCOMPARE(meta.value(QStringLiteral("key")).toString(), key);
    // The document's own file is never written by autosave, and the text stays marked unsaved.
    QCOMPARE(bytes_of(path), QByteArray("a = 1\n"));
    QCOMPARE(_window->windowTitle(), QStringLiteral("*draft.py — Ostrel"));

    // More typing gives a snapshot that replaces the first; Ctrl+S removes it, and the ticks
    // that follow write nothing more.
    QTest::keyClicks(editor_of(*_window), QStringLiteral("3"));
    // Both conditions are polled together, because new text gets a new key: a single file could
    // still be the old one, and a new key alone could still have the old one beside it.
    QTRY_VERIFY(snapshot_keys().size() == 1 && snapshot_keys().constFirst() != key);
    QCOMPARE(bytes_of(recovery_dir() + QLatin1Char('/') + snapshot_keys().constFirst() + QStringLiteral(".py")),
             QByteArray("a = 1\nb = 23"));
    QTest::keyClick(editor_of(*_window), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(bytes_of(path), QByteArray("a = 1\nb = 23"));
    // Not awaited, so the save itself has to remove the snapshot and cannot leave it to a later
    // tick.
    QVERIFY(snapshot_keys().isEmpty());
    ticks.clear();
    QVERIFY(ticks.wait(2000));
    QVERIFY(ticks.wait(2000));
    QVERIFY(snapshot_keys().isEmpty());
}

void TstUserFlows::shortcuts_reach_their_commands_data()
{
    QTest::addColumn<QString>("focus");
    // Keys and modifiers travel as plain numbers and are turned back into Qt's types when the key
    // is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("effect");
    // For effect "dialog": the dialogs asked, in order, and the title of the last one.
    QTest::addColumn<QStringList>("dialog_kinds");
    QTest::addColumn<QString>("dialog_title");

    const int ctrl = Qt::ControlModifier, ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
    const QStringList none;
    // The question comes first in these rows because the test leaves unsaved text in the editor.
    const QStringList ask_then_name = {QStringLiteral("question"), QStringLiteral("text")};
    const QStringList ask_then_open = {QStringLiteral("question"), QStringLiteral("open")};
    const QStringList save_as = {QStringLiteral("save")};
    // The same seven shortcuts are tried from three places, since a view that handles keys itself
    // could swallow one of them.
    for (const QString &focus : {QStringLiteral("editor"), QStringLiteral("output"), QStringLiteral("terminal")}) {
        const QByteArray f = focus.toLatin1();
        QTest::newRow(f + ": Ctrl+S saves") << focus << int(Qt::Key_S) << ctrl << QStringLiteral("saved") << none << QString();
        QTest::newRow(f + ": Ctrl+R runs") << focus << int(Qt::Key_R) << ctrl << QStringLiteral("ran") << none << QString();
        QTest::newRow(f + ": Ctrl+T shows the terminal")
            << focus << int(Qt::Key_T) << ctrl << QStringLiteral("terminal") << none << QString();
        QTest::newRow(f + ": Ctrl+F opens the find bar")
            << focus << int(Qt::Key_F) << ctrl << QStringLiteral("find") << none << QString();
        QTest::newRow(f + ": Ctrl+N asks, then asks for a name")
            << focus << int(Qt::Key_N) << ctrl << QStringLiteral("dialog") << ask_then_name << QStringLiteral("New File");
        QTest::newRow(f + ": Ctrl+O asks, then asks for a file")
            << focus << int(Qt::Key_O) << ctrl << QStringLiteral("dialog") << ask_then_open << QStringLiteral("Open File");
        // One dialog and no question: saving under a new name loses no text.
        QTest::newRow(f + ": Ctrl+Shift+S asks where to save")
            << focus << int(Qt::Key_S) << ctrl_shift << QStringLiteral("dialog") << save_as << QStringLiteral("Save As");
    }
}

void TstUserFlows::shortcuts_reach_their_commands()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, effect);
    QFETCH(QStringList, dialog_kinds);
    QFETCH(QString, dialog_title);

    const QString path = work_file(QStringLiteral("keys.py"), "print('keys')\n");
    open_through_dialog(path);
    QTest::keyClick(editor_of(*_window), Qt::Key_End, Qt::ControlModifier);
    // Leaves the text unsaved on purpose. Ctrl+S and Ctrl+R then have something to write, and
    // Ctrl+N and Ctrl+O have something to ask about.
    QTest::keyClicks(editor_of(*_window), QStringLiteral("x = 1"));
    QVERIFY(editor_of(*_window)->document()->isModified());

    QWidget *target = editor_of(*_window);
    if (focus == QLatin1String("output")) {
        target = output_panel_of(*_window);
    } else if (focus == QLatin1String("terminal")) {
        // The tab comes to the front first, because a widget on a hidden tab does not get the
        // keyboard focus.
        part<QTabWidget>(*_window, "bottom_tabs")->setCurrentWidget(terminal_panel_of(*_window));
        target = terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output");
    }
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // Rows with two dialogs need Discard for the question before the second dialog is cancelled.
    // Rows with one dialog need the cancel alone, and rows with none must leave the queue empty.
    if (dialog_kinds.size() == 2)
        _dialogs->answer(QMessageBox::Discard);
    if (!dialog_kinds.isEmpty())
        _dialogs->cancel();
    const int calls_before = int(_dialogs->calls.size());

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QStringList asked;
    for (int i = calls_before; i < _dialogs->calls.size(); ++i)
        asked << _dialogs->calls.at(i).kind;
    // The list is compared in rows without dialogs too, where it has to be empty.
    QCOMPARE(asked, dialog_kinds);
    if (effect == QLatin1String("saved")) {
        QCOMPARE(bytes_of(path), QByteArray("print('keys')\nx = 1"));
        QVERIFY(!editor_of(*_window)->document()->isModified());
    } else if (effect == QLatin1String("ran")) {
        QCOMPARE(bytes_of(path), QByteArray("print('keys')\nx = 1"));
        QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
        // The line break in front matters: "keys" is also part of the file name in the line that
        // reports the path, which would match without any run.
        QVERIFY(output().contains(QStringLiteral("\nkeys\n")));
    } else if (effect == QLatin1String("terminal")) {
        QCOMPARE(part<QTabWidget>(*_window, "bottom_tabs")->currentWidget(), terminal_panel_of(*_window));
    } else if (effect == QLatin1String("find")) {
        QVERIFY(_window->findChild<QWidget *>(QStringLiteral("search_bar"))->isVisible());
        QVERIFY(_window->findChild<QLineEdit *>(QStringLiteral("search_input"))->hasFocus());
    } else {
        QCOMPARE(_dialogs->calls.constLast().title, dialog_title);
        // Discard was answered, but the second dialog was cancelled, so the text must still be
        // there. It may only go once a new file has really been chosen.
        QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("print('keys')\nx = 1"));
    }
}

void TstUserFlows::save_shortcut_right_after_typing_a_name()
{
    // Typing a known name opens the completion list; Ctrl+S must still save at that moment.
    const QString path = work_file(QStringLiteral("quick.py"), "counter = 0\n");
    open_through_dialog(path);
    QTest::keyClick(editor_of(*_window), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor_of(*_window), QStringLiteral("print(coun"));
    // Makes sure that the list is open at this moment; without it the rest would pass and prove
    // nothing.
    QVERIFY(editor_of(*_window)->completion()->popup()->isVisible());
    QTest::keyClick(editor_of(*_window), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(!editor_of(*_window)->document()->isModified(),
             "Ctrl+S ignored while the completion list is open");
    // The closing bracket was not typed: the editor added it when the opening one was entered.
    QCOMPARE(bytes_of(path), QByteArray("counter = 0\nprint(coun)"));
}

void TstUserFlows::typing_after_opening_another_file()
{
    // A typo on the first line of a loop, saved, then another file opened and typed in: the
    // editor's marks of the first text must not outlive it.
    const QString first = work_file(QStringLiteral("a.py"), "while n < 5:\n    n += 1\n");
    const QString second = work_file(QStringLiteral("c.py"), "");
    open_through_dialog(first);
    CodeEditor *editor = editor_of(*_window);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_X);
    // Saved so that opening the second file asks no question, which would take the path queued for
    // the dialog.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(bytes_of(first), QByteArray("xwhile n < 5:\n    n += 1\n"));
    open_through_dialog(second);
    // Typing into the new, empty document is the critical moment, because places remembered from
    // the longer first text no longer exist in it.
    QTest::keyClick(editor, Qt::Key_D);
    QTest::keyClick(editor, Qt::Key_E);
    QCOMPARE(editor->toPlainText(), QStringLiteral("de"));
}

void TstUserFlows::ctrl_c_stops_a_terminal_command()
{
    // Edit > Copy owns Ctrl+C application-wide; in the terminal it must still stop a command.
    QTest::keyClick(editor_of(*_window), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(part<QTabWidget>(*_window, "bottom_tabs")->currentWidget(), terminal_panel_of(*_window));
    InlineInputOutput *view = terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output");
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClicks(view, QStringLiteral("echo started; sleep 60; echo finished"));
    QTest::keyClick(view, Qt::Key_Return);
    // The line break in front tells the command's output from the echoed command line, where
    // "started" follows "echo" and a space.
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains(QStringLiteral("\nstarted\n")), RUN_TIMEOUT_MS);
    QVERIFY(terminal_panel_of(*_window)->is_running());

    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // Five seconds are far below the 60 of the sleep, so the command can only have ended through
    // the key.
    QTRY_VERIFY_WITH_TIMEOUT(!terminal_panel_of(*_window)->is_running(), 5000);
    const QString prompt = QStringLiteral("[%1] $ ").arg(QDir::homePath());
    QTRY_VERIFY(view->toPlainText().endsWith(prompt));
    // The word itself stands in the echoed command line, so only its place at the start of a line
    // would show that the rest of the command ran on.
    QVERIFY(!view->toPlainText().contains(QStringLiteral("\nfinished")));
}

void TstUserFlows::line_number_mode_survives_a_restart()
{
    QAction *relative = menu_action(_window.get(), QStringLiteral("Relative Line Numbers (Advanced)"));
    QVERIFY(relative);
    QVERIFY(menu_action(_window.get(), QStringLiteral("Absolute Line Numbers (Default)"))->isChecked());
    relative->trigger();
    QCOMPARE(line_number_mode_text(editor_of(*_window)->line_number_mode()), QStringLiteral("relative"));

    // The first window is gone before the second is made, so the mode can only come from what was
    // stored. The settings are not cleared in between, since init does not run again.
    _window.reset();
    make_window();
    QCOMPARE(line_number_mode_text(editor_of(*_window)->line_number_mode()), QStringLiteral("relative"));
    QVERIFY(menu_action(_window.get(), QStringLiteral("Relative Line Numbers (Advanced)"))->isChecked());
    // The two modes exclude each other in the menu: a restored check mark must also take away the
    // default one.
    QVERIFY(!menu_action(_window.get(), QStringLiteral("Absolute Line Numbers (Default)"))->isChecked());
}

void TstUserFlows::an_answer_typed_while_the_completion_list_is_open_reaches_the_program()
{
    // Keys go through the window, as the window system delivers them: while a popup is open, Qt
    // hands them to the popup first.
    const QString path = work_file(QStringLiteral("greet.py"), "name = input('Name: ')\nprnt('Hello', name)\n");
    open_through_dialog(path);
    CodeEditor *editor = editor_of(*_window);
    QWindow *window = _window->windowHandle();
    editor->setFocus();
    // One line down, to its start and two to the right puts the caret between "pr" and "nt", where
    // the missing letter belongs.
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(window, 'i');
    QCOMPARE(editor->document()->findBlockByNumber(1).text(), QStringLiteral("print('Hello', name)"));
    // Remembered here and checked at the end, because the run closes the list.
    const bool list_open = editor->completion()->popup()->isVisible();

    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("Name: ")), RUN_TIMEOUT_MS);
    // The keys below go to whatever has the keyboard, so the panel must have it before the first
    // one is sent.
    QTRY_VERIFY(output_panel_of(*_window)->hasFocus());
    for (const char c : QByteArray("Bob"))
        QTest::keyClick(window, c);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!_window->findChild<RunSession *>("run_session")->is_running(), RUN_TIMEOUT_MS);

    QVERIFY(list_open); // the list the fix opened must not take the answer's first key
    QCOMPARE(output(), QStringLiteral("Running at %1\nName: Bob\nHello Bob\n").arg(path) + FINISH_OK);
    // A key that went to the list or the editor instead would have changed this line or the answer
    // above.
    QCOMPARE(editor->document()->findBlockByNumber(1).text(), QStringLiteral("print('Hello', name)"));
    QCOMPARE(bytes_of(path), QByteArray("name = input('Name: ')\nprint('Hello', name)\n"));
}

void TstUserFlows::a_line_without_end_can_be_stopped()
{
    // A program that never ends its line: the view must still take the Stop key.
    const QString path = work_file(QStringLiteral("dots.py"), "import sys\nwhile True:\n    sys.stdout.write('.' * 1000)\n");
    open_through_dialog(path);
    QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
    // The text grows by 1000 characters at a time without a line break, so by now one single line
    // holds more than 300000 of them.
    QTRY_VERIFY_WITH_TIMEOUT(output().size() > 300000, RUN_TIMEOUT_MS);
    QTest::keyClick(editor_of(*_window), Qt::Key_Period, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("\nProcess stopped.\n")), RUN_TIMEOUT_MS);
}

void TstUserFlows::a_terminal_flood_can_be_interrupted()
{
    QTest::keyClick(editor_of(*_window), Qt::Key_T, Qt::ControlModifier);
    InlineInputOutput *view = terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output");
    QTRY_VERIFY(view->hasFocus());
    // The command repeats a short line without end, so the view fills as fast as it can take text.
    QTest::keyClicks(view, QStringLiteral("yes"));
    QTest::keyClick(view, Qt::Key_Return);
    // Past the view's limit: the oldest lines make way.
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().startsWith(QStringLiteral("... ")), RUN_TIMEOUT_MS);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!terminal_panel_of(*_window)->is_running(), RUN_TIMEOUT_MS);
    // The prompt has to come last: text of the flood still under way must not end up behind it.
    QTRY_VERIFY(view->toPlainText().endsWith(QStringLiteral("[%1] $ ").arg(QDir::homePath())));
}

void TstUserFlows::typed_mistakes_are_reported_in_words_data()
{
    QTest::addColumn<QStringList>("lines");
    // The text expected in the editor once the lines are typed; it shows that typing went as
    // planned before the messages are compared.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("messages");
    // The editor indents after a colon by itself; the learner types the rest of each line.
    QTest::newRow("missing colon")
        << QStringList{QStringLiteral("x = 3"), QStringLiteral("if x > 1"), QStringLiteral("    print(x)")}
        << QStringLiteral("x = 3\nif x > 1\n    print(x)")
        << QStringList{QStringLiteral("Line 2: Expected ':'.")};
    // These misspellings leave no valid statement, so the report names the keyword that was
    // probably meant and the program is not started.
    QTest::newRow("keyword typo")
        << QStringList{QStringLiteral("whle True:"), QStringLiteral("    break")}
        << QStringLiteral("whle True:\n    break")
        << QStringList{QStringLiteral("Line 1: 'whle' is not a Python keyword. Did you mean 'while'?")};
    QTest::newRow("misspelt return")
        << QStringList{QStringLiteral("def double(x):"), QStringLiteral("    retrun x * 2")}
        << QStringLiteral("def double(x):\n    retrun x * 2")
        << QStringList{QStringLiteral("Line 2: 'retrun' is not a Python keyword. Did you mean 'return'?")};
}

void TstUserFlows::typed_mistakes_are_reported_in_words()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, code);
    QFETCH(QStringList, messages);
    // Typed into the untitled text of a fresh window and saved by the run's Save As.
    const QString path = _work->path() + QStringLiteral("/mistake.py");
    _dialogs->answer(path);
    editor_of(*_window)->setFocus();
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(editor_of(*_window), Qt::Key_Return);
        // Only what the editor did not indent by itself is typed.
        const QString current = editor_of(*_window)->textCursor().block().text();
        QString line = lines.at(i);
        // After "def double(x):" the new line already holds four spaces, so only "retrun x * 2" is
        // typed. Where the indentation does not fit the line it is deleted first, with at most 40
        // presses so that a line that will not empty cannot hang the test.
        if (!current.isEmpty() && line.startsWith(current))
            line = line.mid(current.size());
        else
            for (int guard = 0; guard < 40 && !editor_of(*_window)->textCursor().block().text().isEmpty(); ++guard)
                QTest::keyClick(editor_of(*_window), Qt::Key_Backspace);
        type_text(editor_of(*_window), line);
    }
    QCOMPARE(editor_of(*_window)->toPlainText(), code);
    QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("save")});
    QCOMPARE(bytes_of(path), code.toUtf8());
    // Builds the whole report, for one message "Code Issues  (1 problem)", then the folder of the
    // file and one bullet per message. Errors that keep the code from running get this heading,
    // while the first test's possible problems are listed above a run that does start.
    QString expected = QStringLiteral("Code Issues  (%1 %2)\nProject Path: %3\n\n")
                           .arg(messages.size())
                           .arg(messages.size() == 1 ? QStringLiteral("problem") : QStringLiteral("problems"))
                           .arg(_work->path());
    for (const QString &message : messages)
        expected += QStringLiteral("• ") + message + QLatin1Char('\n');
    QCOMPARE(output(), expected);
    QVERIFY(!_window->findChild<RunSession *>("run_session")->is_running());
    // The badge counts the same messages that the report lists.
    QCOMPARE(part<QLabel>(*_window, "error_badge")->text(), QString::number(messages.size()));
}

void TstUserFlows::a_new_run_starts_clean_after_a_stopped_prompt()
{
    const QString path = work_file(QStringLiteral("again.py"), "age = input('Age? ')\nprint('age', age)\n");
    open_through_dialog(path);
    QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("Age? ")), RUN_TIMEOUT_MS);
    QTRY_VERIFY(output_panel_of(*_window)->hasFocus());
    // Half an answer without Return: the program has not received it, and it must not turn up in
    // the next run.
    QTest::keyClicks(output_panel_of(*_window), QStringLiteral("4"));
    // Stopped from the Output view's own key while half an answer is typed.
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Period, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process stopped.")), RUN_TIMEOUT_MS);
    // With the program gone there is nobody to answer, so the panel must not take more input.
    QVERIFY(!output_panel_of(*_window)->input_open());

    QTest::keyClick(output_panel_of(*_window), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("Age? ")), RUN_TIMEOUT_MS);
    // Compared as a whole, so neither the stop message nor the abandoned 4 may be left in the
    // view.
    QCOMPARE(output(), QStringLiteral("Running at %1\nAge? ").arg(path));
    QTRY_VERIFY(output_panel_of(*_window)->hasFocus());
    QTest::keyClicks(output_panel_of(*_window), QStringLiteral("12"));
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    // The program gets 12 and not 412, which shows that the half answer was dropped and not merely
    // hidden.
    QCOMPARE(output(), QStringLiteral("Running at %1\nAge? 12\nage 12\n").arg(path) + FINISH_OK);
}

void TstUserFlows::interactive_python_in_the_terminal()
{
    QTest::keyClick(editor_of(*_window), Qt::Key_T, Qt::ControlModifier);
    InlineInputOutput *view = terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output");
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClicks(view, QStringLiteral("python3"));
    QTest::keyClick(view, Qt::Key_Return);
    // This prompt comes from Python itself, which prints it only when it takes its input for an
    // interactive one.
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().endsWith(QStringLiteral(">>> ")), RUN_TIMEOUT_MS);
    QTest::keyClicks(view, QStringLiteral("6 * 7"));
    QTest::keyClick(view, Qt::Key_Return);
    // The typed line appears once, directly followed by its result and the next prompt; a second
    // echo would break this match.
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().endsWith(QStringLiteral("6 * 7\n42\n>>> ")), RUN_TIMEOUT_MS);
    QTest::keyClicks(view, QStringLiteral("exit()"));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!terminal_panel_of(*_window)->is_running(), RUN_TIMEOUT_MS);
    // After exit() the terminal's own prompt follows with no empty line between, and the view is
    // ready for the next command.
    QTRY_VERIFY(view->toPlainText().endsWith(QStringLiteral("exit()\n[%1] $ ").arg(QDir::homePath())));
}

void TstUserFlows::answers_reach_the_program_not_the_source_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("question");
    // The path differs from run to run, so the table holds a mark that the test replaces.
    QTest::addColumn<QString>("expected"); // the output, with <path> replaced
    QTest::newRow("question on a line of its own")
        << QByteArray("print(\"Enter your name:\")\nname = input()\nprint('Hi', name)\n") << "Enter your name:\n"
        << "Running at <path>\nEnter your name:\nBob\nHi Bob\n";
    // An empty question tells the test that the program prints nothing before it waits.
    QTest::newRow("bare input()") << QByteArray("name = input()\nprint('Hi', name)\n") << ""
                                  << "Running at <path>\nBob\nHi Bob\n";
}

void TstUserFlows::answers_reach_the_program_not_the_source()
{
    // No prompt is recognised: the answer line has the keyboard from the start of the run all
    // the same, so what the learner types goes to the program, never into the source.
    QFETCH(QByteArray, source);
    QFETCH(QString, question);
    QFETCH(QString, expected);
    const QString path = work_file(QStringLiteral("ask.py"), source);
    open_through_dialog(path);
    QVERIFY(editor_of(*_window)->hasFocus());
    QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
    // Checked right after the key, before the program can have printed anything, so the focus does
    // not depend on a prompt.
    QVERIFY(output_panel_of(*_window)->hasFocus());
    // With a bare input() there is no text to wait for but the line that reports the path.
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(question.isEmpty() ? path + "\n" : question), RUN_TIMEOUT_MS);
    QVERIFY(output_panel_of(*_window)->hasFocus());
    // Sent to whatever has the focus and not to the panel by name. If the keyboard had stayed with
    // the editor, the name would land in the source and the checks below would fail.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bob"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    // Once the program has ended, the keyboard is back where it was before the run.
    QTRY_VERIFY(editor_of(*_window)->hasFocus());
    // The replacement works on a copy, since replace changes the string it is called on.
    QCOMPARE(output(), QString(expected).replace(QStringLiteral("<path>"), path) + FINISH_OK);
    QCOMPARE(editor_of(*_window)->toPlainText().toUtf8(), source);
    QCOMPARE(bytes_of(path), source);
}

void TstUserFlows::input_without_a_prompt_is_answered_after_a_click()
{
    // The learner clicks into the editor during the run, then back into the Output.
    const QString path = work_file(QStringLiteral("double.py"), "print('Enter a number:')\nn = input()\nprint(int(n) * 2)\n");
    open_through_dialog(path);
    QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().endsWith(QStringLiteral("Enter a number:\n")), RUN_TIMEOUT_MS);
    // The click goes to the viewport, the part of a scrolling view that receives the mouse.
    QTest::mouseClick(editor_of(*_window)->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
    QTRY_VERIFY(editor_of(*_window)->hasFocus());
    // This point near the top lies in text printed earlier and not on the answer line, yet the
    // digits typed next still have to end up in the answer.
    QTest::mouseClick(output_panel_of(*_window)->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
    QTRY_VERIFY(output_panel_of(*_window)->hasFocus());
    QTest::keyClicks(output_panel_of(*_window), QStringLiteral("21"));
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    // The answer stands on a line of its own after the question, and 42 shows that the program
    // received exactly 21.
    QCOMPARE(output(), QStringLiteral("Running at %1\nEnter a number:\n21\n42\n").arg(path) + FINISH_OK);
    QCOMPARE(bytes_of(path), QByteArray("print('Enter a number:')\nn = input()\nprint(int(n) * 2)\n"));
}

OSTREL_TEST_MAIN(TstUserFlows)
#include "tst_user_flows.moc"
