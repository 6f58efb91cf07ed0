// The project workspace of the main window, driven through scripted dialogs in a temporary home:
// the projects folder and its permission question, New Folder with its name cleaning and starter
// file, Open Folder, Close Project, the recent-project file and the start-up restore.
#include "file_test_helpers.h"
#include "test_support.h"
#include "scripted_dialogs.h"

#include "core/files/recent_project.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/window/main_window.h"
#include "ui/run/terminal.h"
#include "window_probe.h"

#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace ostrel;

namespace {

// Builds the path and creates nothing: "demo" gives Ostrel_Projects/demo in the test's home, no
// argument gives the projects folder itself.
QString projects_folder(const QString &relative = QString())
{
    const QString root = home(QStringLiteral("Ostrel_Projects"));
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

// The exact content expected in the recent-project file. It comes from the application's own
// recent_project_text(), so the tests can compare whole files without spelling out the format.
QByteArray recent_text(const QString &project, const std::optional<QString> &file = std::nullopt)
{
    return recent_project_text(RecentProject{project, file}).toLatin1();
}

} // namespace

// Drives a real MainWindow with its dialogs replaced by a script. A test lays out folders and
// files, queues the answers, calls one window action, and then reads two things: _dialogs->calls,
// which tells what was asked and in which order, and the window, the disk and the recent-project
// file, which tell what came of it. Answers have to be queued beforehand because the action asks
// its questions before it returns. init() and cleanup() bracket each data row as well, so rows do
// not see each other's folders.
class TstProject : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> _window;
    // Usable from ScriptedDialogs::install() in init() until Dialogs::install(nullptr) in
    // cleanup(); the tests do not delete it.
    ScriptedDialogs *_dialogs = nullptr;
    std::unique_ptr<QTemporaryDir> _outside; // folders outside the home folder

    // Left to each test and not done in init(), because the constructor already restores the
    // recent project: whatever the start-up should find must be on disk before this call.
    void make_window() { _window = std::make_unique<MainWindow>(); }

    // The stack also holds the welcome page, so this tells whether an action has really brought
    // the user to the editor.
    bool editor_page_current() const { return part<QStackedWidget>(*_window, "editor_stack")->currentWidget() == part<QWidget>(*_window, "editor_page"); }
    QString status() const { return _window->statusBar()->currentMessage(); }

    void give_unsaved_text(const QString &text)
    {
        editor_of(*_window)->setPlainText(text);
        // setPlainText() leaves the document unmodified, so the flag is set by hand; without it
        // the window would see nothing to ask about.
        editor_of(*_window)->document()->setModified(true);
    }

    // The folder is the project in the window, the explorer and the terminal.
    void verify_project(const QString &folder)
    {
        QCOMPARE(_window->current_folder(), std::optional<QString>(folder));
        // The explorer and the terminal hold the path with links resolved, while the window is
        // compared with the text as given. The folder must exist, since canonicalFilePath() is
        // empty for a missing one.
        QCOMPARE(explorer_of(*_window)->project_folder(), std::optional<QString>(QFileInfo(folder).canonicalFilePath()));
        QCOMPARE(terminal_panel_of(*_window)->working_directory(), QFileInfo(folder).canonicalFilePath());
    }

private slots:
    void init()
    {
        // One home for the whole run: start every test from an empty one.
        QDir(home()).removeRecursively();
        // Put back empty straight away, since the tests create folders, links and the
        // recent-project file in it.
        QVERIFY(QDir().mkpath(home()));
        _outside = std::make_unique<QTemporaryDir>();
        _dialogs = ScriptedDialogs::install();
    }

    void cleanup()
    {
        // A test that failed before make_window() has no window, hence the check.
        if (_window)
            editor_of(*_window)->document()->setModified(false); // no close question from the destructor
        // The window goes first, while the scripted dialogs and the outside folder it may be
        // showing are still there.
        _window.reset();
        Dialogs::install(nullptr);
        _outside.reset();
    }

    // Blanks around the entry go first, then slashes and backslashes. " /demo/ " becomes "/demo/"
    // and then "demo". In "/ my app/" the blank stands behind the slash, so it is not at the edge
    // when blanks are removed, and " my app" keeps it. " / " becomes "/" and then nothing.
    void new_folder_cleans_the_name_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("created"); // inside the projects folder; empty: nothing created
        QTest::newRow("blanks and slashes around") << " /demo/ " << "demo";
        QTest::newRow("nested a/b") << "a/b" << "a/b";
        QTest::newRow("backslashes around") << "\\\\tool\\" << "tool";
        QTest::newRow("inner blank kept") << "/ my app/" << " my app";
        QTest::newRow("only slashes") << " / " << "";
        QTest::newRow("only blanks") << "   " << "";
    }

    void new_folder_cleans_the_name()
    {
        QFETCH(QString, entry);
        QFETCH(QString, created);
        // With the projects folder in place the permission question does not come up, and the name
        // is the first thing asked.
        QVERIFY(QDir().mkpath(projects_folder()));
        make_window();
        // No declines the starter file. The rows that create nothing end before that question and
        // leave this answer unused.
        _dialogs->answer(entry).answer(QMessageBox::No);

        _window->new_folder();

        // An entry that cleans to nothing ends the action quietly: there is no message after the
        // name dialog, nothing on disk and no record for the next start.
        if (created.isEmpty()) {
            QCOMPARE(_dialogs->kinds(), QStringList{QStringLiteral("text")});
            QCOMPARE(QDir(projects_folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
            QVERIFY(!_window->current_folder());
            QVERIFY(!QFileInfo::exists(RECENT_PROJECT_FILE()));
            return;
        }
        const QString target = projects_folder(created);
        QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("New Project Folder"));
        QCOMPARE(_dialogs->calls.at(0).text, QStringLiteral("Project name:"));
        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("text"), QStringLiteral("question")}));
        QCOMPARE(_dialogs->calls.at(1).text,
                 QStringLiteral("Project folder created at:\n%1\n\nCreate a starter .py file in it now?").arg(target));
        QVERIFY(QFileInfo(target).isDir());
        verify_project(target);
        // The project is on record as soon as it is made, without waiting for the window to close.
        QCOMPARE(bytes_of(RECENT_PROJECT_FILE()), recent_text(target));
        QCOMPARE(status(), QStringLiteral("Project folder opened: ") + target);
        QVERIFY(editor_page_current());
    }

    void new_folder_refuses_an_existing_name()
    {
        // This one line also makes the folders above the file, so both the projects folder and the
        // project "demo" exist from here on.
        QVERIFY(write_bytes(projects_folder(QStringLiteral("demo/keep.py")), "x = 1\n"));
        make_window();
        _dialogs->answer(QStringLiteral("demo"));

        _window->new_folder();

        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("text"), QStringLiteral("warning")}));
        QCOMPARE(_dialogs->calls.at(1).title, QStringLiteral("Ostrel"));
        QCOMPARE(_dialogs->calls.at(1).text, QStringLiteral("A project folder named 'demo' already exists at:\n%1")
                                                 .arg(projects_folder(QStringLiteral("demo"))));
        // A name already in use is refused and not taken as a wish to open that project: no folder
        // is opened, nothing is recorded and keep.py keeps its bytes.
        QVERIFY(!_window->current_folder());
        QVERIFY(!QFileInfo::exists(RECENT_PROJECT_FILE()));
        QCOMPARE(bytes_of(projects_folder(QStringLiteral("demo/keep.py"))), QByteArray("x = 1\n"));
    }

    void new_folder_reports_a_folder_it_cannot_create()
    {
        // The projects folder "exists", but as a regular file: nothing can be created inside it.
        QVERIFY(write_bytes(projects_folder(), "not a folder"));
        make_window();
        _dialogs->answer(QStringLiteral("demo"));

        _window->new_folder();

        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("text"), QStringLiteral("critical")}));
        const QString prefix = QStringLiteral("Could not create project folder:\n%1\n\n").arg(projects_folder(QStringLiteral("demo")));
        QVERIFY2(_dialogs->calls.at(1).text.startsWith(prefix), qPrintable(_dialogs->calls.at(1).text));
        // The system's own reason has to follow the fixed text. Its wording differs between
        // systems, so the test asks just that there is some.
        QVERIFY(_dialogs->calls.at(1).text.size() > prefix.size());
        QVERIFY(!_window->current_folder());
    }

    // ".py" is added unless the name already ends in exactly that, so "x.PY" becomes "x.PY.py".
    // Blanks around the name are dropped, and a name of nothing but blanks falls back to main.py.
    void starter_file_names_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("file");
        QTest::newRow("suffix added") << "tool" << "tool.py";
        QTest::newRow("suffix is case-sensitive") << "x.PY" << "x.PY.py";
        QTest::newRow("blank entry") << "   " << "main.py";
        QTest::newRow("blanks around") << "  app.py " << "app.py";
    }

    void starter_file_names()
    {
        QFETCH(QString, entry);
        QFETCH(QString, file);
        QVERIFY(QDir().mkpath(projects_folder()));
        make_window();
        // The answers in the order of the questions: the project name, Yes to a starter file, and
        // the file's name.
        _dialogs->answer(QStringLiteral("demo")).answer(QMessageBox::Yes).answer(entry);

        _window->new_folder();

        QCOMPARE(_dialogs->calls.at(2).title, QStringLiteral("Starter Python File"));
        QCOMPARE(_dialogs->calls.at(2).text, QStringLiteral("File name (.py):"));
        // For a text dialog "extra" is the suggested entry, the same name that a blank entry falls
        // back to.
        QCOMPARE(_dialogs->calls.at(2).extra, QStringLiteral("main.py"));
        const QString folder = projects_folder(QStringLiteral("demo"));
        const QString path = folder + QLatin1Char('/') + file;
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(_window->current_file_path(), std::optional<QString>(path));
        QVERIFY(editor_of(*_window)->toPlainText().isEmpty());
        // The new file is on disk and open, and it counts as unchanged, so closing right away
        // would ask nothing.
        QVERIFY(!editor_of(*_window)->document()->isModified());
        QCOMPARE(_window->windowTitle(), file + QStringLiteral(" \u2014 Ostrel"));
        QCOMPARE(status(), QStringLiteral("Project folder opened: ") + folder);
        QVERIFY(editor_page_current());
        // The starter file is not recorded for the next start.
        QCOMPARE(bytes_of(RECENT_PROJECT_FILE()), recent_text(folder));
    }

    void starter_file_that_cannot_be_created()
    {
        QVERIFY(QDir().mkpath(projects_folder()));
        make_window();
        // 303 characters in all, above the 255 that common file systems allow for one name. Unlike
        // a missing permission, this stops root too.
        const QString name = QString(300, QLatin1Char('n')) + QStringLiteral(".py"); // too long a name
        _dialogs->answer(QStringLiteral("demo")).answer(QMessageBox::Yes).answer(name);

        _window->new_folder();

        const QString folder = projects_folder(QStringLiteral("demo"));
        // The message is the last dialog: the action does not ask for another name after the
        // failure.
        QCOMPARE(_dialogs->kinds().last(), QStringLiteral("critical"));
        QVERIFY(_dialogs->calls.last().text.startsWith(
            QStringLiteral("Could not create starter file:\n%1/%2\n\n").arg(folder, name)));
        verify_project(folder); // the new folder stays open
        QVERIFY(!_window->current_file_path());
    }

    // The buttons are stored as int, a type the test table knows without further declaration, and
    // turned back into a StandardButton where the answer is queued.
    void starter_file_asks_before_replacing_unsaved_text_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("cancel keeps the text") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discard replaces it") << int(QMessageBox::Discard) << true;
    }

    void starter_file_asks_before_replacing_unsaved_text()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QVERIFY(QDir().mkpath(projects_folder()));
        make_window();
        give_unsaved_text(QStringLiteral("precious = 1\n"));
        // The fourth answer goes to the question about the unsaved text, which follows the file
        // name.
        _dialogs->answer(QStringLiteral("demo"))
            .answer(QMessageBox::Yes)
            .answer(QStringLiteral("main.py"))
            .answer(QMessageBox::StandardButton(answer));

        _window->new_folder();

        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("text"), QStringLiteral("question"),
                                                 QStringLiteral("text"), QStringLiteral("question")}));
        QVERIFY(_dialogs->calls.at(3).text.startsWith(QStringLiteral("Save changes to ")));
        const QString folder = projects_folder(QStringLiteral("demo"));
        verify_project(folder);
        // The question comes before the file is made: after Cancel there is no main.py on disk,
        // not just an unopened one. The project folder stays open in both rows.
        QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/main.py")), replaced);
        QCOMPARE(editor_of(*_window)->toPlainText().isEmpty(), replaced);
        QCOMPARE(status(), QStringLiteral("Project folder opened: ") + folder);
    }

    void permission_is_asked_once_per_run()
    {
        make_window();
        // There is no projects folder yet, so the first answer allows making it; the name and the
        // starter question follow.
        _dialogs->answer(QMessageBox::Yes).answer(QStringLiteral("demo")).answer(QMessageBox::No);

        _window->new_folder();

        QCOMPARE(_dialogs->calls.at(0).kind, QStringLiteral("question"));
        QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("Ostrel"));
        QCOMPARE(_dialogs->calls.at(0).text,
                 QStringLiteral("Ostrel wants to create a project folder in your home directory:\n%1\n\nAllow it?")
                     .arg(projects_folder()));
        QVERIFY(QFileInfo(projects_folder(QStringLiteral("demo"))).isDir());

        // The folder vanishes: it is made again without a second question.
        QVERIFY(QDir(projects_folder()).removeRecursively());
        // Clears the record of the first round, so that kinds() below shows the second round
        // alone.
        _dialogs->calls.clear();
        _dialogs->answer(QStringLiteral("again")).answer(QMessageBox::No);
        _window->new_folder();
        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("text"), QStringLiteral("question")}));
        QVERIFY(QFileInfo(projects_folder(QStringLiteral("again"))).isDir());
    }

    void permission_granted_but_the_folder_cannot_be_made()
    {
        // A dangling link through a regular file: the projects folder does not exist and cannot be made.
        QVERIFY(write_bytes(home(QStringLiteral("plain_file")), "x"));
        // link() takes the target first. The projects folder becomes a link to plain_file/inside,
        // which cannot come into being because plain_file is not a folder; this holds for root as
        // well.
        QVERIFY(QFile::link(home(QStringLiteral("plain_file/inside")), projects_folder()));
        make_window();
        _dialogs->answer(QMessageBox::Yes);

        _window->new_folder();

        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("question"), QStringLiteral("critical")}));
        QVERIFY(_dialogs->calls.at(1).text.startsWith(
            QStringLiteral("Permission denied while creating the project folder:\n%1\n\n").arg(projects_folder())));
        QVERIFY(_dialogs->calls.at(1).text.endsWith(QStringLiteral("\n\nPlease choose a different writable location.")));
        QVERIFY(!_window->current_folder());
        // Nothing was granted: the next try asks again.
        _dialogs->calls.clear();
        // No leads on to the folder chooser, and cancelling that ends the second try.
        _dialogs->answer(QMessageBox::No).cancel();
        _window->new_folder();
        QCOMPARE(_dialogs->calls.at(0).kind, QStringLiteral("question"));
    }

    void declined_permission_and_cancelled_chooser_change_nothing()
    {
        make_window();
        // Declining does not end the action, it opens a folder chooser; the second entry cancels
        // that one.
        _dialogs->answer(QMessageBox::No).cancel();

        _window->new_folder();

        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("question"), QStringLiteral("folder")}));
        QCOMPARE(_dialogs->calls.at(1).text, QStringLiteral("Choose a writable project folder"));
        // For a folder chooser "extra" is the folder it starts in.
        QCOMPARE(_dialogs->calls.at(1).extra, QDir::homePath());
        QVERIFY(!QFileInfo::exists(projects_folder()));
        QVERIFY(!_window->current_folder());
    }

    void declined_permission_puts_the_project_into_the_chosen_folder()
    {
        const QString chosen = _outside->path();
        make_window();
        // The answers: permission refused, another folder chosen, the project's name, no starter
        // file.
        _dialogs->answer(QMessageBox::No).answer(chosen).answer(QStringLiteral("demo")).answer(QMessageBox::No);

        _window->new_folder();

        QVERIFY(!QFileInfo::exists(projects_folder()));
        // The chosen folder takes the place of the projects folder: the project lies directly in
        // it, with no Ostrel_Projects level between.
        const QString target = chosen + QStringLiteral("/demo");
        QVERIFY(QFileInfo(target).isDir());
        verify_project(target);
        QCOMPARE(bytes_of(RECENT_PROJECT_FILE()), recent_text(target));
    }

    void unwritable_recent_file_does_not_stop_new_folder()
    {
        QVERIFY(QDir().mkpath(projects_folder()));
        QVERIFY(QDir().mkpath(RECENT_PROJECT_FILE())); // a folder where the file should be
        make_window();
        _dialogs->answer(QStringLiteral("demo")).answer(QMessageBox::No);

        _window->new_folder();

        const QString folder = projects_folder(QStringLiteral("demo"));
        // No warning among the dialogs: a record that cannot be written costs the restore at the
        // next start, not the project just made.
        QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("text"), QStringLiteral("question")}));
        verify_project(folder);
        QCOMPARE(status(), QStringLiteral("Project folder opened: ") + folder);
        QVERIFY(editor_page_current());
    }

    void open_folder_resolves_and_records_the_folder()
    {
        const QString real = _outside->path() + QStringLiteral("/real");
        const QString link = _outside->path() + QStringLiteral("/link");
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QFile::link(real, link));
        make_window();
        // Hidden beforehand, so that the check below proves that opening a folder brings the
        // explorer back.
        explorer_of(*_window)->hide();
        _dialogs->answer(link);

        _window->open_folder_dialog();

        QCOMPARE(_dialogs->calls.at(0).text, QStringLiteral("Open Folder"));
        QCOMPARE(_dialogs->calls.at(0).extra, QDir::homePath());
        const QString resolved = QFileInfo(real).canonicalFilePath();
        // The link was chosen, but the window and the record must hold the real folder. New Folder
        // differs here: it is expected to keep the path as it was put together.
        verify_project(resolved);
        QVERIFY(!explorer_of(*_window)->isHidden());
        QCOMPARE(bytes_of(RECENT_PROJECT_FILE()), recent_text(resolved));
        QCOMPARE(status(), QStringLiteral("Workspace: ") + resolved);
        QVERIFY(editor_page_current());

        // The next Open Folder starts in the open project.
        _dialogs->cancel();
        _window->open_folder_dialog();
        // The second chooser starts in the open project and no longer in the home folder.
        QCOMPARE(_dialogs->calls.at(1).extra, resolved);
    }

    void open_folder_finishes_when_the_recent_file_cannot_be_written()
    {
        QVERIFY(QDir().mkpath(RECENT_PROJECT_FILE()));
        make_window();
        // Starting from the welcome page makes the last check mean something: the page must change
        // even though the record could not be written.
        _window->close_project(); // the welcome page
        _dialogs->answer(_outside->path());

        _window->open_folder_dialog();

        const QString folder = QFileInfo(_outside->path()).canonicalFilePath();
        verify_project(folder);
        QCOMPARE(status(), QStringLiteral("Workspace: ") + folder);
        QVERIFY(editor_page_current());
    }

    void cancelled_open_folder_shows_the_editor_page()
    {
        make_window();
        _window->close_project(); // the welcome page
        _dialogs->cancel();
        // Cancelling opens no project, yet it does leave the welcome page for the editor.
        _window->open_folder_dialog();
        QVERIFY(editor_page_current());
        QVERIFY(!_window->current_folder());
    }

    // The answer -1 stands for no question expected, so the test queues nothing for that row.
    void close_project_asks_about_unsaved_text_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("nothing unsaved") << false << -1 << true;
        QTest::newRow("unsaved, discard") << true << int(QMessageBox::Discard) << true;
        QTest::newRow("unsaved, cancel") << true << int(QMessageBox::Cancel) << false;
    }

    void close_project_asks_about_unsaved_text()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        const QString folder = QFileInfo(_outside->path()).canonicalFilePath();
        // Written before the window exists, so the constructor opens the project without a dialog
        // and the list of calls is still empty when closing starts.
        QVERIFY(write_bytes(RECENT_PROJECT_FILE(), recent_text(folder)));
        make_window();
        verify_project(folder);
        QVERIFY(write_bytes(folder + QStringLiteral("/main.py"), QByteArray()));
        _window->open_file(folder + QStringLiteral("/main.py"));
        if (modified)
            give_unsaved_text(QStringLiteral("precious = 1\n"));
        if (answer >= 0)
            _dialogs->answer(QMessageBox::StandardButton(answer));

        _window->close_project();

        QCOMPARE(_dialogs->calls.size(), modified ? 1 : 0);
        // Cancel stops the whole closing and not just the loss of the text: the project, the
        // editor's content and the record stay as they were.
        if (!closes) {
            verify_project(folder);
            QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("precious = 1\n"));
            QVERIFY(QFileInfo::exists(RECENT_PROJECT_FILE()));
            return;
        }
        QVERIFY(!_window->current_folder());
        QVERIFY(!_window->current_file_path());
        QVERIFY(!explorer_of(*_window)->project_folder());
        // Without a project the terminal falls back to the home folder.
        QCOMPARE(terminal_panel_of(*_window)->working_directory(), QDir::homePath());
        // Closing a project by hand removes the record, and that is why the next start below comes
        // up without one.
        QVERIFY(!QFileInfo::exists(RECENT_PROJECT_FILE()));
        QCOMPARE(part<QStackedWidget>(*_window, "editor_stack")->currentWidget(), part<QWidget>(*_window, "welcome_widget"));
        QVERIFY(editor_of(*_window)->toPlainText().isEmpty());
        QVERIFY(explorer_of(*_window)->isHidden());
        QCOMPARE(_window->windowTitle(), QStringLiteral("Untitled \u2014 Ostrel"));
        QCOMPARE(status(), QStringLiteral("Project closed"));

        // The next start shows no project.
        _window.reset();
        make_window();
        QVERIFY(!_window->current_folder());
    }

    // Failures fall into two groups. A readable record whose project is gone or is not a folder is
    // deleted; content that cannot be taken as a record is left in place. A bad "file" entry does
    // less harm: the project still opens, with no file, and the record is kept.
    void start_up_restore_data()
    {
        QTest::addColumn<QString>("content"); // %P: a project folder, %F: a file in it
        QTest::addColumn<bool>("project_opened");
        QTest::addColumn<bool>("file_opened");
        QTest::addColumn<bool>("recent_kept");
        QTest::newRow("project and file") << R"({"project": "%P", "file": "%F"})" << true << true << true;
        QTest::newRow("project only") << R"({"project": "%P"})" << true << false << true;
        QTest::newRow("file no longer exists") << R"({"project": "%P", "file": "%P/gone.py"})" << true << false << true;
        QTest::newRow("file is a folder") << R"({"project": "%P", "file": "%P"})" << true << false << true;
        QTest::newRow("file not a string") << R"({"project": "%P", "file": 7})" << true << false << true;
        QTest::newRow("project folder deleted") << R"({"project": "%P/gone"})" << false << false << false;
        QTest::newRow("project is a file") << R"({"project": "%F"})" << false << false << false;
        QTest::newRow("not JSON") << "{" << false << false << true;
        QTest::newRow("JSON array") << "[1, 2]" << false << false << true;
        QTest::newRow("JSON string") << R"("%P")" << false << false << true;
        QTest::newRow("project not a string") << R"({"project": 5})" << false << false << true;
        QTest::newRow("project null") << R"({"project": null})" << false << false << true;
        QTest::newRow("project empty") << R"({"project": ""})" << false << false << true;
    }

    void start_up_restore()
    {
        QFETCH(QString, content);
        QFETCH(bool, project_opened);
        QFETCH(bool, file_opened);
        QFETCH(bool, recent_kept);
        const QString project = QFileInfo(_outside->path()).canonicalFilePath();
        const QString file = project + QStringLiteral("/main.py");
        QVERIFY(write_bytes(file, "print('hi')\n"));
        // Fills in the row's text: {"project": "%F"} ends up naming main.py, a file where a folder
        // is expected.
        content.replace(QStringLiteral("%P"), project).replace(QStringLiteral("%F"), file);
        QVERIFY(write_bytes(RECENT_PROJECT_FILE(), content.toUtf8()));

        make_window();

        // Start-up puts no question or warning in front of the user, not even for a damaged
        // record.
        QVERIFY(_dialogs->calls.isEmpty());
        if (project_opened)
            verify_project(project);
        else
            QVERIFY(!_window->current_folder());
        if (file_opened) {
            QCOMPARE(_window->current_file_path(), std::optional<QString>(file));
            QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("print('hi')\n"));
        } else {
            QVERIFY(!_window->current_file_path());
        }
        QCOMPARE(QFileInfo::exists(RECENT_PROJECT_FILE()), recent_kept);
        QCOMPARE(explorer_of(*_window)->commands_section_shown(), project_opened);
        // The status is the plain "Ready" in each row, so a restore that did not work out leaves
        // no message there either.
        QCOMPARE(status(), QStringLiteral("Ready"));
    }

    void start_up_restore_with_a_tilde()
    {
        QVERIFY(QDir().mkpath(home(QStringLiteral("proj"))));
        // Qt does not expand "~" in paths, so the restore has to do that itself before it looks
        // for the folder.
        QVERIFY(write_bytes(RECENT_PROJECT_FILE(), R"({"project": "~/proj"})"));
        make_window();
        verify_project(QFileInfo(home(QStringLiteral("proj"))).canonicalFilePath());
    }

    void start_up_restore_ignores_what_is_not_a_regular_file_data()
    {
        QTest::addColumn<QString>("kind");
#ifdef Q_OS_UNIX
        QTest::newRow("named pipe") << "pipe";
#endif
        QTest::newRow("folder") << "folder";
    }

    void start_up_restore_ignores_what_is_not_a_regular_file()
    {
        QFETCH(QString, kind);
#ifdef Q_OS_UNIX
        if (kind == QLatin1String("pipe")) // opening it for reading would block forever
            QCOMPARE(::mkfifo(QFile::encodeName(RECENT_PROJECT_FILE()).constData(), 0600), 0);
#endif
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(RECENT_PROJECT_FILE()));

        // For the pipe row, getting past this line is the main check: nothing writes to the pipe,
        // so an attempt to read it would not come back.
        make_window();

        QVERIFY(!_window->current_folder());
        // What is not a regular file is left alone and not cleared away as a stale record would
        // be.
        QVERIFY(QFileInfo::exists(RECENT_PROJECT_FILE()));
        QVERIFY(_dialogs->calls.isEmpty());
    }

    void reopened_project_is_recorded_with_the_file_after_a_normal_close()
    {
        const QString project = QFileInfo(_outside->path()).canonicalFilePath();
        const QString file = project + QStringLiteral("/main.py");
        QVERIFY(write_bytes(file, "x = 1\n"));
        QVERIFY(write_bytes(RECENT_PROJECT_FILE(), recent_text(project, file)));
        make_window();
        QCOMPARE(_window->current_file_path(), std::optional<QString>(file));

        // close() answers true when the window accepts it; with nothing unsaved no question comes
        // up on the way.
        QVERIFY(_window->close());
        // The record gains the line on closing. chopped(1) takes the final brace off the expected
        // text so that the entry can be added: {..."file": "..."} becomes {..."file": "...",
        // "line": 1}.
        QCOMPARE(bytes_of(RECENT_PROJECT_FILE()), recent_text(project, file).chopped(1) + ", \"line\": 1}");

        _window.reset();
        // Starts from the record just written, so the form with a line entry has to be readable
        // too.
        make_window();
        verify_project(project);
        QCOMPARE(_window->current_file_path(), std::optional<QString>(file));
    }
};

OSTREL_TEST_MAIN(TstProject)
#include "tst_project.moc"
