// ConsoleProcess with real children: everything a child starts, at any depth, ends when its
// parent is killed, and end_all ends what finished commands left running in their process groups.
#include "core/run/console_process.h"
#include "file_test_helpers.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>

#include <csignal>
#include <cstdio>

using namespace ostrel;

namespace {

// Stands in for Ostrel in parent_death_ends_every_descendant: runs the shell command given after
// --hold-child through a ConsoleProcess, after "echo child:$$" (the shell's pid), passes its
// output on and waits to be killed.
int hold_child(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ConsoleProcess process;
    QObject::connect(&process, &ConsoleProcess::output_ready, &app, [](const QString &text) {
        std::fputs(text.toUtf8().constData(), stdout);
        std::fflush(stdout);
    });
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("echo child:$$; ") + QString::fromLocal8Bit(argv[2])},
                  QDir::tempPath());
    return app.exec();
}

// The living processes of a session, with their names (from /proc/<pid>/stat).
QMap<qint64, QByteArray> session_members(qint64 session)
{
    QMap<qint64, QByteArray> members;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // After the name: state, parent, process group, session.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 3 && fields[0] != "Z" && fields[3].toLongLong() == session)
            members.insert(pid, line.mid(open + 1, close - open - 1));
    }
    return members;
}

} // namespace

class TstConsoleProcess : public QObject
{
    Q_OBJECT
private slots:
    void parent_death_ends_every_descendant_data();
    void parent_death_ends_every_descendant();
    void end_all_ends_background_jobs_of_finished_commands();
    void interrupt_reaches_the_child_even_when_ostrel_ignores_it();
};

void TstConsoleProcess::parent_death_ends_every_descendant_data()
{
    QTest::addColumn<QString>("command"); // prints "ready" once its processes are started
    QTest::addColumn<int>("sleeps");      // how many `sleep` processes it leaves running

    QTest::newRow("the direct child") << "echo ready; exec sleep 300" << 1;
    QTest::newRow("a background job of a finished command") << "sleep 305 & echo ready" << 1;
    QTest::newRow("a shell's child") << "echo ready; sh -c 'sleep 306; true'" << 1;
    QTest::newRow("a program's own subprocess")
        << QStringLiteral("%1 -c 'import subprocess, time; subprocess.Popen([\"sleep\", \"307\"]); "
                          "print(\"ready\"); time.sleep(300)'")
               .arg(test_python())
        << 1;
    QTest::newRow("a process group of its own")
        << QStringLiteral("%1 -c 'import subprocess, time; subprocess.Popen([\"sleep\", \"308\"], process_group=0); "
                          "print(\"ready\"); time.sleep(300)'")
               .arg(test_python())
        << 1;
    QTest::newRow("several at several depths")
        << "sleep 309 & sh -c 'sleep 310 & sleep 311' & echo ready; wait" << 3;
}

// However deep a process lies under the started child, it ends within a second of its parent's
// SIGKILL (the parent-death signal alone reaches the direct child only).
void TstConsoleProcess::parent_death_ends_every_descendant()
{
    QFETCH(QString, command);
    QFETCH(int, sleeps);
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-child"), command});
    QVERIFY(helper.waitForStarted(5000));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += helper.readAll()).contains("ready\n"), 10000);
    const qint64 child = QRegularExpression(QStringLiteral("child:(\\d+)"))
                             .match(QString::fromLatin1(output))
                             .captured(1)
                             .toLongLong();
    QVERIFY2(child > 0, output.constData());
    // The child leads a session of its own: everything it started is found there.
    QMap<qint64, QByteArray> members;
    QTRY_VERIFY_WITH_TIMEOUT((members = session_members(child), members.values().count("sleep") == sleeps), 5000);

    ::kill(pid_t(helper.processId()), SIGKILL);
    QVERIFY(helper.waitForFinished(5000));
    QElapsedTimer since_kill;
    since_kill.start();
    QList<qint64> alive = members.keys();
    while (!alive.isEmpty() && since_kill.elapsed() < 1000) {
        alive.removeIf([](qint64 pid) { return !process_alive(pid); });
        QTest::qWait(10);
    }
    for (qint64 pid : std::as_const(alive))
        ::kill(pid_t(pid), SIGKILL);
    QVERIFY2(alive.isEmpty(), qPrintable(QStringLiteral("still running a second later: %1 of %2")
                                             .arg(alive.size())
                                             .arg(members.size())));
}

void TstConsoleProcess::end_all_ends_background_jobs_of_finished_commands()
{
    ConsoleProcess process;
    QString output;
    connect(&process, &ConsoleProcess::output_ready, this, [&output](const QString &text) { output += text; });
    QSignalSpy finished(&process, &ConsoleProcess::finished);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 301 & echo pid:$!")},
                  QDir::tempPath());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    const qint64 background = QRegularExpression(QStringLiteral("pid:(\\d+)")).match(output).captured(1).toLongLong();
    QVERIFY2(background > 0, qPrintable(output));
    // Another command after it, so the first one's group is no longer the running child's.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("true")}, QDir::tempPath());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    QVERIFY(process_alive(background));

    process.end_all();
    QTRY_VERIFY_WITH_TIMEOUT(!process_alive(background), 1000);
}

void TstConsoleProcess::interrupt_reaches_the_child_even_when_ostrel_ignores_it()
{
    // As when Ostrel is started in the background from a script.
    const auto previous = ::signal(SIGINT, SIG_IGN);
    ConsoleProcess process;
    QSignalSpy finished(&process, &ConsoleProcess::finished);
    process.start(QStringLiteral("sleep"), {QStringLiteral("30")}, QDir::tempPath());
    ::signal(SIGINT, previous);
    QTRY_VERIFY(process.process_id() > 0);
    // Once the child runs sleep, its set-up (the signal dispositions included) is done.
    const QString comm = QStringLiteral("/proc/%1/comm").arg(process.process_id());
    QTRY_COMPARE(bytes_of(comm), QByteArray("sleep\n"));
    process.interrupt();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 1000);
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--hold-child") == 0)
        return hold_child(argc, argv);
    ostrel_test::IsolatedHome isolated_home;
    QApplication app(argc, argv);
    TstConsoleProcess tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_console_process.moc"
