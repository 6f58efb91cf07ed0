// The PATH given on the command line: through the window's entry point (which project, which file,
// which page, what the user is told when the path cannot be opened) and through the real program.
#include "file_test_helpers.h"
#include "scripted_dialogs.h"
#include "test_support.h"
#include "unprivileged_access.h"
#include "window_probe.h"

#include "core/files/recent_project.h"
#include "ui/window/main_window.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace ostrel;

// Opens paths through a window built in this process and through the built program run as a child
// process, and compares what is open afterwards with table rows. The in-process tests share files
// that are written under the home folder before each test and deleted after it. A recent-project
// file must be in place before the window is constructed, because that is when the earlier session
// comes back. The path is handed over next, and only then are folder, file, status, dialogs and
// page checked.
class TstCommandLine : public QObject
{
    Q_OBJECT

    ScriptedDialogs *_dialogs = nullptr;
    // Stays null until a test has prepared its files; the child-process test never sets it, so
    // helpers that dereference it are for the in-process tests only.
    std::unique_ptr<MainWindow> _window;
    // The working folder belongs to the whole process, so the change made in open_path() has to be
    // undone for later tests.
    QString _saved_working_dir;

    // Joins text only, without touching the disk. An empty argument gives the home folder itself,
    // not an empty string, so expected values test for "" before calling this.
    static QString home(const QString &relative) { return QDir::home().filePath(relative); }

    QWidget *current_page() const { return part<QStackedWidget>(*_window, "editor_stack")->currentWidget(); }

private slots:
    void init()
    {
        // Installed before any window exists, so a dialog raised during construction is recorded
        // too and fails the rows that expect none.
        _dialogs = ScriptedDialogs::install();
        _saved_working_dir = QDir::currentPath();
        QVERIFY(write_bytes(home(QStringLiteral("restored/main.py")), "x = 1\n"));
        QVERIFY(write_bytes(home(QStringLiteral("restored/sub/inner.py")), "y = 2\n"));
        QVERIFY(write_bytes(home(QStringLiteral("elsewhere/tool.py")), "print('tool')\n"));
        QVERIFY(write_bytes(home(QStringLiteral("elsewhere/app/main.py")), "print('app')\n"));
        // Byte 0xE9 announces a three-byte UTF-8 sequence, but the "t" after it is no continuation
        // byte, so the file cannot be decoded as UTF-8.
        QVERIFY(write_bytes(home(QStringLiteral("elsewhere/latin1.py")), "name = '\xe9t\xe9'\n"));
    }

    void cleanup()
    {
        // The window goes first, while the scripted dialogs are still installed and before the
        // files it had open are deleted.
        _window.reset();
        QDir::setCurrent(_saved_working_dir);
        QFile::remove(RECENT_PROJECT_FILE());
        // Without read and execute rights the folder could not be listed or entered, and the
        // removal below would leave it behind. In rows that never made it the call just fails, and
        // the result is ignored.
        QFile::setPermissions(home(QStringLiteral("elsewhere/closed")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const char *folder : {"restored", "elsewhere"})
            QDir(home(QString::fromLatin1(folder))).removeRecursively();
        Dialogs::install(nullptr);
    }

    void open_path_data()
    {
        QTest::addColumn<bool>("restore");   // the start reopens "restored" with its main.py
        QTest::addColumn<QString>("given");   // as typed, relative to the home folder when not absolute
        QTest::addColumn<QString>("project"); // expected afterwards, relative to home; "" for none
        QTest::addColumn<QString>("file");    // expected afterwards, relative to home; "" for none
        QTest::addColumn<QString>("status");  // expected status message, <path> for the given path
        QTest::addColumn<QString>("box");     // expected critical box text, "" for none

        QTest::newRow("a folder") << false << "elsewhere" << "elsewhere" << "" << "Workspace: <folder>" << "";
        QTest::newRow("a folder with a main.py opens it")
            << false << "elsewhere/app" << "elsewhere/app" << "elsewhere/app/main.py" << "Opened <folder>/main.py" << "";
        // Project and file can diverge: the project moves to elsewhere/app, while the restored
        // file stays open although it lies outside that folder and the new folder has its own
        // main.py.
        QTest::newRow("a folder with a main.py keeps the restored file")
            << true << "elsewhere/app" << "elsewhere/app" << "restored/main.py" << "Workspace: <folder>" << "";
        QTest::newRow("a file brings its folder") << false << "elsewhere/tool.py" << "elsewhere" << "elsewhere/tool.py"
                                                  << "Opened <path>" << "";
        QTest::newRow("a file of the restored project keeps it")
            << true << "restored/sub/inner.py" << "restored" << "restored/sub/inner.py" << "Opened <path>" << "";
        QTest::newRow("a file outside the restored project")
            << true << "elsewhere/tool.py" << "elsewhere" << "elsewhere/tool.py" << "Opened <path>" << "";
        QTest::newRow("a folder replaces the restored project")
            << true << "elsewhere" << "elsewhere" << "restored/main.py" << "Workspace: <folder>" << "";
        QTest::newRow("a missing path") << false << "elsewhere/missing.py" << "" << ""
                                        << "Could not open <path>: no such file or folder" << "";
        QTest::newRow("a missing path keeps the restored project")
            << true << "nowhere" << "restored" << "restored/main.py" << "Could not open <path>: no such file or folder"
            << "";
        // A refused file must not bring its folder along: the project remains "restored", and the
        // error appears in a box instead of the status bar.
        QTest::newRow("a file that is not UTF-8") << true << "elsewhere/latin1.py" << "restored" << "restored/main.py"
                                                  << "Ready" << "Could not open file:\n<path>\n\nThe file is not valid UTF-8 text.";
        // An ordinary blocking open of a pipe for reading waits until a writer appears, and here
        // none ever does, so the pipe has to be refused without waiting on it.
        QTest::newRow("a named pipe") << false << "elsewhere/pipe" << "" << "" << "Ready"
                                      << "Could not open file:\n<path>\n\n<any>";
        QTest::newRow("an unreadable folder") << false << "elsewhere/closed" << "" << ""
                                              << "Could not open <path>: permission denied" << "";
        // The file does exist, but looking it up needs execute permission on its folder. The
        // message must therefore be about permission and not about a missing file.
        QTest::newRow("a file in a folder that may not be read")
            << false << "elsewhere/closed/inner.py" << "" << "" << "Could not open <path>: permission denied" << "";
        QTest::newRow("a symbolic link loop") << false << "elsewhere/loop" << "" << ""
                                              << "Could not open <path>: too many levels of symbolic links" << "";
        QTest::newRow("a path through a file") << false << "elsewhere/tool.py/inner.py" << "" << ""
                                               << "Could not open <path>: a part of the path is not a folder" << "";
        // The name is 300 letters plus ".py", 303 bytes, above the 255 that common file systems
        // allow for one component.
        QTest::newRow("a name too long") << false << QStringLiteral("elsewhere/%1.py").arg(QString(300, QLatin1Char('n')))
                                         << "" << "" << "Could not open <path>: the name is too long" << "";
    }

    void open_path()
    {
        QFETCH(bool, restore);
        QFETCH(QString, given);
        QFETCH(QString, project);
        QFETCH(QString, file);
        QFETCH(QString, status);
        QFETCH(QString, box);
        if (given.endsWith(QLatin1String("pipe")))
            QCOMPARE(::mkfifo(QFile::encodeName(home(given)).constData(), 0600), 0);
        // Matches two rows, the folder itself and the file inside it. The file has to be written
        // before the permissions are taken away.
        if (given.contains(QLatin1String("closed"))) {
            const QString closed = home(QStringLiteral("elsewhere/closed"));
            QVERIFY(write_bytes(closed + QStringLiteral("/inner.py"), "z = 3\n"));
            QVERIFY(QFile::setPermissions(closed, QFileDevice::WriteOwner));
        }
        // The link's target is its own path, so resolving it never reaches a real file.
        if (given.endsWith(QLatin1String("loop")))
            QVERIFY(QFile::link(home(given), home(given)));
        if (restore)
            QVERIFY(write_recent_project(RECENT_PROJECT_FILE(),
                                         RecentProject{home(QStringLiteral("restored")), home(QStringLiteral("restored/main.py"))}));
        // Relative paths are taken from the folder the program was started in.
        QDir::setCurrent(QDir::homePath());
        // Constructed after the recent-project file is written and before privileges are dropped,
        // so only the opening of the path runs with reduced access.
        _window = std::make_unique<MainWindow>();

        {
            // The permissions set above hold for root as well.
            const UnprivilegedAccess unprivileged(QDir::homePath());
            // If dropping privileges failed, root would read the closed folder anyway and the
            // permission rows would test nothing.
            QVERIFY(unprivileged.ok());
            // The path goes in exactly as typed; a relative one resolves only because the working
            // folder was set to home above.
            _window->open_path_from_command_line(given);
        }

        // Messages are expected to show the absolute path: with home /h, "elsewhere/tool.py" must
        // be reported as "Opened /h/elsewhere/tool.py".
        const QString path = home(given);
        QCOMPARE(_window->current_folder().value_or(QString()), project.isEmpty() ? QString() : home(project));
        // The explorer is asked separately, so a window and a file tree that disagree about the
        // project fail here.
        QCOMPARE(explorer_of(*_window)->project_folder().value_or(QString()), project.isEmpty() ? QString() : home(project));
        QCOMPARE(_window->current_file_path().value_or(QString()), file.isEmpty() ? QString() : home(file));
        QString expected_status = status;
        expected_status.replace(QLatin1String("<path>"), path).replace(QLatin1String("<folder>"), home(project));
        QCOMPARE(_window->statusBar()->currentMessage(), expected_status);
        if (box.isEmpty()) {
            QVERIFY(_dialogs->calls.isEmpty());
        } else {
            QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("critical")});
            // Keeps what stands before "<any>", or the whole text when there is no such mark. For
            // the pipe only the heading and path are compared, leaving the reason open.
            const QString prefix = QString(box).replace(QLatin1String("<path>"), path).section(QLatin1String("<any>"), 0, 0);
            QVERIFY2(_dialogs->calls.first().text.startsWith(prefix), qPrintable(_dialogs->calls.first().text));
        }
        // The welcome page stays while nothing is open; opening anything shows the editor.
        const bool nothing_open = project.isEmpty() && file.isEmpty();
        // Both must be empty for the welcome page: a folder opened without a file already counts
        // as something open.
        QCOMPARE(current_page(), part<QWidget>(*_window, nothing_open ? "welcome_widget" : "editor_page"));
        if (!file.isEmpty())
            QCOMPARE(_window->windowTitle(), QFileInfo(file).fileName() + QStringLiteral(" \u2014 Ostrel"));
        // Nothing is created for a path that does not exist.
        if (status.contains(QLatin1String("no such")))
            QVERIFY(!QFileInfo::exists(path));
    }

    // Text that is not saved when the path comes (a restored session's) is asked about first.
    void unsaved_text_is_asked_about_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("file"); // open afterwards, relative to home
        QTest::newRow("cancel keeps the text") << int(QMessageBox::Cancel) << "restored/main.py";
        QTest::newRow("discard opens the path") << int(QMessageBox::Discard) << "elsewhere/tool.py";
    }

    void unsaved_text_is_asked_about()
    {
        QFETCH(int, answer);
        QFETCH(QString, file);
        QVERIFY(write_recent_project(RECENT_PROJECT_FILE(),
                                     RecentProject{home(QStringLiteral("restored")), home(QStringLiteral("restored/main.py"))}));
        _window = std::make_unique<MainWindow>();
        editor_of(*_window)->setPlainText(QStringLiteral("unsaved work\n"));
        // setPlainText() leaves the document marked as unmodified, so without this line there
        // would be nothing unsaved to ask about.
        editor_of(*_window)->document()->setModified(true);
        // The answer has to be ready beforehand, since the question comes up inside the call that
        // opens the path.
        _dialogs->answer(QMessageBox::StandardButton(answer));

        _window->open_path_from_command_line(home(QStringLiteral("elsewhere/tool.py")));

        QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("question")});
        QCOMPARE(_window->current_file_path().value_or(QString()), home(file));
        // Compares two truth values: the unsaved text must survive on Cancel and must be gone on
        // Discard.
        QCOMPARE(editor_of(*_window)->toPlainText() == QLatin1String("unsaved work\n"), answer == QMessageBox::Cancel);
        // Neither answer may write the unsaved text to disk.
        QCOMPARE(bytes_of(home(QStringLiteral("restored/main.py"))), QByteArray("x = 1\n"));
    }

    // The real program with OSTREL_QUIT_AFTER_FIRST_PAINT: the project it opened is the one its
    // close recorded in the recent-project file of its own home folder (a file's is its folder).
    void the_program_opens_its_path_data()
    {
        QTest::addColumn<QString>("given");   // relative to the program's working folder
        QTest::addColumn<QString>("project"); // "" when no recent-project file is written
        QTest::newRow("a file") << "demo/hello.py" << "demo";
        QTest::newRow("a folder") << "." << ".";
        QTest::newRow("a missing file") << "demo/nothing.py" << "";
    }

    void the_program_opens_its_path()
    {
        QFETCH(QString, given);
        QFETCH(QString, project);
        // The child gets a home of its own, so it neither finds nor overwrites the recent-project
        // file used by the in-process tests.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString program_home = root.filePath(QStringLiteral("home"));
        const QString work = root.filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(program_home));
        QVERIFY(write_bytes(QDir(work).filePath(QStringLiteral("demo/hello.py")), "print('hello')\n"));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without this the program would keep running and the wait below would time out.
        env.insert(QStringLiteral("OSTREL_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), program_home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), program_home + QStringLiteral("/.config"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(work);
        program.start(QStringLiteral(OSTREL_BINARY), {given});
        // Also false when the program could not be started at all; the limit is 20 seconds.
        QVERIFY2(program.waitForFinished(20000), "the window did not open and paint");
        QCOMPARE(program.exitCode(), 0);

        const QString recent_file = QDir(program_home).filePath(QStringLiteral(".ostrel_recent.json"));
        if (project.isEmpty()) {
            QVERIFY(!QFileInfo::exists(recent_file));
            // A mistyped path must leave no trace: the working folder still holds just "demo", and
            // "demo" just its one file.
            QCOMPARE(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("demo")});
            QCOMPARE(QDir(work + QStringLiteral("/demo")).entryList(QDir::Files), QStringList{QStringLiteral("hello.py")});
            return;
        }
        QFile recent(recent_file);
        QVERIFY(recent.open(QIODevice::ReadOnly));
        // Unreadable JSON gives an empty object, so the project compares as "" and the check below
        // fails instead of crashing.
        const QJsonObject written = QJsonDocument::fromJson(recent.readAll()).object();
        // cleanPath() drops the dot of the "a folder" row: "work/." becomes "work", the form the
        // program has to record.
        QCOMPARE(written.value(QStringLiteral("project")).toString(), QDir::cleanPath(QDir(work).filePath(project)));
    }
};

// The class has Q_OBJECT inside a .cpp file, so its generated moc code has to be included below,
// after the class definition.
OSTREL_TEST_MAIN(TstCommandLine)
#include "tst_command_line.moc"
