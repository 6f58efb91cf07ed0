// The recovery store: exact bytes of both snapshot files, keys, owner-only files, listing order,
// the tolerance of the listing for damaged metadata, and reading snapshots back: one snapshot per
// document, the snapshot to offer, and removing only what the store wrote.
#include "core/files/recovery_store.h"
#include "file_test_helpers.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

using namespace ostrel;

namespace {

// The path is built by hand instead of being asked of the store, so a store that moves elsewhere
// fails these tests. init() deletes this folder with all it holds, so the home folder of a test
// run must be one whose snapshots may be lost.
QString store_folder()
{
    return QDir::homePath() + QStringLiteral("/.ostrel_recovery");
}

// The reading is captured by value and returned at each call. Keys and timestamps come from the
// clock, so a fixed reading makes both predictable.
RecoveryClock fixed_clock(double seconds)
{
    return [seconds] { return seconds; };
}

// A failed write becomes an empty key and its error is dropped. A test that needs the reason calls
// write_recovery() itself, as the byte-exact test does.
QString key_written(const std::optional<QString> &path, const QString &text, double seconds)
{
    const std::optional<QString> key = write_recovery(path, text, nullptr, fixed_clock(seconds));
    return key.value_or(QString());
}

QString in_store(const QString &name)
{
    return store_folder() + QLatin1Char('/') + name;
}

// Keeps the order of the list, so one comparison checks both which snapshots are there and how
// they are sorted.
QStringList snapshot_keys(const QList<RecoverySnapshot> &snapshots)
{
    QStringList keys;
    for (const RecoverySnapshot &snapshot : snapshots)
        keys << snapshot.key;
    return keys;
}

// Goes through list_recoveries(), which hands out raw metadata objects and is more tolerant than
// list_snapshots(): a key such as ../victim can appear here. A record without a text key gives an
// empty string.
QStringList listed_keys()
{
    QStringList keys;
    for (const QJsonObject &record : list_recoveries())
        keys << record.value(QLatin1String("key")).toString();
    return keys;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no members; what they have in common is the store folder
// on disk.
class TestRecoveryStore : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so the list sizes compared below count from an
    // empty store. A folder that does not exist yet is no error here.
    void init() { QDir(store_folder()).removeRecursively(); }

    void snapshot_bytes_are_exact();
    void untitled_and_empty_source_paths_data();
    void untitled_and_empty_source_paths();
    void same_clock_reading_replaces_the_snapshot();
    void time_text_is_shortest_positional_data();
    void time_text_is_shortest_positional();
    void listing_is_newest_first_and_skips_damaged_metadata();
    void read_back_follows_the_recorded_content_file();
    void remove_for_path_removes_only_that_path();
    void reading_back_skips_what_the_store_did_not_write_whole();
    void replace_keeps_only_the_newest_snapshot();
    void one_snapshot_per_document_and_untitled_texts_apart();
    void offers_the_newest_unsaved_work();
    void store_folder_that_is_a_file();
};

void TestRecoveryStore::snapshot_bytes_are_exact()
{
    const QString source = QString::fromUtf8("/projects/caf\xC3\xA9/\xCF\x80 \xF0\x9F\x98\x80.py");
    FileError error;
    const std::optional<QString> key =
        write_recovery(source, QString::fromUtf8("a\nb \xC2\xA0\n"), &error, fixed_clock(1765432109.5));
    // Has to come before *key is read: QVERIFY2 leaves the function on failure, and dereferencing
    // an empty optional is undefined.
    QVERIFY2(key, qPrintable(error.message));
    // SHA-1 of the UTF-8 key text "<source>::1765432109.5", computed independently.
    QCOMPARE(*key, QStringLiteral("4f11f1ed3fdbf04337e0ba566311370fe3df57ba"));

    const QString content_file = store_folder() + QLatin1Char('/') + *key + QStringLiteral(".py");
#ifdef Q_OS_WIN
    // Line breaks follow the platform, so each \n is stored as \r\n here. The no-break space keeps
    // its two bytes C2 A0 on both branches.
    QCOMPARE(bytes_of(content_file), QByteArray("a\r\nb \xC2\xA0\r\n"));
#else
    QCOMPARE(bytes_of(content_file), QByteArray("a\nb \xC2\xA0\n"));
#endif
    // JSON needs each backslash doubled, so C:\x has to appear as C:\\x. With forward slashes
    // there is nothing to double.
    const QByteArray native_content_file = QDir::toNativeSeparators(content_file).replace('\\', "\\\\").toUtf8();
    // The whole file is compared, so the order of the members, the space after each colon and
    // comma, the bare number for the time and the missing final line break are all part of the
    // format.
    QCOMPARE(bytes_of(store_folder() + QLatin1Char('/') + *key + QStringLiteral(".json")),
             QByteArray("{\"key\": \"4f11f1ed3fdbf04337e0ba566311370fe3df57ba\", "
                        "\"original_path\": \"/projects/caf\\u00e9/\\u03c0 \\ud83d\\ude00.py\", "
                        "\"timestamp\": 1765432109.5, \"content_file\": \"")
                 + native_content_file + QByteArray("\"}"));

#ifdef Q_OS_UNIX
    const auto owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Qt reports the current user's rights in separate User flags beside the Owner flags. They are
    // masked out; group and other flags stay in, so a file that others can read fails the
    // comparison.
    const auto all_but_user = ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // The folder also needs the execute right, without which its owner could not reach the files
    // in it: 0700 for the folder against 0600 for the files.
    QCOMPARE(QFile::permissions(store_folder()) & all_but_user, owner_only | QFileDevice::ExeOwner);
    QCOMPARE(QFile::permissions(content_file) & all_but_user, owner_only);
    QCOMPARE(QFile::permissions(store_folder() + QLatin1Char('/') + *key + QStringLiteral(".json")) & all_but_user,
             owner_only);
#endif
}

// An absent path and an empty one share a key but stay apart in the metadata, as null and as an
// empty string.
void TestRecoveryStore::untitled_and_empty_source_paths_data()
{
    QTest::addColumn<std::optional<QString>>("source");
    QTest::addColumn<QByteArray>("original_path_json");
    QTest::newRow("untitled") << std::optional<QString>() << QByteArray("null");
    QTest::newRow("empty path") << std::optional<QString>(QString()) << QByteArray("\"\"");
}

void TestRecoveryStore::untitled_and_empty_source_paths()
{
    QFETCH(std::optional<QString>, source);
    QFETCH(QByteArray, original_path_json);
    // Both use "<unsaved>::1765432109.0" as the key text.
    const QString key = key_written(source, QString(), 1765432109.0);
    QCOMPARE(key, QStringLiteral("d34d2fe63b667eb0a33ab83fbd79d761a8d5750d"));
    QCOMPARE(bytes_of(store_folder() + QLatin1Char('/') + key + QStringLiteral(".py")), QByteArray());
    const QByteArray metadata = bytes_of(store_folder() + QLatin1Char('/') + key + QStringLiteral(".json"));
    // The neighbouring members are part of the searched text, so the value must stand between the
    // key and the time. The time keeps its .0 although it is a whole number.
    QVERIFY2(metadata.contains(", \"original_path\": " + original_path_json + ", \"timestamp\": 1765432109.0, "),
             metadata.constData());
    // The difference between no path and an empty path survives the round trip: the first row must
    // give an empty optional, the second an optional that holds an empty string.
    QCOMPARE(read_recovery(key), std::make_pair(source, QString()));

    // A second later the untitled text gets a snapshot of its own.
    QVERIFY(key_written(source, QString(), 1765432110.0) != key);
    QCOMPARE(list_recoveries().size(), 2);
}

void TestRecoveryStore::same_clock_reading_replaces_the_snapshot()
{
    const QString first = key_written(QStringLiteral("/p/a.py"), QStringLiteral("one"), 100.25);
    const QString second = key_written(QStringLiteral("/p/a.py"), QStringLiteral("two"), 100.25);
    QCOMPARE(second, first);
    QCOMPARE(read_recovery(first).second, QStringLiteral("two"));
    QCOMPARE(list_recoveries().size(), 1);
    QVERIFY(key_written(QStringLiteral("/p/a.py"), QStringLiteral("three"), 100.5) != first);
}

// The time text is part of the hashed key text, so a change in this format would change the keys.
// The rows ask for the fewest digits that read back as the same number, at least one decimal, and
// no exponent: 5e-7 becomes 0.0000005.
void TestRecoveryStore::time_text_is_shortest_positional_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole second") << 1765432109.0 << "1765432109.0";
    QTest::newRow("half") << 1765432109.5 << "1765432109.5";
    QTest::newRow("seven digits") << 1765432109.1234567 << "1765432109.1234567";
    QTest::newRow("shortest, not exact binary") << 0.1 << "0.1";
    QTest::newRow("no exponent for small") << 5e-7 << "0.0000005";
    QTest::newRow("no exponent for large") << 1e21 << "1000000000000000000000.0";
}

void TestRecoveryStore::time_text_is_shortest_positional()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(recovery_time_text(seconds), text);
    // Checks the row rather than the store: the expected text must itself stand for the number.
    // QCOMPARE allows doubles a small relative difference, so exactness rests on the text
    // comparison above.
    QCOMPARE(text.toDouble(), seconds);
}

void TestRecoveryStore::listing_is_newest_first_and_skips_damaged_metadata()
{
    // Written in the order 100, 300, 200, so neither the order of writing nor its reverse matches
    // the expected 300, 200, 100.
    const QString old_key = key_written(QStringLiteral("/p/old.py"), QStringLiteral("o"), 100.0);
    const QString new_key = key_written(QStringLiteral("/p/new.py"), QStringLiteral("n"), 300.0);
    const QString mid_key = key_written(QStringLiteral("/p/mid.py"), QStringLiteral("m"), 200.0);

    // The folder exists by now because the snapshots above were written first. A failed QVERIFY in
    // here leaves only the lambda; the test is marked as failed but runs on.
    const auto put = [](const QString &name, const QByteArray &bytes) {
        QFile f(store_folder() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put(QStringLiteral("broken.json"), "{");
    // Valid JSON, but an array and not an object, so it has no members to list.
    put(QStringLiteral("array.json"), "[1, 2]");
    // The byte E9 followed by a quote is not valid UTF-8. Its time of 400 would put this record
    // first if it were accepted.
    put(QStringLiteral("latin1.json"), "{\"key\": \"caf\xE9\", \"timestamp\": 400.0}");
    // A record without a usable time is still listed, but after those that have one. The next row
    // holds its time as text, which counts as no time.
    put(QStringLiteral("no_time.json"), "{\"key\": \"no_time\"}");
    put(QStringLiteral("text_time.json"), "{\"key\": \"text_time\", \"timestamp\": \"999\"}");
    put(QStringLiteral("orphan.py"), "content without metadata");

    const QStringList keys = listed_keys();
    QCOMPARE(keys.mid(0, 3), QStringList({new_key, mid_key, old_key}));
    // Compared as a set because the order of the two records without a time is left open. The
    // check above has left the test already if there are fewer than three keys.
    QCOMPARE(QSet<QString>(keys.begin() + 3, keys.end()),
             QSet<QString>({QStringLiteral("no_time"), QStringLiteral("text_time")}));
    QCOMPARE(list_recoveries().first().value(QLatin1String("original_path")).toString(), QStringLiteral("/p/new.py"));
}

void TestRecoveryStore::read_back_follows_the_recorded_content_file()
{
    const QString key = key_written(QStringLiteral("/p/a.py"), QStringLiteral("x = 1\n"), 50.0);
    QCOMPARE(read_recovery(key), std::make_pair(std::optional<QString>(QStringLiteral("/p/a.py")), QStringLiteral("x = 1\n")));

    QVERIFY(QFile::remove(store_folder() + QLatin1Char('/') + key + QStringLiteral(".py")));
    // The path comes from the metadata, so it is still returned when the content file is gone;
    // only the text is then empty.
    QCOMPARE(read_recovery(key), std::make_pair(std::optional<QString>(QStringLiteral("/p/a.py")), QString()));

    const auto nothing = std::make_pair(std::optional<QString>(), QString());
    // This key has the right form but no files. The next one has path parts that would lead out of
    // the store into the home folder, and it yields nothing either.
    QCOMPARE(read_recovery(QString(40, QLatin1Char('0'))), nothing);
    QCOMPARE(read_recovery(QStringLiteral("../.ostrel_recent")), nothing);
    remove_recovery(QString(40, QLatin1Char('0'))); // nothing there: no effect, no report
}

void TestRecoveryStore::remove_for_path_removes_only_that_path()
{
    const QString a1 = key_written(QStringLiteral("/p/a.py"), QStringLiteral("1"), 10.0);
    const QString a2 = key_written(QStringLiteral("/p/a.py"), QStringLiteral("2"), 20.0);
    const QString b = key_written(QStringLiteral("/p/b.py"), QStringLiteral("3"), 30.0);
    const QString untitled = key_written(std::nullopt, QStringLiteral("4"), 40.0);

    // A metadata file whose key points outside the store must not delete anything there.
    const QString victim = QDir::homePath() + QStringLiteral("/victim.py");
    {
        // Seen from the store, the key ../victim with .py appended is exactly this file. The inner
        // block closes both files, and so writes out their bytes, before the removal runs.
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("precious");
        QFile m(store_folder() + QStringLiteral("/crafted.json"));
        QVERIFY(m.open(QIODevice::WriteOnly));
        // The recorded path is the one removed below, so the record is picked by its path and only
        // its key can keep the removal from acting on it.
        m.write("{\"key\": \"../victim\", \"original_path\": \"/p/a.py\", \"timestamp\": 1.0}");
    }

    remove_recovery_for_path(QStringLiteral("/p/a.py"));
    QVERIFY(!QFile::exists(store_folder() + QLatin1Char('/') + a1 + QStringLiteral(".json")));
    QVERIFY(!QFile::exists(store_folder() + QLatin1Char('/') + a2 + QStringLiteral(".py")));
    QVERIFY(QFile::exists(victim));
    // The crafted record itself also stays, as nothing is removed through its key. Newest first,
    // the times are 40, 30 and 1.
    QCOMPARE(listed_keys(), QStringList({untitled, b, QStringLiteral("../victim")}));

    remove_recovery_for_path(QStringLiteral("/P/B.PY")); // plain text equality, no case folding
    QCOMPARE(listed_keys().size(), 3);
}

void TestRecoveryStore::reading_back_skips_what_the_store_did_not_write_whole()
{
    const QString good = key_written(QStringLiteral("/p/a.py"), QStringLiteral("a"), 10.0);
    const QString other = QString(40, QLatin1Char('b'));
    // The metadata of a real snapshot serves as the template for the look-alikes, so that most of
    // them differ from it in a single point.
    const QString metadata_of_good = QString::fromLatin1(bytes_of(in_store(good + QStringLiteral(".json"))));
    // The key occurs twice in the metadata, as the key and inside the content file's path. Both
    // are replaced, so a copy is consistent in itself.
    const auto with_key = [&](const QString &key) {
        QString text = metadata_of_good;
        return text.replace(good, key).toLatin1();
    };
    const QString upper = QString(40, QLatin1Char('C'));
    const QString extra = QString(40, QLatin1Char('d'));
    // The replacement below writes the JSON escape \n, which a parser turns into a real line break
    // inside the path.
    const QString newline = QString(40, QLatin1Char('e'));
    const QString no_py = QString(40, QLatin1Char('f'));
    const QString elsewhere = QString(39, QLatin1Char('1')) + QLatin1Char('2');
    // The entries cover a key of the wrong form, upper-case letters, a key unlike the file name,
    // an extra member, a line break in the path, a time stored as text, a content file not named
    // by the key, and broken JSON. The bytes are kept for the comparison after the removal.
    const QMap<QString, QByteArray> foreign{
        {QStringLiteral("notes.json"), "{\"key\": \"notes\", \"original_path\": null, \"timestamp\": 1.0, \"content_file\": \"notes.py\"}"},
        {upper + QStringLiteral(".json"), with_key(upper)},
        {other + QStringLiteral(".json"), with_key(good)}, // key differs from the file name
        {extra + QStringLiteral(".json"), with_key(extra).replace("}", ", \"more\": 1}")},
        {newline + QStringLiteral(".json"), with_key(newline).replace("/p/a.py", "/p/a\\n.py")},
        {no_py + QStringLiteral(".json"), with_key(no_py).replace("\"timestamp\": 10.0", "\"timestamp\": \"10\"")},
        {elsewhere + QStringLiteral(".json"), with_key(elsewhere).replace(elsewhere.toLatin1() + ".py", "victim.py")},
        {QString(40, QLatin1Char('9')) + QStringLiteral(".json"), "{"},
    };
    for (auto it = foreign.begin(); it != foreign.end(); ++it)
        put_bytes(in_store(it.key()), it.value(), false);
    // Gives the upper-case look-alike a content file too, so a missing one cannot be the reason
    // why it is skipped.
    put_bytes(in_store(upper + QStringLiteral(".py")), "upper");

    QCOMPARE(snapshot_keys(list_snapshots()), QStringList{good});
    const RecoverySnapshot snapshot = list_snapshots().constFirst();
    QCOMPARE(snapshot.original_path, std::optional<QString>(QStringLiteral("/p/a.py")));
    QCOMPARE(snapshot.timestamp, 10.0);
    QCOMPARE(snapshot.content_file, in_store(good + QStringLiteral(".py")));
    QCOMPARE(read_snapshot_text(snapshot), std::optional<QString>(QStringLiteral("a")));

    // Removing the document's snapshots touches none of the look-alikes.
    remove_document_recoveries(QStringLiteral("/p/a.py"));
    QVERIFY(list_snapshots().isEmpty());
    // Several of these records name /p/a.py as their path, so a removal that went by the path
    // alone would take them along. Comparing bytes also catches a rewritten file.
    for (auto it = foreign.begin(); it != foreign.end(); ++it)
        QCOMPARE(bytes_of(in_store(it.key())), it.value());
    QCOMPARE(bytes_of(in_store(upper + QStringLiteral(".py"))), QByteArray("upper"));
}

void TestRecoveryStore::replace_keeps_only_the_newest_snapshot()
{
    const QString first = key_written(QStringLiteral("/p/a.py"), QStringLiteral("1"), 10.0);
    const std::optional<QString> second =
        replace_recovery(first, QStringLiteral("/p/a.py"), QStringLiteral("2"), nullptr, fixed_clock(20.0));
    QVERIFY(second && *second != first);
    // entryList() sorts by name, so .json comes before .py. Exactly two files means that both
    // files of the first snapshot are gone.
    QCOMPARE(QDir(store_folder()).entryList(QDir::Files),
             QStringList({*second + QStringLiteral(".json"), *second + QStringLiteral(".py")}));

    // The same clock reading gives the same key: the snapshot is rewritten, not removed.
    QCOMPARE(replace_recovery(*second, QStringLiteral("/p/a.py"), QStringLiteral("3"), nullptr, fixed_clock(20.0)),
             second);
    QCOMPARE(read_recovery(*second).second, QStringLiteral("3"));

    // A previous key that names no whole snapshot of the store removes nothing.
    const QString foreign = QString(40, QLatin1Char('a'));
    // A content file without metadata is not a whole snapshot, so naming its key as the previous
    // one must leave it alone.
    put_bytes(in_store(foreign + QStringLiteral(".py")), "not ours", false);
    const std::optional<QString> third =
        replace_recovery(foreign, QStringLiteral("/p/a.py"), QStringLiteral("4"), nullptr, fixed_clock(30.0));
    QVERIFY(third);
    QCOMPARE(bytes_of(in_store(foreign + QStringLiteral(".py"))), QByteArray("not ours"));
    // The second snapshot remains as well, although it belongs to the same path: only the previous
    // key that is passed in is a candidate for removal.
    QCOMPARE(snapshot_keys(list_snapshots()), QStringList({*third, *second}));
}

void TestRecoveryStore::one_snapshot_per_document_and_untitled_texts_apart()
{
    const QString a_old = key_written(QStringLiteral("/p/a.py"), QStringLiteral("a1"), 10.0);
    const QString untitled_1 = key_written(std::nullopt, QStringLiteral("u1"), 20.0);
    const QString b = key_written(QStringLiteral("/p/b.py"), QStringLiteral("b"), 30.0);
    const QString a_new = key_written(QStringLiteral("/p/a.py"), QStringLiteral("a2"), 40.0);
    // QString() makes an optional that holds an empty path, unlike std::nullopt above. Both count
    // as untitled.
    const QString untitled_2 = key_written(QString(), QStringLiteral("u2"), 50.0);

    const QList<RecoverySnapshot> newest = newest_snapshot_per_document(list_snapshots());
    // Of the two snapshots of /p/a.py the one at 40 hides the one at 10. Untitled texts have no
    // path to share, so each is a document of its own.
    QCOMPARE(snapshot_keys(newest), QStringList({untitled_2, a_new, b, untitled_1}));
    QCOMPARE(newest.at(0).document(), untitled_2);
    QCOMPARE(newest.at(1).document(), QStringLiteral("/p/a.py"));

    remove_document_recoveries(QStringLiteral("/p/a.py"));
    // An untitled document is named by its key, as document() returns it, so this removes that one
    // text and leaves the other.
    remove_document_recoveries(untitled_1);
    QCOMPARE(listed_keys(), QStringList({untitled_2, b}));
    // The older snapshot of the path goes too, even though the list of newest ones did not show
    // it.
    QVERIFY(!QFile::exists(in_store(a_old + QStringLiteral(".py"))));
}

void TestRecoveryStore::offers_the_newest_unsaved_work()
{
    QVERIFY(!recovery_to_offer());

    const QString saved = home(QStringLiteral("saved.py"));
    const QString gone = home(QStringLiteral("gone.py"));
    put_bytes(saved, "same\n");
    const QString gone_key = key_written(gone, QStringLiteral("lost work\n"), 10.0);
    const QString saved_key = key_written(saved, QStringLiteral("same\n"), 20.0);
    const QString broken = key_written(QStringLiteral("/p/latin1.py"), QStringLiteral("x"), 30.0);
    // Replaces the content with a byte sequence that is not valid UTF-8. At 30 this is the newest
    // snapshot, so the search has to pass over it and not stop.
    put_bytes(in_store(broken + QStringLiteral(".py")), "caf\xE9", false);

    // The broken snapshot cannot be read and the saved file holds its text already: the missing
    // file's snapshot is the one to offer. Nothing is deleted on the way.
    std::optional<RecoveryOffer> offer = recovery_to_offer();
    QVERIFY(offer);
    QCOMPARE(offer->snapshot.key, gone_key);
    QCOMPARE(offer->text, QStringLiteral("lost work\n"));
    QCOMPARE(list_snapshots().size(), 3);

    put_bytes(saved, "changed since\n");
    // The file no longer holds the text of its snapshot, so the snapshot at 20 is worth offering
    // and comes before the one at 10.
    QCOMPARE(recovery_to_offer()->snapshot.key, saved_key);

    // There is no file to compare an untitled text with, so as the newest snapshot it is offered
    // at once.
    const QString untitled = key_written(std::nullopt, QStringLiteral("draft"), 40.0);
    offer = recovery_to_offer();
    QCOMPARE(offer->snapshot.key, untitled);
    QVERIFY(!offer->snapshot.original_path);
    QCOMPARE(offer->text, QStringLiteral("draft"));
}

void TestRecoveryStore::store_folder_that_is_a_file()
{
    QDir(store_folder()).removeRecursively();
    // A plain file now has the folder's name, so the folder cannot be created. Writing has to
    // report an error, while listing, offering and removing treat the store as empty.
    put_bytes(store_folder(), "a file in the folder's place");

    FileError error;
    QVERIFY(!write_recovery(QStringLiteral("/p/a.py"), QStringLiteral("x"), &error));
    QCOMPARE(error.kind, FileErrorKind::Io);
    QVERIFY(!error.message.isEmpty());
    QVERIFY(list_snapshots().isEmpty());
    QVERIFY(!recovery_to_offer());
    remove_document_recoveries(QStringLiteral("/p/a.py"));
    QCOMPARE(bytes_of(store_folder()), QByteArray("a file in the folder's place"));
    // init() removes folders only, so a file left here would stay in the way of the tests or the
    // run that come next.
    QVERIFY(QFile::remove(store_folder()));
}

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
OSTREL_TEST_MAIN(TestRecoveryStore)
#include "tst_recovery_store.moc"
