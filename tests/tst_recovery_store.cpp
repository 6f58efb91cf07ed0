// The recovery store: exact bytes of both snapshot files, keys, owner-only files, listing order
// and the tolerance of the listing for damaged metadata.
#include "core/recovery_store.h"
#include "file_test_helpers.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace {

QString store_folder()
{
    return QDir::homePath() + QStringLiteral("/.ostrel_recovery");
}

RecoveryClock fixed_clock(double seconds)
{
    return [seconds] { return seconds; };
}

QString key_written(const std::optional<QString> &path, const QString &text, double seconds)
{
    const std::optional<QString> key = write_recovery(path, text, nullptr, fixed_clock(seconds));
    return key.value_or(QString());
}

QStringList listed_keys()
{
    QStringList keys;
    for (const QJsonObject &record : list_recoveries())
        keys << record.value(QLatin1String("key")).toString();
    return keys;
}

} // namespace

class TestRecoveryStore : public QObject
{
    Q_OBJECT
private slots:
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
};

void TestRecoveryStore::snapshot_bytes_are_exact()
{
    const QString source = QString::fromUtf8("/projects/caf\xC3\xA9/\xCF\x80 \xF0\x9F\x98\x80.py");
    FileError error;
    const std::optional<QString> key =
        write_recovery(source, QString::fromUtf8("a\nb \xC2\xA0\n"), &error, fixed_clock(1765432109.5));
    QVERIFY2(key, qPrintable(error.message));
    // SHA-1 of the UTF-8 key text "<source>::1765432109.5", computed independently.
    QCOMPARE(*key, QStringLiteral("4f11f1ed3fdbf04337e0ba566311370fe3df57ba"));

    const QString content_file = store_folder() + QLatin1Char('/') + *key + QStringLiteral(".py");
#ifdef Q_OS_WIN
    QCOMPARE(bytes_of(content_file), QByteArray("a\r\nb \xC2\xA0\r\n"));
#else
    QCOMPARE(bytes_of(content_file), QByteArray("a\nb \xC2\xA0\n"));
#endif
    const QByteArray native_content_file = QDir::toNativeSeparators(content_file).replace('\\', "\\\\").toUtf8();
    QCOMPARE(bytes_of(store_folder() + QLatin1Char('/') + *key + QStringLiteral(".json")),
             QByteArray("{\"key\": \"4f11f1ed3fdbf04337e0ba566311370fe3df57ba\", "
                        "\"original_path\": \"/projects/caf\\u00e9/\\u03c0 \\ud83d\\ude00.py\", "
                        "\"timestamp\": 1765432109.5, \"content_file\": \"")
                 + native_content_file + QByteArray("\"}"));

#ifdef Q_OS_UNIX
    const auto owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto all_but_user = ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    QCOMPARE(QFile::permissions(store_folder()) & all_but_user, owner_only | QFileDevice::ExeOwner);
    QCOMPARE(QFile::permissions(content_file) & all_but_user, owner_only);
    QCOMPARE(QFile::permissions(store_folder() + QLatin1Char('/') + *key + QStringLiteral(".json")) & all_but_user,
             owner_only);
#endif
}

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
    QVERIFY2(metadata.contains(", \"original_path\": " + original_path_json + ", \"timestamp\": 1765432109.0, "),
             metadata.constData());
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
    QCOMPARE(text.toDouble(), seconds);
}

void TestRecoveryStore::listing_is_newest_first_and_skips_damaged_metadata()
{
    const QString old_key = key_written(QStringLiteral("/p/old.py"), QStringLiteral("o"), 100.0);
    const QString new_key = key_written(QStringLiteral("/p/new.py"), QStringLiteral("n"), 300.0);
    const QString mid_key = key_written(QStringLiteral("/p/mid.py"), QStringLiteral("m"), 200.0);

    const auto put = [](const QString &name, const QByteArray &bytes) {
        QFile f(store_folder() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put(QStringLiteral("broken.json"), "{");
    put(QStringLiteral("array.json"), "[1, 2]");
    put(QStringLiteral("latin1.json"), "{\"key\": \"caf\xE9\", \"timestamp\": 400.0}");
    put(QStringLiteral("no_time.json"), "{\"key\": \"no_time\"}");
    put(QStringLiteral("text_time.json"), "{\"key\": \"text_time\", \"timestamp\": \"999\"}");
    put(QStringLiteral("orphan.py"), "content without metadata");

    const QStringList keys = listed_keys();
    QCOMPARE(keys.mid(0, 3), QStringList({new_key, mid_key, old_key}));
    QCOMPARE(QSet<QString>(keys.begin() + 3, keys.end()),
             QSet<QString>({QStringLiteral("no_time"), QStringLiteral("text_time")}));
    QCOMPARE(list_recoveries().first().value(QLatin1String("original_path")).toString(), QStringLiteral("/p/new.py"));
}

void TestRecoveryStore::read_back_follows_the_recorded_content_file()
{
    const QString key = key_written(QStringLiteral("/p/a.py"), QStringLiteral("x = 1\n"), 50.0);
    QCOMPARE(read_recovery(key), std::make_pair(std::optional<QString>(QStringLiteral("/p/a.py")), QStringLiteral("x = 1\n")));

    QVERIFY(QFile::remove(store_folder() + QLatin1Char('/') + key + QStringLiteral(".py")));
    QCOMPARE(read_recovery(key), std::make_pair(std::optional<QString>(QStringLiteral("/p/a.py")), QString()));

    const auto nothing = std::make_pair(std::optional<QString>(), QString());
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
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("precious");
        QFile m(store_folder() + QStringLiteral("/crafted.json"));
        QVERIFY(m.open(QIODevice::WriteOnly));
        m.write("{\"key\": \"../victim\", \"original_path\": \"/p/a.py\", \"timestamp\": 1.0}");
    }

    remove_recovery_for_path(QStringLiteral("/p/a.py"));
    QVERIFY(!QFile::exists(store_folder() + QLatin1Char('/') + a1 + QStringLiteral(".json")));
    QVERIFY(!QFile::exists(store_folder() + QLatin1Char('/') + a2 + QStringLiteral(".py")));
    QVERIFY(QFile::exists(victim));
    QCOMPARE(listed_keys(), QStringList({untitled, b, QStringLiteral("../victim")}));

    remove_recovery_for_path(QStringLiteral("/P/B.PY")); // plain text equality, no case folding
    QCOMPARE(listed_keys().size(), 3);
}

OSTREL_TEST_MAIN(TestRecoveryStore)
#include "tst_recovery_store.moc"
