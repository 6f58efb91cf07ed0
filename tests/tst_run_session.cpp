// RunSession with a real interpreter and a bare Output view, without a window: the issues
// report, the signals a window follows, and a new run while one is going.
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

private:
    QString script(const QByteArray &source, const QString &name = QStringLiteral("prog.py"));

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
    delete _session;
    delete _view;
    delete _runner;
    delete _dir;
}

QString TstRunSession::script(const QByteArray &source, const QString &name)
{
    const QString path = _dir->filePath(name);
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
    _session->start(script("prnt(1)\n"), QStringLiteral("/p"), {QStringLiteral("Line 1: a"), QStringLiteral("Line 2: b")});
    QCOMPARE(_view->toPlainText(), QStringLiteral("Code Issues  (2 problems)\nProject Path: /p\n\n\u2022 Line 1: a\n\u2022 Line 2: b\n"));
    QVERIFY(!_session->is_running());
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
    QVERIFY(_session->is_running());
    QVERIFY(_view->input_open());
    QVERIFY(_view->interrupt_enabled());
    QTRY_COMPARE(running.size(), 2);
    QCOMPARE(running.at(0).at(0).toBool(), true);
    QCOMPARE(running.at(1).at(0).toBool(), false);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("status: running"));
    QCOMPARE(status.at(1).at(0).toString(), QStringLiteral("status: ready"));
    QCOMPARE(_view->toPlainText(), "Running at " + path +
                                       "\nhi\n\nProcess finished with exit code 0. Thank You for using Ostrel!\n");
    QVERIFY(!_view->input_open());
    QVERIFY(!_view->interrupt_enabled());
}

void TstRunSession::a_new_run_replaces_the_running_one()
{
    QSignalSpy running(_session, &RunSession::running_changed);
    _session->start(script("import time\nprint('first', flush=True)\ntime.sleep(100)\n", "first.py"), _dir->path(), {});
    QTRY_VERIFY(_view->toPlainText().contains("first\n"));
    const QString second = script("print('second')\n", "second.py");
    _session->start(second, _dir->path(), {});
    // The old run's lines went with the cleared view; only the new run shows.
    QCOMPARE(_view->toPlainText(), "Running at " + second + "\n");
    QTRY_VERIFY(_view->toPlainText().endsWith("Thank You for using Ostrel!\n"));
    QCOMPARE(_view->toPlainText(), "Running at " + second +
                                       "\nsecond\n\nProcess finished with exit code 0. Thank You for using Ostrel!\n");
    // first run: on, off (its end); second run: on, off.
    QCOMPARE(running.size(), 4);
}

OSTREL_TEST_MAIN(TstRunSession)
#include "tst_run_session.moc"
