// The debugger script driven over its channel with real programs, and the channel's own checks of
// what it receives.
#include "core/run/debug_channel.h"
#include "core/run/runner.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>


using namespace ostrel;

namespace {

// Upper limit in milliseconds for most waits. A wait ends as soon as its condition holds, so a
// large value costs time mainly when a test fails.
constexpr int WAIT_MS = 15000;

// Returns the path, or a null string when the file cannot be opened, so callers can test the
// result for emptiness. The QFile closes when it goes out of scope, so the bytes are written out
// before an interpreter is pointed at the path.
QString write_file(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(text);
    return path;
}

// One program run under the debugger: a project folder holding prog.py, the channel, the
// interpreter process, and what arrived from both.
class DebugRun : public QObject
{
public:
    // Writes the program and connects the handlers, but starts nothing. Connecting before the
    // channel listens means no early signal is missed. A test then calls start(), or repeats its
    // steps by hand when it has to pass arguments.
    explicit DebugRun(const QByteArray &source)
    {
        program = write_file(folder.filePath(QStringLiteral("prog.py")), source);
        connect(&channel, &DebugChannel::stopped, this, [this](const DebugStop &stop) { stops.append(stop); });
        // Keeps the lines of each answer and drops the file name, since a run sets breakpoints in
        // one file, its own program.
        connect(&channel, &DebugChannel::breakpoints_set, this,
                [this](const QString &, const QList<int> &lines) { breakpoint_answers.append(lines); });
        connect(&channel, &DebugChannel::finished, this, [this](int code) { exit_codes.append(code); });
        connect(&channel, &DebugChannel::detached, this, [this](const QString &why) { detached.append(why); });
        connect(&channel, &DebugChannel::protocol_error, this, [this](const QString &why) { errors.append(why); });
        connect(&process, &QProcess::readyReadStandardOutput, this,
                [this] { output += process.readAllStandardOutput(); });
    }
    ~DebugRun() override
    {
        // A failed QVERIFY leaves the test function at once, often with the program paused or
        // looping. Killing it here and waiting for its end keeps it from outliving the test and
        // from using the folder while that is removed.
        kill_console_process(process);
        process.waitForFinished(5000);
    }

    // Starts the program and waits for its first stop, before its first line.
    bool start()
    {
        // Listening comes first because the channel's address goes to the interpreter on its
        // command line. The result is false when listening fails, when the process ends without a
        // stop, as it does on a syntax error, or when the wait times out.
        if (!channel.listen())
            return false;
        prepare_console_process(process);
        process.setWorkingDirectory(folder.path());
        process.start(test_python(), debugger_arguments(debugger_script_path(QStringLiteral(OSTREL_SOURCE_DIR)),
                                                        channel.address(), folder.path(), program));
        return wait_stops(1);
    }
    // The count is the total since the run began, with the stop at the start as number 1, not the
    // number of further stops. After two stops, the next one is therefore wait_stops(3).
    bool wait_stops(int count)
    {
        // The wait also ends when the process is gone, so a crashed program fails at once and does
        // not use up the whole timeout. The count is then tested again to tell which of the two
        // conditions ended the wait.
        return QTest::qWaitFor([&] { return stops.size() >= count || process.state() == QProcess::NotRunning; },
                               WAIT_MS)
               && stops.size() >= count;
    }
    // Waits, with the event loop running, for the program's end and the channel's.
    bool wait_end()
    {
        // The process's exit and the closing of the connection reach the event loop separately.
        // Waiting for both lets a final message on the channel arrive before a test looks at
        // exit_codes or detached.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning && !channel.is_connected(); },
                             WAIT_MS))
            return false;
        // Takes what the process wrote after the last read handler ran, so that text() is complete
        // once this returns true.
        output += process.readAllStandardOutput();
        return true;
    }
    // Needs at least one stop. The reference points into the list, so a test that goes on to
    // resume and still needs the old stop takes a copy.
    const DebugStop &last() const { return stops.last(); }
    // Decodes all the bytes together. Decoding piece by piece would damage a UTF-8 character that
    // was split between two reads.
    QString text() const { return QString::fromUtf8(output); }
    // Value of a variable in the last stop; a null string when it is not listed.
    QString value(const QString &name, DebugScope scope) const
    {
        // The scope is part of the match because a local and a global variable can have the same
        // name.
        for (const DebugVariable &variable : last().variables)
            if (variable.name == name && variable.scope == scope)
                return variable.value;
        return {};
    }
    // Names of both scopes in the order the channel gave them; a name present as both local and
    // global appears twice.
    QStringList names() const
    {
        QStringList list;
        for (const DebugVariable &variable : last().variables)
            list.append(variable.name);
        return list;
    }
    // Function names from the outermost frame to the innermost, so a stop inside a called function
    // reads as <module>, then that function.
    QStringList chain() const
    {
        QStringList list;
        for (const DebugFrame &frame : last().stack)
            list.append(frame.function);
        return list;
    }

    // Declared first and so destroyed last: the process and the channel are gone before the folder
    // is deleted.
    QTemporaryDir folder;
    QString program;
    DebugChannel channel;
    QProcess process;
    // All stops since the start. Nothing is removed, which is why wait_stops can work with totals.
    QList<DebugStop> stops;
    QList<QList<int>> breakpoint_answers;
    // A list and not a single number, so a test can tell "never reported" (empty) from "reported
    // once" (one entry) and would notice a second report.
    QList<int> exit_codes;
    QStringList detached;
    QStringList errors;
    // Raw output gathered while the event loop runs. Tests look for Python's tracebacks here as
    // well as for printed text.
    QByteArray output;
};

// Resumes at every stop until the program ends.
void resume_at_every_stop(DebugRun &run)
{
    // Queued, so that resume() runs from the event loop after the channel has finished emitting
    // the stop, not from inside that emission. The channel is also the context object, so the
    // connection ends together with it.
    QObject::connect(&run.channel, &DebugChannel::stopped, &run.channel, [&run] { run.channel.resume(); },
                     Qt::QueuedConnection);
}

// Builds a stop by hand, without a program. File and line are the same in all of them, so two such
// stops differ just in function, depth and variables.
DebugStop make_stop(const QString &function, int depth, const QList<DebugVariable> &variables)
{
    DebugStop stop;
    stop.file = QStringLiteral("/p/prog.py");
    stop.line = 1;
    // Fills the outer frames; the named function then goes last, as the innermost. Depth 3 with
    // "f" gives <module>, <module>, f, and a depth of 1 or less still gives the one frame for the
    // function.
    for (int i = 0; i < depth - 1; ++i)
        stop.stack.append({QStringLiteral("<module>"), stop.file, 1, 0});
    stop.stack.append({function, stop.file, 1, 0});
    stop.variables = variables;
    return stop;
}

} // namespace

// Most tests follow one pattern: start a DebugRun, send a command, wait for the total number of
// stops to rise by one, and compare the new stop. They end with resume() and wait_end(), after
// which output and exit codes are complete. The channel's own tests use no interpreter: a bare
// local socket plays the debugger and writes the messages as bytes. The test of changed variables
// needs neither.
class TstDebugger : public QObject
{
    Q_OBJECT
private slots:
    void runs_like_a_plain_run();
    void steps_through_a_program();
    void returned_values_while_stepping_data();
    void returned_values_while_stepping();
    void breakpoint_met_while_stepping_shows_no_return_value();
    void steps_over_library_code_but_into_project_callbacks();
    void breakpoints_move_to_code_lines();
    void breakpoint_set_while_running_is_hit();
    void uncaught_exception_stops_then_prints_traceback();
    void syntax_error_prints_as_a_plain_run();
    void variables_are_filtered_and_bounded();
    void stop_ends_the_program_data();
    void stop_ends_the_program();
    void hostile_programs_end_cleanly_data();
    void hostile_programs_end_cleanly();
    void large_output_per_step_does_not_block_steps();
    void changed_variables_data();
    void changed_variables();
    void late_prompt_after_a_step_is_ignored();
    void channel_rejects_bad_messages_data();
    void channel_rejects_bad_messages();
    void channel_accepts_one_connection_only();
};

// Runs the same program twice in the same folder with the same arguments, first directly and then
// under the debugger, and compares what the two runs print about their own surroundings.
void TstDebugger::runs_like_a_plain_run()
{
    DebugRun run("import sys, os\n"
                 "print(__name__, __file__, sys.argv)\n"
                 "print(sys.path[0], os.getcwd())\n"
                 "print(any(os.path.isfile(os.path.join(p, 'ostrel_debug.py')) for p in sys.path))\n"
                 "print(sys.gettrace() is None)\n"
                 "print(os.environ.get('PYTHONIOENCODING'), os.environ.get('PYTHONUNBUFFERED'))\n");
    const QStringList arguments{QStringLiteral("--flag"), QStringLiteral("two words")};
    QProcess plain;
    prepare_console_process(plain);
    plain.setWorkingDirectory(run.folder.path());
    plain.start(test_python(), QStringList{run.program} + arguments);
    QVERIFY(plain.waitForFinished(WAIT_MS));
    const QString expected = QString::fromUtf8(plain.readAllStandardOutput());
    // Checks the reference run itself. If the interpreter failed to start, both outputs could be
    // empty and the comparison at the end would prove nothing.
    QVERIFY(expected.contains(QStringLiteral("__main__")));
    // The last three lines of a plain run: the debugger script is in no sys.path folder, no trace
    // function is set, and output is UTF-8 and unbuffered. Under the debugger the first answer
    // must stay False, so the script's folder must not show in sys.path either.
    QVERIFY(expected.endsWith(QStringLiteral("False\nTrue\nutf-8 1\n")));

    // Does by hand what DebugRun::start() does, because that method passes no program arguments.
    QVERIFY(run.channel.listen());
    prepare_console_process(run.process);
    run.process.setWorkingDirectory(run.folder.path());
    run.process.start(test_python(), debugger_arguments(debugger_script_path(QStringLiteral(OSTREL_SOURCE_DIR)),
                                                        run.channel.address(), run.folder.path(), run.program,
                                                        arguments));
    QVERIFY(run.wait_stops(1));
    run.channel.resume();
    QVERIFY(run.wait_end());
    // Tracing is on while the program runs: that answer alone differs from a plain run.
    QCOMPARE(run.text(), QString(expected).replace(QStringLiteral("False\nTrue\n"), QStringLiteral("False\nFalse\n")));
}

void TstDebugger::steps_through_a_program()
{
    DebugRun run("def double(a):\n"      // 1
                 "    b = a * 2\n"       // 2
                 "    return b\n"        // 3
                 "x = 1\n"               // 4
                 "y = double(x)\n"       // 5
                 "z = double(y)\n"       // 6
                 "print('z is', z)\n");  // 7
    QVERIFY(run.start());
    QCOMPARE(run.last().reason, QStringLiteral("start"));
    QCOMPARE(run.last().line, 1);
    // Compares canonical paths, because the temporary folder may be reached through a symbolic
    // link and the two sides may spell the same file differently.
    QCOMPARE(QFileInfo(run.last().file).canonicalFilePath(), QFileInfo(run.program).canonicalFilePath());
    QCOMPARE(run.chain(), QStringList{QStringLiteral("<module>")});

    run.channel.step_over();
    run.channel.step_over(); // a second key press before the stop arrives sends nothing
    QVERIFY(run.wait_stops(2));
    QCOMPARE(run.last().line, 4);
    run.channel.step_over();
    QVERIFY(run.wait_stops(3));
    QCOMPARE(run.last().line, 5);
    QCOMPARE(run.value(QStringLiteral("x"), DebugScope::Global), QStringLiteral("1"));

    run.channel.step_into();
    QVERIFY(run.wait_stops(4));
    // The stop is on the first line of the body, with the argument already bound: double(1) has a
    // = 1.
    QCOMPARE(run.last().line, 2);
    QCOMPARE(run.chain(), (QStringList{QStringLiteral("<module>"), QStringLiteral("double")}));
    QCOMPARE(run.value(QStringLiteral("a"), DebugScope::Local), QStringLiteral("1"));
    QCOMPARE(call_chain_text(run.last()), QStringLiteral("<module> → double"));

    run.channel.step_over();
    QVERIFY(run.wait_stops(5));
    QCOMPARE(run.last().line, 3);
    QCOMPARE(run.value(QStringLiteral("b"), DebugScope::Local), QStringLiteral("2"));
    // Stepping over the function's last line stops on the caller's line with the value returned,
    // then on its next line.
    run.channel.step_over();
    QVERIFY(run.wait_stops(6));
    QCOMPARE(run.last().line, 5);
    QVERIFY(run.last().returned);
    QCOMPARE(run.last().returned->value, QStringLiteral("2"));
    run.channel.step_over();
    QVERIFY(run.wait_stops(7));
    QCOMPARE(run.last().line, 6);
    // The returned value belongs to the one stop right after the call was left; the following stop
    // no longer carries it.
    QVERIFY(!run.last().returned);
    QCOMPARE(run.value(QStringLiteral("y"), DebugScope::Global), QStringLiteral("2"));

    run.channel.step_into();
    QVERIFY(run.wait_stops(8));
    QCOMPARE(run.last().line, 2);
    run.channel.step_out();
    QVERIFY(run.wait_stops(9));
    // Leaving double(2) lands on the calling line, where the assignment is still to be made. z is
    // therefore looked at one step later, when it is 4.
    QCOMPARE(run.last().line, 6);
    run.channel.step_over();
    QVERIFY(run.wait_stops(10));
    QCOMPARE(run.last().line, 7);
    QCOMPARE(run.value(QStringLiteral("z"), DebugScope::Global), QStringLiteral("4"));

    run.channel.resume();
    QVERIFY(run.wait_end());
    QCOMPARE(run.process.exitCode(), 0);
    // The exit code is checked twice: as the process's own, and as the one reported over the
    // channel.
    QCOMPARE(run.exit_codes, QList<int>{0});
    QCOMPARE(run.text(), QStringLiteral("z is 4\n"));
}

void TstDebugger::returned_values_while_stepping_data()
{
    // Steps: o = over, i = into, u = out. Each stop after the start as "<line>" or
    // "<line> <function>=<value>" when it shows what the call it left returned.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("stops");
    const QByteArray fact = "def fact(n):\n"                 // 1
                            "    if n <= 1:\n"               // 2
                            "        return 1\n"             // 3
                            "    return n * fact(n - 1)\n"   // 4
                            "result = fact(4)\n"             // 5
                            "print(result)\n";               // 6
    QTest::newRow("step out climbs the recursion one return at a time")
        << fact << "oioioiuuuo"
        << QStringList{"5", "2", "4", "2", "4", "2", "4 fact=2", "4 fact=6", "5 fact=24", "6"};
    QTest::newRow("step over a recursive return stops at the caller")
        << fact << "oiooo" << QStringList{"5", "2", "4", "5 fact=24", "6"};
    QTest::newRow("step over a call shows its value on the next line")
        << fact << "oo" << QStringList{"5", "6 fact=24"};
    const QByteArray methods = "class Box:\n"                       // 1
                               "    def area(self):\n"              // 2
                               "        return 6\n"                 // 3
                               "def long():\n"                      // 4
                               "    return 'x' * 1000\n"            // 5
                               "a = Box().area()\n"                 // 6
                               "b = long()\n"                       // 7
                               "c = len('ab')\n"                    // 8
                               "print(a, c)\n";                     // 9
    // Stepping into Box() has no Python code to enter, so the first stop is inside area. Stepping
    // into from its return line leaves it like a step over does. The method is named with its
    // class, Box.area.
    QTest::newRow("step into then off a method's return")
        << methods << "ooiii" << QStringList{"4", "6", "3", "6 Box.area=6", "7"};
    QTest::newRow("a long value is cut; a built-in call shows nothing")
        << methods << "ooooo"
        << QStringList{"4", "6", "7 Box.area=6",
                       "8 long='" + QString(97, QLatin1Char('x')) + "..." + QString(98, QLatin1Char('x')) + "'", "9"};
    const QByteArray raising = "def bad():\n"               // 1
                               "    raise ValueError\n"     // 2
                               "try:\n"                     // 3
                               "    bad()\n"                // 4
                               "except ValueError:\n"       // 5
                               "    pass\n"                 // 6
                               "def gen():\n"               // 7
                               "    yield 1\n"              // 8
                               "    yield 2\n"              // 9
                               "g = gen()\n"                // 10
                               "v = next(g)\n"              // 11
                               "print(v)\n";                // 12
    QTest::newRow("an exception or a yield leaving a function shows no value")
        << raising << "ooioooooio" << QStringList{"3", "4", "2", "5", "6", "7", "10", "11", "8", "12"};
}

void TstDebugger::returned_values_while_stepping()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, steps);
    QFETCH(QStringList, stops);
    DebugRun run(source);
    QVERIFY(run.start());
    QStringList seen;
    for (const QChar step : steps) {
        // Read before the command is sent, so the wait below asks for exactly one stop more than
        // there was.
        const int count = int(run.stops.size());
        if (step == QLatin1Char('o'))
            run.channel.step_over();
        else if (step == QLatin1Char('i'))
            run.channel.step_into();
        else
            run.channel.step_out();
        // On failure, prints the stops reached so far and the program's output, which shows at
        // which step the path broke off.
        QVERIFY2(run.wait_stops(count + 1), qPrintable(seen.join(QStringLiteral(" | ")) + "\n" + run.text()));
        const DebugStop &stop = run.last();
        QString text = QString::number(stop.line);
        if (stop.returned) {
            text += QStringLiteral(" %1=%2").arg(stop.returned->function, stop.returned->value);
            QVERIFY(stop.returned->value.size() <= 200);
        }
        seen.append(text);
    }
    QCOMPARE(seen, stops);
    run.channel.resume();
    QVERIFY(run.wait_end());
    QCOMPARE(run.process.exitCode(), 0);
}

void TstDebugger::breakpoint_met_while_stepping_shows_no_return_value()
{
    DebugRun run("def g():\n"          // 1
                 "    return 5\n"      // 2
                 "def h():\n"          // 3
                 "    return 7\n"      // 4
                 "y = g() + h()\n"     // 5
                 "print(y)\n");        // 6
    QVERIFY(run.start());
    run.channel.set_breakpoints(run.program, {4});
    // The debugger's answer is awaited before stepping, so the breakpoint is known to be in place
    // when h is called.
    QTRY_COMPARE(run.breakpoint_answers.size(), 1);
    for (int line : {3, 5}) {
        run.channel.step_over();
        QVERIFY(run.wait_stops(int(run.stops.size()) + 1));
        QCOMPARE(run.last().line, line);
    }
    // Stepping over line 5: g returns, then the breakpoint in h stops, where g's value would mislead.
    run.channel.step_over();
    QVERIFY(run.wait_stops(4));
    QCOMPARE(run.last().reason, QStringLiteral("breakpoint"));
    QVERIFY(!run.last().returned);
    run.channel.step_over();
    QVERIFY(run.wait_stops(5));
    QCOMPARE(run.last().line, 5);
    QVERIFY(run.last().returned);
    QCOMPARE(run.last().returned->function, QStringLiteral("h"));
    QCOMPARE(run.last().returned->value, QStringLiteral("7"));
    run.channel.resume();
    QVERIFY(run.wait_end());
    QCOMPARE(run.text(), QStringLiteral("12\n"));
}

void TstDebugger::steps_over_library_code_but_into_project_callbacks()
{
    DebugRun run("import textwrap\n"                       // 1
                 "def key(v):\n"                           // 2
                 "    return -v\n"                         // 3
                 "t = textwrap.dedent('  a\\n  b')\n"      // 4
                 "s = sorted([1, 2], key=key)\n"           // 5
                 "print(s)\n");                            // 6
    QVERIFY(run.start());
    run.channel.step_over();
    QVERIFY(run.wait_stops(2));
    run.channel.step_over();
    QVERIFY(run.wait_stops(3));
    QCOMPARE(run.last().line, 4);
    run.channel.step_into();
    QVERIFY(run.wait_stops(4));
    QCOMPARE(run.last().line, 5);
    // sorted is built in, but it calls key, which is project code, so the step stops inside the
    // callback. The chain shows no entry for sorted, as built-in functions have no Python frame.
    run.channel.step_into();
    QVERIFY(run.wait_stops(5));
    QCOMPARE(run.last().line, 3);
    QCOMPARE(run.chain(), (QStringList{QStringLiteral("<module>"), QStringLiteral("key")}));
    run.channel.resume();
    QVERIFY(run.wait_end());
    QCOMPARE(run.text(), QStringLiteral("[2, 1]\n"));
}

void TstDebugger::breakpoints_move_to_code_lines()
{
    DebugRun run("total = 0\n"               // 1
                 "\n"                        // 2
                 "# add them up\n"           // 3
                 "for i in range(3):\n"      // 4
                 "    total += i\n"          // 5
                 "\n"                        // 6
                 "print(total)\n"            // 7
                 "# the end\n");             // 8
    QVERIFY(run.start());
    run.channel.set_breakpoints(run.program, {2, 5, 6, 8});
    QTRY_COMPARE_WITH_TIMEOUT(run.breakpoint_answers.size(), 1, WAIT_MS);
    // 2 moves to the loop, 6 to the print, 8 holds no code and has none after it.
    QCOMPARE(run.breakpoint_answers.first(), (QList<int>{4, 5, 7}));

    QList<int> hits;
    for (int i = 0; i < 8; ++i) {
        run.channel.resume();
        QVERIFY(run.wait_stops(i + 2));
        QCOMPARE(run.last().reason, QStringLiteral("breakpoint"));
        hits.append(run.last().line);
    }
    QCOMPARE(hits, (QList<int>{4, 5, 4, 5, 4, 5, 4, 7}));
    QCOMPARE(run.value(QStringLiteral("total"), DebugScope::Global), QStringLiteral("3"));
    run.channel.resume();
    QVERIFY(run.wait_end());
    QCOMPARE(run.text(), QStringLiteral("3\n"));
}

void TstDebugger::breakpoint_set_while_running_is_hit()
{
    // The loop runs until a file appears; the breakpoint goes into the loop after it started.
    DebugRun run("import os, time\n"                          // 1
                 "def wait():\n"                               // 2
                 "    print('waiting')\n"                      // 3
                 "    while not os.path.exists('go'):\n"       // 4
                 "        time.sleep(0.01)\n"                  // 5
                 "    return True\n"                           // 6
                 "print('waited', wait())\n");                 // 7
    QVERIFY(run.start());
    run.channel.resume();
    // The printed word proves that wait() is already running, so the breakpoint has to take effect
    // in a frame that was entered without one.
    QTRY_VERIFY_WITH_TIMEOUT(run.output.contains("waiting"), WAIT_MS);
    run.channel.set_breakpoints(run.program, {5});
    QVERIFY(run.wait_stops(2));
    QCOMPARE(run.last().line, 5);
    QCOMPARE(run.chain(), (QStringList{QStringLiteral("<module>"), QStringLiteral("wait")}));
    // The program runs in this folder and tests for the relative name 'go'. Its existence is
    // enough, so the file stays empty. It is created while the program is paused, and the next
    // check of the loop condition finds it.
    QVERIFY(!write_file(run.folder.filePath(QStringLiteral("go")), "").isEmpty());
    // An empty list takes the file's breakpoints away, so the resume below can run to the end.
    run.channel.set_breakpoints(run.program, {});
    run.channel.resume();
    QVERIFY(run.wait_end());
    QCOMPARE(run.text(), QStringLiteral("waiting\nwaited True\n"));
}

void TstDebugger::uncaught_exception_stops_then_prints_traceback()
{
    DebugRun run("import json\n"                    // 1
                 "def parse(text):\n"               // 2
                 "    value = json.loads(text)\n"   // 3
                 "    return value\n"               // 4
                 "print('start')\n"                 // 5
                 "parse('{oops')\n");               // 6
    QVERIFY(run.start());
    run.channel.resume();
    QVERIFY(run.wait_stops(2));
    // A copy, because the list that last() refers into can change when the program goes on.
    const DebugStop stop = run.last();
    QCOMPARE(stop.reason, QStringLiteral("exception"));
    // The innermost project frame, not the library code that raised.
    QCOMPARE(stop.line, 3);
    QCOMPARE(run.chain(), (QStringList{QStringLiteral("<module>"), QStringLiteral("parse")}));
    QVERIFY(stop.exception.has_value());
    QCOMPARE(stop.exception->type, QStringLiteral("JSONDecodeError"));
    QVERIFY(stop.exception->message.startsWith(QStringLiteral("Expecting property name")));
    QCOMPARE(run.value(QStringLiteral("text"), DebugScope::Local), QStringLiteral("'{oops'"));
    // The stop comes before Python prints anything about the error, so the variables can be looked
    // at first. The traceback follows after the resume.
    QVERIFY(!run.text().contains(QStringLiteral("Traceback")));

    run.channel.resume();
    QVERIFY(run.wait_end());
    QCOMPARE(run.process.exitCode(), 1);
    QCOMPARE(run.exit_codes, QList<int>{1});
    const QString text = run.text();
    QVERIFY2(text.startsWith(QStringLiteral("start\nTraceback (most recent call last):\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("line 6, in <module>")));
    QVERIFY(text.contains(QStringLiteral("json.decoder.JSONDecodeError: Expecting property name")));
    // The traceback must read as in a plain run, so none of the debugger's own frames may appear
    // in it.
    QVERIFY2(!text.contains(QStringLiteral("ostrel_debug")), qPrintable(text));
}

void TstDebugger::syntax_error_prints_as_a_plain_run()
{
    DebugRun run("x = (1,\n");
    QVERIFY(!run.start()); // nothing runs, so nothing stops
    // The end is still reported over the channel although no line of the program ran, with exit
    // code 1 as for a plain run.
    QVERIFY(run.wait_end());
    QCOMPARE(run.exit_codes, QList<int>{1});
    // Starts with the file line and not with "Traceback", as Python does for a syntax error in the
    // script it was asked to run.
    QVERIFY2(run.text().startsWith(QStringLiteral("  File \"")), qPrintable(run.text()));
    QVERIFY(run.text().endsWith(QStringLiteral("SyntaxError: '(' was never closed\n")));
    QVERIFY(!run.text().contains(QStringLiteral("ostrel_debug")));
}

void TstDebugger::variables_are_filtered_and_bounded()
{
    // Four classes make trouble when shown: Raises fails, Slow sleeps 30 seconds, which is longer
    // than WAIT_MS, Spins loops and swallows all exceptions, so raising one inside it does not end
    // it, and Huge returns ten million characters. The debugger has to give up on the first three
    // and cut the last.
    DebugRun run("import os\n"
                 "import time\n"
                 "from math import sqrt\n"
                 "from collections import OrderedDict\n"
                 "__version__ = '1.0'\n"
                 "class Raises:\n"
                 "    def __repr__(self): raise ValueError('no repr')\n"
                 "class Slow:\n"
                 "    def __repr__(self):\n"
                 "        time.sleep(30)\n"
                 "        return 'slow'\n"
                 "class Spins:\n"
                 "    def __repr__(self):\n"
                 "        while True:\n"
                 "            try:\n"
                 "                time.sleep(0.001)\n"
                 "            except BaseException:\n"
                 "                pass\n"
                 "class Huge:\n"
                 "    def __repr__(self): return 'h' * 10_000_000\n"
                 "def helper():\n"
                 "    pass\n"
                 "def main():\n"
                 "    raises, slow, spins, huge = Raises(), Slow(), Spins(), Huge()\n"
                 "    numbers = list(range(100_000))\n"
                 "    text = 'é' * 1000\n"
                 "    return 0\n"
                 "main()\n");
    QVERIFY(run.start());
    run.channel.set_breakpoints(run.program, {27});
    run.channel.resume();
    QVERIFY(run.wait_stops(2));
    QCOMPARE(run.last().line, 27);

    const QStringList names = run.names();
    // Imported modules and names, and those Python puts into each module, would bury the program's
    // own variables. A name with double underscores that the program sets itself, such as
    // __version__, is still shown.
    for (const char *hidden : {"os", "time", "sqrt", "OrderedDict", "__name__", "__file__", "__builtins__"})
        QVERIFY2(!names.contains(QLatin1String(hidden)), hidden);
    for (const char *shown : {"__version__", "Raises", "helper", "main", "numbers", "text"})
        QVERIFY2(names.contains(QLatin1String(shown)), shown);

    const QString unavailable = QStringLiteral("<unavailable>");
    QCOMPARE(run.value(QStringLiteral("raises"), DebugScope::Local), unavailable);
    QCOMPARE(run.value(QStringLiteral("slow"), DebugScope::Local), unavailable);
    QCOMPARE(run.value(QStringLiteral("spins"), DebugScope::Local), unavailable);
    const QString huge = run.value(QStringLiteral("huge"), DebugScope::Local);
    QVERIFY(huge.startsWith(QStringLiteral("hhhh")));
    QVERIFY(run.value(QStringLiteral("numbers"), DebugScope::Local).startsWith(QStringLiteral("[0, 1, 2, ")));
    QVERIFY(run.value(QStringLiteral("text"), DebugScope::Local).startsWith(QStringLiteral("'éé")));
    // The limit holds for the whole list, including the text of 1000 characters, the list of
    // 100000 numbers and the huge repr.
    for (const DebugVariable &variable : run.last().variables)
        QVERIFY2(variable.value.size() <= 200, qPrintable(variable.name));
    for (const DebugVariable &variable : run.last().variables)
        if (variable.name == QLatin1String("numbers"))
            QCOMPARE(variable.type, QStringLiteral("list"));

    run.channel.resume();
    QVERIFY(run.wait_end());
    // Giving up on a repr must leave no trace in the program itself: it goes on and ends normally.
    QCOMPARE(run.process.exitCode(), 0);
}

void TstDebugger::stop_ends_the_program_data()
{
    QTest::addColumn<bool>("while_paused");
    QTest::newRow("while paused") << true;
    QTest::newRow("while running") << false;
}

void TstDebugger::stop_ends_the_program()
{
    QFETCH(bool, while_paused);
    DebugRun run("import time\n"
                 "print('running')\n"
                 "while True:\n"
                 "    time.sleep(0.01)\n");
    QVERIFY(run.start());
    if (!while_paused) {
        run.channel.resume();
        QTRY_VERIFY_WITH_TIMEOUT(run.output.contains("running"), WAIT_MS);
    }
    run.channel.stop();
    QVERIFY(run.wait_end());
    // A program ended by stop() reports no exit code, which tells this end from a normal one.
    QVERIFY(run.exit_codes.isEmpty());
}

void TstDebugger::hostile_programs_end_cleanly_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QList<int>>("breakpoints");
    QTest::addColumn<QString>("expected_output");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<bool>("channel_survives"); // so the end is reported over it

    // Closes descriptors 3 to 4095, the channel's among them. The next open can then be given the
    // channel's old number, so that number may now stand for the program's own file. The debugger
    // has to notice this, say so in the output, as the channel can no longer carry it, and let the
    // program finish with code 0.
    QTest::newRow("closes every descriptor")
        << QByteArray("import os\n"
                      "os.closerange(3, 4096)\n"
                      "f = open(__file__)\n"
                      "x = 1\n"
                      "print('after close', x)\n")
        << QList<int>{4}
        << QStringLiteral("closed the channel's descriptor") << 0 << false;
    // Looks for sockets among the descriptors and writes 7,000,000 bytes of text without a line
    // end into each. The channel must give up on the connection with an error, while the program
    // itself goes on to its last line.
    QTest::newRow("floods the channel")
        << QByteArray("import os, stat\n"
                      "for fd in range(3, 1024):\n"
                      "    try:\n"
                      "        if stat.S_ISSOCK(os.fstat(fd).st_mode): os.write(fd, b'garbage' * 1000000)\n"
                      "    except OSError:\n"
                      "        pass\n"
                      "x = 1\n"
                      "print('after flood')\n")
        << QList<int>{7}
        << QStringLiteral("after flood") << 0 << false;
    // The child inherits the debugger's state and its connection, but must neither stop nor write
    // to the channel. os._exit ends it without the interpreter's cleanup, and waitpid keeps the
    // parent's last line after the child's.
    QTest::newRow("forks")
        << QByteArray("import os\n"
                      "pid = os.fork()\n"
                      "x = 1\n"
                      "if pid == 0:\n"
                      "    print('child', x)\n"
                      "    os._exit(0)\n"
                      "os.waitpid(pid, 0)\n"
                      "print('parent', x)\n")
        << QList<int>{3, 8}
        << QStringLiteral("parent 1") << 0 << true;
    // The program replaces the debugger's trace function and then removes its own. Debugging is
    // over from then on, but the channel still works, so the reason and the exit code are
    // reported.
    QTest::newRow("sets its own trace function")
        << QByteArray("import sys\n"
                      "sys.settrace(lambda *args: None)\n"
                      "x = 1\n"
                      "sys.settrace(None)\n"
                      "print('after settrace', x)\n")
        << QList<int>{3, 5}
        << QStringLiteral("after settrace 1") << 0 << true;
    // Near the recursion limit the trace function may itself have no room left to run, and Python
    // drops a trace function that raises. The program catches its error and goes on, so the loss
    // has to be reported as the end of debugging.
    QTest::newRow("catches the recursion limit")
        << QByteArray("def deeper(n):\n"
                      "    return deeper(n + 1)\n"
                      "try:\n"
                      "    deeper(0)\n"
                      "except RecursionError:\n"
                      "    print('caught')\n"
                      "x = 1\n")
        << QList<int>{7}
        << QStringLiteral("caught") << 0 << true;
    // Nothing catches the error here, so the debugger must still manage to stop on it at the
    // deepest point, and the program then ends with code 1.
    QTest::newRow("meets the recursion limit")
        << QByteArray("def deeper(n):\n"
                      "    return deeper(n + 1)\n"
                      "deeper(0)\n")
        << QList<int>{}
        << QStringLiteral("RecursionError: maximum recursion depth exceeded") << 1 << true;
}

void TstDebugger::hostile_programs_end_cleanly()
{
    QFETCH(QByteArray, source);
    QFETCH(QList<int>, breakpoints);
    QFETCH(QString, expected_output);
    QFETCH(int, exit_code);
    QFETCH(bool, channel_survives);
    DebugRun run(source);
    QVERIFY(run.start());
    // A breakpoint after the harm: the debugger meets the broken channel there, not at the end.
    run.channel.set_breakpoints(run.program, breakpoints);
    run.channel.resume();
    // No event is handled between the resume above and this connection, so the next stop cannot
    // slip through without being answered.
    resume_at_every_stop(run);
    QVERIFY(run.wait_end());
    QVERIFY2(run.text().contains(expected_output), qPrintable(run.text().left(2000)));
    QCOMPARE(run.process.exitCode(), exit_code);
    // With a broken channel the list must be empty: the exit code is then known from the process
    // alone.
    QCOMPARE(run.exit_codes, channel_survives ? QList<int>{exit_code} : QList<int>{});
    QVERIFY(!run.text().contains(QStringLiteral("Ostrel debugger: internal error")));
    if (QTest::currentDataTag() == QLatin1String("floods the channel"))
        QVERIFY(!run.errors.isEmpty());
    if (QTest::currentDataTag() == QLatin1String("forks")) {
        // The child ran line 3 too, but only the parent stops there: start, 3 and 8.
        QVERIFY(run.text().contains(QStringLiteral("child 1")));
        QCOMPARE(run.stops.size(), 3);
        QVERIFY(run.errors.isEmpty());
    }
    // Ostrel is told why debugging ended, and says it; the debugger adds no text of its own.
    if (QTest::currentDataTag() == QLatin1String("sets its own trace function"))
        QCOMPARE(run.detached, QStringList{QStringLiteral("settrace")});
    if (QTest::currentDataTag() == QLatin1String("catches the recursion limit"))
        QCOMPARE(run.detached, QStringList{QStringLiteral("tracing_lost")});
    if (!run.detached.isEmpty())
        QVERIFY2(!run.text().contains(QStringLiteral("Ostrel debugger:")), qPrintable(run.text()));
    if (QTest::currentDataTag() == QLatin1String("meets the recursion limit")) {
        QCOMPARE(run.last().reason, QStringLiteral("exception"));
        QCOMPARE(run.last().line, 2);
        QCOMPARE(run.last().stack.first().function, QStringLiteral("<module>"));
        // About a thousand calls are open at this point. The stack sent is cut to at most 101
        // frames, and the check above shows that the outermost frame is kept.
        QVERIFY(run.last().stack.size() <= 101);
    }
}

void TstDebugger::large_output_per_step_does_not_block_steps()
{
    DebugRun run("chunk = 'x' * 1_000_000\n"
                 "print(chunk)\n"
                 "print(chunk)\n"
                 "print(chunk)\n"
                 "print('done')\n");
    QVERIFY(run.start());
    for (int step = 0; step < 4; ++step) {
        run.channel.step_over();
        // While this waits, the event loop keeps emptying the output pipe. If nobody read it, a
        // print of a million characters would fill the pipe and block, and the stop after it would
        // never come.
        QVERIFY(run.wait_stops(step + 2));
        QCOMPARE(run.last().line, step + 2);
    }
    run.channel.resume();
    QVERIFY(run.wait_end());
    // Three chunks of 1,000,000 characters, their line ends and the last word come to a little
    // over three million bytes, so nothing was dropped.
    QVERIFY(run.output.size() > 3'000'000);
    QVERIFY(run.output.endsWith("done\n"));
}

void TstDebugger::changed_variables_data()
{
    QTest::addColumn<QString>("previous_function");
    QTest::addColumn<int>("previous_depth");
    QTest::addColumn<QList<bool>>("expected"); // for a = 1 (local), b = 3 (local, new), g = 5 (global)

    // a is 1 in both stops and stays unmarked, b was not there before, and g went from 4 to 5. A
    // variable missing from the earlier stop of the same frame counts as changed.
    QTest::newRow("same frame: new and changed marked") << QStringLiteral("f") << 2 << QList<bool>{false, true, true};
    QTest::newRow("another function: only globals compared") << QStringLiteral("h") << 2 << QList<bool>{false, false, true};
    // The same function at another depth is another call, so its locals have nothing to do with
    // those of the current one. Comparing them would mark b as new just because the frame is a
    // different one.
    QTest::newRow("deeper recursion: only globals compared") << QStringLiteral("f") << 3 << QList<bool>{false, false, true};
}

void TstDebugger::changed_variables()
{
    QFETCH(QString, previous_function);
    QFETCH(int, previous_depth);
    QFETCH(QList<bool>, expected);
    const DebugStop previous = make_stop(previous_function, previous_depth,
                                         {{QStringLiteral("a"), QStringLiteral("int"), QStringLiteral("1"), DebugScope::Local},
                                          {QStringLiteral("g"), QStringLiteral("int"), QStringLiteral("4"), DebugScope::Global}});
    DebugStop current = make_stop(QStringLiteral("f"), 2,
                                  {{QStringLiteral("a"), QStringLiteral("int"), QStringLiteral("1"), DebugScope::Local},
                                   {QStringLiteral("b"), QStringLiteral("int"), QStringLiteral("3"), DebugScope::Local},
                                   {QStringLiteral("g"), QStringLiteral("int"), QStringLiteral("5"), DebugScope::Global}});
    // The marks are written into the current stop; the previous one is just read.
    mark_changed_variables(previous, current);
    QList<bool> marked;
    for (const DebugVariable &variable : current.variables)
        marked.append(variable.changed);
    QCOMPARE(marked, expected);
}

void TstDebugger::channel_rejects_bad_messages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A valid greeting, put before nearly all of the bad messages so that the channel refuses the
    // second line and not the first. The line end is a separate literal because a raw string would
    // keep the backslash and the n as two characters.
    const QByteArray hello = R"({"event":"hello","protocol":1,"pid":42})"
                             "\n";
    QTest::newRow("not JSON") << hello + "import os; os.system('x')\n";
    QTest::newRow("no greeting first") << QByteArray(R"({"event":"finished","exit_code":0})"
                                                     "\n");
    QTest::newRow("unknown event") << hello + R"({"event":"run","command":"ls"})"
                                              "\n";
    QTest::newRow("line number as text")
        << hello + R"({"event":"stopped","reason":"step","file":"a.py","line":"3","stack":[],"variables":[]})"
                   "\n";
    // The fields of nested objects are checked too: the stop itself is well formed and one entry
    // of its list lacks a field.
    QTest::newRow("variable without value")
        << hello + R"({"event":"stopped","reason":"step","file":"a.py","line":3,"stack":[],"variables":[{"name":"x","type":"int","scope":"local"}]})"
                   "\n";
    QTest::newRow("returned value that is not text")
        << hello + R"({"event":"stopped","reason":"step","file":"a.py","line":3,"stack":[],"variables":[],"returned":{"function":"f","type":"int","value":3}})"
                   "\n";
    // The text itself contains a closing parenthesis followed by a quote, which would end a plain
    // raw string, hence the extra j in the delimiters.
    QTest::newRow("prompt that is not a prompt")
        << hello + R"j({"event":"prompt","text":"exec('x')"})j"
                   "\n";
    // Ten bytes over the limit and no line end, so the channel has to refuse the data without
    // waiting for the line to be complete.
    QTest::newRow("over-long line") << hello + QByteArray(DebugChannel::MAX_LINE_BYTES + 10, 'x');
}

void TstDebugger::late_prompt_after_a_step_is_ignored()
{
    // A step pressed while a typed line runs leaves the stop before the line's answer arrives:
    // its variables and prompt are stale, not a broken protocol.
    DebugChannel channel;
    QVERIFY(channel.listen());
    QSignalSpy errors(&channel, &DebugChannel::protocol_error);
    QSignalSpy prompts(&channel, &DebugChannel::prompt_ready);
    QSignalSpy variables(&channel, &DebugChannel::variables_changed);
    QLocalSocket peer;
    peer.connectToServer(channel.address());
    QVERIFY(peer.waitForConnected(WAIT_MS));
    const QByteArray stop = R"({"event":"stopped","reason":"step","file":"a.py","line":3,"stack":[],"variables":[]})"
                            "\n";
    peer.write(R"({"event":"hello","protocol":1,"pid":42})"
               "\n" + stop);
    // The peer sent a stop and no prompt message, so the first prompt comes from the stop itself.
    QTRY_COMPARE(prompts.size(), 1);
    QCOMPARE(channel.prompt(), QStringLiteral(">>> "));
    QVERIFY(channel.send_line(QStringLiteral("n = 1")));
    // The prompt is empty while a typed line is being run, until the answer to it or a new stop
    // brings the next one.
    QVERIFY(channel.prompt().isEmpty());
    channel.step_over();
    // The late answer and the next stop are sent together, so the channel has to drop the first
    // two messages and still act on the third.
    peer.write(R"({"event":"variables","variables":[]})"
               "\n"
               R"({"event":"prompt","text":">>> "})"
               "\n" + stop);
    // One prompt for each of the two stops; the late one in between adds none.
    QTRY_COMPARE(prompts.size(), 2);
    QVERIFY(errors.isEmpty());
    // The late variables are not passed on, as they describe a stop that has already been left.
    QVERIFY(variables.isEmpty());
    QVERIFY(channel.is_paused());
}

void TstDebugger::channel_rejects_bad_messages()
{
    QFETCH(QByteArray, bytes);
    DebugChannel channel;
    QVERIFY(channel.listen());
    QSignalSpy errors(&channel, &DebugChannel::protocol_error);
    QSignalSpy stops(&channel, &DebugChannel::stopped);
    QLocalSocket peer;
    peer.connectToServer(channel.address());
    QVERIFY(peer.waitForConnected(WAIT_MS));
    peer.write(bytes);
    QVERIFY(errors.wait(WAIT_MS));
    // One error for each bad message and no more, although the connection is closed after it as
    // well.
    QCOMPARE(errors.size(), 1);
    // The rows with a malformed stop must not deliver it in part: a message is accepted whole or
    // not at all.
    QCOMPARE(stops.size(), 0);
    // The channel closes the connection after the error, which the peer notices as a disconnect.
    QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QLocalSocket::UnconnectedState, WAIT_MS);
}

void TstDebugger::channel_accepts_one_connection_only()
{
    DebugChannel channel;
    QVERIFY(channel.listen());
#ifndef Q_OS_WIN
    // Here the address is a path in the file system, so access to the folder that holds it decides
    // who can reach the socket. Other users may neither list nor enter it, and the group may not
    // list it.
    const QFileInfo folder(QFileInfo(channel.address()).path());
    QCOMPARE(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
#endif
    QSignalSpy connected(&channel, &DebugChannel::connected);
    QLocalSocket first;
    first.connectToServer(channel.address());
    QVERIFY(first.waitForConnected(WAIT_MS));
    first.write(R"({"event":"hello","protocol":1,"pid":42})"
                "\n");
    QVERIFY(connected.wait(WAIT_MS));
    // The signal carries the process number from the greeting, which is why the peer has to send
    // its greeting before this wait.
    QCOMPARE(connected.at(0).at(0).toLongLong(), 42);

    QLocalSocket second;
    second.connectToServer(channel.address());
    // Whether the second attempt is refused or first accepted by the system and then dropped may
    // differ, so both pass. If it does connect, it must receive nothing.
    QVERIFY(!second.waitForConnected(2000) || !second.waitForReadyRead(500));
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QLocalSocket::UnconnectedState, WAIT_MS);
    // Turning the second peer away must leave the running session connected.
    QCOMPARE(first.state(), QLocalSocket::ConnectedState);
}

OSTREL_TEST_MAIN(TstDebugger)
#include "tst_debugger.moc"
