// RunSession with a real interpreter and a bare Output view, without a window: the issues
// report, the signals a window follows, a new run while one is going, and the shell after a run.
#include "core/run/run_shell.h"
#include "core/run/runner.h"
#include "ui/run/inline_output.h"
#include "ui/run/run_session.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QSignalSpy>

using namespace ostrel;

class TstRunSession : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void issues_are_reported_and_nothing_runs();
    void a_run_reports_its_state();
    void a_new_run_replaces_the_running_one();
    void shell_lines_run_in_the_program_namespace();
    void lines_typed_before_the_prompt_wait_for_it();
    void run_ends_without_a_shell_data();
    void run_ends_without_a_shell();
    void ctrl_c_and_stop_in_the_program_and_the_shell();
    void a_forked_child_ends_quietly_and_the_parent_keeps_the_shell();
    void bad_shell_lines_data();
    void bad_shell_lines();

private:
    QString script(const QByteArray &source, const QString &name = QStringLiteral("prog.py"));
    // Runs the file under the runner script, so that a shell follows.
    void start_with_shell(const QString &path);
    QString text() const { return _view->toPlainText(); }
    // Types a line into the answer area and presses Enter.
    void type_line(const QString &line);
    // Waits until the shell prompts after output that ends with `ending`.
    bool prompted_after(const QString &ending, int timeout_ms = 15000);

    QTemporaryDir *_dir = nullptr;
    PythonRunner *_runner = nullptr;
    InlineInputOutput *_view = nullptr;
    RunSession *_session = nullptr;
};

void TstRunSession::init()
{
    _dir = new QTemporaryDir;
    _runner = new PythonRunner;
    _runner->set_interpreter(test_python());
    _view = new InlineInputOutput;
    _session = new RunSession(_runner, _view);
}

void TstRunSession::cleanup()
{
    // Reverse order of init(): the session was built on the runner and the view, so it goes while
    // both still exist, and the folder goes after the runner that started programs in it.
    delete _session;
    delete _view;
    delete _runner;
    delete _dir;
}

QString TstRunSession::script(const QByteArray &source, const QString &name)
{
    const QString path = _dir->filePath(name);
    // WriteOnly empties an existing file, so two programs in one test need different names. The
    // file is closed on leaving this function, so the interpreter finds the full source.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(source);
    return path;
}

void TstRunSession::issues_are_reported_and_nothing_runs()
{
    QSignalSpy running(_session, &RunSession::running_changed);
    QSignalSpy status(_session, &RunSession::status_changed);
    _view->setPlainText(QStringLiteral("old output"));
    // The issue list alone decides here: the path names a real file, yet two entries keep it from
    // being run.
    _session->start(script("prnt(1)\n"), QStringLiteral("/p"), {QStringLiteral("Line 1: a"), QStringLiteral("Line 2: b")});
    QCOMPARE(_view->toPlainText(), QStringLiteral("Code Issues  (2 problems)\nProject Path: /p\n\n\u2022 Line 1: a\n\u2022 Line 2: b\n"));
    QVERIFY(!_session->is_running());
    // Sent once although nothing was running before, so a listener also hears false without an
    // earlier true.
    QCOMPARE(running.size(), 1);
    QCOMPARE(running.at(0).at(0).toBool(), false);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("status: ready"));
}

void TstRunSession::a_run_reports_its_state()
{
    QSignalSpy running(_session, &RunSession::running_changed);
    QSignalSpy status(_session, &RunSession::status_changed);
    const QString path = script("print('hi')\n");
    _session->start(path, _dir->path(), {});
    // No event loop has run since start(), so these three states must be set before it returns.
    QVERIFY(_session->is_running());
    QVERIFY(_view->input_open());
    QVERIFY(_view->interrupt_enabled());
    QTRY_COMPARE(running.size(), 2);
    QCOMPARE(running.at(0).at(0).toBool(), true);
    QCOMPARE(running.at(1).at(0).toBool(), false);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("status: running"));
    QCOMPARE(status.at(1).at(0).toString(), QStringLiteral("status: ready"));
    // The end message brings its own leading line break: "hi\n" followed by "\nProcess finished"
    // gives the empty line.
    QCOMPARE(_view->toPlainText(), "Running at " + path +
                                       "\nhi\n\nProcess finished with exit code 0. Thank You for using Ostrel!\n");
    QVERIFY(!_view->input_open());
    QVERIFY(!_view->interrupt_enabled());
}

void TstRunSession::a_new_run_replaces_the_running_one()
{
    QSignalSpy running(_session, &RunSession::running_changed);
    _session->start(script("import time\nprint('first', flush=True)\ntime.sleep(100)\n", "first.py"), _dir->path(), {});
    // Waits until the first program is really under way; its long sleep keeps it from ending by
    // itself.
    QTRY_VERIFY(_view->toPlainText().contains("first\n"));
    const QString second = script("print('second')\n", "second.py");
    _session->start(second, _dir->path(), {});
    // The old run's lines went with the cleared view; only the new run shows.
    QCOMPARE(_view->toPlainText(), "Running at " + second + "\n");
    QTRY_VERIFY(_view->toPlainText().endsWith("Thank You for using Ostrel!\n"));
    // The exact text also shows that the end of the first run left no exit message in the view.
    QCOMPARE(_view->toPlainText(), "Running at " + second +
                                       "\nsecond\n\nProcess finished with exit code 0. Thank You for using Ostrel!\n");
    // first run: on, off (its end); second run: on, off.
    QCOMPARE(running.size(), 4);
}

void TstRunSession::start_with_shell(const QString &path)
{
    _session->set_runner_script_path(runner_script_path(QStringLiteral(OSTREL_SOURCE_DIR)));
    _session->start(path, _dir->path(), {});
}

void TstRunSession::type_line(const QString &line)
{
    QTest::keyClicks(_view, line);
    QTest::keyClick(_view, Qt::Key_Return);
}

bool TstRunSession::prompted_after(const QString &ending, int timeout_ms)
{
    return QTest::qWaitFor([&] { return text().endsWith(ending); }, timeout_ms);
}

namespace {

const QString FINISH_OK = QStringLiteral("\nProcess finished with exit code 0. Thank You for using Ostrel!\n");

QStringList names_of(const QList<DebugVariable> &variables)
{
    QStringList names;
    for (const DebugVariable &variable : variables)
        names.append(variable.changed ? variable.name + u'*' : variable.name);
    return names;
}

} // namespace

void TstRunSession::shell_lines_run_in_the_program_namespace()
{
    QSignalSpy running(_session, &RunSession::running_changed);
    QSignalSpy shell(_session, &RunSession::shell_changed);
    QSignalSpy variables(_session, &RunSession::shell_variables_changed);
    const QString path = script("import math\nx = [1, 2, 3]\nprint('done')\n");
    start_with_shell(path);
    QVERIFY(_session->is_running());
    QVERIFY(prompted_after(FINISH_OK + ">>> "));
    // The finish line comes after all the program printed, and the prompt right after it.
    QCOMPARE(text(), "Running at " + path + "\ndone\n" + FINISH_OK + ">>> ");
    // At the prompt the run counts as ended, though its process lives on for the shell.
    QVERIFY(!_session->is_running());
    QVERIFY(_session->in_shell());
    QCOMPARE(running.size(), 2);
    QCOMPARE(running.last().at(0).toBool(), false);
    QCOMPARE(shell.size(), 1);
    QVERIFY(_view->input_open());
    QVERIFY(_view->interrupt_enabled());
    // Imported modules are not listed; nothing is marked as changed before the first line.
    QCOMPARE(names_of(variables.last().at(0).value<QList<DebugVariable>>()), QStringList{"x"});

    type_line(QStringLiteral("len(x)"));
    QVERIFY2(prompted_after(">>> len(x)\n3\n>>> "), qPrintable(text()));
    type_line(QStringLiteral("def g(a):"));
    QVERIFY(prompted_after(">>> def g(a):\n... "));
    type_line(QStringLiteral("    return a * 2"));
    QVERIFY(prompted_after("    return a * 2\n... "));
    type_line(QString());
    QVERIFY(prompted_after("... \n>>> "));
    type_line(QStringLiteral("x = g(x)"));
    QVERIFY(prompted_after(">>> x = g(x)\n>>> "));
    QCOMPARE(names_of(variables.last().at(0).value<QList<DebugVariable>>()), (QStringList{"x*", "g"}));
    type_line(QStringLiteral("x"));
    QVERIFY(prompted_after(">>> x\n[1, 2, 3, 1, 2, 3]\n>>> "));
    QCOMPARE(names_of(variables.last().at(0).value<QList<DebugVariable>>()), (QStringList{"x", "g"}));

    // Up and Down walk this shell's lines; Down past the newest gives back what was being typed.
    QTest::keyClicks(_view, QStringLiteral("draft"));
    QTest::keyClick(_view, Qt::Key_Up);
    QCOMPARE(_view->input_text(), QStringLiteral("x"));
    QTest::keyClick(_view, Qt::Key_Up);
    QCOMPARE(_view->input_text(), QStringLiteral("x = g(x)"));
    QTest::keyClick(_view, Qt::Key_Down);
    QTest::keyClick(_view, Qt::Key_Down);
    QCOMPARE(_view->input_text(), QStringLiteral("draft"));
    QTest::keyClick(_view, Qt::Key_Up);
    QTest::keyClick(_view, Qt::Key_Return);
    QVERIFY(prompted_after(">>> x\n[1, 2, 3, 1, 2, 3]\n>>> "));

    // exit() ends the shell and the process with its status.
    type_line(QStringLiteral("exit(5)"));
    QTRY_VERIFY(!_session->in_shell());
    QVERIFY(text().endsWith(QStringLiteral(">>> exit(5)\n\nThe shell has ended (exit code 5).\n")));
    QCOMPARE(shell.size(), 2);
    QCOMPARE(running.size(), 2);
    QVERIFY(!_view->input_open());
}

// Lines typed faster than the shell answers, as a quick second Enter after a block's last line:
// each waits for the next prompt, in order; typed while a line waits in input(), they answer it.
void TstRunSession::lines_typed_before_the_prompt_wait_for_it()
{
    start_with_shell(script("x = 1\n"));
    QVERIFY(prompted_after(FINISH_OK + ">>> "));
    type_line(QStringLiteral("def h(a):"));
    type_line(QStringLiteral("    return a + 1"));
    type_line(QString());
    type_line(QStringLiteral("h(x)"));
    QVERIFY2(prompted_after("\n2\n>>> "), qPrintable(text()));
    QVERIFY2(!text().contains(QLatin1String("Error")), qPrintable(text()));

    type_line(QStringLiteral("name = input()"));
    type_line(QStringLiteral("Ana"));
    QVERIFY2(prompted_after(">>> "), qPrintable(text()));
    type_line(QStringLiteral("name"));
    QVERIFY2(prompted_after("'Ana'\n>>> "), qPrintable(text()));
}

void TstRunSession::run_ends_without_a_shell_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QString>("ending");
    const QString finish = QStringLiteral("\nProcess finished with exit code %1. Thank You for using Ostrel!\n");
    QTest::newRow("sys.exit") << QByteArray("import sys\nprint('out')\nsys.exit(3)\n") << false
                              << "out\n" + finish.arg(3);
    QTest::newRow("os._exit") << QByteArray("import os\nprint('out', flush=True)\nos._exit(4)\n") << false
                              << "out\n" + finish.arg(4);
    QTest::newRow("stopped") << QByteArray("import time\nprint('out', flush=True)\ntime.sleep(60)\n") << true
                             << QStringLiteral("out\n\n\nThe program was stopped.\nProcess stopped.\n");
    QTest::newRow("replaced sys.stdout")
        << QByteArray("import io, sys\nprint('out')\nsys.stdout = io.StringIO()\n") << false
        << "out\nOstrel runner: the program replaced sys.stdout; no shell follows.\n" + finish.arg(0);
    QTest::newRow("replaced sys.stdin")
        << QByteArray("import io, sys\nsys.stdin = io.StringIO('')\n") << false
        << "Ostrel runner: the program replaced sys.stdin; no shell follows.\n" + finish.arg(0);
    QTest::newRow("closed its standard output")
        << QByteArray("import os, sys\nprint('out')\nsys.stdout.flush()\nos.close(1)\n") << false
        << "out\nOstrel runner: the program closed its standard streams; no shell follows.\n" + finish.arg(0);
    QTest::newRow("closed the channel's descriptor")
        << QByteArray("import os\nos.closerange(3, 4096)\nprint('out')\n") << false
        << "out\nOstrel runner: the program closed the channel's descriptor; the shell has ended.\n" + finish.arg(0);
}

void TstRunSession::run_ends_without_a_shell()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, stop);
    QFETCH(QString, ending);
    QSignalSpy shell(_session, &RunSession::shell_changed);
    const QString path = script(source);
    start_with_shell(path);
    if (stop) {
        QTRY_VERIFY(text().endsWith(QStringLiteral("out\n")));
        _session->stop();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!_runner->is_running(), 15000);
    QCOMPARE(text(), "Running at " + path + "\n" + ending);
    QVERIFY(shell.isEmpty());
    QVERIFY(!_session->in_shell());
    QVERIFY(!_view->input_open());
}

void TstRunSession::ctrl_c_and_stop_in_the_program_and_the_shell()
{
    const QString path = script("n = 7\nprint('start', flush=True)\nwhile True:\n    pass\n");
    start_with_shell(path);
    QTRY_VERIFY(text().endsWith(QStringLiteral("start\n")));
    // Ctrl+C while the program runs ends it with KeyboardInterrupt and its traceback, without
    // the runner's frames; the shell follows, with the program's names.
    QTest::keyClick(_view, Qt::Key_C, Qt::ControlModifier);
    QVERIFY2(prompted_after("\nKeyboardInterrupt\n\nProcess finished with exit code 130. Thank You for using Ostrel!\n>>> "),
             qPrintable(text()));
    QCOMPARE(text(), "Running at " + path + "\nstart\nTraceback (most recent call last):\n  File \"" + path +
                         "\", line 3, in <module>\n    while True:\nKeyboardInterrupt\n\nProcess finished with exit code 130."
                         " Thank You for using Ostrel!\n>>> ");
    QVERIFY(_session->in_shell());

    // Ctrl+C in a line that never ends interrupts the line; the shell stays.
    type_line(QStringLiteral("while True: pass"));
    QVERIFY(prompted_after(">>> while True: pass\n... "));
    type_line(QString());
    QTest::qWait(200);
    QVERIFY(text().endsWith(QStringLiteral(">>> while True: pass\n... \n")));
    QTest::keyClick(_view, Qt::Key_C, Qt::ControlModifier);
    QVERIFY2(prompted_after("\nKeyboardInterrupt\n>>> "), qPrintable(text()));
    type_line(QStringLiteral("n"));
    QVERIFY(prompted_after(">>> n\n7\n>>> "));

    // Stop while a line runs interrupts that line as well.
    type_line(QStringLiteral("import time; time.sleep(60)"));
    QTest::qWait(200);
    _session->stop();
    QVERIFY2(prompted_after("\nKeyboardInterrupt\n>>> "), qPrintable(text()));
    QVERIFY(_session->in_shell());

    // Stop at the prompt ends the shell with its process.
    _session->stop();
    QTRY_VERIFY(!_runner->is_running());
    QVERIFY(!_session->in_shell());
    QVERIFY(text().endsWith(QStringLiteral(">>> \n\nThe shell has ended.\n")));
    QVERIFY(!_view->input_open());
}

void TstRunSession::a_forked_child_ends_quietly_and_the_parent_keeps_the_shell()
{
    // The child runs the rest of the program too; the channel is the parent's alone, so the child
    // ends with its status and only the parent's end is reported, with one shell.
    const QString path = script("import os\n"
                                "pid = os.fork()\n"
                                "if pid:\n"
                                "    os.waitpid(pid, 0)\n"
                                "    print('parent')\n"
                                "else:\n"
                                "    print('child')\n");
    start_with_shell(path);
    QVERIFY2(prompted_after(FINISH_OK + ">>> "), qPrintable(text()));
    QCOMPARE(text(), "Running at " + path + "\nchild\nparent\n" + FINISH_OK + ">>> ");
    type_line(QStringLiteral("pid > 0"));
    QVERIFY(prompted_after(">>> pid > 0\nTrue\n>>> "));
}

void TstRunSession::bad_shell_lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("answer");
    // The end of the output after the line, before the next prompt.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("timeout_ms");
    QTest::newRow("output shaped as a channel message is only output")
        << R"(print('{"event":"ended","exit_code":9,"shell":false}'))" << QString()
        << R"({"event":"ended","exit_code":9,"shell":false})" "\n" << 15000;
    QTest::newRow("input() in a shell line is answered inline")
        << "input('Name? ')" << "Bob" << "Name? Bob\n'Bob'\n" << 15000;
    QTest::newRow("100 MB printed is held to the Output's limit")
        << "print(('y' * 99 + '\\n') * 1_000_000, end='')" << QString() << QString(99, u'y') + u'\n' << 240000;
}

void TstRunSession::bad_shell_lines()
{
    QFETCH(QString, line);
    QFETCH(QString, answer);
    QFETCH(QString, ending);
    QFETCH(int, timeout_ms);
    start_with_shell(script("x = [1, 2, 3]\n"));
    QVERIFY(prompted_after(FINISH_OK + ">>> "));
    type_line(line);
    if (!answer.isEmpty()) {
        QTRY_VERIFY(text().endsWith(QStringLiteral("Name? ")));
        type_line(answer);
    }
    QVERIFY2(prompted_after(ending + ">>> ", timeout_ms), qPrintable(text().right(300)));
    QVERIFY(_session->in_shell());
    QVERIFY(_view->document()->characterCount() <= MAX_OUTPUT_CHARS + 1000);
    // The shell goes on with the program's names.
    type_line(QStringLiteral("len(x)"));
    QVERIFY(prompted_after(">>> len(x)\n3\n>>> "));
}

OSTREL_TEST_MAIN(TstRunSession)
#include "tst_run_session.moc"
