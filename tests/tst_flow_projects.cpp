// A learner's sessions with a project folder: opened through the menu, a file opened from the
// explorer tree, issue counts drawn beside it, runs and terminal commands in the project folder,
// a new project with a starter file, Close Project and what the next start reopens.
#include "flow_support.h"

#include "core/run/runner.h"
#include "ui/run/terminal.h"
#include "window_probe.h"

#include <QFileSystemModel>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>

using namespace ostrel;

using namespace flow;

namespace {

// Upper bound of 20 seconds for a Python run or a terminal command. The waiting macros poll and go
// on as soon as their condition holds, so only a failing test spends the whole time.
constexpr int RUN_TIMEOUT_MS = 20000;

// Content that does not parse as JSON gives an empty object, so a lookup then yields an empty
// string and the caller's comparison fails with a readable message.
QJsonObject recent_project()
{
    return QJsonDocument::fromJson(bytes_of(RECENT_PROJECT_FILE())).object();
}

// The row of `path` once the model has listed it and the tree shows it.
QModelIndex shown_row(FileExplorer *explorer, const QString &path)
{
    // Callers poll this through QTRY_VERIFY, because the file system model lists folders in the
    // background. A row inside a collapsed folder has an empty rectangle and counts as not shown.
    const QModelIndex index = view_index_of(*explorer, path);
    if (!index.isValid() || tree_of(*explorer)->visualRect(index).isEmpty())
        return QModelIndex();
    return index;
}

// The events a real double-click delivers: press, release, press, double-click, release.
void double_click_row(FileExplorer *explorer, const QModelIndex &index)
{
    QWidget *viewport = tree_of(*explorer)->viewport();
    const QPoint at = tree_of(*explorer)->visualRect(index).center();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    // The item view accepts a double-click only on the row it last saw pressed, so this press has
    // to come before the double-click event.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    // sendEvent delivers at once: what the double-click sets off has run by the time this returns,
    // apart from work the application itself postpones.
    QApplication::sendEvent(viewport, &dbl);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

// Pixels of the count colour in the row's right part, as the tree paints it.
int count_pixels(FileExplorer *explorer, const QModelIndex &index)
{
    // Grabbing renders the viewport afresh, so the picture shows the tree's state now and not the
    // last frame on screen.
    const QImage shot = tree_of(*explorer)->viewport()->grab().toImage();
    const QRect row = tree_of(*explorer)->visualRect(index);
    int n = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        // QRect::right() is the last column inside the rectangle, so the strip is 41 columns wide:
        // a row ending at 199 is searched from 159 to 199. The bounds on x keep it inside the
        // picture when the row is very narrow or wider than the viewport.
        for (int x = std::max(0, row.right() - 40); x <= row.right() && x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Strong red and green with little blue is a yellow. For example (255, 200, 40)
            // counts, while white fails on blue and dark grey already fails on red.
            if (c.red() > 200 && c.green() > 170 && c.blue() < 90)
                ++n;
        }
    }
    return n;
}

} // namespace

// Qt Test runs the private slots in turn, with init() and cleanup() around each test and around
// each row of a _data table. Every test therefore gets a new work folder, a new set of dialog
// answers and a new window, and none may rely on what an earlier one left.
class TstFlowProjects : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void project_file_from_the_explorer_runs_in_the_project();
    void new_project_with_a_starter_file();
    void close_project_asks_then_the_next_start_shows_no_project_data();
    void close_project_asks_then_the_next_start_shows_no_project();
    void the_next_start_reopens_the_project_and_the_file();
    void issue_counts_stay_with_their_files();
    void a_project_named_with_a_space_and_accents_reopens_and_runs();
    void deleting_the_open_file_closes_it_data();
    void deleting_the_open_file_closes_it();
    void explorer_new_file_opens_it();
    void the_selection_follows_the_open_file();

private:
    void make_window();
    // A check that fails in this helper or in open_from_explorer_in returns from the helper only.
    // The failure is recorded, but the calling test goes on to its next statement.
    void open_project(const QString &folder);
    void open_from_explorer(const QString &path) { open_from_explorer_in(_project, path); }
    void open_from_explorer_in(const QString &project, const QString &path);
    QString output() const { return output_panel_of(*_window)->toPlainText(); }

    // Tests reset this and call make_window() again to play the next start. What is on disk
    // carries over, because init() does not run in between.
    std::unique_ptr<MainWindow> _window;
    // Answers are queued before the action that opens the dialog and are used up in order. The
    // calls list records what was asked.
    ScriptedDialogs *_dialogs = nullptr;
    // Destroying the object deletes the folder and all the project files in it.
    std::unique_ptr<QTemporaryDir> _work;
    // The "garden" folder below the resolved work folder. Only the work folder is resolved,
    // because canonicalFilePath() returns an empty string for a path that does not exist yet.
    // Tests compare this path exactly with what Python and the terminal print.
    QString _project;
};

void TstFlowProjects::initTestCase()
{
    // Child processes inherit the environment, so a value set in the shell that starts the tests
    // would change how Python buffers its output here.
    qunsetenv("PYTHONUNBUFFERED");
}

void TstFlowProjects::init()
{
    // The recent-project file, the projects folder and the settings outlive a window. They are
    // cleared before make_window(), because a new window reopens what the recent-project file
    // names.
    QFile::remove(RECENT_PROJECT_FILE());
    QDir(QDir::homePath() + QStringLiteral("/Ostrel_Projects")).removeRecursively();
    QSettings(QStringLiteral("Ostrel"), QStringLiteral("Ostrel")).clear();
    _work = std::make_unique<QTemporaryDir>(QDir::homePath() + QStringLiteral("/work-XXXXXX"));
    QVERIFY(_work->isValid());
    // Resolved, as Open Folder records it.
    _project = QFileInfo(_work->path()).canonicalFilePath() + QStringLiteral("/garden");
    // The program prints its working folder and opens data.txt by a relative name, so it succeeds
    // only when it is started in the project folder and not in src/.
    QVERIFY(write_bytes(_project + QStringLiteral("/src/app.py"),
                      "import os\nprint(os.getcwd())\nprint(open('data.txt').read().strip())\n"));
    QVERIFY(write_bytes(_project + QStringLiteral("/data.txt"), "roses\n"));
    QVERIFY(write_bytes(_project + QStringLiteral("/notes.py"), "x = 1\n"));
    // Installed before the window exists, so that a dialog gets a scripted answer from the start
    // and does not wait for a user.
    _dialogs = ScriptedDialogs::install();
    make_window();
}

void TstFlowProjects::cleanup()
{
    // The window goes first: it, and any program it still runs, may be using the folder that the
    // next line deletes.
    close_window(_window, RUN_TIMEOUT_MS);
    _work.reset();
}

void TstFlowProjects::make_window()
{
    make_active_window(_window);
}

void TstFlowProjects::open_project(const QString &folder)
{
    // The key press below opens the dialog and returns only after it is answered, so the answer
    // has to be waiting already.
    _dialogs->answer(folder);
    QTest::keyClick(editor_of(*_window), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(_dialogs->calls.constLast().kind, QStringLiteral("folder"));
    QCOMPARE(_dialogs->calls.constLast().title, QStringLiteral("Open Folder"));
    // With no folder open, value_or gives an empty string, which fails the comparison instead of
    // reading an empty optional.
    QCOMPARE(_window->current_folder().value_or(QString()), folder);
    QCOMPARE(status_text(_window.get()), QStringLiteral("Workspace: ") + folder);
    QVERIFY(explorer_of(*_window)->isVisible());
    QTRY_VERIFY(shown_row(explorer_of(*_window), folder).isValid());
}

void TstFlowProjects::open_from_explorer_in(const QString &project, const QString &path)
{
    FileExplorer *explorer = explorer_of(*_window);
    // Folders on the way are opened with a double-click, as in the tree.
    const QString relative = QDir(project).relativeFilePath(QFileInfo(path).path());
    QString folder = project;
    // For garden/src/app.py the relative folder is "src" and the loop runs once. For
    // garden/notes.py it is ".", and there is no folder to open.
    if (relative != QLatin1String(".")) {
        for (const QString &part : relative.split(QLatin1Char('/'))) {
            folder += QLatin1Char('/') + part;
            QTRY_VERIFY(shown_row(explorer, folder).isValid());
            // Looked up again after the wait, since the index is valid only once the model has
            // listed the folder.
            const QModelIndex row = shown_row(explorer, folder);
            // A double-click on a folder that is already open would collapse it and hide the
            // file's row.
            if (!tree_of(*explorer)->isExpanded(row))
                double_click_row(explorer, row);
            QTRY_VERIFY(tree_of(*explorer)->isExpanded(row));
        }
    }
    QTRY_VERIFY(shown_row(explorer, path).isValid());
    double_click_row(explorer, shown_row(explorer, path));
    // Checked without waiting: the file is expected to be open when the double-click returns. A
    // test that expects the open to be refused therefore calls double_click_row itself.
    QCOMPARE(_window->current_file_path().value_or(QString()), path);
}

void TstFlowProjects::project_file_from_the_explorer_runs_in_the_project()
{
    open_project(_project);
    const QString app = _project + QStringLiteral("/src/app.py");
    open_from_explorer(app);
    QCOMPARE(_window->windowTitle(), QStringLiteral("app.py — Ostrel"));
    QCOMPARE(status_text(_window.get()), QStringLiteral("Opened ") + app);
    QCOMPARE(recent_project().value(QStringLiteral("project")).toString(), _project);
    QCOMPARE(recent_project().value(QStringLiteral("file")).toString(), app);

    // A misspelt name on a new last line: counted in the title, the badge and beside the file.
    CodeEditor *editor = editor_of(*_window);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    type_text(editor, QStringLiteral("prnt(len(os.listdir()))"));
    QCOMPARE(_window->windowTitle(), QStringLiteral("*app.py    1 — Ostrel"));
    QCOMPARE(part<QLabel>(*_window, "error_badge")->text(), QStringLiteral("1"));
    QCOMPARE(explorer_of(*_window)->error_count(app), 1);
    const QModelIndex row = shown_row(explorer_of(*_window), app);
    QVERIFY(row.isValid());
    // The count is already known to the explorer, but painting may follow later, so the pixels are
    // polled.
    QTRY_VERIFY2(count_pixels(explorer_of(*_window), row) > 0, "the count is drawn beside app.py");

    // Python could start it: the run goes ahead below the list, and fails on that line.
    QTest::keyClick(editor, Qt::Key_R, Qt::ControlModifier);
    // Read straight after the key press. Only the start of the text is compared, because the
    // program's own output may follow at any moment.
    QVERIFY(output().startsWith(QStringLiteral("Possible problems (1):\n"
                                               "• Line 4: 'prnt' is not recognized. Did you mean 'print'?\n\n"
                                               "Running at %1\n")
                                    .arg(app)));
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), 20000);
    // Python's own error confirms that the listed problem was a real one and that the program did
    // run.
    QVERIFY2(output().contains(QStringLiteral("NameError")), qPrintable(output()));

    // Fixed with Backspace over the whole line; the count leaves the explorer row.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(_window->windowTitle(), QStringLiteral("*app.py — Ostrel"));
    QCOMPARE(explorer_of(*_window)->error_count(app), 0);
    QTRY_COMPARE(count_pixels(explorer_of(*_window), row), 0);

    // The run starts in the project folder, not in src/, so data.txt is found.
    QTest::keyClick(editor, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    // The whole panel is compared, so text left over from the first run would fail here. The
    // second argument is the folder printed by os.getcwd(), and "roses" comes from data.txt.
    QCOMPARE(output(), QStringLiteral("Running at %1\n%2\nroses\n\n"
                                      "Process finished with exit code 0. Thank You for using Ostrel!\n>>> ")
                           .arg(app, _project));

    // The terminal works in the project folder too. (The offscreen platform leaves the window
    // inactive after the completion popup has closed; a window manager gives it back.)
    _window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(_window.get()));
    QTest::keyClick(editor, Qt::Key_T, Qt::ControlModifier);
    InlineInputOutput *terminal = terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output");
    QCOMPARE(part<QTabWidget>(*_window, "bottom_tabs")->currentWidget(), terminal_panel_of(*_window));
    QTRY_VERIFY(terminal->hasFocus());
    QVERIFY2(terminal->toPlainText().endsWith(QStringLiteral("[%1] $ ").arg(_project)), qPrintable(terminal->toPlainText()));
    QTest::keyClicks(terminal, QStringLiteral("pwd; ls"));
    QTest::keyClick(terminal, Qt::Key_Return);
    // Both halves are needed: the prompt at the end shows that the command is over, and the file
    // name shows that its output has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(terminal->toPlainText().endsWith(QStringLiteral("[%1] $ ").arg(_project))
                                 && terminal->toPlainText().contains(QStringLiteral("notes.py")),
                             RUN_TIMEOUT_MS);
    // The path comes from pwd and the sorted names from ls, so the two commands ran in order and
    // in the same folder.
    QVERIFY(terminal->toPlainText().contains(_project + QStringLiteral("\ndata.txt\nnotes.py\nsrc\n")));
}

void TstFlowProjects::new_project_with_a_starter_file()
{
    const QString projects = QDir::homePath() + QStringLiteral("/Ostrel_Projects");
    const QString demo = projects + QStringLiteral("/demo");
    // The answers in order: allow the projects folder to be made, which init() has removed; the
    // project name; yes to a starter file; its name. The spaces around "demo" must be dropped and
    // "main" must become main.py.
    _dialogs->answer(QMessageBox::Yes).answer(QStringLiteral(" demo ")).answer(QMessageBox::Yes).answer(QStringLiteral("main"));
    QTest::keyClick(editor_of(*_window), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    // An empty queue shows that all four questions were asked; the recorded kinds below show their
    // order.
    QVERIFY(_dialogs->answers.isEmpty());
    QCOMPARE(_dialogs->kinds(), (QStringList{QStringLiteral("question"), QStringLiteral("text"),
                                             QStringLiteral("question"), QStringLiteral("text")}));
    QVERIFY(QFileInfo(demo).isDir());
    const QString main = demo + QStringLiteral("/main.py");
    QVERIFY(QFileInfo(main).isFile());
    QCOMPARE(_window->current_file_path().value_or(QString()), main);
    QCOMPARE(_window->windowTitle(), QStringLiteral("main.py — Ostrel"));
    QCOMPARE(status_text(_window.get()), QStringLiteral("Project folder opened: ") + demo);
    QCOMPARE(recent_project().value(QStringLiteral("project")).toString(), demo);
    QTRY_VERIFY(shown_row(explorer_of(*_window), main).isValid());

    CodeEditor *editor = editor_of(*_window);
    editor->setFocus();
    type_lines(editor, {QStringLiteral("for n in range(3):"), QStringLiteral("    print(n * n)")});
    // The second line was typed with its own four spaces, so the exact text also shows that no
    // extra indent was added after the colon.
    QCOMPARE(editor->toPlainText(), QStringLiteral("for n in range(3):\n    print(n * n)"));
    QTest::keyClick(editor, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    // The squares of 0, 1 and 2. The typed lines were not saved by hand, so this also shows that a
    // run uses the text now in the editor.
    QCOMPARE(output(), QStringLiteral("Running at %1\n0\n1\n4\n\n"
                                      "Process finished with exit code 0. Thank You for using Ostrel!\n>>> ").arg(main));
    QVERIFY(terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output")->toPlainText().endsWith(QStringLiteral("[%1] $ ").arg(demo)));
}

void TstFlowProjects::close_project_asks_then_the_next_start_shows_no_project_data()
{
    // The button goes through the table as an int and is cast back where the answer is queued.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Cancel keeps the project and the text") << int(QMessageBox::Cancel) << false;
    QTest::newRow("Discard closes it") << int(QMessageBox::Discard) << true;
    QTest::newRow("Save writes the text, then closes") << int(QMessageBox::Save) << true;
}

void TstFlowProjects::close_project_asks_then_the_next_start_shows_no_project()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    open_project(_project);
    const QString notes = _project + QStringLiteral("/notes.py");
    open_from_explorer(notes);
    QTest::keyClick(editor_of(*_window), Qt::Key_End, Qt::ControlModifier);
    // The cursor is on the empty line after "x = 1", so the text becomes two lines with no newline
    // at the end.
    type_text(editor_of(*_window), QStringLiteral("y = 2"));

    _dialogs->answer(QMessageBox::StandardButton(answer));
    QTest::keyClick(editor_of(*_window), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(_dialogs->calls.constLast().text, QStringLiteral("Save changes to notes.py before closing?"));
    // Only Save may touch the file. After Discard and Cancel it still has its old content,
    // including the final newline.
    QCOMPARE(bytes_of(notes), answer == QMessageBox::Save ? QByteArray("x = 1\ny = 2") : QByteArray("x = 1\n"));
    if (!closes) {
        QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("x = 1\ny = 2"));
        QCOMPARE(_window->current_folder().value_or(QString()), _project);
        // The project stays recorded after Cancel, so a next start would still reopen it.
        QVERIFY(QFile::exists(RECENT_PROJECT_FILE()));
        return;
    }
    QCOMPARE(part<QStackedWidget>(*_window, "editor_stack")->currentWidget(), part<QWidget>(*_window, "welcome_widget"));
    QVERIFY(!explorer_of(*_window)->isVisible());
    QCOMPARE(_window->windowTitle(), QStringLiteral("Untitled — Ostrel"));
    QCOMPARE(status_text(_window.get()), QStringLiteral("Project closed"));
    // With this file gone, the new window made below has no project to reopen.
    QVERIFY(!QFile::exists(RECENT_PROJECT_FILE()));
    QVERIFY(terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output")->toPlainText().endsWith(QStringLiteral("[%1] $ ").arg(QDir::homePath())));

    // The old window is destroyed before the new one is built, as when the program has ended and
    // is started again.
    _window.reset();
    make_window();
    QVERIFY(!_window->current_folder());
    QCOMPARE(_window->windowTitle(), QStringLiteral("Untitled — Ostrel"));
    QCOMPARE(editor_of(*_window)->toPlainText(), QString());
}

void TstFlowProjects::the_next_start_reopens_the_project_and_the_file()
{
    open_project(_project);
    const QString notes = _project + QStringLiteral("/notes.py");
    open_from_explorer(notes);
    QCOMPARE(recent_project().value(QStringLiteral("file")).toString(), notes);

    // Nothing has been edited, so quitting asks no question and no answer is queued.
    QTest::keyClick(editor_of(*_window), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!_window->isVisible());
    // The bytes are compared and not the parsed values, so key order, spacing and the line number
    // are part of the expected format. The line is 1 because the cursor was not moved after the
    // file was opened.
    QCOMPARE(bytes_of(RECENT_PROJECT_FILE()),
             (QStringLiteral("{\"project\": \"") + _project + QStringLiteral("\", \"file\": \"") + notes
              + QStringLiteral("\", \"line\": 1}"))
                 .toUtf8());

    _window.reset();
    make_window();
    QCOMPARE(_window->current_folder().value_or(QString()), _project);
    QCOMPARE(_window->current_file_path(), std::optional(notes));
    QCOMPARE(_window->windowTitle(), QStringLiteral("notes.py — Ostrel"));
    // Reopening at the start leaves the plain message, unlike Open Folder and the explorer, which
    // name the path.
    QCOMPARE(status_text(_window.get()), QStringLiteral("Ready"));
    QVERIFY(explorer_of(*_window)->isVisible());
    QTRY_VERIFY(shown_row(explorer_of(*_window), notes).isValid());
    QVERIFY(terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output")->toPlainText().endsWith(QStringLiteral("[%1] $ ").arg(_project)));
    QVERIFY(menu_action(_window.get(), QStringLiteral("Show Key Shortcuts"))->isChecked());
}

void TstFlowProjects::issue_counts_stay_with_their_files()
{
    // Two unknown names, prnt and lenn, give the count of 2. The file is written before the
    // project is opened, so it belongs to the first listing.
    QVERIFY(write_bytes(_project + QStringLiteral("/typos.py"), "prnt(1)\nx = lenn([])\n"));
    open_project(_project);
    const QString typos = _project + QStringLiteral("/typos.py");
    const QString notes = _project + QStringLiteral("/notes.py");
    open_from_explorer(typos);
    // The problems are counted on opening, before any key is typed.
    QCOMPARE(_window->windowTitle(), QStringLiteral("typos.py    2 — Ostrel"));
    QCOMPARE(explorer_of(*_window)->error_count(typos), 2);

    open_from_explorer(notes);
    QCOMPARE(_window->windowTitle(), QStringLiteral("notes.py — Ostrel"));
    QCOMPARE(explorer_of(*_window)->error_count(notes), 0);
    // The other file keeps its last count until it is open again.
    QCOMPARE(explorer_of(*_window)->error_count(typos), 2);
    QTRY_VERIFY(count_pixels(explorer_of(*_window), shown_row(explorer_of(*_window), typos)) > 0);
    QCOMPARE(count_pixels(explorer_of(*_window), shown_row(explorer_of(*_window), notes)), 0);
}

void TstFlowProjects::a_project_named_with_a_space_and_accents_reopens_and_runs()
{
    const QString folder = QFileInfo(_work->path()).canonicalFilePath() + QStringLiteral("/mi jardín ñ");
    const QString file = folder + QStringLiteral("/hola.py");
    QVERIFY(write_bytes(file, "import os\nprint(os.path.basename(os.getcwd()), 'señor')\n"));
    open_project(folder);
    // Reading the accented name back unchanged shows that the record loses nothing, although the
    // next check allows no UTF-8 letters in it.
    QCOMPARE(recent_project().value(QStringLiteral("project")).toString(), folder);
    // In UTF-8 both í and ñ begin with the byte C3, so finding none means that the letters were
    // written as JSON escapes.
    QVERIFY2(!bytes_of(RECENT_PROJECT_FILE()).contains("\xc3"), "the recent-project file stays pure ASCII");

    // The window is dropped without Quit, so the folder must have been recorded when it was
    // opened.
    _window.reset();
    make_window();
    QCOMPARE(_window->current_folder().value_or(QString()), folder);
    // No file was open before the restart, so it is opened from the tree. The project is passed
    // explicitly because _project still names "garden".
    open_from_explorer_in(folder, file);
    QTest::keyClick(editor_of(*_window), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("Process finished")), RUN_TIMEOUT_MS);
    // print puts one space between its two arguments, the folder's name and 'señor'. The accents
    // thus pass through the working folder, the source file and the output panel.
    QCOMPARE(output(), QStringLiteral("Running at %1\nmi jardín ñ señor\n\n"
                                      "Process finished with exit code 0. Thank You for using Ostrel!\n>>> ").arg(file));
    QVERIFY(terminal_panel_of(*_window)->findChild<InlineInputOutput *>("terminal_output")->toPlainText().endsWith(QStringLiteral("[%1] $ ").arg(folder)));
}

namespace {

// Triggers the explorer's context-menu entry for the row at path.
void trigger_entry(FileExplorer *explorer, const QString &path, const QString &text)
{
    // The menu belongs to this function and is deleted on return. By then the entry's action has
    // run, with any dialogs it opened, so callers queue their answers first.
    std::unique_ptr<QMenu> menu(explorer->context_menu_for(path));
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no entry ") + text));
}

QString selected_path(FileExplorer *explorer)
{
    // Without a current row the index is invalid and the result is an empty string, which matches
    // no path.
    return tree_of(*explorer)->currentIndex().data(QFileSystemModel::FilePathRole).toString();
}

} // namespace

void TstFlowProjects::deleting_the_open_file_closes_it_data()
{
    QTest::addColumn<QString>("deleted"); // relative to the project
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");      // to the unsaved-changes question
    QTest::addColumn<bool>("stays_open");
    QTest::newRow("edited, Discard") << "notes.py" << true << int(QMessageBox::Discard) << false;
    // The file is deleted after the first answer, and Save then creates it again from the editor's
    // text.
    QTest::newRow("edited, Save writes it back") << "notes.py" << true << int(QMessageBox::Save) << true;
    QTest::newRow("edited, Cancel keeps the text") << "notes.py" << true << int(QMessageBox::Cancel) << true;
    // NoButton only fills the column: the test queues this answer only for an edited file.
    QTest::newRow("not edited: no question") << "notes.py" << false << int(QMessageBox::NoButton) << false;
    // Deleting "src" takes src/app.py with it, so the open file has to close although it was not
    // itself the entry deleted.
    QTest::newRow("its folder") << "src" << false << int(QMessageBox::NoButton) << false;
}

void TstFlowProjects::deleting_the_open_file_closes_it()
{
    QFETCH(QString, deleted);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, stays_open);
    open_project(_project);
    const QString file = _project + (deleted == QLatin1String("src") ? QStringLiteral("/src/app.py") : QStringLiteral("/notes.py"));
    const QString name = QFileInfo(file).fileName();
    open_from_explorer(file);
    const QString text = editor_of(*_window)->toPlainText();
    if (edited) {
        QTest::keyClick(editor_of(*_window), Qt::Key_End, Qt::ControlModifier);
        type_text(editor_of(*_window), QStringLiteral("y = 2"));
    }

    // The first answer confirms the deletion. The second is queued only when there are changes to
    // ask about, so none is left over.
    _dialogs->answer(QMessageBox::Yes);
    if (edited)
        _dialogs->answer(QMessageBox::StandardButton(answer));
    // Opening the project has already recorded a dialog, so the checks count from here: the
    // confirmation is at this position and the question about changes is the next one.
    const qsizetype before = _dialogs->calls.size();
    trigger_entry(explorer_of(*_window), _project + QLatin1Char('/') + deleted, QStringLiteral("Delete"));
    QCOMPARE(_dialogs->calls.at(before).title, QStringLiteral("Delete"));
    if (edited) {
        QCOMPARE(_dialogs->calls.size(), before + 2);
        QCOMPARE(_dialogs->calls.constLast().text, QStringLiteral("Save changes to %1 before closing?").arg(name));
    } else {
        QCOMPARE(_dialogs->calls.size(), before + 1);
    }

    if (!stays_open) {
        QVERIFY(!QFile::exists(file));
        QVERIFY(!_window->current_file_path());
        QCOMPARE(editor_of(*_window)->toPlainText(), QString());
        QCOMPARE(_window->windowTitle(), QStringLiteral("Untitled — Ostrel"));
        // Nothing brings the file back.
        QTest::keyClick(editor_of(*_window), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!QFile::exists(file));
        return;
    }
    QCOMPARE(_window->current_file_path().value_or(QString()), file);
    QCOMPARE(editor_of(*_window)->toPlainText(), text + QStringLiteral("y = 2"));
    // Save has already written the file, while after Cancel it is still missing and the text
    // counts as unsaved. Ctrl+S brings the second case to the state of the first, and the checks
    // below serve both.
    if (answer == QMessageBox::Cancel) {
        // As when another program deletes it: the text stays and Save writes the file back.
        QVERIFY(!QFile::exists(file));
        QCOMPARE(_window->windowTitle(), QStringLiteral("*notes.py — Ostrel"));
        QTest::keyClick(editor_of(*_window), Qt::Key_S, Qt::ControlModifier);
    }
    QCOMPARE(bytes_of(file), QByteArray("x = 1\ny = 2"));
    QCOMPARE(_window->windowTitle(), QStringLiteral("notes.py — Ostrel"));
    // The row had gone with the deletion, so the explorer must notice the new file and list it
    // again.
    QTRY_VERIFY(shown_row(explorer_of(*_window), file).isValid());
}

// Explorer > New File makes a Python file of a bare name and opens it, as File > New File does.
void TstFlowProjects::explorer_new_file_opens_it()
{
    open_project(_project);
    // A bare name without an extension; the file that appears must be helper.py.
    _dialogs->answer(QStringLiteral("helper"));
    trigger_entry(explorer_of(*_window), _project, QStringLiteral("New File"));
    const QString helper = _project + QStringLiteral("/helper.py");
    QVERIFY(QFileInfo(helper).isFile());
    QCOMPARE(_window->current_file_path().value_or(QString()), helper);
    QCOMPARE(_window->windowTitle(), QStringLiteral("helper.py — Ostrel"));
    // The editor has the file at once, but its row can be selected only after the model has listed
    // it, hence the wait.
    QTRY_COMPARE(selected_path(explorer_of(*_window)), helper);
}

// The explorer's selection is the open file's row: after an open, after a cancelled open of
// another file, after the open file is renamed.
void TstFlowProjects::the_selection_follows_the_open_file()
{
    open_project(_project);
    const QString notes = _project + QStringLiteral("/notes.py");
    open_from_explorer(notes);
    QTRY_COMPARE(selected_path(explorer_of(*_window)), notes);
    // Where the text lands does not matter: it only makes the file unsaved, so that opening
    // another one asks first.
    type_text(editor_of(*_window), QStringLiteral("# edit"));

    _dialogs->answer(QMessageBox::Cancel);
    const QString data = _project + QStringLiteral("/data.txt");
    // The clicks themselves move the tree's current row to data.txt. After Cancel the explorer has
    // to put it back on notes.py, which is still open.
    double_click_row(explorer_of(*_window), shown_row(explorer_of(*_window), data));
    QCOMPARE(_dialogs->calls.constLast().text, QStringLiteral("Save changes to notes.py before closing?"));
    QCOMPARE(_window->current_file_path().value_or(QString()), notes);
    QTRY_COMPARE(selected_path(explorer_of(*_window)), notes);

    // The file still has unsaved changes here. Only the new name is queued, and the open file must
    // take the new path without being opened again.
    _dialogs->answer(QStringLiteral("garden_notes.py"));
    trigger_entry(explorer_of(*_window), notes, QStringLiteral("Rename"));
    const QString renamed = _project + QStringLiteral("/garden_notes.py");
    QCOMPARE(_window->current_file_path().value_or(QString()), renamed);
    QTRY_COMPARE(selected_path(explorer_of(*_window)), renamed);
}

OSTREL_TEST_MAIN(TstFlowProjects)
#include "tst_flow_projects.moc"
