// The names of a package that only the project's environment has: imported by that environment's
// interpreter in a child process, once per module and version, within a time limit, and nothing
// the import started outlives the child.
#include "core/run/environment_modules.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ostrel;

// Runs EnvironmentModules against a real virtual environment. initTestCase() builds it once and
// fills _python and _site, which the later tests depend on. Modules written to _site stay there
// for the rest of the run, so the tests use different module names. Each test makes its own
// EnvironmentModules, so cached answers and the count of started children do not carry over.
class TstEnvironmentModules : public QObject
{
    Q_OBJECT
    QTemporaryDir _home;
    QString _python; // the environment's interpreter
    QString _site;   // its site-packages

    void write_module(const QString &name, const QByteArray &code)
    {
        QFile file(_site + QLatin1Char('/') + name + QStringLiteral(".py"));
        // QVERIFY leaves only this helper when it fails: the test is marked failed, but the
        // calling test goes on. The file closes as the helper returns, so the code is on disk
        // before a child imports it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(code);
    }

    // Looks the module up and, while it loads, waits for the answer.
    EnvironmentModules::Lookup answer(EnvironmentModules &modules, const QString &module)
    {
        EnvironmentModules::Lookup found = modules.lookup(_python, module);
        if (found.state != EnvironmentModules::State::Loading)
            return found;
        // The spy is attached after the lookup. No event loop runs between the two, so an answer
        // delivered through the loop cannot slip past it.
        QSignalSpy loaded(&modules, &EnvironmentModules::loaded);
        // The wait ends at the first loaded signal and does not check which module it was for, so
        // this helper suits one load at a time.
        if (!loaded.wait(30000))
            return {};
        return modules.lookup(_python, module);
    }

private slots:
    void initTestCase()
    {
        QProcess venv;
        venv.start(test_python(), {QStringLiteral("-m"), QStringLiteral("venv"), QStringLiteral("--without-pip"),
                                   _home.filePath(QStringLiteral("env"))});
        QVERIFY(venv.waitForFinished(120000));
        QCOMPARE(venv.exitCode(), 0);
        _python = _home.filePath(QStringLiteral("env/bin/python"));
        // The interpreter is asked because the path of site-packages contains its Python version.
        // trimmed() removes the newline that print adds.
        QProcess where;
        where.start(_python, {QStringLiteral("-c"), QStringLiteral("import sysconfig; print(sysconfig.get_path('purelib'))")});
        QVERIFY(where.waitForFinished(30000));
        _site = QString::fromUtf8(where.readAllStandardOutput()).trimmed();
        QVERIFY(QDir(_site).exists());
    }

    void names_once_per_module_and_version()
    {
        // The printed line must not end up among the names, and the names that begin with an
        // underscore are left out, so run alone remains.
        write_module(QStringLiteral("tool_a"), "__version__ = '1.0'\nprint('noise')\ndef run():\n    pass\n_x = 1\n");
        EnvironmentModules modules;
        QCOMPARE(modules.lookup(_python, QStringLiteral("tool_a")).state, EnvironmentModules::State::Loading);
        // This looks the module up again while the first load is still under way. The count of 1
        // below shows that the second lookup joined that load.
        const auto first = answer(modules, QStringLiteral("tool_a"));
        QCOMPARE(first.state, EnvironmentModules::State::Ready);
        QCOMPARE(first.names, QStringList{QStringLiteral("run")});
        QCOMPARE(modules.children_started(), 1);
        // Asked again: from the cache.
        QCOMPARE(modules.lookup(_python, QStringLiteral("tool_a")).names, QStringList{QStringLiteral("run")});
        QCOMPARE(modules.children_started(), 1);
        // A new version of the module (its file written anew): asked once more.
        write_module(QStringLiteral("tool_a"), "__version__ = '2.0'\ndef run():\n    pass\ndef stop():\n    pass\n");
        QFile(_site + QStringLiteral("/tool_a.py"))
            .setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
        // answer() returns at once unless the state is Loading, so the lookup itself has to notice
        // the changed file; otherwise the old names would come back.
        QCOMPARE(answer(modules, QStringLiteral("tool_a")).names, (QStringList{QStringLiteral("run"), QStringLiteral("stop")}));
        QCOMPARE(modules.children_started(), 2);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("child"); // whether a child is started for it at all

        QTest::newRow("not installed") << "no_such_module_here" << true;
        QTest::newRow("raises on import") << "tool_broken" << true;
        // Placed in an import statement, this text would be two statements, so it has to be
        // refused before any child starts.
        QTest::newRow("code, not a name") << "os; import sys" << false;
        QTest::newRow("a path") << "../tool_a" << false;
        QTest::newRow("empty") << "" << false;
    }

    void failures()
    {
        QFETCH(QString, module);
        QFETCH(bool, child);
        write_module(QStringLiteral("tool_broken"), "raise RuntimeError('no')\n");
        EnvironmentModules modules;
        // Covers both ways to fail: a refused name fails in the first lookup, the others after
        // Loading.
        QCOMPARE(answer(modules, module).state, EnvironmentModules::State::Failed);
        QCOMPARE(modules.children_started(), child ? 1 : 0);
        // A failure is not asked again at once.
        QCOMPARE(modules.lookup(_python, module).state, EnvironmentModules::State::Failed);
        QCOMPARE(modules.children_started(), child ? 1 : 0);
    }

    void nothing_outlives_the_child()
    {
        // An import that starts a process of its own, and one that never ends.
        const QString pid_file = _home.filePath(QStringLiteral("spawned.pid"));
        // The module never waits for its sleep process, which would therefore run on after the
        // import. Its id goes to a file so that the test can find it.
        write_module(QStringLiteral("tool_spawner"),
                     QStringLiteral("import subprocess\np = subprocess.Popen(['sleep', '60'])\n"
                                    "open(%1, 'w').write(str(p.pid))\ndef go():\n    pass\n")
                         .arg(QStringLiteral("'") + pid_file + QStringLiteral("'"))
                         .toUtf8());
        write_module(QStringLiteral("tool_hang"), "import time\ntime.sleep(60)\n");
        EnvironmentModules modules;
        modules.set_time_limit(1500);
        QCOMPARE(answer(modules, QStringLiteral("tool_spawner")).names,
             (QStringList{QStringLiteral("go"), QStringLiteral("p"), QStringLiteral("subprocess")}));
        QFile pid(pid_file);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const qint64 spawned = pid.readAll().toLongLong();
        // toLongLong() gives 0 for text that is not a number, so this keeps a bad id out of the
        // check below.
        QVERIFY(spawned > 0);
        // Polls, because a process may take a moment to go. The polling gives up long before the
        // 60 seconds of sleep are over, so a sleep that ends by itself cannot pass.
        QTRY_VERIFY(!process_alive(spawned));

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(answer(modules, QStringLiteral("tool_hang")).state, EnvironmentModules::State::Failed);
        // Well above the 1.5 second limit, to allow for a slow machine, yet below both the 30
        // second wait in answer() and the module's 60 second sleep.
        QVERIFY(timer.elapsed() < 20000);
    }
};

OSTREL_TEST_MAIN(TstEnvironmentModules)
#include "tst_environment_modules.moc"
