// ConsoleProcess with real children: the direct child ends when its parent is killed, and
// end_all ends what finished commands left running in their process groups.
#include "core/run/console_process.h"
#include "file_test_helpers.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTimer>

#include <csignal>
#include <cstdio>

using namespace ostrel;

namespace {

// Stands in for Ostrel in parent_death_ends_the_child: starts `sleep 300` through a
// ConsoleProcess, prints "child:<pid>" and waits to be killed.
int hold_child(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ConsoleProcess process;
    process.start(QStringLiteral("sleep"), {QStringLiteral("300")}, QDir::tempPath());
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (process.process_id() > 0) {
            std::printf("child:%lld\n", static_cast<long long>(process.process_id()));
            std::fflush(stdout);
            poll.stop();
        }
    });
    poll.start(5);
    return app.exec();
}

} // namespace

class TstConsoleProcess : public QObject
{
    Q_OBJECT
private slots:
    void parent_death_ends_the_child();
    void end_all_ends_background_jobs_of_finished_commands();
    void interrupt_reaches_the_child_even_when_ostrel_ignores_it();
};

void TstConsoleProcess::parent_death_ends_the_child()
{
    QProcess helper;
    helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-child")});
    QVERIFY(helper.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(helper.canReadLine(), 10000);
    const QByteArray line = helper.readLine().trimmed();
    QVERIFY2(line.startsWith("child:"), line.constData());
    const qint64 child = line.mid(6).toLongLong();
    QVERIFY(process_alive(child));

    ::kill(pid_t(helper.processId()), SIGKILL);
    QVERIFY(helper.waitForFinished(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!process_alive(child), 1000);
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
