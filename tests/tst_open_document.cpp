// OpenDocument on its own, without a window: loading and saving, the watch that reports changes
// made by other programs, and the autosave snapshots.
#include "core/files/open_document.h"
#include "core/files/recovery_store.h"
#include "file_test_helpers.h"
#include "test_support.h"
#include "unprivileged_access.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace ostrel;

// Lets a DiskChange travel in a QVariant, the form in which the test table holds its "kind" column
// and QSignalSpy holds the signal arguments that value<>() reads back.
Q_DECLARE_METATYPE(ostrel::OpenDocument::DiskChange)

class TestOpenDocument : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void load_save_and_own_saves_are_no_change();
    void changes_by_other_programs_are_reported_data();
    void changes_by_other_programs_are_reported();
    void save_check_sees_a_change_the_watch_has_not_reported();
    void autosave_keeps_one_snapshot_until_saved();
    void change_during_a_save_keeps_the_other_programs_file_data();
    void change_during_a_save_keeps_the_other_programs_file();
    void unwritable_home_is_said_once();

private:
    std::unique_ptr<QTemporaryDir> _dir;
    QString _path;
    // What an editor would hold: the lambdas handed to set_text_source() read _text and _modified
    // when they are called, so a test sets these two and then calls autosave() to act on the new
    // state.
    QString _text;
    bool _modified = false;
    std::unique_ptr<OpenDocument> _document;
};

// Runs before each test and each data row, so that a case starts with a.py holding "one\n",
// nothing modified and an empty recovery store.
void TestOpenDocument::init()
{
    qRegisterMetaType<OpenDocument::DiskChange>();
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    _path = _dir->filePath(QStringLiteral("a.py"));
    put_bytes(_path, "one\n");
    _text.clear();
    _modified = false;
    _document = std::make_unique<OpenDocument>();
    _document->set_text_source([this] { return _text; }, [this] { return _modified; });
    // Snapshots live under the home folder, not in _dir, and outlast the document; one left over
    // from an earlier test would upset the exact counts of kept snapshots below.
    for (const RecoverySnapshot &snapshot : list_snapshots())
        remove_recovery(snapshot.key);
}

void TestOpenDocument::cleanup()
{
    // The document goes first: removing the folder under a live watch would delete the very file
    // it is watching.
    _document.reset();
    _dir.reset();
}

void TestOpenDocument::load_save_and_own_saves_are_no_change()
{
    QSignalSpy paths(_document.get(), &OpenDocument::path_changed);
    QSignalSpy changes(_document.get(), &OpenDocument::changed_on_disk);
    QSignalSpy saved(_document.get(), &OpenDocument::saved);
    QCOMPARE(_document->load(_path), std::optional(QStringLiteral("one\n")));
    QCOMPARE(paths.size(), 1);
    QCOMPARE(paths.first().first().toString(), _path);

    // Repeated saves, because each one alters the file the document itself watches. A save that
    // did not renew what is known of the file would show up in changed_since_known() or as an
    // extra report. The first round writes "two 0\n".
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(_document->save(QStringLiteral("two %1\n").arg(i)), OpenDocument::SaveResult::Saved);
        QCOMPARE(bytes_of(_path), QStringLiteral("two %1\n").arg(i).toUtf8());
    }
    QCOMPARE(saved.size(), 3);
    QVERIFY(!_document->changed_since_known());
    // The first change reported is the other program's, not one of the saves above.
    put_bytes(_path, "theirs\n");
    // The spy has been recording since before the load and wait() runs the event loop, so a report
    // caused by a save can be counted here too.
    QVERIFY(changes.wait(3000));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().value<OpenDocument::DiskChange>(), OpenDocument::DiskChange::Modified);
    // reload() returns the new text and also makes it the known state, which is why the check
    // after it finds no change.
    QCOMPARE(_document->reload(), std::optional(QStringLiteral("theirs\n")));
    QVERIFY(!_document->changed_since_known());

    // reset() drops the path and announces that as an empty string; without a path save() has
    // nowhere to write and answers Failed.
    _document->reset();
    QCOMPARE(_document->path(), std::nullopt);
    QCOMPARE(paths.last().first().toString(), QString());
    QCOMPARE(_document->save(QStringLiteral("x")), OpenDocument::SaveResult::Failed);
}

// A replacement by mv counts as Modified although the watched file itself is gone: what matters is
// that the name holds a file again. Only a name left empty is Deleted.
void TestOpenDocument::changes_by_other_programs_are_reported_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<OpenDocument::DiskChange>("kind");
    QTest::newRow("rewrite in place") << "rewrite" << OpenDocument::DiskChange::Modified;
    QTest::newRow("replaced by mv") << "mv" << OpenDocument::DiskChange::Modified;
    QTest::newRow("removed") << "rm" << OpenDocument::DiskChange::Deleted;
}

void TestOpenDocument::changes_by_other_programs_are_reported()
{
    QFETCH(QString, how);
    QFETCH(OpenDocument::DiskChange, kind);
    QVERIFY(_document->load(_path));
    QSignalSpy changes(_document.get(), &OpenDocument::changed_on_disk);
    if (how == QLatin1String("rewrite")) {
        put_bytes(_path, "ONE\nTWO\n");
    } else if (how == QLatin1String("mv")) {
        const QString other = _dir->filePath(QStringLiteral("other.py"));
        put_bytes(other, "ONE\nTWO\n");
        // rename() puts the new file over the existing one in a single step, as mv does;
        // QFile::rename() would refuse because the target exists.
        QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(_path).constData()), 0);
    } else {
        QVERIFY(QFile::remove(_path));
    }
    QVERIFY(changes.wait(3000));
    QCOMPARE(changes.first().first().value<OpenDocument::DiskChange>(), kind);

    if (kind == OpenDocument::DiskChange::Modified) {
        // While a box about the file is open, nothing more is reported; the watch stays on.
        QCOMPARE(_document->reload(), std::optional(QStringLiteral("ONE\nTWO\n")));
        // Forgets the report of the first change, so that the count at the end covers just the
        // writes below.
        changes.clear();
        _document->set_asking_about_disk(true);
        put_bytes(_path, "three\n");
        QTRY_VERIFY(_document->changed_since_known());
        // The file changes again after the question is over: the count below is one, so "three"
        // has not added a report of its own.
        _document->set_asking_about_disk(false);
        put_bytes(_path, "four\n");
        QVERIFY(changes.wait(3000));
        QCOMPARE(changes.size(), 1);
    }
}

void TestOpenDocument::save_check_sees_a_change_the_watch_has_not_reported()
{
    QVERIFY(_document->load(_path));
    put_bytes(_path, "two\n");
    // No event loop runs between the write and this check, so the watch cannot have delivered
    // anything: the answer has to come from looking at the file itself.
    QVERIFY(_document->changed_since_known());
    // Save As: a new path with nothing known of it; the check has nothing to compare with.
    _document->retitle(_dir->filePath(QStringLiteral("b.py")));
    QVERIFY(!_document->changed_since_known());
    QCOMPARE(_document->save(QStringLiteral("b\n")), OpenDocument::SaveResult::Saved);
    QCOMPARE(bytes_of(_dir->filePath(QStringLiteral("b.py"))), QByteArray("b\n"));
}

void TestOpenDocument::autosave_keeps_one_snapshot_until_saved()
{
    QVERIFY(_document->load(_path));
    _document->autosave();
    QVERIFY(list_snapshots().isEmpty()); // nothing unsaved
    _modified = true;
    _text = QStringLiteral("first\n");
    _document->autosave();
    _text = QStringLiteral("second\n");
    _document->autosave();
    // Both autosaves went to the same snapshot: "second" has replaced "first" instead of standing
    // beside it.
    const QList<RecoverySnapshot> kept = list_snapshots();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().original_path, std::optional(_path));
    QCOMPARE(read_snapshot_text(kept.first()), std::optional(QStringLiteral("second\n")));

    // _modified is still true here, so it is the successful save that removes the snapshot, not a
    // change of the flag.
    QCOMPARE(_document->save(_text), OpenDocument::SaveResult::Saved);
    QVERIFY(list_snapshots().isEmpty());
}

// Both rows must end alike: agreeing to overwrite covers the change already found, not one that
// arrives afterwards.
void TestOpenDocument::change_during_a_save_keeps_the_other_programs_file_data()
{
    QTest::addColumn<bool>("confirmed"); // the save follows a check that found a change (Overwrite)
    QTest::newRow("plain save") << false;
    QTest::newRow("after Overwrite was confirmed") << true;
}

void TestOpenDocument::change_during_a_save_keeps_the_other_programs_file()
{
    QFETCH(bool, confirmed);
    QVERIFY(_document->load(_path));
    // What the other program's file must hold at the end: "one\nappended\n" for the plain save,
    // "two\nappended\n" for the confirmed one.
    QByteArray theirs = "one\n";
    if (confirmed) {
        theirs = "two\n";
        put_bytes(_path, theirs);
        QVERIFY(_document->changed_since_known());
    }
    // Another program appends a line in place (same inode) while the save is under way.
    theirs += "appended\n";
    // The hook is called from inside save(), so the append lands at a fixed point of the save
    // instead of depending on a race. A failing QVERIFY in it leaves the lambda, not the test.
    _document->set_before_replace_hook([this] {
        QFile f(_path);
        QVERIFY(f.open(QIODevice::Append));
        f.write("appended\n");
    });
    QSignalSpy changes(_document.get(), &OpenDocument::changed_on_disk);
    QCOMPARE(_document->save(QStringLiteral("mine\n")), OpenDocument::SaveResult::ChangedDuringSave);
    QCOMPARE(bytes_of(_path), theirs);
    // There is no wait() before this count: the report must have been sent by the time save()
    // returns.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().value<OpenDocument::DiskChange>(), OpenDocument::DiskChange::Modified);
    // Ostrel's text is kept in the recovery store, and the next check still sees the change.
    const QList<RecoverySnapshot> kept = list_snapshots();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(read_snapshot_text(kept.first()), std::optional(QStringLiteral("mine\n")));
    QVERIFY(_document->changed_since_known());
    QCOMPARE(QDir(_dir->path()).entryList(QDir::Files).size(), 1); // no temporary file left

    // Without a change meanwhile the same save goes through.
    _document->set_before_replace_hook({});
    // The check above returned true, and the save after it still goes through: a change that
    // changed_since_known() has already found does not hold up the next save.
    QCOMPARE(_document->save(QStringLiteral("mine\n")), OpenDocument::SaveResult::Saved);
    QCOMPARE(bytes_of(_path), QByteArray("mine\n"));
}

void TestOpenDocument::unwritable_home_is_said_once()
{
#ifdef Q_OS_UNIX
    // Permission bits do not stop root, so the locked folder below would prove nothing. The
    // variable marks the child and keeps it from starting a child of its own.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("OSTREL_TEST_UNPRIVILEGED")) {
        // Root writes anywhere: this test runs again in a child as an unprivileged user.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OSTREL_TEST_UNPRIVILEGED"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The child loads the tests' shared library from the build folder, which may lie in a
        // folder only root may enter.
        const SearchablePath libraries_reachable(QStringLiteral(OSTREL_BUILD_DIR));
        // Clearing the supplementary groups matters as much as the two ids, or a group right of
        // root could survive. The last argument limits the child to this one test.
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                     QCoreApplication::applicationFilePath(), QStringLiteral("unwritable_home_is_said_once")});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.constData());
        // Exit code 0 is not enough, since a skipped test gives it too: the output has to name
        // this test as passed.
        QVERIFY2(out.contains("PASS   : TestOpenDocument::unwritable_home_is_said_once()"), out.constData());
        return;
    }
#endif
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkdir(locked));
    // The folder can be read and entered but not written, so creating the recovery store inside it
    // fails.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray real_home = qgetenv("HOME");
    // Runs on an early return from a failed check as well. Being declared after dir, it ends
    // before dir does, so the folder is writable again when it is removed.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", real_home);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    qputenv("HOME", QFile::encodeName(locked));

    // This source reports unsaved text at any time, so both autosaves below have something to
    // store and run into the locked folder.
    OpenDocument document;
    document.set_text_source([] { return QStringLiteral("unsaved"); }, [] { return true; });
    QSignalSpy told(&document, &OpenDocument::recovery_unavailable);
    // The check alone already reports the path and the system's reason; the autosaves that follow
    // meet the same obstacle and must stay silent.
    QVERIFY(!document.check_recovery_store());
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().at(0).toString(), locked + QStringLiteral("/.ostrel_recovery"));
    QVERIFY(!told.first().at(1).toString().isEmpty());
    document.autosave();
    document.autosave();
    QCOMPARE(told.size(), 1); // said once
    QVERIFY(!QFileInfo::exists(locked + QStringLiteral("/.ostrel_recovery")));
}

OSTREL_TEST_MAIN(TestOpenDocument)
#include "tst_open_document.moc"
