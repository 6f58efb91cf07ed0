// PythonEnvironment: finding a project's environment (.venv, else venv) and telling present,
// missing and broken apart; the interpreter and variables a run gets; creating one with Debian's
// python3 in a folder whose path has a space and non-ASCII letters; re-creating a broken one; an
// environment deleted by hand; and the failures a learner can meet while one is made.
#include "core/run/python_environment.h"
#include "core/run/runner.h"
#include "process_test_support.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace ostrel;
using State = PythonEnvironment::State;

namespace {

// Parent folders are made first, so a nested path such as tools/python3 works in an empty project,
// and an existing file is overwritten. A failing QVERIFY returns from this helper only: the test
// is marked failed, but its caller carries on.
void write_file(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// A hand-made environment folder: pyvenv.cfg naming `home`, and bin/python linking to `target`
// (no link when target is empty).
void fake_environment(const QString &folder, const QString &home, const QString &target)
{
    write_file(folder + "/pyvenv.cfg", "home = " + home.toUtf8() + "\ninclude-system-site-packages = false\n");
    QDir().mkpath(folder + "/bin");
    // QFile::link does not need the target to exist, which is what lets the "dangling" rows make a
    // link to nowhere.
    if (!target.isEmpty())
        QVERIFY(QFile::link(target, folder + "/bin/python"));
}

} // namespace

// The slots run in the order they are declared, and some depend on it. initTestCase makes the
// .venv in _project, the first test runs it, broken_environment_is_made_anew damages and rebuilds
// it, and environment_deleted_by_hand_falls_back_to_base_python finally removes it. A new test
// that needs that .venv must be declared before the last of these. The other tests use temporary
// folders of their own.
class TstPythonEnvironment : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void created_environment_runs_in_an_unusual_path();
    void finding_the_environment_data();
    void finding_the_environment();
    void broken_environment_is_made_anew();
    void environment_deleted_by_hand_falls_back_to_base_python();
    void cancel_leaves_no_half_made_folder();
    void creation_failures_are_explained_data();
    void creation_failures_are_explained();

private:
    // Runs create() to its end; returns the failure's reason, empty on success.
    QString create(PythonEnvironment &environment);

    // Deletes its folder with everything in it when the test object is destroyed, _project
    // included.
    QTemporaryDir _root;
    QString _project; // holds the environment made once for the class
    // All progress texts from initTestCase joined together; the first test looks for the
    // environment's path in them.
    QString _creation_progress;
};

void TstPythonEnvironment::initTestCase()
{
    QVERIFY(_root.isValid());
    // The non-ASCII letters are written as UTF-8 bytes, so the path does not depend on the
    // encoding the compiler assumes for this source.
    _project = _root.filePath(QString::fromUtf8("my project \xc3\xa9t\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac"));
    QVERIFY(QDir().mkpath(_project));
    PythonEnvironment environment;
    environment.set_base_interpreter(test_python());
    environment.set_project_folder(_project);
    QCOMPARE(environment.state(), State::Missing);
    // Connected before create() so that no early text is lost. The connection ends with the local
    // environment object.
    connect(&environment, &PythonEnvironment::progress, this, [this](const QString &text) { _creation_progress += text; });
    QCOMPARE(create(environment), QString());
}

// The spies are set up before create() is called, so a signal sent from inside that call is
// recorded too. Besides the reasons reported by failed(), the helper returns short texts of its
// own for a creation that never started, never ended or named the wrong interpreter.
QString TstPythonEnvironment::create(PythonEnvironment &environment)
{
    QSignalSpy created(&environment, &PythonEnvironment::created);
    QSignalSpy failed(&environment, &PythonEnvironment::failed);
    environment.create();
    // Not busy and no signal means create() did nothing; returning here saves waiting the full
    // minute for an end that cannot come.
    if (!environment.is_busy() && created.isEmpty() && failed.isEmpty())
        return QStringLiteral("not started");
    // Waits for whichever signal comes first. Waiting on one spy alone would run into the timeout
    // whenever the other signal was sent.
    if (!QTest::qWaitFor([&] { return !created.isEmpty() || !failed.isEmpty(); }, 60000))
        return QStringLiteral("no end");
    if (!failed.isEmpty())
        return failed.at(0).at(0).toString();
    if (created.at(0).at(0).toString() != environment.interpreter())
        return QStringLiteral("created names another interpreter");
    return {};
}

void TstPythonEnvironment::created_environment_runs_in_an_unusual_path()
{
    // A new object that never called create(): it has to find the environment from what is on
    // disk.
    PythonEnvironment environment;
    environment.set_project_folder(_project);
    const QString folder = _project + "/.venv";
    QCOMPARE(environment.state(), State::Present);
    QCOMPARE(environment.environment_folder(), folder);
    QCOMPARE(environment.interpreter(), folder + "/bin/python");
    QVERIFY(_creation_progress.contains(folder));

    // The variables `activate` sets; a PYTHONHOME of the caller's is not passed on.
    QProcessEnvironment base;
    // Built from nothing instead of copied from the system, so the exact PATH expected below is
    // known on every machine.
    base.insert("PATH", "/usr/local/bin:/usr/bin");
    base.insert("PYTHONHOME", "/somewhere/else");
    base.insert("HOME", QDir::homePath());
    const QProcessEnvironment variables = environment.process_environment(base);
    QCOMPARE(variables.value("PATH"), folder + "/bin:/usr/local/bin:/usr/bin");
    QCOMPARE(variables.value("VIRTUAL_ENV"), folder);
    QVERIFY(!variables.contains("PYTHONHOME"));

    // With them, "python" is the environment's interpreter, and it runs in the environment.
    QProcess python;
    python.setProcessEnvironment(variables);
    python.setWorkingDirectory(_project);
    // The shell is needed because QProcess looks up a bare program name on the test's own PATH,
    // not on the one given to the child. The shell receives the new PATH and finds "python" there.
    // In a virtual environment sys.prefix differs from sys.base_prefix, hence "True".
    python.start("/bin/sh", {"-c", "python -c 'import sys; print(sys.prefix); print(sys.prefix != sys.base_prefix)'"});
    QVERIFY(python.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()), folder + "\nTrue\n");
}

void TstPythonEnvironment::finding_the_environment_data()
{
    QTest::addColumn<QStringList>("layout"); // "<folder>:<kind>", kind good, no-python, dangling, no-home, plain
    QTest::addColumn<QString>("folder");
    QTest::addColumn<State>("state");
    // With nothing found, the folder reported is still .venv.
    QTest::newRow("none") << QStringList{} << ".venv" << State::Missing;
    QTest::newRow(".venv") << QStringList{".venv:good"} << ".venv" << State::Present;
    QTest::newRow("venv") << QStringList{"venv:good"} << "venv" << State::Present;
    QTest::newRow(".venv before venv") << QStringList{".venv:good", "venv:good"} << ".venv" << State::Present;
    // Order alone does not decide: a working venv wins over a .venv that comes first but is
    // broken.
    QTest::newRow("working venv before broken .venv") << QStringList{".venv:no-python", "venv:good"} << "venv"
                                                      << State::Present;
    QTest::newRow("interpreter deleted") << QStringList{".venv:no-python"} << ".venv" << State::Broken;
    QTest::newRow("base Python gone") << QStringList{"venv:dangling"} << "venv" << State::Broken;
    // Here bin/python links to a working interpreter, and only the `home` in pyvenv.cfg points
    // nowhere. Checking the link alone would miss this.
    QTest::newRow("home folder gone") << QStringList{".venv:no-home"} << ".venv" << State::Broken;
    // A folder called venv without pyvenv.cfg is ignored, so the answer is the same as for an
    // empty project.
    QTest::newRow("a folder that is no environment") << QStringList{"venv:plain"} << ".venv" << State::Missing;
}

void TstPythonEnvironment::finding_the_environment()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, folder);
    QFETCH(State, state);
    QTemporaryDir project;
    const QString python = test_python();
    const QString home = QFileInfo(python).absolutePath();
    for (const QString &entry : layout) {
        // For ".venv:no-python" this gives the folder ".venv", and the next line gives the kind
        // "no-python".
        const QString path = project.filePath(entry.section(':', 0, 0));
        const QString kind = entry.section(':', 1);
        if (kind == "good")
            fake_environment(path, home, python);
        else if (kind == "no-python")
            fake_environment(path, home, QString());
        else if (kind == "dangling")
            fake_environment(path, home, project.filePath("gone/python3"));
        else if (kind == "no-home")
            fake_environment(path, project.filePath("gone"), python);
        else
            write_file(path + "/main.py", "print('hi')\n");
    }
    PythonEnvironment environment;
    environment.set_base_interpreter(python);
    environment.set_project_folder(project.path());
    QCOMPARE(environment.state(), state);
    QCOMPARE(environment.environment_folder(), project.filePath(folder));
    // In the good rows the link leads to the same Python as the base, so the paths are compared as
    // text: the environment's own bin/python is expected, not its target. Broken and missing both
    // fall back to the base.
    QCOMPARE(environment.interpreter(),
             state == State::Present ? PythonEnvironment::interpreter_in(project.filePath(folder)) : python);
    const QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    QCOMPARE(environment.process_environment(base).contains("VIRTUAL_ENV"), state == State::Present);
}

void TstPythonEnvironment::broken_environment_is_made_anew()
{
    PythonEnvironment environment;
    environment.set_base_interpreter(test_python());
    environment.set_project_folder(_project);
    write_file(_project + "/main.py", "print('kept')\n");
    // Only bin goes; pyvenv.cfg stays behind, which makes the state Broken and not Missing.
    QVERIFY(QDir(_project + "/.venv/bin").removeRecursively());
    QCOMPARE(environment.state(), State::Broken);
    QCOMPARE(environment.interpreter(), test_python());

    QCOMPARE(create(environment), QString());
    QCOMPARE(environment.state(), State::Present);
    QVERIFY(QFileInfo::exists(_project + "/main.py")); // only the environment's folder is made anew
}

void TstPythonEnvironment::environment_deleted_by_hand_falls_back_to_base_python()
{
    PythonEnvironment environment;
    environment.set_base_interpreter(test_python());
    environment.set_project_folder(_project);
    // Relies on the test before having rebuilt the environment. The same object must then notice
    // the deletion without its project folder being set again.
    QCOMPARE(environment.state(), State::Present);
    QVERIFY(QDir(_project + "/.venv").removeRecursively());
    QCOMPARE(environment.state(), State::Missing);
    QCOMPARE(environment.interpreter(), test_python());
    const QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    QCOMPARE(environment.process_environment(base), base);
    // Without a base interpreter set, runs use the same Python as the runner does today.
    environment.set_base_interpreter(QString());
    QCOMPARE(environment.interpreter(), default_python_interpreter());
}

void TstPythonEnvironment::cancel_leaves_no_half_made_folder()
{
    QTemporaryDir project;
    PythonEnvironment environment;
    environment.set_base_interpreter(test_python());
    environment.set_project_folder(project.path());
    QSignalSpy failed(&environment, &PythonEnvironment::failed);
    QSignalSpy created(&environment, &PythonEnvironment::created);
    environment.create();
    QVERIFY(environment.is_busy());
    environment.set_project_folder(project.filePath("elsewhere")); // ignored while busy
    QCOMPARE(environment.project_folder(), project.path());
    environment.cancel();
    // wait() counts only signals that arrive after it is called, so this expects cancel() to
    // report through the event loop, not from inside the call. The checks below also need the
    // clean-up to be finished by the time failed() is sent.
    QVERIFY(failed.wait(20000));
    QCOMPARE(failed.at(0).at(0).toString(), QString("Creating the environment was cancelled."));
    QCOMPARE(created.size(), 0);
    QVERIFY(!environment.is_busy());
    QVERIFY(!QFileInfo::exists(project.filePath(".venv")));
}

void TstPythonEnvironment::creation_failures_are_explained_data()
{
    // The scripts print with echo, so the reason has to be drawn from standard output. The first
    // one also takes its third argument as the folder to create; if the arguments passed to the
    // base Python change order, it must change too.
    QTest::addColumn<QByteArray>("base_script"); // a stand-in for the base Python; empty: none at all
    QTest::addColumn<QString>("reason_start");
    QTest::newRow("no Python") << QByteArray() << "Python could not be started (";
    // What Debian's python3 prints when python3-venv is not installed, and leaves a half-made folder.
    QTest::newRow("venv support missing")
        << QByteArray("#!/bin/sh\nmkdir -p \"$3/bin\"\necho 'The virtual environment was not created successfully "
                      "because ensurepip is not\navailable.  On Debian/Ubuntu systems, you need to install the "
                      "python3-venv\npackage using the following command.\n\n    apt install python3.11-venv\n\n"
                      "You may need to use sudo with that command.'\nexit 1\n")
        << "This computer's Python cannot make environments: its venv support (the python3-venv package on Debian "
           "and Ubuntu) is not installed.";
    QTest::newRow("other failure") << QByteArray("#!/bin/sh\necho 'Error: [Errno 28] No space left on device'\nexit 1\n")
                                   << "The environment could not be created:\nError: [Errno 28] No space left on device";
}

void TstPythonEnvironment::creation_failures_are_explained()
{
    QFETCH(QByteArray, base_script);
    QFETCH(QString, reason_start);
    QTemporaryDir project;
    PythonEnvironment environment;
    // Kept outside the project folder "work". In the "no Python" row the file is never written, so
    // starting it fails.
    const QString base = project.filePath("tools/python3");
    if (!base_script.isEmpty())
        write_file(base, base_script, true);
    environment.set_base_interpreter(base);
    environment.set_project_folder(project.filePath("work"));
    QVERIFY(QDir().mkpath(environment.project_folder()));
    const QString reason = create(environment);
    QVERIFY2(reason.startsWith(reason_start), qPrintable(reason));
    // The "venv support missing" script prints both words, so this shows that its raw advice does
    // not reach the learner.
    QVERIFY2(!reason.contains("sudo") && !reason.contains("apt"), qPrintable(reason));
    // No half-made folder is left to look like a broken environment.
    QCOMPARE(environment.state(), State::Missing);
    // The state alone would not prove this: a leftover folder with bin but no pyvenv.cfg also
    // counts as Missing.
    QVERIFY(!QFileInfo::exists(environment.environment_folder()));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the definition.
OSTREL_TEST_MAIN(TstPythonEnvironment)
#include "tst_python_environment.moc"
