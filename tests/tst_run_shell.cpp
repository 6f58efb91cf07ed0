// The runner script driven over its channel with real programs: a run as the program sees it
// compared with a direct interpreter run, the shell after the run, and Ctrl+C in the shell.
#include "core/run/run_shell.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace ostrel;

namespace {

// This is an upper limit, not a delay: qWaitFor returns as soon as its condition holds, so a
// passing test rarely spends this long.
constexpr int WAIT_MS = 15000;

// Holds the arguments of one program_ended signal; shell says whether a shell follows the program.
struct Ended
{
    int exit_code = 0;
    bool shell = false;
};

// One program run by the runner in a folder of its own: the channel, the interpreter process and
// what arrived from both.
class ShellRun : public QObject
{
public:
    // The file is a local, so it is closed and its content written out when the constructor
    // returns, before start() can launch the interpreter on it.
    explicit ShellRun(const QByteArray &source)
    {
        QFile file(folder.filePath(QStringLiteral("prog.py")));
        if (file.open(QIODevice::WriteOnly))
            file.write(source);
        // The lists grow in order of arrival and are not cleared, so the tests can use their sizes
        // as counters; send() detects a new prompt by comparing prompts.size() before and after.
        connect(&channel, &ShellChannel::prompt_ready, this, [this](const QString &prompt) { prompts.append(prompt); });
        connect(&channel, &ShellChannel::program_ended, this,
                [this](int code, bool shell) { ended.append(Ended{code, shell}); });
        connect(&channel, &ShellChannel::globals_changed, this,
                [this](const QList<DebugVariable> &variables) { globals.append(variables); });
        connect(&channel, &ShellChannel::protocol_error, this, [this](const QString &why) { errors.append(why); });
        connect(&process, &QProcess::readyReadStandardOutput, this,
                [this] { output += process.readAllStandardOutput(); });
    }
    // A failed QVERIFY returns from the test at once, so finish() may not have run. Ending the
    // process here, before the members are destroyed, keeps it from outliving its folder and
    // channel.
    ~ShellRun() override
    {
        kill_console_process(process);
        process.waitForFinished(5000);
    }

    // Starts prog.py, named as a direct run in its folder would name it, and waits until the
    // program has ended (and the shell prompts, when one follows).
    bool start(const QStringList &arguments = {})
    {
        // Listening has to come first, because the channel's address is passed to the runner on
        // its command line.
        if (!channel.listen())
            return false;
        prepare_console_process(process);
        // direct_run() uses the same working directory and the same relative name, so the sys.argv
        // and __file__ a program prints can be compared as text.
        process.setWorkingDirectory(folder.path());
        process.start(test_python(), runner_arguments(runner_script_path(QStringLiteral(OSTREL_SOURCE_DIR)),
                                                       channel.address(), folder.path(), QStringLiteral("prog.py"),
                                                       arguments));
        // Without a shell the run is over once both the process and the channel have ended.
        return QTest::qWaitFor([&] {
            // True means that the waiting is over, not that a shell is there: it also comes when
            // the process is gone and the channel is not connected. Callers look at prompts to
            // tell the two cases apart.
            return !prompts.isEmpty() || (process.state() == QProcess::NotRunning && !channel.is_connected());
        }, WAIT_MS);
    }
    // Sends a shell line and waits for the next prompt.
    bool send(const QString &line)
    {
        // Counted before the line goes out, so that the prompt answering it is seen as new.
        const qsizetype before = prompts.size();
        if (!channel.send_line(line))
            return false;
        // The process's end also stops the wait, so a line that kills the shell does not use up
        // the whole limit; the size check after it then turns that case into false.
        return QTest::qWaitFor([&] { return prompts.size() > before || process.state() == QProcess::NotRunning; },
                               WAIT_MS)
               && prompts.size() > before;
    }
    // Closes the channel, which ends the shell, and waits for the process's end.
    bool finish()
    {
        channel.close();
        // On a timeout the process is still running, so the output may be incomplete and there is
        // no exit code to check yet.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, WAIT_MS))
            return false;
        // Picks up what readyReadStandardOutput has not delivered. Comparisons of the whole output
        // belong after finish() for this reason.
        output += process.readAllStandardOutput();
        return true;
    }
    // Decodes all bytes collected so far in one go, so a UTF-8 character split between two reads
    // still comes out whole.
    QString text() const { return QString::fromUtf8(output); }
    // Uses the latest globals_changed report alone, in the order it lists the variables; the
    // result is empty when no report has come.
    QStringList names() const
    {
        QStringList list;
        if (!globals.isEmpty())
            for (const DebugVariable &variable : globals.last())
                list.append(variable.name);
        return list;
    }
    // Symbolic links in the temporary folder's path are resolved, since this path is compared as
    // text with the one in a traceback.
    QString prog_path() const { return QDir(folder.path()).canonicalPath() + QStringLiteral("/prog.py"); }

    // Declared before the channel and the process and therefore destroyed after them, which is
    // when the directory is removed.
    QTemporaryDir folder;
    ShellChannel channel;
    QProcess process;
    QStringList prompts;
    QList<Ended> ended;
    QList<QList<DebugVariable>> globals;
    QStringList errors;
    // Raw bytes of the process's standard output. The tests also look for tracebacks here, so they
    // depend on standard error arriving in the same stream.
    QByteArray output;
};

// The same program run directly, `python3 prog.py ARGS` in its folder: output and exit code.
std::pair<QString, int> direct_run(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    // The same preparation as in ShellRun::start(), so that isatty() and the encoding can give
    // equal answers in both runs.
    prepare_console_process(process);
    process.setWorkingDirectory(folder);
    process.start(test_python(), QStringList{QStringLiteral("prog.py")} + arguments);
    process.waitForFinished(WAIT_MS);
    return {QString::fromUtf8(process.readAllStandardOutput()), process.exitCode()};
}

} // namespace

// The tests that run a program create their own ShellRun, with its own folder, channel and
// process, so nothing carries over from one to the next.
class TstRunShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void runs_as_a_direct_run_data();
    void runs_as_a_direct_run();
    void shell_lines_data();
    void shell_lines();
    void ctrl_c_interrupts_the_line_and_the_shell_stays();
    void program_that_closes_the_channel_ends_with_its_status();
    void channel_rejects_bad_messages();
};

void TstRunShell::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip the test functions, so a lacking interpreter
    // is reported once.
    QVERIFY2(!test_python().isEmpty(), "python3 is needed for these tests");
}

void TstRunShell::runs_as_a_direct_run_data()
{
    // There is no column for the expected output: it comes from direct_run(), so the rows do not
    // depend on the wording of one Python version.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<bool>("shell");
    QTest::newRow("what the program sees")
        << QByteArray("import sys, os\n"
                      "print(sys.argv, __file__, sys.path[0], __name__)\n"
                      "print({k: type(v).__name__ for k, v in globals().items()})\n"
                      "print(__spec__, __package__, __cached__, __doc__, __annotations__)\n"
                      "print(sys.modules['__main__'].__dict__ is globals(), __loader__.name)\n"
                      "print(sys.stdin.isatty(), sys.stdout.isatty(), sys.stdout.encoding)\n")
        << 0 << true;
    QTest::newRow("uncaught exception: its traceback has no runner frames")
        << QByteArray("def inner():\n"
                      "    raise ValueError('bad value')\n"
                      "def outer():\n"
                      "    try:\n"
                      "        1 / 0\n"
                      "    except ZeroDivisionError:\n"
                      "        inner()\n"
                      "print('before')\n"
                      "outer()\n")
        << 1 << true;
    // The bracket is never closed, so no statement of the program runs, yet a shell is still
    // expected, with status 1.
    QTest::newRow("syntax error") << QByteArray("x = (1,\n") << 1 << true;
    QTest::newRow("sys.exit(3): no shell") << QByteArray("import sys\nprint('out')\nsys.exit(3)\n") << 3 << false;
    // Given a string, sys.exit prints it to standard error and the status becomes 1.
    QTest::newRow("sys.exit with a message") << QByteArray("import sys\nsys.exit('bye')\n") << 1 << false;
    // os._exit ends the process without flushing Python's buffers, so without the explicit flush
    // "out" could be lost. It also leaves the runner no chance to report the end, which is why the
    // test expects no program_ended here.
    QTest::newRow("os._exit(4): no shell")
        << QByteArray("import os, sys\nprint('out')\nsys.stdout.flush()\nos._exit(4)\n") << 4 << false;
}

void TstRunShell::runs_as_a_direct_run()
{
    QFETCH(QByteArray, source);
    QFETCH(int, exit_code);
    QFETCH(bool, shell);
    ShellRun run(source);
    // The argument with a space shows that arguments reach the program unsplit.
    const QStringList arguments{QStringLiteral("one"), QStringLiteral("two words")};
    QVERIFY(run.start(arguments));
    QCOMPARE(run.prompts.isEmpty(), !shell);
    if (shell) {
        QCOMPARE(run.prompts, QStringList{QStringLiteral(">>> ")});
        QCOMPARE(run.ended.size(), 1);
        QCOMPARE(run.ended.first().exit_code, exit_code);
        QVERIFY(run.ended.first().shell);
    } else if (QTest::currentDataTag() != QLatin1String("os._exit(4): no shell")) {
        QCOMPARE(run.ended.size(), 1);
        QCOMPARE(run.ended.first().exit_code, exit_code);
        QVERIFY(!run.ended.first().shell);
    } else {
        QVERIFY(run.ended.isEmpty());
    }
    QVERIFY(run.finish());
    const auto [direct_output, direct_code] = direct_run(run.folder.path(), arguments);
    QCOMPARE(run.text(), direct_output);
    // The process keeps the program's status even after a shell: in the uncaught exception row,
    // closing the shell gives 1, not 0.
    QCOMPARE(run.process.exitCode(), exit_code);
    QCOMPARE(direct_code, exit_code);
    QVERIFY(!run.text().contains(QStringLiteral("ostrel_run")));
    QVERIFY(run.errors.isEmpty());
}

void TstRunShell::shell_lines_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QStringList>("lines");
    // The end of the output; %1 stands for the program's path.
    QTest::addColumn<QString>("output");
    // Includes the prompt that comes before the first line, so a row has one prompt more than it
    // has lines: the four lines that define and call g give five.
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QStringList>("names");
    // The import is there to show that modules are left out of the names: the rows using this
    // source expect x but not os.
    const QByteArray list = "import os\nx = [1, 2, 3]\n";
    const QString ps1 = QStringLiteral(">>> "), ps2 = QStringLiteral("... ");
    QTest::newRow("an expression prints its repr")
        << list << QStringList{"len(x)", "x"} << "3\n[1, 2, 3]\n" << QStringList{ps1, ps1, ps1} << QStringList{"x"};
    QTest::newRow("a function defined in the shell and called")
        << list << QStringList{"def g(a):", "    return a * len(x)", "", "g(2)"} << "6\n"
        << QStringList{ps1, ps2, ps2, ps1, ps1} << QStringList{"x", "g"};
    QTest::newRow("an exception in a shell line, then the next line")
        << list << QStringList{"x[5]", "len(x)"}
        << "Traceback (most recent call last):\n  File \"<stdin>\", line 1, in <module>\n"
           "IndexError: list index out of range\n3\n"
        << QStringList{ps1, ps1, ps1} << QStringList{"x"};
    // The loop variable stays in the namespace after the loop, so i joins x in the expected names.
    QTest::newRow("a compound statement runs at its empty line")
        << list << QStringList{"for i in x:", "    print(i * 10)", ""} << "10\n20\n30\n"
        << QStringList{ps1, ps2, ps2, ps1} << QStringList{"x", "i"};
    QTest::newRow("a syntax error in a shell line")
        << list << QStringList{"print(1))"}
        << "  File \"<stdin>\", line 1\n    print(1))\n            ^\nSyntaxError: unmatched ')'\n"
        << QStringList{ps1, ps1} << QStringList{"x"};
    QTest::newRow("after an uncaught exception the program's names are there")
        << QByteArray("x = [1, 2, 3]\nraise RuntimeError('late')\n") << QStringList{"len(x)"}
        << "RuntimeError: late\n3\n" << QStringList{ps1, ps1} << QStringList{"x"};
    QTest::newRow("a program function that raises, called in the shell")
        << QByteArray("def boom():\n    raise ValueError('in prog')\n") << QStringList{"boom()"}
        << "Traceback (most recent call last):\n  File \"<stdin>\", line 1, in <module>\n"
           "  File \"%1\", line 2, in boom\n    raise ValueError('in prog')\nValueError: in prog\n"
        << QStringList{ps1, ps1} << QStringList{"boom"};
}

void TstRunShell::shell_lines()
{
    QFETCH(QByteArray, source);
    QFETCH(QStringList, lines);
    QFETCH(QString, output);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, names);
    ShellRun run(source);
    QVERIFY(run.start());
    QCOMPARE(run.prompts.size(), 1);
    for (const QString &line : lines)
        QVERIFY2(run.send(line), qPrintable(run.text()));
    QCOMPARE(run.prompts, prompts);
    QCOMPARE(run.names(), names);
    QVERIFY(run.finish());
    // arg() is called just when there is a placeholder, because Qt prints a warning for a string
    // without one.
    const QString expected = output.contains(QStringLiteral("%1")) ? output.arg(run.prog_path()) : output;
    QVERIFY2(run.text().endsWith(expected), qPrintable(run.text()));
    // Prompts travel on the channel only.
    QVERIFY(!run.text().contains(QStringLiteral(">>>")));
    QVERIFY(!run.text().contains(QStringLiteral("ostrel_run")));
    // Errors in shell lines leave the status alone: after x[5] it is still 0, while the program
    // that raised RuntimeError ends with 1.
    QCOMPARE(run.process.exitCode(), run.ended.value(0).exit_code);
}

void TstRunShell::ctrl_c_interrupts_the_line_and_the_shell_stays()
{
    ShellRun run("x = [1, 2, 3]\n");
    QVERIFY(run.start());
    QVERIFY(run.send(QStringLiteral("while True: pass")));
    // Sent directly and not through send(), which would wait for a prompt: this empty line starts
    // the endless loop.
    QVERIFY(run.channel.send_line(QString()));
    QTest::qWait(300);
    QCOMPARE(run.prompts.size(), 2); // the loop runs: no prompt
    const qsizetype before = run.prompts.size();
    ::kill(pid_t(run.process.processId()), SIGINT);
    QTRY_VERIFY_WITH_TIMEOUT(run.prompts.size() > before, WAIT_MS);
    QCOMPARE(run.prompts.last(), QStringLiteral(">>> "));
    // Output and prompts travel separately, so the traceback may arrive after the prompt and needs
    // a wait of its own.
    QTRY_VERIFY(run.text().endsWith(QStringLiteral("  File \"<stdin>\", line 1, in <module>\nKeyboardInterrupt\n")));

    // Ctrl+C at a continuation prompt drops what was typed.
    QVERIFY(run.send(QStringLiteral("if True:")));
    QCOMPARE(run.prompts.last(), QStringLiteral("... "));
    // Taken after send(), so the continuation prompt is already counted and only a prompt that
    // follows the signal can pass the wait.
    const qsizetype waiting = run.prompts.size();
    ::kill(pid_t(run.process.processId()), SIGINT);
    QTRY_VERIFY_WITH_TIMEOUT(run.prompts.size() > waiting, WAIT_MS);
    QCOMPARE(run.prompts.last(), QStringLiteral(">>> "));

    // That this runs as a statement of its own, and prints 3, shows that the unfinished "if True:"
    // is gone.
    QVERIFY(run.send(QStringLiteral("len(x)")));
    QVERIFY(run.finish());
    QVERIFY2(run.text().endsWith(QStringLiteral("\nKeyboardInterrupt\n3\n")), qPrintable(run.text()));
    QCOMPARE(run.process.exitCode(), 0);
}

void TstRunShell::program_that_closes_the_channel_ends_with_its_status()
{
    // The shell cannot follow, so the process ends on its own, with the program's status and a
    // line that says why.
    ShellRun run("import os\nos.closerange(3, 4096)\nprint('done')\n");
    QVERIFY(run.start());
    QVERIFY(run.prompts.isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return run.process.state() == QProcess::NotRunning; }, WAIT_MS));
    QCOMPARE(run.process.exitCode(), 0);
    // finish() is not called here, so the last output comes through the readyRead signal and may
    // arrive after the process's end is seen.
    QTRY_VERIFY(run.text().startsWith(QStringLiteral("done\nOstrel runner: the program closed the channel")));
}

void TstRunShell::channel_rejects_bad_messages()
{
    // A runner that breaks the protocol: the channel ends with protocol_error and emits nothing else.
    ShellRun run("");
    QVERIFY(run.channel.listen());
    // No interpreter is started in this test; the socket plays the runner's part.
    QLocalSocket peer;
    peer.connectToServer(run.channel.address());
    QVERIFY(peer.waitForConnected(WAIT_MS));
    QSignalSpy errors(&run.channel, &ShellChannel::protocol_error);
    // One message per line: a hello, a prompt with a text that is not a prompt, then a proper
    // prompt. The last must be dropped as well, since it follows the error. The second literal
    // needs its own delimiter because its text contains the sequence that would close a plain raw
    // string.
    peer.write(R"({"event":"hello","protocol":1,"pid":1})" "\n"
               R"j({"event":"prompt","text":"exec('x')"})j" "\n"
               R"({"event":"prompt","text":">>> "})" "\n");
    peer.flush();
    QTRY_COMPARE(errors.size(), 1);
    QVERIFY(run.prompts.isEmpty());
    // After the error the channel refuses to send, too.
    QVERIFY(!run.channel.send_line(QStringLiteral("1")));
}

QTEST_MAIN(TstRunShell)
#include "tst_run_shell.moc"
