// PythonRunner with a real interpreter: merged output in order, decoding across reads, answers,
// stopping with the program's children, failed starts and outsized output.
#include "core/run/runner.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>

using namespace ostrel;

// Runs small generated Python scripts through a PythonRunner and checks what its signals deliver.
// init() gives each test, and each data row, a fresh runner and temporary directory, and connects
// lambdas that gather text into _output and exit codes into _exit_codes. A test saves its program
// with script(), starts it with run_file() and usually blocks in collect_until_finished(), which
// runs the event loop so that the signals can arrive. cleanup() deletes the runner and then the
// directory.
class TstRunner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void output_and_errors_arrive_merged_in_order();
    void child_environment();
    void decoding_data();
    void decoding();
    void answers_reach_the_program_as_utf8();
    void stop_kills_the_program_and_its_children();
    void second_run_is_ignored();
    void missing_interpreter_is_reported();
    void bad_input_ends_cleanly_data();
    void bad_input_ends_cleanly();
    void default_interpreter_is_found_on_the_path();

private:
    QString script(const QByteArray &source);
    QString collect_until_finished(int timeout_ms = 20000);

    QTemporaryDir *_dir = nullptr;
    PythonRunner *_runner = nullptr;
    QString _output;
    // A list rather than one number, so that comparing with {0} also fails when finished arrives
    // twice or not at all.
    QList<int> _exit_codes;
};

void TstRunner::initTestCase()
{
    // This machine exports it; the runner must not depend on that to deliver output in order.
    qunsetenv("PYTHONUNBUFFERED");
    // Cleared too, so that the utf-8 child_environment() expects in this variable cannot come from
    // the test's own environment.
    qunsetenv("PYTHONIOENCODING");
    // A failure in initTestCase() makes Qt Test skip the test functions, so a machine without
    // Python gives this one message.
    QVERIFY2(!test_python().isEmpty(), "python3 is needed for these tests");
}

void TstRunner::init()
{
    _dir = new QTemporaryDir;
    _runner = new PythonRunner;
    _runner->set_interpreter(test_python());
    _output.clear();
    _exit_codes.clear();
    // Connected before a test creates its own spies. Qt calls directly connected slots in
    // connection order, so the text and exit code are already stored when a spy's wait() returns.
    connect(_runner, &PythonRunner::output_ready, this, [this](const QString &text) { _output += text; });
    connect(_runner, &PythonRunner::finished, this, [this](int code) { _exit_codes << code; });
}

void TstRunner::cleanup()
{
    // The runner goes first, while the directory its program works in still exists; deleting the
    // QTemporaryDir removes the folder with the script.
    delete _runner;
    _runner = nullptr;
    delete _dir;
    _dir = nullptr;
}

// Saves the source under one fixed name, so a second call in the same test overwrites the first
// program. Returns an empty path when the file cannot be opened.
QString TstRunner::script(const QByteArray &source)
{
    const QString path = _dir->filePath(QStringLiteral("prog.py"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The write may stay in the buffer until the QFile is destroyed on return, which flushes and
    // closes it before the caller starts the program.
    file.write(source);
    return path;
}

QString TstRunner::collect_until_finished(int timeout_ms)
{
    QSignalSpy finished(_runner, &PythonRunner::finished);
    // The end may have come before this spy existed, for example during an earlier QTRY loop.
    // Waiting then would run into the timeout, so the recorded codes are checked first. A real
    // timeout returns a marker text that shows up in the failing comparison.
    if (_exit_codes.isEmpty() && !finished.wait(timeout_ms))
        return QStringLiteral("<no end>");
    return _output;
}

void TstRunner::output_and_errors_arrive_merged_in_order()
{
    // Python block-buffers standard output when it goes to a pipe, so without unbuffered mode the
    // "out" lines would arrive together after the "err" lines.
    _runner->run_file(script("import sys, time\n"
                             "for i in range(3):\n"
                             "    print('out', i)\n"
                             "    print('err', i, file=sys.stderr)\n"
                             "    time.sleep(0.05)\n"
                             "raise SystemExit(3)\n"),
                      _dir->path());
    // Checked before the event loop runs again: the runner must count as running as soon as
    // run_file() returns.
    QVERIFY(_runner->is_running());
    QCOMPARE(collect_until_finished(), QStringLiteral("out 0\nerr 0\nout 1\nerr 1\nout 2\nerr 2\n"));
    QCOMPARE(_exit_codes, QList<int>{3});
    QVERIFY(!_runner->is_running());
}

void TstRunner::child_environment()
{
    // Set in this process before the start, to show that the runner adds its variables to the
    // inherited environment instead of replacing it.
    qputenv("OSTREL_TEST_INHERITED", "kept");
    _runner->run_file(script("import os, sys\n"
                             "print(os.getcwd())\n"
                             "print(os.environ.get('PYTHONUNBUFFERED'), os.environ.get('PYTHONIOENCODING'),\n"
                             "      os.environ.get('OSTREL_TEST_INHERITED'), sys.stdout.encoding)\n"
                             "print(sys.argv[1:])\n"),
                      _dir->path());
    // os.getcwd() reports the path with symbolic links resolved, so the expected path is made
    // canonical as well. The closing [] shows that the script gets no extra arguments.
    QCOMPARE(collect_until_finished(),
             QFileInfo(_dir->path()).canonicalFilePath() + QStringLiteral("\n1 utf-8 kept utf-8\n[]\n"));
    qunsetenv("OSTREL_TEST_INHERITED");
}

void TstRunner::decoding_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");
    // The doubled backslashes leave the escapes to Python, which writes the raw bytes. The pause
    // puts C3 and A9 into separate reads, so the decoder has to keep the first byte until the
    // second one comes.
    QTest::newRow("a character split over two writes with a pause arrives whole")
        << QByteArray("import sys, time\n"
                      "sys.stdout.buffer.write(b'caf\\xc3'); sys.stdout.flush(); time.sleep(0.3)\n"
                      "sys.stdout.buffer.write(b'\\xa9\\n'); sys.stdout.flush()\n")
        << QStringLiteral("caf\u00e9\n");
    QTest::newRow("an emoji split in three")
        << QByteArray("import sys, time\n"
                      "for part in (b'\\xf0\\x9f', b'\\x98', b'\\x80!'):\n"
                      "    sys.stdout.buffer.write(part); sys.stdout.flush(); time.sleep(0.1)\n")
        << QStringLiteral("\U0001F600!");
    // FF gives one replacement character. C3 opens a two-byte sequence that "(" cannot continue,
    // so it gives another one and the "(" itself is kept.
    QTest::newRow("invalid bytes become replacement characters")
        << QByteArray("import sys\nsys.stdout.buffer.write(b'a\\xffb\\xc3(\\n')\n")
        << QStringLiteral("a\ufffdb\ufffd(\n");
    // E2 82 are two bytes of a three-byte sequence. They can be reported only once the program has
    // ended, as a single replacement character for both.
    QTest::newRow("a sequence cut off by the end is not lost")
        << QByteArray("import sys\nsys.stdout.buffer.write(b'end\\xe2\\x82')\n")
        << QStringLiteral("end\ufffd");
    QTest::newRow("python's own text is utf-8") << QByteArray("print('Jos\u00e9 \u65e5\u672c \U0001F600')\n")
                                              << QStringLiteral("Jos\u00e9 \u65e5\u672c \U0001F600\n");
}

void TstRunner::decoding()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);
    _runner->run_file(script(source), _dir->path());
    QCOMPARE(collect_until_finished(), expected);
    QCOMPARE(_exit_codes, QList<int>{0});
}

void TstRunner::answers_reach_the_program_as_utf8()
{
    _runner->run_file(script("name = input('Name: ')\nprint(repr(name))\n"), _dir->path());
    // The prompt has no line break and the program is blocked in input(), so this passes only if
    // partial lines are delivered while the program runs.
    QTRY_COMPARE(_output, QStringLiteral("Name: "));
    _runner->write_input(QString()); // writes nothing: the program must still be waiting
    _runner->write_input(QStringLiteral("Jos\u00e9\n"));
    // repr() shows whether the two UTF-8 bytes were read as one character; a wrong encoding would
    // print other characters in place of the é.
    QCOMPARE(collect_until_finished(), QStringLiteral("Name: 'Jos\u00e9'\n"));
    _runner->write_input(QStringLiteral("after the end\n")); // nothing runs: ignored
}

void TstRunner::stop_kills_the_program_and_its_children()
{
    _runner->run_file(script("import subprocess, time\n"
                             "child = subprocess.Popen(['sleep', '100'])\n"
                             "print('child', child.pid, flush=True)\n"
                             "time.sleep(100)\n"),
                      _dir->path());
    // Waiting for the line break as well keeps a half-delivered process number from being parsed.
    QTRY_VERIFY(_output.startsWith(QStringLiteral("child ")) && _output.endsWith(u'\n'));
    // Skips the six characters of "child ", so "child 4242\n" gives 4242.
    const qint64 child = _output.mid(6).trimmed().toLongLong();
    QVERIFY(process_alive(child));
    QSignalSpy finished(_runner, &PythonRunner::finished);
    _runner->stop();
    QVERIFY(_exit_codes.isEmpty()); // the end is reported later, not inside stop()
    QVERIFY(finished.wait(10000));
    // A program ended by a signal is reported with the signal's number as its exit code.
    QCOMPARE(_exit_codes, QList<int>{SIGKILL});
    // The child is a separate process and may disappear slightly later than the program, so its
    // end is polled.
    QTRY_VERIFY(!process_alive(child));
    _runner->stop(); // idle: nothing happens
}

void TstRunner::second_run_is_ignored()
{
    // Each start leaves a line in starts.txt before the program waits for its answer.
    const QString path = script("import sys\n"
                                "open('starts.txt', 'a').write('start\\n')\n"
                                "print(sys.stdin.readline().strip())\n");
    // Both calls come before the event loop runs, so the second one meets a runner that has only
    // just started.
    _runner->run_file(path, _dir->path());
    _runner->run_file(path, _dir->path());
    // The relative name in the script resolves to _dir because that is the working directory
    // passed to run_file().
    QTRY_VERIFY(QFileInfo::exists(_dir->filePath("starts.txt")));
    _runner->write_input(QStringLiteral("once\n"));
    QCOMPARE(collect_until_finished(), QStringLiteral("once\n"));
    QCOMPARE(_exit_codes, QList<int>{0});
    QVERIFY(!_runner->is_running());
    QFile starts(_dir->filePath("starts.txt"));
    QVERIFY(starts.open(QIODevice::ReadOnly));
    // The script opens the file for appending, so a second start would leave "start\nstart\n".
    QCOMPARE(starts.readAll(), QByteArray("start\n"));
}

void TstRunner::missing_interpreter_is_reported()
{
    _runner->set_interpreter(QStringLiteral("/no/such/python3"));
    QSignalSpy failed(_runner, &PythonRunner::start_failed);
    _runner->run_file(script("print(1)\n"), _dir->path());
    // Polling accepts a failure reported inside run_file() as well as one reported later from the
    // event loop.
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("/no/such/python3"));
    QVERIFY(!failed.at(0).at(1).toString().isEmpty());
    QVERIFY(!_runner->is_running());
    // A failed start is announced by start_failed alone; finished must not follow it.
    QVERIFY(_exit_codes.isEmpty());

    // The runner is idle again: the next run starts.
    _runner->set_interpreter(test_python());
    _runner->run_file(script("print(2)\n"), _dir->path());
    QCOMPARE(collect_until_finished(), QStringLiteral("2\n"));
}

void TstRunner::bad_input_ends_cleanly_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("ending");
    // 50,000,000 times "x" plus the three letters of "END" makes 50,000,003 characters. Checking
    // the length and the last five characters avoids building an expected string of that size.
    QTest::newRow("50 MB without a line break")
        << QByteArray("import sys\nsys.stdout.write('x' * 50_000_000 + 'END')\n") << qsizetype(50'000'003) << "xxEND";
    QTest::newRow("a program closing its standard input")
        << QByteArray("import os, sys\nos.close(0)\nprint('closed', flush=True)\n") << qsizetype(7) << "closed\n";
}

void TstRunner::bad_input_ends_cleanly()
{
    QFETCH(QByteArray, source);
    QFETCH(qsizetype, length);
    QFETCH(QString, ending);
    _runner->run_file(script(source), _dir->path());
    // Neither program reads this answer, and one closes its input altogether. The unread text must
    // not keep the run from ending with code 0.
    _runner->write_input(QStringLiteral("answer\n"));
    const QString output = collect_until_finished(60000);
    QCOMPARE(output.size(), length);
    QVERIFY(output.endsWith(ending));
    QCOMPARE(_exit_codes, QList<int>{0});
}

void TstRunner::default_interpreter_is_found_on_the_path()
{
    const QString found = default_python_interpreter();
    QCOMPARE(found, QStandardPaths::findExecutable(QStringLiteral("python3")));
    // A new runner without set_interpreter() must already hold the default, unlike _runner, which
    // init() configures.
    PythonRunner runner;
    QCOMPARE(runner.interpreter(), found);
}

OSTREL_TEST_MAIN(TstRunner)
#include "tst_runner.moc"
