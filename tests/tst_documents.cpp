// The document commands of the main window, driven through scripted dialogs: New File, Open,
// Save, Save As, the unsaved-changes prompt, closing, the explorer's double-click and autosave.
#include "core/files/recovery_store.h"
#include "scripted_dialogs.h"
#include "file_test_helpers.h"
#include "test_support.h"
#include "unprivileged_access.h"
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/window/main_window.h"
#include "window_probe.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>

#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace ostrel;

namespace {

// The name filter and QDir::Files leave out subfolders and files of other kinds. A recovery folder
// that does not exist yet lists nothing, so the count is 0 then and not an error.
int snapshot_count()
{
    return int(QDir(home(QStringLiteral(".ostrel_recovery"))).entryList({QStringLiteral("*.json")}, QDir::Files).size());
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so no test
// sees the files or the window of another. A test queues its answers in _dialogs, in the order the
// dialogs will come, before it calls the window; afterwards it reads _dialogs->calls to see what
// was asked.
class TestDocuments : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void new_file_names_data();
    void new_file_names();
    void new_file_that_stops_keeps_the_unsaved_text_data();
    void new_file_that_stops_keeps_the_unsaved_text();
    void save_writes_the_raw_text();
    void save_on_untitled_text_with_save_as_cancelled();
    void save_as_to_unwritable_folder_keeps_the_new_path();
    void save_as_suffix_data();
    void save_follows_a_rename_in_the_explorer_data();
    void save_follows_a_rename_in_the_explorer();
    void save_as_suffix();
    void close_with_unsaved_changes_data();
    void close_with_unsaved_changes();
    void open_file_reads_and_records_the_project();
    void open_file_finishes_when_recent_file_cannot_be_written();
    void open_file_bad_input_data();
    void open_file_bad_input();
    void open_dialog_asks_before_replacing();
    void explorer_double_click_asks_first_data();
    void explorer_double_click_asks_first();
    void autosave_writes_only_changed_text();

private:
    // The editor holds this modified text, belonging to `path` (none for untitled).
    // Opens folder as the project without leaving a recent-project record behind.
    void set_project(const QString &folder)
    {
        // The record is taken back only if there was none before this call. One that was already
        // there stays, though opening the folder may have changed what it says.
        const bool had_recent = QFileInfo::exists(RECENT_PROJECT_FILE());
        _window->open_folder(folder);
        if (!had_recent)
            QFile::remove(RECENT_PROJECT_FILE());
    }
    void give_unsaved_text(const QString &text, const std::optional<QString> &path = std::nullopt);

    // init() makes a new window for each test, and cleanup() destroys it before the scripted
    // dialogs are taken away.
    std::unique_ptr<MainWindow> _window;
    // Points to the script that init() installed. The tests do not delete it, and it is not to be
    // used after cleanup().
    ScriptedDialogs *_dialogs = nullptr;
};

// The home folder is emptied before the window is made, so the window does not start with an
// earlier test's record or snapshots. The dialogs are scripted first too, so the window is built
// with the script already in place.
void TestDocuments::init()
{
    QDir home_dir(home());
    // Hidden entries must be listed as well: .ostrel_recovery starts with a dot, and snapshots
    // left in it would spoil the counts in autosave_writes_only_changed_text().
    for (const QFileInfo &entry : home_dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // isDir() follows links, so a link to a folder looks like a folder here. Without the
        // second check the contents of its target, perhaps outside the home folder, would be
        // deleted instead of the link.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    _dialogs = ScriptedDialogs::install();
    _window = std::make_unique<MainWindow>();
}

void TestDocuments::cleanup()
{
    // The window goes while the scripted dialogs are still installed, so nothing it does on the
    // way out can meet an empty dialog hook.
    _window.reset();
    Dialogs::install(nullptr);
}

// With a path, that file is emptied and then deleted, so a test must not keep anything it needs
// there. Afterwards the window has the path as its current file but nothing is on disk, which lets
// a test detect a save by the file's existence. Without a path the window's current file is left
// as it is.
void TestDocuments::give_unsaved_text(const QString &text, const std::optional<QString> &path)
{
    if (path) {
        // The text belongs to path, which does not exist yet: the file is opened, then removed,
        // and the recent-project record the opening wrote is taken back.
        const bool had_recent = QFileInfo::exists(RECENT_PROJECT_FILE());
        put_bytes(*path, "");
        _window->open_file(*path);
        QFile::remove(*path);
        if (!had_recent)
            QFile::remove(RECENT_PROJECT_FILE());
    }
    editor_of(*_window)->setPlainText(text);
    // This has to come after setPlainText(), which clears the modified flag when it replaces the
    // whole text.
    editor_of(*_window)->document()->setModified(true);
}

void TestDocuments::new_file_names_data()
{
    QTest::addColumn<QString>("project");  // "" for none; created unless it starts with "missing"
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("target");   // relative to the home folder

    QTest::newRow("only spaces") << "" << "   " << "untitled.py";
    QTest::newRow("padded name with a blank") << "" << "  my script  " << "my script.py";
    QTest::newRow("suffix added") << "" << "notes" << "notes.py";
    // Only the ending .py counts, not whether the name has some other suffix: notes.txt becomes
    // notes.txt.py.
    QTest::newRow("other suffix kept") << "" << "notes.txt" << "notes.txt.py";
    // The ending is compared with its case, so a.PY does not count as having it and becomes
    // a.PY.py.
    QTest::newRow("suffix is case-sensitive") << "" << "a.PY" << "a.PY.py";
    QTest::newRow("nested name makes folders") << "" << "tools/x" << "tools/x.py";
    QTest::newRow("absolute name used as it is") << "" << "<home>/elsewhere/abs.py" << "elsewhere/abs.py";
    QTest::newRow("in the project folder") << "proj" << "main" << "proj/main.py";
    QTest::newRow("missing project folder falls back to home") << "missing" << "main" << "main.py";
}

void TestDocuments::new_file_names()
{
    QFETCH(QString, project);
    QFETCH(QString, entry);
    QFETCH(QString, target);
    if (!project.isEmpty()) {
        // A project named "missing" is not created, so the window is given a folder that does not
        // exist. The new file must then land in the home folder: "main" gives main.py there, not
        // missing/main.py.
        if (!project.startsWith(QLatin1String("missing")))
            QVERIFY(QDir().mkpath(home(project)));
        set_project(home(project));
    }
    // Only the absolute-name row holds this mark. "<home>/elsewhere/abs.py" becomes a full path,
    // and the other entries pass through unchanged.
    entry.replace(QLatin1String("<home>"), home());
    const QString expected = home(target);
    editor_of(*_window)->setPlainText(QStringLiteral("old text"));
    // The old text counts as saved, so the name dialog must be the only one. With the flag set, a
    // question about the changes would come first and take the answer meant for the name.
    editor_of(*_window)->document()->setModified(false);
    _dialogs->answer(entry);

    _window->new_file();

    QCOMPARE(_dialogs->kinds(), QStringList({QStringLiteral("text")}));
    QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("New File"));
    QCOMPARE(_dialogs->calls.at(0).text, QStringLiteral("File name (.py):"));
    QCOMPARE(_dialogs->calls.at(0).extra, QStringLiteral("untitled.py"));
    QVERIFY(QFileInfo(expected).isFile());
    QCOMPARE(bytes_of(expected), QByteArray());
    // Cleaning the path makes different spellings of the same location compare equal. value_or()
    // turns a path that is not set into an empty string, which fails the comparison.
    QCOMPARE(QDir::cleanPath(_window->current_file_path().value_or(QString())), expected);
    QCOMPARE(editor_of(*_window)->toPlainText(), QString());
    QVERIFY(!editor_of(*_window)->document()->isModified());
    // The path can be dereferenced here because the comparison of current_file_path() above ends
    // the test when there is none.
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("New file: ") + *_window->current_file_path());
    QCOMPARE(_window->windowTitle(), QFileInfo(expected).fileName() + QStringLiteral(" \u2014 Ostrel"));
    // set_project() took back the record that opening the folder wrote, so a record found here
    // could only come from making the file.
    QVERIFY(!QFile::exists(RECENT_PROJECT_FILE()));
}

void TestDocuments::new_file_that_stops_keeps_the_unsaved_text_data()
{
    QTest::addColumn<bool>("name_dialog_cancelled");
    QTest::newRow("existing target") << false;
    QTest::newRow("name dialog cancelled") << true;
}

void TestDocuments::new_file_that_stops_keeps_the_unsaved_text()
{
    QFETCH(bool, name_dialog_cancelled);
    put_bytes(home(QStringLiteral("taken.py")), "print('keep')\n");
    give_unsaved_text(QStringLiteral("unsaved work"));
    // Discard allows the text to be dropped, but the command still stops at a later step. The text
    // must therefore survive until the new file has really been made, not just until the question
    // is answered.
    _dialogs->answer(QMessageBox::Discard);
    if (name_dialog_cancelled)
        _dialogs->cancel();
    else
        _dialogs->answer(QStringLiteral("taken"));

    _window->new_file();

    if (name_dialog_cancelled) {
        QCOMPARE(_dialogs->kinds(), QStringList({QStringLiteral("question"), QStringLiteral("text")}));
    } else {
        // The entry "taken" gets its suffix first and only then meets the existing taken.py, so
        // the warning names the completed file name.
        QCOMPARE(_dialogs->kinds(),
                 QStringList({QStringLiteral("question"), QStringLiteral("text"), QStringLiteral("warning")}));
        QCOMPARE(_dialogs->calls.at(2).title, QStringLiteral("Ostrel"));
        QCOMPARE(_dialogs->calls.at(2).text,
                 QStringLiteral("A file named 'taken.py' already exists at:\n") + home(QStringLiteral("taken.py")));
    }
    QCOMPARE(_dialogs->calls.at(0).text, QStringLiteral("Save changes to Untitled before closing?"));
    QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("unsaved work"));
    QVERIFY(editor_of(*_window)->document()->isModified());
    QVERIFY(!_window->current_file_path());
    QCOMPARE(bytes_of(home(QStringLiteral("taken.py"))), QByteArray("print('keep')\n"));
    // An empty name gives the default, as a name of only spaces does in new_file_names().
    QCOMPARE(MainWindow::clean_new_file_name(QString()), QStringLiteral("untitled.py"));
}

// QPlainTextEdit::toPlainText() turns no-break spaces into ordinary ones, so a save that took its
// text from there would fail this test.
void TestDocuments::save_writes_the_raw_text()
{
    const QString path = home(QStringLiteral("code.py"));
    // A no-break space pasted from a web page must reach the file as it is.
    give_unsaved_text(QString::fromUtf8("x = '1\xC2\xA0'  # note\nprint(x)"), path);
    QVERIFY(_window->windowTitle().startsWith(QLatin1Char('*')));

    QVERIFY(_window->save_file());

    QVERIFY(_dialogs->calls.isEmpty());
#ifdef Q_OS_WIN
    // The bytes C2 A0 are the no-break space in UTF-8. Line ends become the platform's own: the
    // one newline in the text is written as CR LF on Windows and as LF elsewhere.
    QCOMPARE(bytes_of(path), QByteArray("x = '1\xC2\xA0'  # note\r\nprint(x)"));
#else
    QCOMPARE(bytes_of(path), QByteArray("x = '1\xC2\xA0'  # note\nprint(x)"));
#endif
    QVERIFY(!editor_of(*_window)->document()->isModified());
    QCOMPARE(_window->windowTitle(), QStringLiteral("code.py \u2014 Ostrel"));
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("Saved ") + path);
}

void TestDocuments::save_on_untitled_text_with_save_as_cancelled()
{
    give_unsaved_text(QStringLiteral("draft"));
    _window->statusBar()->showMessage(QStringLiteral("before"));
    _dialogs->cancel();

    // Cancelling Save As makes the whole save fail, and a caller such as the close prompt depends
    // on that result. Path, modified flag, status message and record must all be as before.
    QVERIFY(!_window->save_file());

    QCOMPARE(_dialogs->kinds(), QStringList({QStringLiteral("save")}));
    QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("Save As"));
    // With no current file and no project open, the dialog starts in the home folder.
    QCOMPARE(_dialogs->calls.at(0).extra, home());
    QVERIFY(!_window->current_file_path());
    QVERIFY(editor_of(*_window)->document()->isModified());
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("before"));
    QVERIFY(!QFileInfo::exists(RECENT_PROJECT_FILE()));
}

void TestDocuments::save_follows_a_rename_in_the_explorer_data()
{
    QTest::addColumn<QString>("renamed"); // relative to the project's parent
    QTest::addColumn<QString>("new_name");
    QTest::addColumn<QString>("file");    // where the open file is afterwards
    QTest::addColumn<QString>("project");
    QTest::newRow("the open file") << "proj/pkg/main.py" << "app.py" << "proj/pkg/app.py" << "proj";
    QTest::newRow("the folder holding it") << "proj/pkg" << "lib" << "proj/lib/main.py" << "proj";
    // Here the project folder itself moves, so the window must follow with both its current file
    // and its current folder.
    QTest::newRow("the project folder") << "proj" << "work" << "work/pkg/main.py" << "work";
    QTest::newRow("another file") << "proj/other.py" << "else.py" << "proj/pkg/main.py" << "proj";
    // The path of main.pyc begins with the whole path of the open main.py. They are separate
    // entries all the same, so the open file must keep its path.
    QTest::newRow("a file whose name starts alike") << "proj/pkg/main.pyc" << "x.pyc" << "proj/pkg/main.py" << "proj";
}

// The explorer renames an entry: the editor's file follows, so Save writes under the new name
// and does not make the old one again.
void TestDocuments::save_follows_a_rename_in_the_explorer()
{
    QFETCH(QString, renamed);
    QFETCH(QString, new_name);
    QFETCH(QString, file);
    QFETCH(QString, project);
    put_bytes(home(QStringLiteral("proj/pkg/main.py")), "old\n");
    put_bytes(home(QStringLiteral("proj/other.py")), "");
    put_bytes(home(QStringLiteral("proj/pkg/main.pyc")), "");
    set_project(home(QStringLiteral("proj")));
    _window->open_file(home(QStringLiteral("proj/pkg/main.py")));
    // The text is changed before the rename, so following the file must not mean reading it again:
    // that would bring back "old" and lose the edit.
    editor_of(*_window)->setPlainText(QStringLiteral("new = 1\n"));
    editor_of(*_window)->document()->setModified(true);
    _dialogs->answer(new_name);

    explorer_of(*_window)->rename_entry(home(renamed));
    // The new name is looked for beside the renamed entry. This proves the rename took place;
    // otherwise the rows where the open file stays put would pass with nothing renamed.
    QVERIFY(QFileInfo::exists(QFileInfo(home(renamed)).dir().filePath(new_name)));
    QVERIFY(_window->save_file());

    QCOMPARE(_window->current_file_path().value_or(QString()), home(file));
    QCOMPARE(_window->current_folder().value_or(QString()), home(project));
    QCOMPARE(bytes_of(home(file)), QByteArray("new = 1\n"));
    // The last two rows rename something else, and there main.py rightly stays. In the others its
    // old path must not exist after the save.
    if (file != QLatin1String("proj/pkg/main.py"))
        QVERIFY(!QFileInfo::exists(home(QStringLiteral("proj/pkg/main.py"))));
    QVERIFY(_window->windowTitle().startsWith(QFileInfo(file).fileName() + QStringLiteral(" \u2014")));
}

void TestDocuments::save_as_suffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter"); // empty: the dialog's first, "Python Files (*.py)"
    QTest::addColumn<QVariant>("replace"); // the answer about an existing "taken.py"; none: not asked
    QTest::addColumn<QString>("saved");  // empty: nothing saved
    QTest::newRow("no suffix, Python filter") << "script" << "" << QVariant() << "script.py";
    QTest::newRow("suffix kept") << "notes.txt" << "" << QVariant() << "notes.txt";
    QTest::newRow("no suffix, all files") << "Makefile" << "All Files (*)" << QVariant() << "Makefile";
    // The chosen name "taken" does not exist, so the dialog has no reason to ask about replacing
    // it. The window adds .py, arrives at the existing taken.py and has to ask for itself.
    QTest::newRow("suffixed name taken, replaced") << "taken" << "" << QVariant(int(QMessageBox::Yes)) << "taken.py";
    QTest::newRow("suffixed name taken, kept") << "taken" << "" << QVariant(int(QMessageBox::No)) << "";
}

void TestDocuments::save_as_suffix()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QVariant, replace);
    QFETCH(QString, saved);
    put_bytes(home(QStringLiteral("taken.py")), "old\n");
    give_unsaved_text(QStringLiteral("text\n"));
    _dialogs->save_filter = filter;
    _dialogs->answer(home(name));
    // The second answer is queued only where a question is expected. The number of calls checked
    // below is then 2 with that question and 1 without it.
    if (replace.isValid())
        _dialogs->answer(QMessageBox::StandardButton(replace.toInt()));

    QCOMPARE(_window->save_file_as(), !saved.isEmpty());

    QCOMPARE(_dialogs->calls.size(), replace.isValid() ? 2 : 1);
    if (saved.isEmpty()) {
        QCOMPARE(bytes_of(home(QStringLiteral("taken.py"))), QByteArray("old\n"));
        // A refused replacement must not fall back to the name without the suffix either.
        QVERIFY(!QFileInfo::exists(home(name)));
        return;
    }
    QCOMPARE(_window->current_file_path().value_or(QString()), home(saved));
    QCOMPARE(bytes_of(home(saved)), QByteArray("text\n"));
    // When a suffix was added, only the full name may exist: "script" leaves script.py and no file
    // named script.
    if (saved != name)
        QVERIFY(!QFileInfo::exists(home(name)));
}

void TestDocuments::save_as_to_unwritable_folder_keeps_the_new_path()
{
    // A parent that is a regular file cannot hold files, not even for root.
    put_bytes(home(QStringLiteral("not_a_folder")), "x");
    const QString chosen = home(QStringLiteral("not_a_folder/new.py"));
    give_unsaved_text(QStringLiteral("work"), home(QStringLiteral("old.py")));
    _dialogs->answer(chosen);

    QVERIFY(!_window->save_file_as());

    QCOMPARE(_dialogs->kinds(), QStringList({QStringLiteral("save"), QStringLiteral("critical")}));
    QCOMPARE(_dialogs->calls.at(1).title, QStringLiteral("Ostrel"));
    QVERIFY2(_dialogs->calls.at(1).text.startsWith(QStringLiteral("Could not save file:\n") + chosen + QStringLiteral("\n\n")),
             qPrintable(_dialogs->calls.at(1).text));
    // The three newlines and the path are as long as the fixed head of the message, so anything
    // longer means that a reason follows. Its wording comes from the system and is not compared.
    QVERIFY(_dialogs->calls.at(1).text.size() > (QStringLiteral("Could not save file:\n\n\n") + chosen).size());
    // The chosen path becomes the document's own even though writing failed, while the text stays
    // modified.
    QCOMPARE(_window->current_file_path(), std::optional<QString>(chosen));
    QVERIFY(editor_of(*_window)->document()->isModified());

    // A later Save tries the new path again, without asking for one.
    _dialogs->calls.clear();
    // The earlier calls were cleared, so index 0 below is the box of this second attempt.
    QVERIFY(!_window->save_file());
    QCOMPARE(_dialogs->kinds(), QStringList({QStringLiteral("critical")}));
    QVERIFY(_dialogs->calls.at(0).text.contains(chosen));
    // give_unsaved_text() deleted old.py, so finding it here would mean that a save went back to
    // the old path.
    QVERIFY(!QFile::exists(home(QStringLiteral("old.py"))));
}

void TestDocuments::close_with_unsaved_changes_data()
{
    QTest::addColumn<bool>("titled");
    // The answers are variants because one row mixes a button with the result of a file dialog.
    // Buttons are stored as int.
    QTest::addColumn<QList<QVariant>>("answers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("file_written");

    using B = QMessageBox;
    QTest::newRow("Save") << true << QList<QVariant>{int(B::Save)} << true << true;
    QTest::newRow("Discard") << true << QList<QVariant>{int(B::Discard)} << true << false;
    QTest::newRow("Cancel") << true << QList<QVariant>{int(B::Cancel)} << false << false;
    // A box closed without a choice must count as Cancel, never as leave to drop the text.
    QTest::newRow("box closed") << true << QList<QVariant>{int(B::NoButton)} << false << false;
    // The empty string is a cancelled Save As. The save the user asked for did not happen, so the
    // window must stay open with the text in it.
    QTest::newRow("Save, then Save As cancelled") << false << QList<QVariant>{int(B::Save), QString()} << false << false;
}

void TestDocuments::close_with_unsaved_changes()
{
    QFETCH(bool, titled);
    QFETCH(QList<QVariant>, answers);
    QFETCH(bool, closes);
    QFETCH(bool, file_written);
    const QString path = home(QStringLiteral("proj/main.py"));
    QVERIFY(QDir().mkpath(home(QStringLiteral("proj"))));
    set_project(home(QStringLiteral("proj")));
    give_unsaved_text(QStringLiteral("edited"), titled ? std::optional<QString>(path) : std::nullopt);
    _dialogs->answers = answers;
    // The window has to be shown first, or isVisible() would be false below whether the close was
    // accepted or not.
    _window->show();

    QCOMPARE(_window->close(), closes);

    QCOMPARE(_dialogs->calls.at(0).kind, QStringLiteral("question"));
    // The question names the document it is about.
    QCOMPARE(_dialogs->calls.at(0).text, titled ? QStringLiteral("Save changes to main.py before closing?")
                                                : QStringLiteral("Save changes to Untitled before closing?"));
    QCOMPARE(_window->isVisible(), !closes);
    QCOMPARE(QFile::exists(path), file_written);
    // Closing records the project and the open file with the caret's line; staying open records nothing.
    const QByteArray project = QByteArray("{\"project\": \"") + home(QStringLiteral("proj")).toUtf8();
    // The helpers took back the records written while the test was set up, so one found here was
    // written by closing.
    if (closes)
        QCOMPARE(bytes_of(RECENT_PROJECT_FILE()),
                 titled ? project + "\", \"file\": \"" + path.toUtf8() + "\", \"line\": 1}" : project + "\"}");
    else
        QVERIFY(!QFile::exists(RECENT_PROJECT_FILE()));
}

void TestDocuments::open_file_reads_and_records_the_project()
{
    const QString project = home(QStringLiteral("proj"));
    const QString path = project + QStringLiteral("/caf\u00e9.py");
    put_bytes(path, "a = 1\r\nb = 2\r\n");
    set_project(project);
    editor_of(*_window)->setPlainText(QStringLiteral("replaced"));

    _window->open_file(path);

    QVERIFY(_dialogs->calls.isEmpty());
    QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("a = 1\nb = 2\n"));
    QVERIFY(!editor_of(*_window)->document()->isModified());
    // Opening starts a new history; otherwise Undo could put the previous file's text under this
    // file's name.
    QVERIFY(!editor_of(*_window)->document()->isUndoAvailable());
    QCOMPARE(_window->current_file_path(), std::optional<QString>(path));
    QCOMPARE(_window->windowTitle(), QStringLiteral("caf\u00e9.py \u2014 Ostrel"));
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("Opened ") + path);
    // The record is pure ASCII: the accented letter of the file name is written as a JSON escape,
    // a backslash followed by u00e9.
    QCOMPARE(bytes_of(RECENT_PROJECT_FILE()), QByteArray("{\"project\": \"") + project.toUtf8() + "\", \"file\": \""
                                                  + project.toUtf8() + "/caf\\u00e9.py\"}");
}

// The record is only a convenience, so failing to write it must neither stop the opening nor show
// a dialog.
void TestDocuments::open_file_finishes_when_recent_file_cannot_be_written()
{
    QVERIFY(QDir().mkpath(RECENT_PROJECT_FILE())); // a folder where the file should go
    const QString path = home(QStringLiteral("proj/x.py"));
    put_bytes(path, "x = 1\n");
    // The folder standing in the record's place counts as an existing record, so set_project()
    // leaves it there for the opening below.
    set_project(home(QStringLiteral("proj")));

    _window->open_file(path);

    QVERIFY(_dialogs->calls.isEmpty());
    QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("x = 1\n"));
    QCOMPARE(_window->windowTitle(), QStringLiteral("x.py \u2014 Ostrel"));
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("Opened ") + path);
}

void TestDocuments::open_file_bad_input_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // part of the box's reason; empty when the file opens

    QTest::newRow("folder") << "folder" << "";
    QTest::newRow("missing file") << "missing" << "";
    QTest::newRow("not UTF-8") << "latin1" << "not valid UTF-8";
#ifdef Q_OS_UNIX
    QTest::newRow("named pipe") << "fifo" << "";
    QTest::newRow("device") << "device" << "";
    QTest::newRow("no read permission") << "unreadable" << "";
#endif
    QTest::newRow("NUL byte opens") << "nul" << "";
    QTest::newRow("5 MB opens") << "big" << "";
    QTest::newRow("exactly 20 MB opens") << "at_limit" << "";
    // One byte over the limit is shown as 20.1 MB. Rounded to the nearest tenth it would read 20.0
    // MB, which would contradict the message.
    QTest::newRow("one byte over 20 MB") << "over_limit"
                                         << "\n\nThe file is too large to edit (20.1 MB; the limit is 20 MB).";
    QTest::newRow("a line of 100,000 characters opens") << "line_at_limit" << "";
    QTest::newRow("a line of 100,001 characters")
        << "line_over_limit" << "\n\nThe file has a line of 100,001 characters; the limit is 100,000.";
}

void TestDocuments::open_file_bad_input()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString path = home(QStringLiteral("input_") + kind);
    QByteArray content;
    // These kinds must open and be checked against content; every other kind must be refused with
    // one error box.
    const bool opens = kind == QLatin1String("nul") || kind == QLatin1String("big") || kind == QLatin1String("at_limit")
                       || kind == QLatin1String("line_at_limit");
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("latin1")) {
        // In UTF-8 the byte E9 starts a sequence of three bytes, but a plain quote follows it, so
        // the text cannot be decoded.
        put_bytes(path, "s = 'caf\xE9'\n");
    } else if (kind == QLatin1String("nul")) {
        // The length is given because the literal holds a NUL, where a plain conversion would stop
        // after "a = 1". The 13 bytes are 5, the NUL, a newline and the 6 of the second line.
        content = QByteArray("a = 1\0\nb = 2\n", 13);
        put_bytes(path, content);
    } else if (kind == QLatin1String("big")) {
        while (content.size() < 5 * 1024 * 1024)
            content += "value = 'some text \xC3\xA9' * 3  # a comment\n";
        put_bytes(path, content);
    } else if (kind == QLatin1String("at_limit")) {
        // Long comment lines: the editor lays out 20 000 blocks instead of millions.
        const QByteArray line = "# " + QByteArray(997, 'c') + "\n";
        // Each line is 2 + 997 + 1 = 1000 bytes. The division drops the remainder, and the next
        // step fills it with up to 999 more characters, so the file ends exactly at the limit.
        content = line.repeated(MAX_EDITABLE_FILE_BYTES / line.size());
        content += QByteArray(MAX_EDITABLE_FILE_BYTES - content.size(), '#');
        put_bytes(path, content);
    } else if (kind == QLatin1String("line_at_limit") || kind == QLatin1String("line_over_limit")) {
        // The length covers the whole comment line with its "# ", so 2 is taken off below: 99,998
        // letters make a line of 100,000 characters. The newline is not counted.
        const qsizetype length = kind == QLatin1String("line_at_limit") ? 100000 : 100001;
        content = "a = 1\n# " + QByteArray(length - 2, 'c') + "\nb = 2\n";
        put_bytes(path, content);
    } else if (kind == QLatin1String("over_limit")) {
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // Growing the file sets its size without writing any data, which is enough because the
        // size alone must lead to the refusal.
        QVERIFY(sparse.resize(MAX_EDITABLE_FILE_BYTES + 1));
    }
#ifdef Q_OS_UNIX
    // Opening a pipe for reading normally waits until something opens it for writing. Nothing does
    // here, so a window that tried to read it would hang the test.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // This device yields bytes without end and has no useful size, so a check of the size alone
    // would not keep it out.
    if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
    if (kind == QLatin1String("unreadable")) {
        put_bytes(path, "x = 1\n");
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
#endif
    give_unsaved_text(QStringLiteral("the learner's text"), home(QStringLiteral("current.py")));
    // This opens the home folder as the project, and its record is removed straight after, so the
    // last check can tell whether a refused opening wrote one.
    _window->open_folder(home());
    QFile::remove(RECENT_PROJECT_FILE());
    _window->statusBar()->showMessage(QStringLiteral("before"));

    {
        // Permission bits do not stop root: the open runs as the user nobody then.
        std::optional<UnprivilegedAccess> unprivileged;
        // The reduced rights last only until the end of this block, so the checks after it run
        // with the normal ones.
        if (kind == QLatin1String("unreadable")) {
            unprivileged.emplace(QFileInfo(path).path());
            QVERIFY(unprivileged->ok());
        }
        // open_file() does not ask about the unsaved text: the rows that open expect no dialog at
        // all. Asking first belongs to the commands that lead here, such as open_file_dialog() and
        // the explorer's double-click.
        _window->open_file(path);
    }

    if (opens) {
        QVERIFY(_dialogs->calls.isEmpty());
        // The contents hold only LF line ends, which reading leaves alone, so the text encoded
        // again must equal the file byte for byte, NUL included.
        QCOMPARE(editor_of(*_window)->raw_text().toUtf8(), content);
        QCOMPARE(_window->current_file_path(), std::optional<QString>(path));
        QVERIFY(!editor_of(*_window)->document()->isModified());
        return;
    }
    QCOMPARE(_dialogs->kinds(), QStringList({QStringLiteral("critical")}));
    QCOMPARE(_dialogs->calls.at(0).title, QStringLiteral("Ostrel"));
    const QString text = _dialogs->calls.at(0).text;
    const QString head = QStringLiteral("Could not open file:\n") + path + QStringLiteral("\n\n");
    QVERIFY2(text.startsWith(head) && text.size() > head.size(), qPrintable(text));
    // The exact wording is checked only where the row gives it. For the other rows it is enough
    // that some reason follows the head.
    if (!reason.isEmpty())
        QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("the learner's text"));
    QVERIFY(editor_of(*_window)->document()->isModified());
    QCOMPARE(_window->current_file_path(), std::optional<QString>(home(QStringLiteral("current.py"))));
    QCOMPARE(_window->statusBar()->currentMessage(), QStringLiteral("before"));
    QVERIFY(!QFileInfo::exists(RECENT_PROJECT_FILE())); // not rewritten
}

void TestDocuments::open_dialog_asks_before_replacing()
{
    const QString path = home(QStringLiteral("other.py"));
    put_bytes(path, "other = 1\n");
    give_unsaved_text(QStringLiteral("mine"));
    _dialogs->answer(QMessageBox::Cancel);
    _window->open_file_dialog();
    // After Cancel the file dialog must not appear at all, so the question is the only call.
    QCOMPARE(_dialogs->kinds(), QStringList({QStringLiteral("question")}));
    QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("mine"));

    _dialogs->calls.clear();
    // The answers are used in this order: the question about the unsaved text comes before the
    // choice of a file.
    _dialogs->answer(QMessageBox::Discard).answer(path);
    _window->open_file_dialog();
    QCOMPARE(_dialogs->kinds(), QStringList({QStringLiteral("question"), QStringLiteral("open")}));
    QCOMPARE(_dialogs->calls.at(1).title, QStringLiteral("Open File"));
    QCOMPARE(_dialogs->calls.at(1).extra, home());
    QCOMPARE(editor_of(*_window)->toPlainText(), QStringLiteral("other = 1\n"));
}

void TestDocuments::explorer_double_click_asks_first_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("click_open_file");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("editor_text");

    // An answer of -1 means that none is queued, because no dialog is expected.
    QTest::newRow("unmodified opens without asking") << false << false << -1 << false << "clicked = 1\n";
    QTest::newRow("modified, Discard opens") << true << false << int(QMessageBox::Discard) << true << "clicked = 1\n";
    QTest::newRow("modified, Cancel keeps the text") << true << false << int(QMessageBox::Cancel) << true << "unsaved";
    QTest::newRow("modified, Save saves then opens") << true << false << int(QMessageBox::Save) << true << "clicked = 1\n";
    // Double-clicking the file that is already open must neither ask nor read it again, since
    // reading it would replace the unsaved text with "on disk".
    QTest::newRow("modified, the open file is not reloaded") << true << true << -1 << false << "unsaved";
}

void TestDocuments::explorer_double_click_asks_first()
{
    QFETCH(bool, modified);
    QFETCH(bool, click_open_file);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, editor_text);
    const QString current = home(QStringLiteral("current.py"));
    const QString clicked = home(QStringLiteral("clicked.py"));
    put_bytes(current, "on disk\n");
    put_bytes(clicked, "clicked = 1\n");
    _window->open_file(current);
    editor_of(*_window)->setPlainText(QStringLiteral("unsaved"));
    editor_of(*_window)->document()->setModified(modified);
    if (answer >= 0)
        _dialogs->answer(QMessageBox::StandardButton(answer));

    // The signal stands in for the double-click. The checks follow at once, so they rely on the
    // window handling it before emit returns.
    emit explorer_of(*_window)->file_double_clicked(click_open_file ? current : clicked);

    QCOMPARE(_dialogs->kinds(), asked ? QStringList({QStringLiteral("question")}) : QStringList());
    QCOMPARE(editor_of(*_window)->toPlainText(), editor_text);
    // With Save the edited text must reach current.py, not clicked.py, before the editor changes
    // files. In the other rows the file on disk keeps its first content.
    QCOMPARE(bytes_of(current), answer == int(QMessageBox::Save) ? QByteArray("unsaved") : QByteArray("on disk\n"));
}

void TestDocuments::autosave_writes_only_changed_text()
{
    QSignalSpy ticks(part<QTimer>(*_window, "autosave_timer"), &QTimer::timeout);
    QCOMPARE(part<QTimer>(*_window, "autosave_timer")->interval(), 10000);
    QVERIFY(part<QTimer>(*_window, "autosave_timer")->isActive());
    // The real interval was checked above; from here on ticks come every 20 ms, so the test need
    // not wait ten seconds for each.
    part<QTimer>(*_window, "autosave_timer")->setInterval(20);
    // Waits for n more ticks, counted from the moment of the call. It gives up with false when 2
    // seconds pass without one, so a stopped timer fails the test instead of hanging it.
    const auto wait_ticks = [&](int n) {
        const qsizetype target = ticks.size() + n;
        while (ticks.size() < target)
            if (!ticks.wait(2000))
                return false;
        return true;
    };

    QVERIFY(wait_ticks(2));
    QCOMPARE(snapshot_count(), 0); // nothing modified, nothing written

    give_unsaved_text(QStringLiteral("first"), home(QStringLiteral("a.py")));
    QVERIFY(wait_ticks(3));
    QCOMPARE(snapshot_count(), 1); // the same text is not written again tick after tick
    const QJsonObject record = list_recoveries().first();
    QCOMPARE(record.value(QLatin1String("original_path")).toString(), home(QStringLiteral("a.py")));
    // The snapshot is found through the key in its record, and the second part of the result is
    // the saved text.
    QCOMPARE(read_recovery(record.value(QLatin1String("key")).toString()).second, QStringLiteral("first"));

    // appendPlainText() starts a new paragraph, so the text becomes "first", a newline and
    // "second".
    editor_of(*_window)->appendPlainText(QStringLiteral("second"));
    QVERIFY(wait_ticks(3));
    QCOMPARE(snapshot_count(), 1); // the newer snapshot replaced the older one
    QCOMPARE(read_recovery(list_recoveries().first().value(QLatin1String("key")).toString()).second,
             QStringLiteral("first\nsecond"));
    // A snapshot is not a save: the document must stay modified, so that closing still asks about
    // it.
    QVERIFY(editor_of(*_window)->document()->isModified());
    QVERIFY(!QFile::exists(home(QStringLiteral("a.py")))); // autosave never writes the document's file
}

OSTREL_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
