// Running the current file from the window: the colouring rule, the Output view during a run
// (prompts, answers, output arriving while an answer is typed), stopping, failed starts,
// outsized output, and git push through the terminal.
#include "core/run/output_rules.h"
#include "core/run/runner.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/run/inline_output.h"
#include "ui/window/main_window.h"
#include "ui/run/run_session.h"
#include "ui/run/terminal.h"
#include "ui/run/variables_view.h"
#include "scripted_dialogs.h"
#include "process_test_support.h"
#include "test_support.h"
#include "window_probe.h"
#include "ui/window/theme.h"

#include <QAction>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

#include <sys/stat.h>

using namespace ostrel;

namespace {

// Begins with a full stop because it continues the line that gives the exit code: Process finished
// with exit code 0, then this text.
const QString FINISH = QStringLiteral(". Thank You for using Ostrel!\n");
// The shell's prompt that follows the finish line of a run that ended normally or by an exception.
const QString PROMPT = QStringLiteral(">>> ");

} // namespace

// Most tests write a small Python program, open it in a fresh window and run it. Output arrives
// through the event loop, so they wait with QTRY macros for text in the Output view before they
// type, click or compare. State that must change at once is checked directly after the call, with
// no waiting.
class TstRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void colouring_rule_data();
    void colouring_rule();
    void colouring_by_line_data();
    void colouring_by_line();
    void prompt_rule_data();
    void prompt_rule();
    void a_run_shows_output_colours_and_the_finish_line();
    void working_folder_data();
    void working_folder();
    void exception_name_in_the_path_colours_the_first_line();
    void prompt_in_two_chunks_takes_the_focus_once_complete();
    void same_prompt_twice_with_answers();
    void output_while_typing_stays_out_of_the_answer();
    void input_without_a_prompt_can_be_answered();
    void stop_kills_the_program_and_its_children();
    void ctrl_c_interrupts_the_program();
    void closing_the_window_ends_the_program_and_its_children();
    void failed_start_returns_to_idle();
    void untitled_text_that_is_not_saved_does_not_run();
    void issues_are_reported_instead_of_a_run_data();
    void issues_are_reported_instead_of_a_run();
    void possible_problems_are_listed_above_the_run_data();
    void possible_problems_are_listed_above_the_run();
    void modified_file_is_saved_before_the_run_only();
    void no_run_unless_the_shown_text_was_saved_data();
    void no_run_unless_the_shown_text_was_saved();
    void bad_input_ends_cleanly_data();
    void bad_input_ends_cleanly();
    void shell_after_a_run_in_the_window();
    void the_shell_ends_with_data();
    void the_shell_ends_with();
    void git_push_without_a_folder();
    void git_push_runs_in_the_project_folder();
    void git_push_is_refused_while_a_command_runs();

private:
    void start(const QByteArray &source, const QString &name = QStringLiteral("prog.py"));
    QString text() const { return output_panel_of(*_window)->toPlainText(); }
    // The last characters of the Output view, cheap even when it holds megabytes.
    QString tail_text(int count) const
    {
        // The cursor goes to the end and then back by count characters with the anchor kept, which
        // selects the tail. The start is held at 0 for a shorter document.
        QTextCursor cursor(output_panel_of(*_window)->document());
        cursor.movePosition(QTextCursor::End);
        cursor.setPosition(std::max(0, cursor.position() - count), QTextCursor::KeepAnchor);
        // selectedText() marks block ends with U+2029 and line breaks with U+2028; both become \n
        // so that the result compares with plain strings.
        return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    }
    // An ended run is not enough: the closing text must have reached the view too, with the prompt
    // after it when a shell follows. A run that was stopped ends with other text, so this stays
    // false for it and those tests wait for their own ending.
    bool finished() const
    {
        const QString end = session()->in_shell() ? FINISH + PROMPT : FINISH;
        return !session()->is_running() && tail_text(int(end.size())) == end;
    }
    // Looked up by object name at each call because init() builds a new window for each test. A
    // wrong name would give a null pointer.
    PythonRunner *runner() const { return _window->findChild<PythonRunner *>("python_runner"); }
    RunSession *session() const { return _window->findChild<RunSession *>("run_session"); }
    QColor color_of(const QString &fragment) const;
    void show_with_editor_focus();

    QTemporaryDir *_dir = nullptr;
    MainWindow *_window = nullptr;
    // Set by init() for each test and not deleted by this class; cleanup() only uninstalls it.
    ScriptedDialogs *_dialogs = nullptr;
    // The file of the latest start(), from which the expected texts are built. Tests that do not
    // use start() set it themselves if they need it.
    QString _path;
};

void TstRun::initTestCase()
{
    // If inherited, this variable would change when Python hands over its output, and several
    // tests depend on how output is split over time.
    qunsetenv("PYTHONUNBUFFERED");
    // Anything that takes the shell from the environment gets plain sh, so the tests do not vary
    // with the user's own shell.
    qputenv("SHELL", "/bin/sh");
    // A failure in initTestCase() keeps Qt Test from running the other tests, so a missing Python
    // gives one clear message.
    QVERIFY2(!test_python().isEmpty(), "python3 is needed for these tests");
}

// The scripted dialogs are installed before the window exists, so no real dialog can open while it
// is built. The interpreter is set last because the runner is found as a child of the window.
void TstRun::init()
{
    _dir = new QTemporaryDir;
    _dialogs = ScriptedDialogs::install();
    _window = new MainWindow;
    runner()->set_interpreter(test_python());
}

// The window goes first, while the dialogs it may call and the folder its programs run in still
// exist. Deleting a null window is harmless, which the test that closes the window itself relies
// on.
void TstRun::cleanup()
{
    delete _window;
    _window = nullptr;
    Dialogs::install(nullptr);
    delete _dir;
    _dir = nullptr;
}

// A failed QVERIFY in here returns only from this helper; the calling test goes on, already marked
// as failed.
void TstRun::start(const QByteArray &source, const QString &name)
{
    _path = _dir->filePath(name);
    QFile file(_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(source);
    // Closing writes the bytes out, so that the editor and Python both find the whole file.
    file.close();
    // A file that is open and saved: run_file needs no save first.
    _window->open_file(_path);
    editor_of(*_window)->setPlainText(QString::fromUtf8(source));
    // Clears the flag whatever the text change did to it, so that the run finds nothing to save.
    editor_of(*_window)->document()->setModified(false);
    _window->run_file();
}

// Looks only at the first place where the fragment occurs, so a test has to choose text that does
// not appear earlier in the view. Missing text gives an invalid colour, which equals no valid one.
QColor TstRun::color_of(const QString &fragment) const
{
    const qsizetype at = text().indexOf(fragment);
    if (at < 0)
        return QColor();
    QTextCursor probe(output_panel_of(*_window)->document());
    // charFormat() describes the character before the cursor, hence the 1: for a fragment at index
    // 0 the cursor stands at 1 and reports on character 0.
    probe.setPosition(int(at) + 1);
    return probe.charFormat().foreground().color();
}

// A widget can only have the keyboard focus in an active window. Tests that check hasFocus() call
// this first, which also puts the focus in the editor, so that a later move to the Output view is
// visible.
void TstRun::show_with_editor_focus()
{
    _window->show();
    QVERIFY(QTest::qWaitForWindowActive(_window));
    editor_of(*_window)->setFocus();
    QTRY_VERIFY(editor_of(*_window)->hasFocus());
}

void TstRun::colouring_rule_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<bool>("error");
    // The letters error followed by a colon count even inside a longer word, as here in Terror.
    QTest::newRow("error and a colon in any case") << "Terror: none" << true;
    // The s after the name removes the word boundary, and no colon follows the word error, so
    // neither rule applies.
    QTest::newRow("exception name with a suffix") << "KeyErrors happen" << false;
    QTest::newRow("exception name as a word") << "raise KeyError now" << true;
    QTest::newRow("exception name in any case") << "a valueerror" << true;
    // A letter outside ASCII counts as part of a word as well, so the name does not start at a
    // boundary.
    QTest::newRow("a letter before the name is no boundary") << "\u00c4KeyError" << false;
    QTest::newRow("an underscore before the name is no boundary") << "my_KeyError" << false;
    QTest::newRow("traceback header") << "Traceback (most recent call last):\n" << true;
    QTest::newRow("file line of a traceback") << "  File \"prog.py\", line 3, in <module>\n" << true;
    // Taken alone this line is no error. It is shown in red within a traceback only because the
    // colouring by line remembers that it is inside one.
    QTest::newRow("source line of a traceback") << "    print(x)\n" << false;
    QTest::newRow("quotes on two lines are no file line") << "File \"a\nb\"" << false;
    QTest::newRow("exception with a colon inside a word") << "MyException: boom" << true;
    QTest::newRow("plain output") << "hello world\n" << false;
    QTest::newRow("exception name in mixed case alone") << "a tYpEeRrOr" << true;
    // U+212A is the Kelvin sign, whose lower-case form is a plain k, so matching without regard to
    // case finds KeyError.
    QTest::newRow("kelvin sign for the k of a name") << "\u212AeyError" << true;
    QTest::newRow("a column of numbers") << "1\n2\n3\n" << false;
}

void TstRun::colouring_rule()
{
    QFETCH(QString, chunk);
    QFETCH(bool, error);
    QCOMPARE(is_error_chunk(chunk), error);
}

// Each line is coloured on its own: the lines a program printed before its traceback stay green
// whatever chunks the pipe made of them, and the traceback's own lines are red.
void TstRun::colouring_by_line_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QString>("expected"); // the text with each red stretch in [brackets]
    QTest::newRow("interrupted print loop")
        << QStringList{"1\n2\n3\nTraceback (most recent call last):\n  File \"loop.py\", line 2, in <module>\n"
                       "    print(i)\nKeyboardInterrupt\n"}
        << "1\n2\n3\n[Traceback (most recent call last):\n  File \"loop.py\", line 2, in <module>\n"
           "    print(i)\nKeyboardInterrupt\n]";
    // The 4 comes in one chunk and the 2 in the next, glued to the traceback. The printed 42 must
    // stay green, so red starts in the middle of a line.
    QTest::newRow("a traceback that cuts into a printed line")
        << QStringList{"41\n4", "2Traceback (most recent call last):\n  File \"loop.py\", line 4, in <module>\n    print(i)\n",
                       "KeyboardInterrupt\n"}
        << "41\n42[Traceback (most recent call last):\n  File \"loop.py\", line 4, in <module>\n    print(i)\n"
           "KeyboardInterrupt\n]";
        // A single error line does not open a red stretch that lasts: the line after it is judged
        // anew.
        QTest::newRow("output after an error line is green again")
        << QStringList{"ValueError: bad\nnext\n"} << "[ValueError: bad\n]next\n";
    // Trace was already shown in green when the rest of the line came, and shown text is not
    // recoloured. The header is still recognised across the cut, so red starts at back.
    QTest::newRow("a line cut across chunks")
        << QStringList{"ok\nTrace", "back (most recent call last):\n  File \"a.py\"", ", line 1\nNameError: x\ndone\n"}
        << "ok\nTrace[back (most recent call last):\n  File \"a.py\", line 1\nNameError: x\n]done\n";
    // Messages from the shell and its tools have no exception name, yet they are red too; the
    // plain line after them is not.
    QTest::newRow("a tool's complaint")
        << QStringList{"ls: cannot access 'nofile': No such file or directory\nsh: 1: nosuch: not found\nfine\n"}
        << "[ls: cannot access 'nofile': No such file or directory\nsh: 1: nosuch: not found\n]fine\n";
}

void TstRun::colouring_by_line()
{
    QFETCH(QStringList, chunks);
    QFETCH(QString, expected);
    // One object takes all the chunks of a row because it carries the unfinished line and the
    // traceback from one split() to the next.
    OutputColouring colouring;
    QString shown;
    for (const QString &chunk : chunks) {
        // A piece is a stretch of one colour. Red ones are put in brackets, so the colours can be
        // compared as plain text.
        for (const OutputColouring::Piece &piece : colouring.split(chunk))
            shown += piece.error ? QLatin1Char('[') + piece.text + QLatin1Char(']') : piece.text;
    }
    // Neighbouring red pieces such as [a][b] are joined to [ab], so the result does not depend on
    // how many pieces split() makes of a stretch.
    shown.replace(QLatin1String("]["), QString());
    QCOMPARE(shown, expected);
}

void TstRun::prompt_rule_data()
{
    // The tail is the unfinished last line from before, the chunk is the new output, and an empty
    // prompt means that none was found.
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("prompt");
    // The blank after the colon is not part of the reported prompt.
    QTest::newRow("colon and a space") << "" << "Name: " << "Name:";
    // Only the text after the last line break counts, so done is dropped.
    QTest::newRow("question mark") << "done\n" << "Again? " << "Again?";
    QTest::newRow("angle bracket") << "" << ">>> " << ">>>";
    QTest::newRow("second half of a prompt") << "Na" << "me: " << "Name:";
    QTest::newRow("first half is no prompt") << "" << "Na" << "";
    // The same words with a line break after them are ordinary output, since nothing is left on
    // the open line.
    QTest::newRow("a finished line is no prompt") << "" << "Name:\n" << "";
    QTest::newRow("blank tail") << "x\n" << "   " << "";
    // Nothing in the text tells a heading without a line break from a question, so it counts as a
    // prompt.
    QTest::newRow("results without a break") << "" << "Results:" << "Results:";
}

void TstRun::prompt_rule()
{
    QFETCH(QString, tail);
    QFETCH(QString, chunk);
    QFETCH(QString, prompt);
    // next_line_tail() joins the tail and the chunk and keeps what follows the last break: Na and
    // me: give Name: with its blank, which prompt_in_tail() then trims.
    QCOMPARE(prompt_in_tail(next_line_tail(tail, chunk)), prompt);
}

void TstRun::a_run_shows_output_colours_and_the_finish_line()
{
    QAction *stop_action = action_of(*_window, QStringLiteral("Stop Running"));
    QVERIFY(stop_action && !stop_action->isEnabled());
    // The pause sets the write to standard error apart in time from the print, so that the order
    // expected below does not hang on two writes at almost the same moment.
    start("import sys, time\n"
          "print('hello')\n"
          "time.sleep(0.1)\n"
          "sys.stderr.write('ValueError: bad\\n')\n"
          "sys.exit(2)\n");
    // Nothing has been waited for since start(), so the button, the status bar and the menu action
    // must have switched within run_file() itself.
    QVERIFY(runner()->is_running());
    QCOMPARE(part<QPushButton>(*_window, "run_stop_button")->toolTip(), QStringLiteral("Stop the running Python program"));
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("status: running"));
    QVERIFY(stop_action->isEnabled());
    QTRY_VERIFY(finished());
    QVERIFY(!stop_action->isEnabled());
    // No shell prompt follows here, because the program ended itself with sys.exit(2). finished()
    // allows for this through in_shell().
    QCOMPARE(text(), "Running at " + _path + "\nhello\nValueError: bad\n\nProcess finished with exit code 2" + FINISH);
    QCOMPARE(color_of("Running at"), theme_colour(ThemeColour::Output));
    QCOMPARE(color_of("hello"), theme_colour(ThemeColour::Output));
    QCOMPARE(color_of("ValueError"), theme_colour(ThemeColour::OutputError));
    QCOMPARE(part<QPushButton>(*_window, "run_stop_button")->toolTip(), QStringLiteral("Run the current Python file"));
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("status: ready"));
    QVERIFY(!output_panel_of(*_window)->input_open());
    QVERIFY(_dialogs->calls.isEmpty());
}

void TstRun::working_folder_data()
{
    QTest::addColumn<bool>("project");
    QTest::newRow("the project folder when one is open") << true;
    QTest::newRow("the file's folder otherwise") << false;
}

void TstRun::working_folder()
{
    QFETCH(bool, project);
    QTemporaryDir project_dir;
    // The folder has to be open before the run, since the working folder is chosen when the
    // program starts.
    if (project)
        _window->open_folder(project_dir.path());
    start("import os\nprint(os.getcwd())\n");
    QTRY_VERIFY(finished());
    // os.getcwd() gives the path with symbolic links resolved, and the temporary folder may lie
    // behind one, so the expected path is resolved as well.
    const QString expected = QFileInfo(project ? project_dir.path() : _dir->path()).canonicalFilePath();
    QVERIFY2(text().contains("\n" + expected + "\n"), qPrintable(text()));
}

// The line that announces the run goes through the same rule as the output. In its path KeyError
// stands as a word between a slash and a dot, so the line is red; the program's own line after it
// is judged separately.
void TstRun::exception_name_in_the_path_colours_the_first_line()
{
    start("print('fine')\n", QStringLiteral("KeyError.py"));
    QTRY_VERIFY(finished());
    QCOMPARE(color_of("Running at"), theme_colour(ThemeColour::OutputError));
    QCOMPARE(color_of("fine"), theme_colour(ThemeColour::Output));
}

void TstRun::prompt_in_two_chunks_takes_the_focus_once_complete()
{
    show_with_editor_focus();
    // The spy must exist before the run, or an early signal would be missed.
    QSignalSpy prompts(session(), &RunSession::prompt_shown);
    // The pause lets Na reach the view alone. Only when me: follows does the open line read as a
    // prompt.
    start("import sys, time\n"
          "sys.stdout.write('Na'); sys.stdout.flush(); time.sleep(0.3)\n"
          "name = input('me: ')\n"
          "print('hi', name)\n");
    // The answer line has the keyboard from the start of the run.
    QVERIFY(output_panel_of(*_window)->hasFocus());
    QTRY_VERIFY(text().endsWith("\nNa"));
    // Half a prompt sends no signal, though the user can already type. This check has to fall
    // within the pause of 0.3 seconds.
    QVERIFY(prompts.isEmpty());
    QVERIFY(output_panel_of(*_window)->input_open());
    QTRY_COMPARE(prompts.size(), 1);
    QCOMPARE(prompts.at(0).at(0).toString(), QStringLiteral("Name:"));
    QVERIFY(output_panel_of(*_window)->hasFocus());
    QTest::keyClicks(output_panel_of(*_window), "Bob");
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    QTRY_VERIFY(finished());
    // The greeting printed after the answer must not count as a second prompt.
    QCOMPARE(prompts.size(), 1);
    // The view puts the typed answer and its line break into the text itself; the program reads
    // from a pipe and echoes nothing.
    QVERIFY2(text().contains("\nName: Bob\nhi Bob\n\nProcess finished with exit code 0"), qPrintable(text()));
}

void TstRun::same_prompt_twice_with_answers()
{
    show_with_editor_focus();
    QSignalSpy prompts(session(), &RunSession::prompt_shown);
    start("for i in range(2):\n"
          "    print('got', input('Age? '))\n");
    // The digit is also the number of prompts expected so far: for the second answer '2' - '0'
    // gives 2.
    for (const char *answer : {"1", "2"}) {
        // Each answer clears the prompt, so the same prompt again moves the focus again.
        QTRY_COMPARE(prompts.size(), answer[0] - '0');
        QCOMPARE(prompts.last().at(0).toString(), QStringLiteral("Age?"));
        QVERIFY(output_panel_of(*_window)->hasFocus());
        QTest::keyClicks(output_panel_of(*_window), answer);
        QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    }
    QTRY_VERIFY(finished());
    QVERIFY2(text().contains("\nAge? 1\ngot 1\nAge? 2\ngot 2\n"), qPrintable(text()));
}

void TstRun::output_while_typing_stays_out_of_the_answer()
{
    // The same prompt twice without an answer between: the second copy is output like the first,
    // and what the user had typed stays the answer.
    QSignalSpy prompts(session(), &RunSession::prompt_shown);
    // The pause of half a second is the time in which ab is typed between the two copies of the
    // prompt.
    start("import sys, time\n"
          "sys.stdout.write('Q: '); sys.stdout.flush(); time.sleep(0.5)\n"
          "sys.stdout.write('Q: '); sys.stdout.flush()\n"
          "print(repr(sys.stdin.readline()))\n");
    QTRY_VERIFY(text().endsWith("\nQ: "));
    QTest::keyClicks(output_panel_of(*_window), "ab");
    // New output goes in front of what is being typed, so the answer stays together at the end.
    QTRY_VERIFY(text().endsWith("\nQ: Q: ab"));
    QVERIFY(!prompts.isEmpty());
    // If the second Q: had ended up in the answer, the program would have read it as input.
    QCOMPARE(output_panel_of(*_window)->input_text(), QStringLiteral("ab"));
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    QTRY_VERIFY(finished());
    // The program prints what it read in Python's notation, which shows that it got ab and one
    // line break and nothing more.
    QVERIFY2(text().contains("Q: Q: ab\n'ab\\n'\n"), qPrintable(text()));
}

void TstRun::input_without_a_prompt_can_be_answered()
{
    start("n = int(input())\nprint(n * 2)\n");
    // Checked without waiting: the line for input is open as soon as the run starts, since a
    // program that reads silently gives no sign of it.
    QVERIFY(output_panel_of(*_window)->input_open());
    QTest::keyClicks(output_panel_of(*_window), "21");
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    QTRY_VERIFY(finished());
    QCOMPARE(text(), "Running at " + _path + "\n21\n42\n\nProcess finished with exit code 0" + FINISH + PROMPT);
}

void TstRun::stop_kills_the_program_and_its_children()
{
    start("import subprocess, time\n"
          "child = subprocess.Popen(['sleep', '100'])\n"
          "print('child', child.pid, flush=True)\n"
          "time.sleep(100)\n");
    // The pattern includes the line break, so a process number of which only the first digits have
    // arrived does not match.
    QTRY_VERIFY(text().contains(QRegularExpression("child \\d+\\n")));
    const qint64 child = QRegularExpression("child (\\d+)").match(text()).captured(1).toLongLong();

    // Run File again: the running program and its children end, and the new run starts at once.
    _window->run_file();
    QVERIFY(_dialogs->calls.isEmpty());
    QVERIFY(runner()->is_running());
    // The output of the first run is gone and only the new heading is there. Both hold at once,
    // with no waiting for the old program to end.
    QCOMPARE(text(), "Running at " + _path + "\n");
    QTRY_VERIFY(!process_alive(child));
    QTRY_VERIFY(text().contains(QRegularExpression("child \\d+\\n")));
    const qint64 second_child = QRegularExpression("child (\\d+)").match(text()).captured(1).toLongLong();
    // A different number shows that the text came from the second run and not from late output of
    // the first.
    QVERIFY(second_child != child);

    part<QPushButton>(*_window, "run_stop_button")->click();
    // Stopping is announced at once, while the process may still be ending. One of the three line
    // breaks closes the program's own last line.
    QVERIFY(text().endsWith("\n\n\nThe program was stopped."));
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("Killed"));
    // The second message comes once the process has really ended, and only then does the status
    // bar return to ready.
    QTRY_VERIFY(!runner()->is_running() && text().endsWith("stopped.\nProcess stopped.\n"));
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("status: ready"));
    QTRY_VERIFY(!process_alive(second_child));
    _window->stop_running(); // idle: nothing happens
    QVERIFY(text().endsWith("Process stopped.\n"));
}

void TstRun::ctrl_c_interrupts_the_program()
{
    start("import time\nprint('waiting', flush=True)\ntime.sleep(100)\n");
    // The program must be past its start and on its way to sleep before the interrupt; otherwise
    // Python's own startup could be hit instead.
    QTRY_VERIFY(text().contains("waiting\n"));
    QTest::keyClick(output_panel_of(*_window), Qt::Key_C, Qt::ControlModifier);
    // The interrupt ends the program by an exception, not by a kill, so the finish line and the
    // shell's prompt follow as after a normal end.
    QTRY_VERIFY(finished());
    QVERIFY2(text().contains("KeyboardInterrupt"), qPrintable(text()));
    // At the shell's prompt Ctrl+C drops the line being typed, as Python's interactive mode does,
    // and the shell stays.
    QTest::keyClicks(output_panel_of(*_window), QStringLiteral("unfinished"));
    QTest::keyClick(output_panel_of(*_window), Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY2(text().endsWith(">>> unfinished\nKeyboardInterrupt\n>>> "), qPrintable(text().right(200)));
    QVERIFY(session()->in_shell());
}

void TstRun::closing_the_window_ends_the_program_and_its_children()
{
    start("import subprocess, time\n"
          "child = subprocess.Popen(['sleep', '100'])\n"
          "print('child', child.pid, flush=True)\n"
          "time.sleep(100)\n");
    // The shell puts sleep in the background, prints its process number and waits, so the terminal
    // has a child of a child that must end too.
    terminal_panel_of(*_window)->run_command("sleep 100 & echo pid:$!; wait");
    QTRY_VERIFY(text().contains(QRegularExpression("child \\d+\\n")));
    QTRY_VERIFY(terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output")->toPlainText().contains(QRegularExpression("pid:\\d+\\n")));
    const qint64 run_child = QRegularExpression("child (\\d+)").match(text()).captured(1).toLongLong();
    const qint64 terminal_child = QRegularExpression("pid:(\\d+)")
                                      .match(terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output")->toPlainText())
                                      .captured(1)
                                      .toLongLong();
    // Both must be alive first, or finding them gone later would prove nothing.
    QVERIFY(process_alive(run_child) && process_alive(terminal_child));
    // The window is deleted and not asked to close, so its destructor has to end the programs. The
    // pointer is cleared because cleanup() deletes it again.
    delete _window;
    _window = nullptr;
    QTRY_VERIFY(!process_alive(run_child));
    QTRY_VERIFY(!process_alive(terminal_child));
}

void TstRun::failed_start_returns_to_idle()
{
    runner()->set_interpreter(QStringLiteral("/no/such/python3"));
    start("print(1)\n");
    const QString message = QStringLiteral("Python could not be started (/no/such/python3): ");
    // A program that cannot be started is reported through the event loop, so the message has to
    // be waited for.
    QTRY_VERIFY(text().contains(message));
    QCOMPARE(color_of(message), theme_colour(ThemeColour::OutputError));
    QVERIFY(!runner()->is_running());
    QCOMPARE(part<QPushButton>(*_window, "run_stop_button")->toolTip(), QStringLiteral("Run the current Python file"));
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("status: ready"));
    QVERIFY(!output_panel_of(*_window)->input_open());
    QVERIFY(!text().contains(FINISH));

    // The same window and the same open file serve for a second try. The exact comparison below
    // also shows that the failure message was cleared.
    runner()->set_interpreter(test_python());
    part<QPushButton>(*_window, "run_stop_button")->click();
    QTRY_VERIFY(finished());
    QCOMPARE(text(), "Running at " + _path + "\n1\n\nProcess finished with exit code 0" + FINISH + PROMPT);
}

void TstRun::untitled_text_that_is_not_saved_does_not_run()
{
    // The text has no file yet and no dialog answer is scripted here. Without a saved file there
    // is nothing to hand to Python, so the view must stay empty.
    editor_of(*_window)->setPlainText("print(1)\n");
    _window->run_file();
    QVERIFY(!runner()->is_running());
    QCOMPARE(text(), QString());
}

void TstRun::issues_are_reported_instead_of_a_run_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("label");
    // A syntax error stops the run, and the report lists every issue beside it.
    QTest::newRow("three issues") << QByteArray("defl\nwhle x:\n    pass\nimprt = 2\n") << 3 << "problems";
    // The count also chooses the word in the heading: one problem, three problems.
    QTest::newRow("one issue") << QByteArray("def f(x):\n    retrun x * 2\n") << 1 << "problem";
    QTest::newRow("an unterminated string is one issue") << QByteArray("x = 'abc\n") << 1 << "problem";
    // One issue is expected although the unindented line also uses two names that are defined
    // nowhere.
    QTest::newRow("an indentation error") << QByteArray("if True:\nprnt(hello)\n") << 1 << "problem";
}

void TstRun::issues_are_reported_instead_of_a_run()
{
    QFETCH(QByteArray, source);
    QFETCH(int, count);
    QFETCH(QString, label);
    QTemporaryDir project;
    _window->open_folder(project.path());
    start(source);
    // The messages are taken from the editor, so this test fixes how they are reported and how
    // many there are, but not their wording.
    const QStringList messages = editor_of(*_window)->get_error_messages();
    QVERIFY2(messages.size() == count, qPrintable(messages.join(" | ")));
    QVERIFY(!runner()->is_running());
    // The first arg() fills the count. The second call then fills the label and the path together,
    // so a percent sign in the path is not taken for a place marker.
    QString expected = QStringLiteral("Code Issues  (%1 %2)\nProject Path: %3\n\n").arg(count).arg(label, project.path());
    for (const QString &message : messages)
        expected += QStringLiteral("\u2022 ") + message + u'\n';
    // Comparing the whole text also shows that no line about a running program was added.
    QCOMPARE(text(), expected);
    QCOMPARE(color_of("Code Issues"), theme_colour(ThemeColour::ErrorText));
    QCOMPARE(color_of("\u2022"), theme_colour(ThemeColour::ErrorText));
    QCOMPARE(explorer_of(*_window)->error_count(_path), count);
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("status: ready"));
    QCOMPARE(part<QPushButton>(*_window, "run_stop_button")->toolTip(), QStringLiteral("Run the current Python file"));
}

void TstRun::possible_problems_are_listed_above_the_run_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QStringList>("problems");
    // A misspelt built-in, an undefined name and a keyword typo that parses: Python starts the
    // file and fails, if ever, only when such a line runs.
    QTest::newRow("three kinds") << QByteArray("print('start')\nif False:\n    prnt(hello)\n    defl\n")
                                 << QStringList{QStringLiteral("Line 3: 'prnt' is not recognized. Did you mean 'print'?"),
                                                QStringLiteral("Line 3: 'hello' is not defined. If you meant the text, write \"hello\" in quotes."),
                                                QStringLiteral("Line 4: 'defl' is not valid Python. Did you mean 'def'?")};
    // With score at 1 the condition is false, so the line with the unknown name never runs and the
    // program still ends with exit code 0.
    QTest::newRow("one undefined name") << QByteArray("score = 1\nprint('start')\nif score > 1:\n    print(scor)\n")
                                        << QStringList{QStringLiteral("Line 4: 'scor' is not defined. Did you mean 'score'?")};
}

void TstRun::possible_problems_are_listed_above_the_run()
{
    QFETCH(QByteArray, source);
    QFETCH(QStringList, problems);
    QTemporaryDir project;
    _window->open_folder(project.path());
    // The view is cleared before the list, not after it.
    output_panel_of(*_window)->append_output(QStringLiteral("old text\n"), ThemeColour::Output);
    start(source);
    QString expected = QStringLiteral("Possible problems (%1):\n").arg(problems.size());
    for (const QString &problem : problems)
        expected += QStringLiteral("\u2022 ") + problem + u'\n';
    expected += QStringLiteral("\nRunning at %1\n").arg(_path);
    // Only the beginning can be compared now, as the program's output may already follow or may
    // still be on its way.
    QVERIFY2(text().startsWith(expected), qPrintable(text()));
    QCOMPARE(color_of("Possible problems"), theme_colour(ThemeColour::ErrorText));
    QCOMPARE(color_of("\u2022"), theme_colour(ThemeColour::ErrorText));
    QCOMPARE(explorer_of(*_window)->error_count(_path), int(problems.size()));
    QTRY_VERIFY(finished());
    // Skips the list and the heading, so the program's own output must come directly after them.
    QVERIFY2(text().mid(expected.size()).startsWith(QStringLiteral("start\n")), qPrintable(text()));
    QVERIFY(text().contains(QStringLiteral("exit code 0")));
}

void TstRun::modified_file_is_saved_before_the_run_only()
{
    _path = _dir->filePath("edited.py");
    // Creates an empty file; the temporary object closes it at the end of the statement.
    QVERIFY(QFile(_path).open(QIODevice::WriteOnly));
    _window->open_file(_path);
    // The program counts the line breaks in its own file. The answer 3 is only possible if the
    // edited text was saved before Python started, since the file was empty until then. input()
    // keeps it running for the edit below.
    editor_of(*_window)->setPlainText("import sys\nprint(open(sys.argv[0]).read().count('\\n'))\ninput()\n");
    editor_of(*_window)->document()->setModified(true);
    _window->run_file();
    QVERIFY(!editor_of(*_window)->document()->isModified());
    QTRY_VERIFY(text().contains("\n3\n"));
    QFile file(_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    // An edit made while the program runs stays unsaved when it ends: the file holds what it
    // held when the run started until the user saves.
    editor_of(*_window)->appendPlainText("# edited while running");
    // Return answers input() with an empty line and so lets the program end.
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    QTRY_VERIFY(finished());
    QVERIFY(editor_of(*_window)->document()->isModified());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared with the bytes read during the run: neither the edit nor the end of the program may
    // have written to the file.
    QCOMPARE(file.readAll(), saved);
}

void TstRun::no_run_unless_the_shown_text_was_saved_data()
{
    QTest::addColumn<QString>("how"); // why the save before the run does not happen
    QTest::newRow("changed on disk, kept, Overwrite cancelled") << "cancel";
    QTest::newRow("changed on disk, kept, undone, Overwrite cancelled") << "undone";
    QTest::newRow("write refused") << "refused";
    QTest::newRow("untitled, Save As cancelled") << "untitled";
}

void TstRun::no_run_unless_the_shown_text_was_saved()
{
    QFETCH(QString, how);
    _path = _dir->filePath("shown.py");
    QFile file(_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("print('on disk')\n");
    file.close();
    CodeEditor *editor = editor_of(*_window);
    if (how == QLatin1String("untitled")) {
        editor->setPlainText("print('shown')\n");
        // Queued before the run, so that the Save As dialog opened by run_file() finds its answer
        // waiting.
        _dialogs->cancel();
    } else {
        _window->open_file(_path);
        editor->setPlainText("print('shown')\n");
        editor->document()->setModified(true);
    }
    if (how == QLatin1String("cancel") || how == QLatin1String("undone")) {
        // Another program rewrites the file; the learner keeps their text, then cancels the Save.
        _dialogs->answer(QStringLiteral("Keep My Changes"));
        // The answer is queued before the file changes, because the question can come as soon as
        // events are processed again. The wait below makes sure that it has been asked and
        // answered.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("print('theirs')\n");
        file.close();
        QTRY_COMPARE(_dialogs->calls.size(), 1);
        if (how == QLatin1String("undone")) {
            // The editor now shows the old text and counts as unmodified, while the disk holds
            // theirs. The modified flag alone would let the wrong program run.
            editor->setPlainText("print('on disk')\n");
            editor->document()->setModified(false);
        }
        _dialogs->answer(QStringLiteral("Cancel"));
    } else if (how == QLatin1String("refused")) {
        // The file gives way to a link to a named pipe, which is no regular file to save into. An
        // ordinary open for writing would wait for a reader that never comes.
        QVERIFY(QFile::remove(_path));
        QCOMPARE(::mkfifo(QFile::encodeName(_dir->filePath("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link(_dir->filePath("pipe"), _path));
        _dialogs->answer(QMessageBox::Ok);
    }
    _window->run_file();
    QVERIFY(!runner()->is_running());
    QCOMPARE(text(), QString());
    QCOMPARE(_window->statusBar()->currentMessage(),
             QStringLiteral("Not run: the text was not saved, and the file on disk is not what the editor shows."));
    // The other two cases are left out: undone cleared the flag itself, and the untitled one never
    // set it.
    if (how == QLatin1String("cancel") || how == QLatin1String("refused"))
        QVERIFY(editor->document()->isModified());
    // The last dialog must be the question about overwriting, with its two buttons. The earlier
    // one was about keeping the changes.
    if (how == QLatin1String("cancel") || how == QLatin1String("undone"))
        QCOMPARE(_dialogs->calls.last().extra, QStringLiteral("Overwrite|Cancel"));
}

void TstRun::bad_input_ends_cleanly_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("ending");
    // The length of the output when it exceeds the view's limit. The other rows use -1, which is
    // below any such limit and so selects the exact comparison.
    QTest::addColumn<int>("length");
    // Fifty million x and the three letters of END make 50,000,003 characters.
    QTest::newRow("50 MB without a line break")
        << QByteArray("import sys\nsys.stdout.write('x' * 50_000_000 + 'END')\n") << "" << "xxEND" << 50'000'003;
    // FF and FE can never occur in UTF-8, and each is shown as one replacement character.
    QTest::newRow("invalid UTF-8")
        << QByteArray("import sys\nsys.stdout.buffer.write(b'bad \\xff\\xfe bytes\\n')\n") << ""
        << "bad \ufffd\ufffd bytes\n" << -1;
    // The answer can no longer reach the program but is still shown where it was typed. Without
    // standard input no shell can follow, and the runner says so.
    QTest::newRow("a program closing its standard input")
        << QByteArray("import os, time\nos.close(0)\nprint('closed', flush=True)\ntime.sleep(0.3)\nprint('done')\n")
        << "late answer"
        << "closed\nlate answer\ndone\nOstrel runner: the program closed its standard streams; no shell follows.\n"
        << -1;
    // The typed letters are never sent with Return. They stay in the view, and a line break closes
    // them when the program ends.
    QTest::newRow("exiting while the user types")
        << QByteArray("import time\nprint('wait', flush=True)\ntime.sleep(0.5)\n") << "abc" << "wait\nabc\n" << -1;
}

void TstRun::bad_input_ends_cleanly()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, answer);
    QFETCH(QString, ending);
    QFETCH(int, length);
    start(source);
    if (!answer.isEmpty()) {
        // The heading takes 11 characters before the path and a line break after it, 12 in all, so
        // anything longer means that the program has printed something.
        QTRY_VERIFY(text().size() > _path.size() + 12);
        QTest::keyClicks(output_panel_of(*_window), answer);
        // Only the program that goes on to print done gets a Return; in the other row the answer
        // must still be open when the program ends.
        if (ending.contains("done"))
            QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    }
    // The limit is raised to two minutes for the row with 50 MB.
    QTRY_VERIFY_WITH_TIMEOUT(finished(), 120000);
    const QString head = "Running at " + _path + "\n";
    const QString tail = "\nProcess finished with exit code 0" + FINISH + (session()->in_shell() ? PROMPT : QString());
    if (length > MAX_OUTPUT_CHARS) {
        // The view shows the endless line wrapped into blocks and keeps its newest part, within
        // its limit, after a note of what it dropped.
        QVERIFY2(text().startsWith(QStringLiteral("... ")), qPrintable(text().left(80)));
        // The view adds line breaks of its own to the endless line, so they are taken out before
        // the length is measured. They are taken out of the expected end as well.
        const QString flat = QString(text()).remove(u'\n');
        QVERIFY(flat.size() <= MAX_OUTPUT_CHARS);
        // Dropping old text must not go too far either: at least half of the limit stays.
        QVERIFY(flat.size() >= MAX_OUTPUT_CHARS / 2);
        QVERIFY(flat.endsWith(ending + QString(tail).remove(u'\n')));
    } else {
        QVERIFY(text().startsWith(head));
        QVERIFY2(text().endsWith(ending + tail), qPrintable(text().right(200)));
    }
    // The window is usable again: the next run starts and ends.
    start("print('next')\n", QStringLiteral("next.py"));
    QTRY_VERIFY(finished());
    QCOMPARE(text(), "Running at " + _path + "\nnext\n\nProcess finished with exit code 0" + FINISH + PROMPT);
}

void TstRun::shell_after_a_run_in_the_window()
{
    auto *tabs = _window->findChild<QTabWidget *>(QStringLiteral("bottom_tabs"));
    auto *variables = _window->findChild<VariablesView *>(QStringLiteral("variables_view"));
    auto *table = variables->findChild<QTableWidget *>(QStringLiteral("variables_table"));
    show_with_editor_focus();
    // The table shows two rows for three names, since the imported module is not listed among the
    // variables.
    start("import os\nx = [1, 2, 3]\nlabel = 'abc'\n");
    QTRY_VERIFY(finished());
    QVERIFY(session()->in_shell());
    // The run counts as ended: the button offers a new run, Stop Running ends the shell.
    QCOMPARE(part<QPushButton>(*_window, "run_stop_button")->toolTip(), QStringLiteral("Run the current Python file"));
    QVERIFY(action_of(*_window, QStringLiteral("Stop Running"))->isEnabled());
    // The Variables tab holds the program's globals, though the Output tab stays in front.
    QVERIFY(tabs->currentWidget() != variables);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("x"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("[1, 2, 3]"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("'abc'"));

    // A shell line changes a value: the view refreshes and marks it.
    QTest::keyClicks(output_panel_of(*_window), QStringLiteral("x.append(len(x) + 1)"));
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    // The length of x is 3 when the line runs, so 4 is appended. The table is refreshed after the
    // shell line, hence the wait.
    QTRY_COMPARE(table->item(0, 2)->text(), QStringLiteral("[1, 2, 3, 4]"));
    // The background marks what the latest line changed: the row of x has one and the row of label
    // has none.
    QVERIFY(table->item(0, 2)->data(Qt::BackgroundRole).isValid());
    QVERIFY(!table->item(1, 2)->data(Qt::BackgroundRole).isValid());
    QVERIFY(text().endsWith(QStringLiteral(">>> x.append(len(x) + 1)\n>>> ")));
    // A file left open warns (silently) and so leaves a registry of warnings in the namespace:
    // the shell's machinery, not a variable of the program's.
    QTest::keyClicks(output_panel_of(*_window), QStringLiteral("len(open(os.devnull).read())"));
    QTest::keyClick(output_panel_of(*_window), Qt::Key_Return);
    // Reading the null device gives an empty text, so its length 0 is the sign that the line has
    // run.
    QTRY_VERIFY(text().endsWith(QStringLiteral("\n0\n>>> ")));
    QCOMPARE(table->rowCount(), 2);

    // Ctrl+R at the prompt starts a new run, which ends the shell first.
    QTest::keyClick(output_panel_of(*_window), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(session()->is_running());
    QTRY_VERIFY(finished());
    QCOMPARE(text(), "Running at " + _path + "\n\nProcess finished with exit code 0" + FINISH + PROMPT);
    // The 4 that was appended in the shell is gone, because the new run starts with a fresh set of
    // variables.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("[1, 2, 3]"));
}

void TstRun::the_shell_ends_with_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Stop Running") << "stop";
    QTest::newRow("Debug File") << "debug";
    QTest::newRow("Close Project") << "close project";
    QTest::newRow("quitting") << "quit";
}

void TstRun::the_shell_ends_with()
{
    QFETCH(QString, how);
    start("import os\nprint('pid', os.getpid())\n");
    QTRY_VERIFY(finished());
    const qint64 pid = QRegularExpression(QStringLiteral("pid (\\d+)")).match(text()).captured(1).toLongLong();
    // The number is that of the program's own process. It is still alive after the finish line
    // because the shell goes on in that same process.
    QVERIFY(pid > 0 && process_alive(pid));
    if (how == QLatin1String("stop"))
        action_of(*_window, QStringLiteral("Stop Running"))->trigger();
    else if (how == QLatin1String("debug"))
        _window->debug_file();
    else if (how == QLatin1String("close project"))
        _window->close_project();
    else
        QVERIFY(_window->close());
    // The program has ended: quitting does not ask about a running program.
    QVERIFY(_dialogs->calls.isEmpty());
    // Starting to debug, closing the project and closing the window must each end the process,
    // just as Stop Running does.
    QTRY_VERIFY(!process_alive(pid));
    QTRY_VERIFY(!session()->in_shell());
    if (how == QLatin1String("debug")) {
        // The debugged run replaced the shell's process and stops before its first line.
        QTRY_VERIFY(text().startsWith(QStringLiteral("Debugging at ")));
        // The debugged program waits at its first line and would not end by itself.
        _window->stop_running();
    } else {
        // The notice is appended after the waiting prompt. Closed but not deleted, the window can
        // still be read in the quitting row.
        QTRY_VERIFY(text().endsWith(QStringLiteral(">>> \n\nThe shell has ended.\n")));
    }
    QTRY_VERIFY(!runner()->is_running());
    QVERIFY(!action_of(*_window, QStringLiteral("Stop Running"))->isEnabled());
}

void TstRun::git_push_without_a_folder()
{
    // Kept so that the comparison below can show that nothing at all was written to the terminal.
    const QString before = terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output")->toPlainText();
    QVERIFY(trigger_action(*_window, QStringLiteral("Push (git)")));
    QCOMPARE(_dialogs->kinds(), QStringList{"information"});
    QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("Ostrel"));
    QCOMPARE(_dialogs->calls.at(0).text, QStringLiteral("Open a project folder or file first to run git push."));
    QCOMPARE(terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output")->toPlainText(), before);
    QVERIFY(!terminal_panel_of(*_window)->is_running());
}

void TstRun::git_push_runs_in_the_project_folder()
{
    _window->open_folder(_dir->path());
    QVERIFY(trigger_action(*_window, QStringLiteral("Push (git)")));
    TerminalPanel *terminal = terminal_panel_of(*_window);
    // The terminal has moved to the project folder, and its path is given with links resolved.
    QCOMPARE(terminal->working_directory(), QFileInfo(_dir->path()).canonicalFilePath());
    QCOMPARE(terminal->history(), QStringList{"git push"});
    // Not a repository: git says so in the terminal, which then shows a new prompt.
    QTRY_VERIFY_WITH_TIMEOUT(!terminal->is_running() && terminal->findChild<InlineInputOutput *>("terminal_output")->toPlainText().endsWith("$ "), 20000);
    // git starts its message with fatal when it finds no repository, which shows that it really
    // ran in the temporary folder.
    QVERIFY2(terminal->findChild<InlineInputOutput *>("terminal_output")->toPlainText().contains("fatal"), qPrintable(terminal->findChild<InlineInputOutput *>("terminal_output")->toPlainText()));
    QVERIFY(_dialogs->calls.isEmpty());
}

void TstRun::git_push_is_refused_while_a_command_runs()
{
    TerminalPanel *terminal = terminal_panel_of(*_window);
    const QString home = terminal->working_directory();
    // The project is elsewhere, the terminal still in the home folder.
    _window->open_folder(_dir->path());
    // Opening a folder moves the terminal there, so it is sent back. Only then can a push that
    // wrongly changes the folder be noticed.
    terminal->set_working_directory(home);
    terminal->run_command("sleep 100");
    QVERIFY(terminal->is_running());
    QVERIFY(trigger_action(*_window, QStringLiteral("Push (git)")));
    QVERIFY(terminal->is_running());
    // A refused push must not move the terminal under the command that is still running.
    QCOMPARE(terminal->working_directory(), home);
    QVERIFY(terminal->findChild<InlineInputOutput *>("terminal_output")->toPlainText().endsWith("(A command is already running, please wait.)\n[" + home + "] $ "));
    // The refused command is in the history all the same, so it can be called up again later.
    QCOMPARE(terminal->history(), (QStringList{"sleep 100", "git push"}));
    // Ends the sleep of 100 seconds, so that no command is left running when the window is
    // deleted.
    terminal->stop();
    QTRY_VERIFY(!terminal->is_running());
}

OSTREL_TEST_MAIN(TstRun)
#include "tst_run.moc"
