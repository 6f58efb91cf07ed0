// Work that is never lost: unsaved text offered back after the first paint, snapshots that do not
// pile up, changes another program makes to the open file, and the session a normal quit keeps.
#include "core/files/open_document.h"
#include "core/files/recent_project.h"
#include "core/files/recovery_store.h"
#include "file_test_helpers.h"
#include "scripted_dialogs.h"
#include "test_support.h"
#include "unprivileged_access.h"
#include "ui/editor/editor.h"
#include "ui/window/main_window.h"
#include "window_probe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>

#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace ostrel;

namespace {

// Tests compare the full listing of this folder, so it has to start empty each time; init() sees
// to that.
QString store() { return home(QStringLiteral(".ostrel_recovery")); }

// The store's file names, sorted.
QStringList store_files()
{
    QStringList names = QDir(store()).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

// Snapshots are counted by the document they belong to: the file path for a titled one, the
// snapshot's own key for an untitled one. One whose content is not UTF-8 still counts, as
// list_snapshots() goes on listing it.
int snapshots_of(const QString &document)
{
    int n = 0;
    for (const RecoverySnapshot &s : list_snapshots())
        n += s.document() == document ? 1 : 0;
    return n;
}

// Text added at the end as typing adds it: the document counts as modified.
void type_at_end(CodeEditor *editor, const QString &text)
{
    // The cursor is a separate one on the same document, so the editor's own cursor is not set
    // here. The insertion also lands on the undo stack, which the autosave test needs to get back
    // to the saved text.
    QTextCursor cursor(editor->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

// Sees the window's paints: the recovery offer is posted at the first one.
class PaintSeen final : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// Every call gives the same time, so the age and order of snapshots come from the test's numbers
// and not from how fast it runs.
RecoveryClock fixed(double seconds)
{
    return [seconds] { return seconds; };
}

// Only boxes of kind "ask" are listed; a file name request or a plain question is left out, so a
// test can compare the result with the exact list of boxes it expects.
QStringList asked_titles(const ScriptedDialogs &d)
{
    QStringList out;
    for (const DialogCall &c : d.calls)
        if (c.kind == QLatin1String("ask"))
            out << c.title;
    return out;
}

} // namespace

class TestWorkKept : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void recovery_is_offered_after_the_first_paint_data();
    void recovery_is_offered_after_the_first_paint();
    void documents_are_offered_one_after_another();
    void the_box_tells_where_the_file_lies_and_discards_all();
    void linked_or_oversized_snapshots_are_not_shown_as_work_data();
    void linked_or_oversized_snapshots_are_not_shown_as_work();
    void store_that_cannot_be_written_is_said_once();
    void damaged_or_foreign_store_is_skipped_untouched_data();
    void damaged_or_foreign_store_is_skipped_untouched();
    void store_folder_that_is_a_file();
    void autosave_keeps_only_the_newest_snapshot();
    void save_as_from_untitled_and_discard_remove_snapshots();
    void kill_during_autosave_loop_leaves_one_whole_snapshot();

    void change_on_disk_data();
    void change_on_disk();
    void own_save_is_not_a_change_on_disk();
    void save_asks_before_overwriting_a_changed_file_data();
    void save_asks_before_overwriting_a_changed_file();
    void change_during_a_save_is_asked_about();

    void quit_keeps_file_line_geometry_and_zoom();
    void kept_line_of_a_big_file_data();
    void kept_line_of_a_big_file();
    void stored_geometry_is_clamped_to_the_screen();

private:
    // A shown window whose recovery offer (if any) has been made.
    std::unique_ptr<MainWindow> start_window(bool expect_offer);
    // Valid from init() to cleanup(). It holds both the queued answers and the record of the calls
    // made, so a test that starts a second window clears calls first.
    ScriptedDialogs *_dialogs = nullptr;
    QString _project;
};

void TestWorkKept::init()
{
    // removeRecursively() handles the usual case of a folder, and the plain remove after it
    // handles a file of that name; whichever does not apply does nothing.
    QDir(store()).removeRecursively();
    QFile::remove(store()); // left by the test where it is a file
    QFile::remove(RECENT_PROJECT_FILE());
    // Window geometry and zoom are kept in these settings, so without the clearing a window would
    // open with what an earlier test left.
    QSettings(QString::fromLatin1(SETTINGS_ORGANIZATION), QString::fromLatin1(APP_NAME)).clear();
    _project = home(QStringLiteral("proj"));
    QDir(_project).removeRecursively();
    QVERIFY(QDir().mkpath(_project));
    // From here on dialogs are answered from the script, so no box waits for a person and stalls
    // the run.
    _dialogs = ScriptedDialogs::install();
}

void TestWorkKept::cleanup()
{
    Dialogs::install(nullptr);
    _dialogs = nullptr;
}

std::unique_ptr<MainWindow> TestWorkKept::start_window(bool expect_offer)
{
    auto w = std::make_unique<MainWindow>();
    // Nothing is asked while the window is not on the screen.
    QCoreApplication::processEvents();
    if (!_dialogs->calls.isEmpty())
        qWarning("a dialog came before the window was shown");
    PaintSeen paints;
    w->installEventFilter(&paints);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("window not exposed");
    if (expect_offer) {
        static_cast<void>(QTest::qWaitFor([&] { return !_dialogs->calls.isEmpty(); }, 5000));
    } else {
        // The offer is an event posted at the first paint; one posted after that paint comes
        // after it.
        if (!QTest::qWaitFor([&] { return paints.painted; }, 5000))
            qWarning("window not painted");
        bool after_offer = false;
        QMetaObject::invokeMethod(w.get(), [&after_offer] { after_offer = true; }, Qt::QueuedConnection);
        static_cast<void>(QTest::qWaitFor([&] { return after_offer; }, 5000));
    }
    w->removeEventFilter(&paints);
    return w;
}

void TestWorkKept::recovery_is_offered_after_the_first_paint_data()
{
    QTest::addColumn<bool>("titled");
    QTest::addColumn<bool>("file_exists");
    QTest::addColumn<QString>("answer");
    QTest::newRow("file: restore") << true << true << "Restore";
    QTest::newRow("file: discard") << true << true << "Discard";
    QTest::newRow("file: later") << true << true << "Later";
    QTest::newRow("missing file: restore") << true << false << "Restore";
    QTest::newRow("untitled: restore") << false << false << "Restore";
    QTest::newRow("untitled: discard") << false << false << "Discard";
}

void TestWorkKept::recovery_is_offered_after_the_first_paint()
{
    QFETCH(bool, titled);
    QFETCH(bool, file_exists);
    QFETCH(QString, answer);
    const QString path = _project + QStringLiteral("/app.py");
    if (file_exists)
        put_bytes(path, "print('on disk')\n");
    // The recent file reopens at the start, as after a kill.
    QVERIFY(write_recent_project(RECENT_PROJECT_FILE(), RecentProject{_project, file_exists ? std::optional(path) : std::nullopt}));
    const QString unsaved = QStringLiteral("print('unsaved \u00e9')\r\n\u00a0x = 1\n");
    const std::optional<QString> key =
        write_recovery(titled ? std::optional(path) : std::nullopt, unsaved, nullptr, fixed(1765432109.5));
    QVERIFY(key);
    const QString document = titled ? path : *key;
    _dialogs->answer(answer);

    auto w = start_window(true);
    QCOMPARE(_dialogs->calls.size(), 1);
    const DialogCall &call = _dialogs->calls.first();
    QCOMPARE(call.kind, QStringLiteral("ask"));
    QCOMPARE(call.title, QStringLiteral("Recover Unsaved Work"));
    QCOMPARE(call.extra, QStringLiteral("Restore|Discard|Later"));
    const QString when = QLocale().toString(QDateTime::fromMSecsSinceEpoch(1765432109500LL), QLocale::ShortFormat);
    QCOMPARE(call.text, QStringLiteral("Unsaved changes to %1 from %2 were found.")
                            .arg(titled ? QDir::toNativeSeparators(path) : QStringLiteral("Untitled"), when));

    CodeEditor *editor = editor_of(*w);
    const QByteArray disk_before = file_exists ? QByteArray("print('on disk')\n") : QByteArray("<unreadable>");
    QCOMPARE(bytes_of(path), disk_before); // no answer writes the file itself
    if (answer == QLatin1String("Restore")) {
        // CR LF was stored as a line feed; the no-break space survives.
        QCOMPARE(editor->raw_text(), QStringLiteral("print('unsaved \u00e9')\n\u00a0x = 1\n"));
        QVERIFY(editor->document()->isModified());
        QCOMPARE(w->current_file_path(), titled ? std::optional(path) : std::nullopt);
        QVERIFY(w->windowTitle().startsWith(QLatin1Char('*')));
        QCOMPARE(snapshots_of(document), 1); // kept until saved
        if (titled) {
            QVERIFY(w->save_file());
            QCOMPARE(bytes_of(path), QStringLiteral("print('unsaved \u00e9')\n\u00a0x = 1\n").toUtf8());
            QCOMPARE(snapshots_of(path), 0);
        }
    } else {
        QCOMPARE(editor->raw_text(), file_exists ? QStringLiteral("print('on disk')\n") : QString());
        QVERIFY(!editor->document()->isModified());
        QCOMPARE(snapshots_of(document), answer == QLatin1String("Later") ? 1 : 0);
    }
}

void TestWorkKept::documents_are_offered_one_after_another()
{
    const QString a = _project + QStringLiteral("/a.py");
    const QString b = _project + QStringLiteral("/b.py");
    const QString c = _project + QStringLiteral("/c.py");
    put_bytes(a, "a\n");
    put_bytes(c, "same\n");
    QVERIFY(write_recovery(a, QStringLiteral("a old"), nullptr, fixed(100.0)));
    QVERIFY(write_recovery(a, QStringLiteral("a new"), nullptr, fixed(300.0)));
    QVERIFY(write_recovery(b, QStringLiteral("b"), nullptr, fixed(200.0)));
    // A snapshot equal to its file holds no unsaved work and is not offered.
    QVERIFY(write_recovery(c, QStringLiteral("same\n"), nullptr, fixed(400.0)));

    // An older snapshot of a.py whose content is not UTF-8: never shown, so never discarded.
    const std::optional<QString> bad = write_recovery(a, QStringLiteral("bad"), nullptr, fixed(50.0));
    QVERIFY(bad);
    put_bytes(store() + QLatin1Char('/') + *bad + QStringLiteral(".py"), "\xff");

    _dialogs->answer(QStringLiteral("Discard")).answer(QStringLiteral("Later"));
    {
        auto w = start_window(true);
        QTRY_COMPARE(_dialogs->calls.size(), 2);
        QVERIFY(_dialogs->calls.first().text.contains(QDir::toNativeSeparators(a)));
        QCOMPARE(_dialogs->calls.first().extra, QStringLiteral("Restore|Discard|Later|Discard All"));
        QVERIFY(_dialogs->calls.last().text.contains(QDir::toNativeSeparators(b)));
        QCOMPARE(_dialogs->calls.last().extra, QStringLiteral("Restore|Discard|Later"));
    }
    QCOMPARE(snapshots_of(a), 1); // both readable snapshots of a.py went
    QCOMPARE(list_snapshots().last().key, *bad);
    QCOMPARE(snapshots_of(b), 1); // later

    _dialogs->calls.clear();
    _dialogs->answer(QStringLiteral("Restore"));
    auto w = start_window(true);
    QCOMPARE(_dialogs->calls.size(), 1);
    QVERIFY(_dialogs->calls.first().text.contains(QStringLiteral("b.py")));
    QCOMPARE(editor_of(*w)->raw_text(), QStringLiteral("b"));
    QCOMPARE(w->current_file_path(), std::optional(b));
}

void TestWorkKept::the_box_tells_where_the_file_lies_and_discards_all()
{
    const QString inside = _project + QStringLiteral("/in.py");
    const QString outside = home(QStringLiteral("elsewhere/out.py"));
    QVERIFY(write_recovery(inside, QStringLiteral("in"), nullptr, fixed(300.0)));
    QVERIFY(write_recovery(outside, QStringLiteral("out"), nullptr, fixed(200.0)));
    QVERIFY(write_recovery(std::nullopt, QStringLiteral("untitled"), nullptr, fixed(100.0)));
    QVERIFY(write_recent_project(RECENT_PROJECT_FILE(), RecentProject{_project, std::nullopt}));
    _dialogs->answer(QStringLiteral("Later")).answer(QStringLiteral("Discard All"));
    {
        auto w = start_window(true);
        QTRY_COMPARE(_dialogs->calls.size(), 2);
        QTest::qWait(50);
        QCOMPARE(_dialogs->calls.size(), 2); // Discard All ends the round
    }
    const QString when = QLocale().toString(QDateTime::fromMSecsSinceEpoch(300000), QLocale::ShortFormat);
    QCOMPARE(_dialogs->calls.at(0).text,
             QStringLiteral("Unsaved changes to %1 from %2 were found.").arg(QDir::toNativeSeparators(inside), when));
    QVERIFY2(_dialogs->calls.at(1).text.endsWith(
                 QStringLiteral("\n\nThe file lies outside the open project folder %1.").arg(QDir::toNativeSeparators(_project))),
             qPrintable(_dialogs->calls.at(1).text));
    QCOMPARE(snapshots_of(inside), 1);
    QCOMPARE(list_snapshots().size(), 1); // the outside one and the untitled one went

    // Without a project, the box says that no project is open.
    QFile::remove(RECENT_PROJECT_FILE());
    _dialogs->calls.clear();
    _dialogs->answer(QStringLiteral("Later"));
    auto w = start_window(true);
    QVERIFY(_dialogs->calls.first().text.endsWith(QStringLiteral("\n\nNo project folder is open.")));
}

void TestWorkKept::linked_or_oversized_snapshots_are_not_shown_as_work_data()
{
    QTest::addColumn<QString>("trick");
    QTest::newRow("text file is a link") << "link_py";
    QTest::newRow("metadata file is a link") << "link_json";
    QTest::newRow("text too large") << "large";
}

void TestWorkKept::linked_or_oversized_snapshots_are_not_shown_as_work()
{
    QFETCH(QString, trick);
    const QString path = _project + QStringLiteral("/a.py");
    const std::optional<QString> key = write_recovery(path, QStringLiteral("work"), nullptr, fixed(100.0));
    QVERIFY(key);
    const QString json = store() + QLatin1Char('/') + *key + QStringLiteral(".json");
    const QString py = store() + QLatin1Char('/') + *key + QStringLiteral(".py");
    const QString elsewhere = home(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    if (trick == QLatin1String("large")) {
        QFile f(py);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(MAX_EDITABLE_FILE_BYTES + 1)); // sparse zeros: valid UTF-8
    } else {
        // The link points at a file that is not the learner's work.
        const QString real = elsewhere + QLatin1Char('/') + QFileInfo(trick == QLatin1String("link_py") ? py : json).fileName();
        QVERIFY(QFile::rename(trick == QLatin1String("link_py") ? py : json, real));
        QVERIFY(QFile::link(real, trick == QLatin1String("link_py") ? py : json));
    }
    const QStringList before = store_files();

    _dialogs->answer(QMessageBox::Ok);
    {
        auto w = start_window(trick == QLatin1String("large"));
        if (trick != QLatin1String("large")) {
            QVERIFY(_dialogs->calls.isEmpty());
            QCOMPARE(store_files(), before);
            return;
        }
        QCOMPARE(_dialogs->calls.size(), 1);
        QCOMPARE(_dialogs->calls.first().title, QStringLiteral("Recover Unsaved Work"));
        QVERIFY2(_dialogs->calls.first().text.contains(QStringLiteral("are too large to restore (")),
                 qPrintable(_dialogs->calls.first().text));
        QVERIFY(_dialogs->calls.first().text.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(snapshots_of(path), 0);
        QVERIFY(!QFileInfo::exists(py));
    }
    // Said once: the next start finds nothing.
    _dialogs->calls.clear();
    auto w = start_window(false);
    QVERIFY(_dialogs->calls.isEmpty());
}

void TestWorkKept::store_that_cannot_be_written_is_said_once()
{
    // A home folder below a regular file cannot be written, not even by root.
    const QByteArray real_home = qgetenv("HOME");
    const auto restore_home = qScopeGuard([&] { qputenv("HOME", real_home); });
    put_bytes(home(QStringLiteral("blocker")), "a file");
    qputenv("HOME", QFile::encodeName(QString::fromLocal8Bit(real_home) + QStringLiteral("/blocker/home")));
    const QString path = _project + QStringLiteral("/a.py");
    put_bytes(path, "x\n");

    auto w = start_window(false);
    QTRY_VERIFY2(w->statusBar()->currentMessage().startsWith(QStringLiteral("Autosave is off: unsaved work cannot be kept in ")),
                 qPrintable(w->statusBar()->currentMessage()));
    QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("/blocker/home/.ostrel_recovery")));
    w->open_file(path);
    type_at_end(editor_of(*w), QStringLiteral("y"));
    QTimer *autosave = part<QTimer>(*w, "autosave_timer");
    autosave->setInterval(5);
    QTest::qWait(60); // the failing autosaves say nothing more
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Opened ") + path);
    QVERIFY(_dialogs->calls.isEmpty());
}

void TestWorkKept::damaged_or_foreign_store_is_skipped_untouched_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("content file missing") << "missing";
    QTest::newRow("content not UTF-8") << "not_utf8";
    QTest::newRow("metadata with an extra key") << "extra_key";
    QTest::newRow("path with a newline") << "newline";
    QTest::newRow("key not 40 hex digits") << "short_key";
    QTest::newRow("metadata not JSON") << "not_json";
    QTest::newRow("unreadable metadata") << "unreadable";
}

void TestWorkKept::damaged_or_foreign_store_is_skipped_untouched()
{
    QFETCH(QString, damage);
    const std::optional<QString> key = write_recovery(QStringLiteral("/x/a.py"), QStringLiteral("work"));
    QVERIFY(key);
    const QString json = store() + QLatin1Char('/') + *key + QStringLiteral(".json");
    const QString py = store() + QLatin1Char('/') + *key + QStringLiteral(".py");
    const QByteArray meta = bytes_of(json);
    if (damage == QLatin1String("missing")) {
        QVERIFY(QFile::remove(py));
    } else if (damage == QLatin1String("not_utf8")) {
        put_bytes(py, "ok \xff\xfe bad");
    } else if (damage == QLatin1String("extra_key")) {
        put_bytes(json, meta.chopped(1) + ", \"more\": 1}");
    } else if (damage == QLatin1String("newline")) {
        QByteArray changed = meta;
        changed.replace("/x/a.py", "/x/a\\n.py");
        put_bytes(json, changed);
    } else if (damage == QLatin1String("short_key")) {
        QVERIFY(QFile::rename(json, store() + QStringLiteral("/abc.json")));
        QVERIFY(QFile::rename(py, store() + QStringLiteral("/abc.py")));
    } else if (damage == QLatin1String("not_json")) {
        put_bytes(json, "{");
    } else if (damage == QLatin1String("unreadable")) {
        QVERIFY(QFile::setPermissions(json, QFileDevice::Permissions()));
    }
    // Foreign files beside the snapshots.
    put_bytes(store() + QStringLiteral("/notes.txt"), "mine");
    put_bytes(store() + QStringLiteral("/0123456789012345678901234567890123456789.json"), "[1, 2]");
    const QStringList before = store_files();

    std::unique_ptr<MainWindow> w;
    {
        // Root reads any file: the store is read as the user nobody then.
        std::optional<UnprivilegedAccess> unprivileged;
        if (damage == QLatin1String("unreadable")) {
            unprivileged.emplace(store());
            QVERIFY(unprivileged->ok());
        }
        w = start_window(false);
    }
    QVERIFY2(_dialogs->calls.isEmpty(), "nothing whole to offer");
    QCOMPARE(store_files(), before); // nothing deleted that the store did not write whole
    QFile::setPermissions(json, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestWorkKept::store_folder_that_is_a_file()
{
    put_bytes(store(), "not a folder");
    const QString path = _project + QStringLiteral("/a.py");
    put_bytes(path, "x\n");
    auto w = start_window(false);
    QVERIFY(_dialogs->calls.isEmpty());
    w->open_file(path);
    type_at_end(editor_of(*w), QStringLiteral("y"));
    QTimer *autosave = part<QTimer>(*w, "autosave_timer");
    autosave->setInterval(5);
    // Connected after the window's own slot: each timeout is seen once its autosave has failed.
    QSignalSpy autosaves(autosave, &QTimer::timeout);
    QTRY_VERIFY(autosaves.size() >= 2); // the failing autosaves are ignored
    QCOMPARE(bytes_of(store()), QByteArray("not a folder"));
    QVERIFY(w->save_file());
    QCOMPARE(bytes_of(path), QByteArray("x\ny"));
}

void TestWorkKept::autosave_keeps_only_the_newest_snapshot()
{
    const QString path = _project + QStringLiteral("/a.py");
    put_bytes(path, "start\n");
    auto w = start_window(false);
    w->open_file(path);
    QTimer *autosave = part<QTimer>(*w, "autosave_timer");
    QSignalSpy ticks(autosave, &QTimer::timeout);
    autosave->setInterval(10);
    const auto tick = [&] {
        // Two further timeouts are awaited, not one, so an autosave has run in full after the edit
        // whichever of the spy and the autosave sees a timeout first. If none comes within 2
        // seconds the lambda gives false and the QVERIFY around it fails.
        const qsizetype target = ticks.size() + 2;
        while (ticks.size() < target)
            if (!ticks.wait(2000))
                return false;
        return true;
    };
    CodeEditor *editor = editor_of(*w);
    // The edits follow each other without line breaks: "start\nedit 0", then "start\nedit 0edit
    // 1". Every pass must leave two files holding the latest text, so the snapshot of the pass
    // before has been replaced.
    for (int i = 0; i < 5; ++i) {
        type_at_end(editor, QStringLiteral("edit %1").arg(i));
        QVERIFY(tick());
        QCOMPARE(store_files().size(), 2); // one snapshot: its .py and .json
        QCOMPARE(read_snapshot_text(list_snapshots().first()), std::optional(editor->raw_text()));
    }
    // Undone back to the saved text: nothing unsaved is left to keep.
    while (editor->document()->isModified() && editor->document()->isUndoAvailable())
        editor->undo();
    // Neighbouring insertions may be merged into fewer undo steps, which is why the loop above
    // runs until the document is unmodified and does not count five steps.
    QVERIFY(!editor->document()->isModified());
    QVERIFY(tick());
    QCOMPARE(store_files(), QStringList());

    type_at_end(editor, QStringLiteral("again"));
    QVERIFY(tick());
    QCOMPARE(snapshots_of(path), 1);
    QVERIFY(w->save_file());
    QCOMPARE(store_files(), QStringList());
    // Autosaves that run after the save must not bring the snapshot back, as the document is no
    // longer modified.
    QVERIFY(tick());
    QCOMPARE(store_files(), QStringList());
}

// Follows one document through a change of identity: its snapshot is stored without a path at
// first, goes when the text is saved under a name, and later ones belong to that path until the
// edits are discarded.
void TestWorkKept::save_as_from_untitled_and_discard_remove_snapshots()
{
    auto w = start_window(false);
    QTimer *autosave = part<QTimer>(*w, "autosave_timer");
    QSignalSpy ticks(autosave, &QTimer::timeout);
    autosave->setInterval(10);
    CodeEditor *editor = editor_of(*w);
    QTest::keyClicks(editor, QStringLiteral("untitled work"));
    QVERIFY(editor->document()->isModified());
    QVERIFY(QTest::qWaitFor([&] { return !list_snapshots().isEmpty(); }, 2000));
    QVERIFY(!list_snapshots().first().original_path);

    const QString saved = _project + QStringLiteral("/named.py");
    // Saving an untitled document asks for a file name, and this path is the answer it gets.
    _dialogs->answer(saved);
    QVERIFY(w->save_file());
    QCOMPARE(store_files(), QStringList()); // the untitled snapshot went with the Save As

    type_at_end(editor, QStringLiteral("more"));
    QVERIFY(QTest::qWaitFor([&] { return snapshots_of(saved) == 1; }, 2000));
    _dialogs->calls.clear();
    _dialogs->answer(QMessageBox::Discard);
    w->new_file(); // asks first; then the name question is cancelled
    // Only the first call is checked, because the cancelled name question is recorded after it.
    QCOMPARE(_dialogs->kinds().first(), QStringLiteral("question"));
    QCOMPARE(store_files(), QStringList());
}

// A child process runs the window's real autosave on a growing text every few milliseconds and
// reports each tick; it is killed with SIGKILL at a random moment, ten times over. Each next
// start must offer exactly one box, whose Restore gives the last reported text (or the one
// being written at the kill) byte for byte; its Save leaves no snapshot of the file.
void TestWorkKept::kill_during_autosave_loop_leaves_one_whole_snapshot()
{
#ifndef Q_OS_UNIX
    QSKIP("kill -9 is a Unix test");
#else
    const QString path = _project + QStringLiteral("/loop.py");
    put_bytes(path, "start\n");
    // A fixed seed gives the same series of waits in each run; the exact moment of the kill still
    // varies with the machine.
    QRandomGenerator random(20261221);
    for (int round = 0; round < 10; ++round) {
        // The Save at the end of a round writes the restored text to the file, so each round
        // starts from a longer base than the one before.
        const QString base = QString::fromUtf8(bytes_of(path));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(AUTOSAVE_CHILD), {path});
        QVERIFY(child.waitForStarted(10000));
        QByteArray out;
        // Three reported lines show that the autosave loop is under way before the random wait
        // begins. Output is collected piece by piece, as one read may end in the middle of a line.
        QVERIFY(QTest::qWaitFor([&] { out += child.readAllStandardOutput(); return out.count('\n') >= 3; }, 20000));
        // The kill lands at a moment of its own: before, during or after an autosave.
        QTest::qWait(int(random.bounded(5, 200)));
        child.kill(); // SIGKILL
        QVERIFY(child.waitForFinished(5000));
        // Reports still in the pipe at the kill are read now; without them the last reported
        // number would be too low.
        out += child.readAllStandardOutput();
        // Whatever follows the last line feed is dropped, since the kill may have cut a number
        // short. From "7\n8\n1" the lines are 7 and 8, and 8 is taken as reported.
        const QList<QByteArray> lines = out.left(out.lastIndexOf('\n')).split('\n');
        const int reported = lines.last().toInt();

        QCOMPARE(newest_snapshot_per_document(list_snapshots()).size(), 1);
        QVERIFY(list_snapshots().size() <= 2); // the new one written, the old one not yet removed

        _dialogs->calls.clear();
        _dialogs->answer(QStringLiteral("Restore"));
        auto w = start_window(true);
        QCOMPARE(asked_titles(*_dialogs), QStringList{QStringLiteral("Recover Unsaved Work")});
        const QString restored = editor_of(*w)->raw_text();
        // text(n): the base text and n appended lines.
        const auto text = [&](int n) {
            QString t = base;
            for (int i = 1; i <= n; ++i)
                t += QStringLiteral("\nline %1").arg(i);
            return t;
        };
        // A text with fewer lines than were reported means lost work and fails. Up to 20 more are
        // accepted, because snapshots can be written whose report never got out.
        bool matched = false;
        for (int n = reported; n <= reported + 20 && !matched; ++n)
            matched = restored == text(n);
        QVERIFY2(matched, qPrintable(QStringLiteral("round %1: restored text is not the last snapshot's (reported %2)")
                                         .arg(round)
                                         .arg(reported)));
        QVERIFY(w->save_file());
        QCOMPARE(snapshots_of(path), 0);
        // A kill between a snapshot's two files may leave its content file alone; that is no
        // snapshot (the metadata is written last) and is never offered.
        QCOMPARE(QDir(store()).entryList({QStringLiteral("*.json")}, QDir::Files), QStringList());
    }
#endif
}

void TestWorkKept::change_on_disk_data()
{
    QTest::addColumn<QString>("how");     // "rewrite", "mv" or "rm"
    QTest::addColumn<bool>("modified");   // the editor's text has unsaved edits
    QTest::addColumn<QString>("answer");  // for the box, when it comes
    QTest::newRow("rewrite, unmodified") << "rewrite" << false << "";
    QTest::newRow("mv, unmodified") << "mv" << false << "";
    QTest::newRow("rm, unmodified") << "rm" << false << "";
    QTest::newRow("rewrite, modified, reload") << "rewrite" << true << "Reload";
    QTest::newRow("mv, modified, keep") << "mv" << true << "Keep My Changes";
    QTest::newRow("rm, modified") << "rm" << true << "";
}

void TestWorkKept::change_on_disk()
{
    QFETCH(QString, how);
    QFETCH(bool, modified);
    QFETCH(QString, answer);
    const QString path = _project + QStringLiteral("/a.py");
    put_bytes(path, "one\ntwo\nthree\nfour\n");
    QList<QByteArray> file_at_asks; // what the file held at each question
    _dialogs->on_ask = [&file_at_asks, path] { file_at_asks << bytes_of(path); };
    auto w = start_window(false);
    w->open_file(path);
    CodeEditor *editor = editor_of(*w);
    editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(2)));
    if (modified)
        editor->textCursor().insertText(QStringLiteral("mine "));
    const QString mine = editor->raw_text();
    if (!answer.isEmpty())
        _dialogs->answer(answer);

    const QByteArray theirs = "ONE\nTWO\nTHREE\nFOUR\nFIVE\n";
    if (how == QLatin1String("rewrite")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(theirs);
        f.close();
    } else if (how == QLatin1String("mv")) {
        put_bytes(_project + QStringLiteral("/other.py"), theirs);
        QVERIFY(::rename(QFile::encodeName(_project + QStringLiteral("/other.py")).constData(),
                         QFile::encodeName(path).constData())
                == 0);
    } else {
        QVERIFY(QFile::remove(path));
    }

    if (how == QLatin1String("rm")) {
        // A file that is gone is never asked about, however many notices its removal brings.
        QVERIFY(QTest::qWaitFor([&] { return editor->document()->isModified(); }, 3000));
        QVERIFY(_dialogs->calls.isEmpty());
        QCOMPARE(editor->raw_text(), mine);
        QVERIFY(w->windowTitle().startsWith(QLatin1Char('*')));
        QVERIFY(w->save_file()); // written back, nothing asked
        QCOMPARE(bytes_of(path), mine.toUtf8());
        QVERIFY(_dialogs->calls.isEmpty());
        return;
    }
    if (!modified) {
        QVERIFY(QTest::qWaitFor([&] { return editor->raw_text() == QString::fromUtf8(theirs); }, 3000));
        QVERIFY(!editor->document()->isModified());
        QCOMPARE(editor->textCursor().blockNumber(), 2);
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Reloaded a.py: changed on disk"));
        QVERIFY(_dialogs->calls.isEmpty());
        // Later changes are still seen: the watch came back after the replacement.
        put_bytes(path, "again\n");
        QVERIFY(QTest::qWaitFor([&] { return editor->raw_text() == QStringLiteral("again\n"); }, 3000));
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return !_dialogs->calls.isEmpty(); }, 3000));
    QCOMPARE(asked_titles(*_dialogs), QStringList{QStringLiteral("File Changed on Disk")});
    QCOMPARE(_dialogs->calls.first().extra, QStringLiteral("Reload|Keep My Changes"));
    if (answer == QLatin1String("Reload")) {
        QCOMPARE(editor->raw_text(), QString::fromUtf8(theirs));
        QVERIFY(!editor->document()->isModified());
        // The edits went to the recovery store first.
        const QList<RecoverySnapshot> kept = list_snapshots();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(read_snapshot_text(kept.first()), std::optional(mine));
    } else {
        QCOMPARE(editor->raw_text(), mine);
        QVERIFY(editor->document()->isModified());
        QCOMPARE(bytes_of(path), theirs);
    }
    // One question for one change: a later change is asked about (kept edits) or reloaded, and
    // the watcher's notices come in order, so any notice the first change still had in store has
    // been answered by then; what the file held at each question tells them apart.
    if (answer != QLatin1String("Reload"))
        _dialogs->answer(answer);
    put_bytes(path, "again\n");
    if (answer == QLatin1String("Reload")) {
        QVERIFY(QTest::qWaitFor([&] { return editor->raw_text() == QStringLiteral("again\n"); }, 3000));
        QCOMPARE(file_at_asks, QList<QByteArray>{theirs});
    } else {
        QVERIFY(QTest::qWaitFor([&] { return file_at_asks.contains("again\n"); }, 3000));
        QCOMPARE(file_at_asks, (QList<QByteArray>{theirs, "again\n"}));
    }
}

void TestWorkKept::own_save_is_not_a_change_on_disk()
{
    const QString path = _project + QStringLiteral("/a.py");
    put_bytes(path, "x\n");
    auto w = start_window(false);
    w->open_file(path);
    QSignalSpy messages(w->statusBar(), &QStatusBar::messageChanged);
    for (int i = 0; i < 3; ++i) {
        type_at_end(editor_of(*w), QStringLiteral("y"));
        QVERIFY(w->save_file());
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Saved ") + path);
    }
    // The watch survives the atomic replacements of the saves. The watcher's notices come in
    // order: once this change is reloaded, those of the saves have been handled before it.
    put_bytes(path, "theirs\n");
    QVERIFY(QTest::qWaitFor([&] { return editor_of(*w)->raw_text() == QStringLiteral("theirs\n"); }, 3000));
    QVERIFY(_dialogs->calls.isEmpty());
    const QString reloaded = QStringLiteral("Reloaded a.py: changed on disk");
    int reloads = 0;
    for (const QList<QVariant> &message : std::as_const(messages))
        reloads += message.at(0).toString() == reloaded ? 1 : 0;
    QCOMPARE(reloads, 1);
}

void TestWorkKept::save_asks_before_overwriting_a_changed_file_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("overwrite") << "Overwrite";
    QTest::newRow("cancel") << "Cancel";
}

void TestWorkKept::save_asks_before_overwriting_a_changed_file()
{
    QFETCH(QString, answer);
    const QString path = _project + QStringLiteral("/a.py");
    put_bytes(path, "x\n");
    auto w = start_window(false);
    w->open_file(path);
    type_at_end(editor_of(*w), QStringLiteral("mine"));
    // A change the watch does not get to report before the Save.
    _dialogs->answer(answer);
    // No events are processed between this write and the save, so save_file() has to compare with
    // the disk itself. The new content is as long as the old, two bytes, so the file size alone
    // would not show the change.
    put_bytes(path, "z\n");
    QCOMPARE(w->save_file(), answer == QLatin1String("Overwrite"));
    QCOMPARE(_dialogs->calls.first().title, QStringLiteral("File Changed on Disk"));
    QCOMPARE(_dialogs->calls.first().extra, QStringLiteral("Overwrite|Cancel"));
    QCOMPARE(bytes_of(path), answer == QLatin1String("Overwrite") ? QByteArray("x\nmine") : QByteArray("z\n"));
    // After Cancel the edits stay unsaved in the editor, and the other program's content stays in
    // the file.
    QCOMPARE(editor_of(*w)->document()->isModified(), answer != QLatin1String("Overwrite"));
}

void TestWorkKept::change_during_a_save_is_asked_about()
{
    const QString path = _project + QStringLiteral("/a.py");
    put_bytes(path, "x\n");
    auto w = start_window(false);
    w->open_file(path);
    type_at_end(editor_of(*w), QStringLiteral("mine"));
    // Another program appends a line while the save is under way.
    w->findChild<OpenDocument *>(QStringLiteral("open_document"))->set_before_replace_hook([&] {
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write("theirs\n");
    });
    _dialogs->answer(QStringLiteral("Keep My Changes"));
    QVERIFY(!w->save_file());
    QCOMPARE(bytes_of(path), QByteArray("x\ntheirs\n"));
    QCOMPARE(asked_titles(*_dialogs), QStringList{QStringLiteral("File Changed on Disk")});
    QCOMPARE(_dialogs->calls.first().extra, QStringLiteral("Reload|Keep My Changes"));
    QVERIFY(editor_of(*w)->document()->isModified());
    QCOMPARE(read_snapshot_text(list_snapshots().value(0)), std::optional(QStringLiteral("x\nmine")));
    // The change is asked about once, not again at the watch's own report of it.
    QTest::qWait(300);
    QCOMPARE(_dialogs->calls.size(), 1);
}

void TestWorkKept::quit_keeps_file_line_geometry_and_zoom()
{
    const QString path = _project + QStringLiteral("/a.py");
    QByteArray lines;
    for (int i = 1; i <= 200; ++i)
        lines += "x = " + QByteArray::number(i) + "\n";
    put_bytes(path, lines);
    QRect normal;
    {
        auto w = start_window(false);
        w->open_folder(_project);
        w->open_file(path);
        CodeEditor *editor = editor_of(*w);
        editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(149)));
        editor->zoom_in();
        editor->zoom_in();
        w->showNormal();
        w->setGeometry(QRect(40, 60, 700, 500));
        // The size asked for, as far as the window's minimum allows.
        QTRY_COMPARE(w->normalGeometry().size(), QSize(700, 500).expandedTo(w->minimumSize()));
        normal = w->normalGeometry();
        QVERIFY(w->close());
    }
    QCOMPARE(bytes_of(RECENT_PROJECT_FILE()),
             QStringLiteral("{\"project\": \"%1\", \"file\": \"%2\", \"line\": 150}").arg(_project, path).toUtf8());

    auto w = start_window(false);
    QCOMPARE(w->current_file_path(), std::optional(path));
    QCOMPARE(editor_of(*w)->textCursor().blockNumber(), 149);
    QCOMPARE(editor_of(*w)->zoom_step(), 2);
    QCOMPARE(w->normalGeometry().size(), normal.size());
    QVERIFY(!w->isMaximized());
}

// The kept line is restored exactly also in a file big enough to go in a slice at a time.
void TestWorkKept::kept_line_of_a_big_file_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("expected");
    QTest::newRow("21,000 lines") << 21000 << 15000 << 15000;
    QTest::newRow("100,000 lines") << 100000 << 82470 << 82470;
    QTest::newRow("past the end") << 30000 << 40000 << 30000;
}

void TestWorkKept::kept_line_of_a_big_file()
{
    QFETCH(int, lines);
    QFETCH(int, kept);
    QFETCH(int, expected);
    const QString path = _project + QStringLiteral("/big.py");
    QByteArray text;
    for (int i = 1; i <= lines; ++i)
        text += "value_" + QByteArray::number(i) + " = " + QByteArray::number(i) + "\n";
    text.chop(1);
    put_bytes(path, text);
    put_bytes(RECENT_PROJECT_FILE(), QStringLiteral("{\"project\": \"%1\", \"file\": \"%2\", \"line\": %3}")
                                         .arg(_project, path).arg(kept).toUtf8());
    auto w = start_window(false);
    CodeEditor *editor = editor_of(*w);
    QCOMPARE(w->current_file_path(), std::optional(path));
    QTRY_VERIFY_WITH_TIMEOUT(!editor->loading(), 30000);
    QCOMPARE(editor->document()->blockCount(), lines);
    QCOMPARE(editor->textCursor().blockNumber() + 1, expected);
    // The view shows the caret's line.
    QTRY_VERIFY(editor->viewport()->rect().contains(editor->cursorRect().center()));
}

void TestWorkKept::stored_geometry_is_clamped_to_the_screen()
{
    QSettings settings(QString::fromLatin1(SETTINGS_ORGANIZATION), QString::fromLatin1(APP_NAME));
    // The rectangle starts right of and above an ordinary screen and is larger than one, so the
    // window has to be both shrunk and moved to fit.
    settings.setValue(QStringLiteral("window_geometry"), QRect(5000, -300, 9000, 7000));
    settings.setValue(QStringLiteral("zoom_step"), 99);
    settings.sync();
    auto w = start_window(false);
    const QRect room = w->screen()->availableGeometry();
    QVERIFY2(room.contains(w->normalGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(w->normalGeometry().x())
                                                               .arg(w->normalGeometry().y())
                                                               .arg(w->normalGeometry().width())
                                                               .arg(w->normalGeometry().height())));
    QCOMPARE(editor_of(*w)->zoom_step(), 32 - 11); // the largest size the zoom allows
    editor_of(*w)->zoom_in();
    // The stored 99 was cut to 21, and one more step must leave it at 21.
    QCOMPARE(editor_of(*w)->zoom_step(), 32 - 11);
}

// The .moc file has to be included below because a class with Q_OBJECT is declared in this source
// file and not in a header.
OSTREL_TEST_MAIN(TestWorkKept)
#include "tst_work_kept.moc"
