// read_file / write_file: strict UTF-8, line ends, atomic saves, links and permissions, the size
// limit, fingerprints, and refusing anything that is not a regular file.
#include "core/files/file_manager.h"
#include "core/files/recent_project.h"
#include "file_test_helpers.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace ostrel;

namespace {

// What write_file puts on disk for LF-only bytes on this platform.
QByteArray native_line_ends(QByteArray bytes)
{
#ifdef Q_OS_WIN
    // The bytes passed in must hold bare LF only: a CR LF already there would become CR CR LF. On
    // Windows "a\nb" grows from 3 bytes to 4.
    bytes.replace("\n", "\r\n");
#endif
    return bytes;
}

} // namespace

class TestFileManager : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. A failure here skips that run, so no test
    // writes to an unusable path.
    void init() { QVERIFY(_dir.isValid()); }

    void round_trip_data();
    void round_trip();
    void invalid_utf8_is_a_decoding_failure_data();
    void invalid_utf8_is_a_decoding_failure();
    void nul_bytes_and_large_files_read_whole();
    void refuses_what_is_not_a_regular_file_data();
    void refuses_what_is_not_a_regular_file();
    void write_creates_parents_and_keeps_permissions();
    void write_through_symbolic_link_keeps_the_link();
    void write_fails_cleanly_where_nothing_can_be_written();
    void write_replaces_only_a_regular_file_data();
    void write_replaces_only_a_regular_file();
    void full_disk_leaves_old_file_intact_data();
    void full_disk_leaves_old_file_intact();
    void size_limit_data();
    void size_limit();
    void line_length_limit_data();
    void line_length_limit();
    void fingerprint_notices_changes_on_disk();
    void create_new_file_never_empties_an_existing_one();
    void recent_project_file_round_trip();
    void recent_project_content_that_is_ignored_data();
    void recent_project_content_that_is_ignored();
    void json_ascii_escapes_data();
    void json_ascii_escapes();

private:
    // Lives as long as the test object and is deleted with its contents at the end, so the tests
    // need not clean up their files.
    QTemporaryDir _dir;
};

void TestFileManager::round_trip_data()
{
    QTest::addColumn<QByteArray>("on_disk");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written_back");

    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringLiteral("a\nb\n") << native_line_ends("a\nb\n");
    QTest::newRow("CR LF becomes LF") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n") << native_line_ends("a\nb\n");
    QTest::newRow("lone CR becomes LF") << QByteArray("a\rb") << QStringLiteral("a\nb") << native_line_ends("a\nb");
    // The first CR stands alone as one line end and the CR LF after it is a second, so the text
    // gets two LF, not one or three.
    QTest::newRow("CR CR LF is two line ends") << QByteArray("a\r\r\nb") << QStringLiteral("a\n\nb") << native_line_ends("a\n\nb");
    // EF BB BF decodes to U+FEFF. It has to stay the first character of the text, or the save
    // would silently drop three bytes of the user's file.
    QTest::newRow("byte-order mark kept as text")
        << QByteArray("\xEF\xBB\xBFx = 1") << QStringLiteral("\uFEFFx = 1") << QByteArray("\xEF\xBB\xBFx = 1");
    // C2 A0 must not turn into a plain space. The emoji is four bytes on disk and two UTF-16 units
    // in the QString, and must come back as the same four bytes.
    QTest::newRow("no-break space and non-ASCII kept")
        << QByteArray("s = 'caf\xC3\xA9\xC2\xA0\xF0\x9F\x98\x80'")
        << QString::fromUtf8("s = 'caf\xC3\xA9\xC2\xA0\xF0\x9F\x98\x80'")
        << QByteArray("s = 'caf\xC3\xA9\xC2\xA0\xF0\x9F\x98\x80'");
    QTest::newRow("empty") << QByteArray() << QString() << QByteArray();
}

void TestFileManager::round_trip()
{
    QFETCH(QByteArray, on_disk);
    QFETCH(QString, text);
    QFETCH(QByteArray, written_back);

    const QString path = _dir.filePath(QStringLiteral("round_trip.py"));
    put_bytes(path, on_disk, false);
    FileError error;
    const std::optional<QString> read = read_file(path, &error);
    QVERIFY2(read, qPrintable(error.message));
    QCOMPARE(*read, text);

    // Saves exactly what was read, so written_back differs from on_disk only through line ends:
    // "a\rb" is read as "a\nb" and saved with the platform's own line end.
    QVERIFY(write_file(path, *read, &error));
    QCOMPARE(bytes_of(path), written_back);
    // Reading the saved file again gives the same text, so repeated opening and saving does not
    // drift. The call also shows that the error argument may be left out.
    QCOMPARE(read_file(path), std::optional<QString>(text));
}

void TestFileManager::invalid_utf8_is_a_decoding_failure_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // E9 announces a three-byte sequence, but the LF after it is no continuation byte.
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9\n");
    // C3 needs one more byte and the file ends there. This is caught only if the decoder's state
    // is checked once the input has run out.
    QTest::newRow("truncated last sequence") << QByteArray("x = '\xC3");
    // Decoded loosely these two bytes give 0x2F, a slash. Strict UTF-8 refuses them because a
    // slash has a one-byte form.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF");
    // The three bytes work out to U+D800, half of a surrogate pair, which is not a character and
    // has no valid UTF-8 form.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80");
    // The length is given because the data holds NUL bytes: without it the QByteArray would end at
    // the first of them. The leading 89 is already invalid, being a continuation byte with nothing
    // before it.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR\xFF", 17);
}

void TestFileManager::invalid_utf8_is_a_decoding_failure()
{
    QFETCH(QByteArray, bytes);
    const QString path = _dir.filePath(QStringLiteral("bad.py"));
    put_bytes(path, bytes, false);
    FileError error;
    // The read yields no text at all, rather than text with replacement characters, since saving
    // such text would overwrite the original bytes for good.
    QVERIFY(!read_file(path, &error));
    QCOMPARE(error.kind, FileErrorKind::Decoding);
    QVERIFY(error.message.contains(QLatin1String("UTF-8")));
}

void TestFileManager::nul_bytes_and_large_files_read_whole()
{
    const QString nul_path = _dir.filePath(QStringLiteral("nul.py"));
    // The explicit length 4 keeps the NUL and what follows it; otherwise the file would hold just
    // "a".
    put_bytes(nul_path, QByteArray("a\0b\n", 4), false);
    const std::optional<QString> with_nul = read_file(nul_path);
    QVERIFY(with_nul);
    QCOMPARE(*with_nul, QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b\n")));

    // 5 MB of multi-byte text, its last character split across no buffer boundary we control.
    QByteArray big;
    // One line is 17 bytes, an odd length, so the two- and three-byte characters fall at shifting
    // offsets against any read block whose size is a power of two. The loop stops after 308,405
    // lines, at 5,242,885 bytes.
    const QByteArray line("print('\xCF\x80 \xE2\x82\xAC')\r\n");
    while (big.size() < 5 * 1024 * 1024)
        big += line;
    const QString big_path = _dir.filePath(QStringLiteral("big.py"));
    put_bytes(big_path, big, false);
    const std::optional<QString> text = read_file(big_path);
    QVERIFY(text);
    // Equal counts mean that each CR LF became exactly one LF, with none lost or doubled anywhere
    // in the file.
    QCOMPARE(text->count(QLatin1Char('\n')), big.count("\r\n"));
    QVERIFY(!text->contains(QLatin1Char('\r')));
    QVERIFY(text->startsWith(QString::fromUtf8("print('\xCF\x80 \xE2\x82\xAC')\n")));
}

void TestFileManager::refuses_what_is_not_a_regular_file_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
#ifdef Q_OS_UNIX
    // Opening a pipe for reading normally blocks until some process opens it for writing, and here
    // none does. The refusal therefore has to come without waiting for a writer.
    QTest::newRow("named pipe without a writer") << "fifo";
    QTest::newRow("character device") << "device";
#endif
}

void TestFileManager::refuses_what_is_not_a_regular_file()
{
    QFETCH(QString, kind);
    // The row's kind doubles as the file name. For "missing" nothing is created under that name.
    QString path = _dir.filePath(kind);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // The device lies outside the temporary folder, and the test only ever tries to read it.
    if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
#endif
    FileError error;
    QVERIFY(!read_file(path, &error)); // a pipe or /dev/zero would hang or never end here
    // All kinds of refusal share the Io kind. Only the presence of a message is checked, not its
    // words.
    QCOMPARE(error.kind, FileErrorKind::Io);
    QVERIFY(!error.message.isEmpty());
}

void TestFileManager::write_creates_parents_and_keeps_permissions()
{
    const QString path = _dir.filePath(QStringLiteral("deep/er/x.py"));
    // Neither deep nor deep/er exists yet, so the save has to make both folders before the file.
    QVERIFY(write_file(path, QStringLiteral("x = 1\n")));
    QCOMPARE(bytes_of(path), native_line_ends("x = 1\n"));

    // The User flags describe what the current user may do, and Qt reports them alongside the
    // Owner flags. They are listed here so that the exact comparison after the save can hold.
    const QFileDevice::Permissions perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ReadUser | QFileDevice::WriteUser
                                           | QFileDevice::ExeUser;
    QVERIFY(QFile::setPermissions(path, perms));
    // No permissions are passed, so the file's own must survive although its contents are
    // replaced. The owner's execute bit and the group's read bit would show a save that fell back
    // to defaults.
    QVERIFY(write_file(path, QStringLiteral("y = 2\n")));
    QCOMPARE(bytes_of(path), native_line_ends("y = 2\n"));
    QCOMPARE(QFile::permissions(path), perms);

    // Permissions that are passed win over those on the file: mode 0740 becomes 0600. The User
    // flags are masked out below because they depend on who asks, not just on the mode.
    QVERIFY(write_file(path, QStringLiteral("z"), nullptr, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestFileManager::write_through_symbolic_link_keeps_the_link()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links need privileges on this platform");
#endif
    const QString target = _dir.filePath(QStringLiteral("real/target.py"));
    QVERIFY(write_file(target, QStringLiteral("old")));
    const QString link = _dir.filePath(QStringLiteral("link.py"));
    // The link's target is relative, so it has to be resolved from the folder that holds the link,
    // not from the working directory of the process.
    QVERIFY(QFile::link(QStringLiteral("real/target.py"), link));

    QVERIFY(write_file(link, QStringLiteral("new")));
    // Replacing the path itself would leave a regular file here and the old text in the target.
    // Both checks together show that the save went to the target.
    QVERIFY(QFileInfo(link).isSymbolicLink());
    QCOMPARE(bytes_of(target), QByteArray("new"));

    // A link whose target does not exist yet: the target is created, the link stays.
    const QString dangling = _dir.filePath(QStringLiteral("dangling.py"));
    // This target is an absolute path, unlike the relative one above, so both forms of link are
    // covered.
    QVERIFY(QFile::link(_dir.filePath(QStringLiteral("later.py")), dangling));
    QVERIFY(write_file(dangling, QStringLiteral("later")));
    QVERIFY(QFileInfo(dangling).isSymbolicLink());
    QCOMPARE(bytes_of(_dir.filePath(QStringLiteral("later.py"))), QByteArray("later"));
}

void TestFileManager::write_replaces_only_a_regular_file_data()
{
    QTest::addColumn<QString>("how"); // how the named pipe takes the file's place
    QTest::newRow("the path is a named pipe") << "fifo";
    QTest::newRow("the path links to a named pipe") << "link";
    // Here the path is still a regular file when write_file is called, so a check made only at the
    // start would let the save go on.
    QTest::newRow("swapped for a link while the save runs") << "swap";
}

void TestFileManager::write_replaces_only_a_regular_file()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes are a Unix matter");
#else
    QFETCH(QString, how);
    // Each row gets a folder of its own, because the entries are counted at the end and leftovers
    // in _dir would spoil the count.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.py"));
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // In this row the pipe sits at the path itself, so the one made beside it is removed first.
    // That leaves a single entry in the folder.
    if (how == QLatin1String("fifo")) {
        QVERIFY(QFile::remove(fifo));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (how == QLatin1String("link")) {
        QVERIFY(QFile::link(fifo, path));
    } else {
        put_bytes(path, "old\n");
    }
    ReplaceCheck check;
    // write_file calls this hook during the save. Only the swap row acts in it, putting a link to
    // the pipe where the old file was; for the other rows it does nothing.
    check.before_replace = [&] {
        if (how == QLatin1String("swap")) {
            QFile::remove(path);
            QFile::link(fifo, path);
        }
    };
    FileError error;
    QVERIFY(!write_file(path, QStringLiteral("new\n"), &error, std::nullopt, nullptr, &check));
    QCOMPARE(error.kind, FileErrorKind::Io);
    QCOMPARE(error.message, QStringLiteral("Not a regular file"));
    // The pipe is still a pipe, and no temporary file is left beside it.
    struct stat st {};
    // Names the pipe itself rather than the link to it, so the check below looks at the pipe
    // directly.
    const QString pipe = how == QLatin1String("fifo") ? path : fifo;
    QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    // QDir::System is needed for the listing to include pipes; without it Qt leaves them out on
    // Unix.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // One entry is the pipe alone; two are the pipe and the link at path.
    QCOMPARE(left.size(), how == QLatin1String("fifo") ? 1 : 2);
#endif
}

void TestFileManager::write_fails_cleanly_where_nothing_can_be_written()
{
    // A parent that is a regular file stops even root.
    const QString blocker = _dir.filePath(QStringLiteral("blocker"));
    put_bytes(blocker, "not a folder", false);
    FileError error;
    QVERIFY(!write_file(blocker + QStringLiteral("/sub/x.py"), QStringLiteral("x"), &error));
    QCOMPARE(error.kind, FileErrorKind::Io);
    QVERIFY(!error.message.isEmpty());
    // The failed attempt to make folders below the blocker must not have replaced or emptied it.
    QCOMPARE(bytes_of(blocker), QByteArray("not a folder"));

    // A folder in the way of the file.
    const QString folder = _dir.filePath(QStringLiteral("a_folder.py"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!write_file(folder, QStringLiteral("x"), &error));
    QVERIFY(QFileInfo(folder).isDir());
}

void TestFileManager::full_disk_leaves_old_file_intact_data()
{
    QTest::addColumn<int>("new_size");
    QTest::addColumn<int>("free_bytes"); // room left on the disk before the save
    // Ten bytes can sit in a write buffer without an error, so the full disk may show only when
    // the buffer is flushed. The save must not count as done before that.
    QTest::newRow("text that fits a write buffer, disk full") << 10 << 0;
    QTest::newRow("text larger than the disk, disk full") << 200 * 1024 << 0;
    // Part of the text fits: the write stops short before the disk reports it is full.
    QTest::newRow("text larger than the room left") << 200 * 1024 << 16 * 1024;
    QTest::newRow("text of several megabytes") << 8 * 1024 * 1024 << 16 * 1024;
}

void TestFileManager::full_disk_leaves_old_file_intact()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a small tmpfs");
#else
    QFETCH(int, new_size);
    QFETCH(int, free_bytes);
    const QString mount_point = _dir.filePath(QStringLiteral("small_disk"));
    QVERIFY(QDir().mkpath(mount_point));
    // Mounting is tried only as root, and the row is skipped where it is refused, for example in a
    // restricted container.
    if (::geteuid() != 0
        || ::mount("tmpfs", QFile::encodeName(mount_point).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("cannot mount a small tmpfs here");
    // Unmounts on every way out, including the early return of a failed QVERIFY. The next row
    // mounts on the same folder, and _dir can't be removed while something is mounted inside it.
    const auto unmount = qScopeGuard([&] { ::umount(QFile::encodeName(mount_point).constData()); });

    const QString path = mount_point + QStringLiteral("/keep.py");
    const QByteArray old_bytes("print('the old text')\n");
    put_bytes(path, old_bytes, false);
    {
        // The inner block closes the filler before the save starts. A file left open would also
        // make the unmount fail.
        QFile filler(mount_point + QStringLiteral("/filler"));
        // Unbuffered, so that each write reaches the disk at once and a full disk shows in its
        // result instead of at some later flush.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        // Shrinking the filler gives back the room the row asks for: 0 leaves the disk full, 16 *
        // 1024 frees 16 KB of the 64 KB. The lower bound of 0 keeps the new size from going
        // negative.
        QVERIFY(filler.resize(std::max<qint64>(0, filler.size() - free_bytes)));
    }

    FileError error;
    // Each 'n' is one byte in UTF-8, so new_size is also the number of bytes to be written.
    QVERIFY(!write_file(path, QString(new_size, QLatin1Char('n')), &error));
    QCOMPARE(error.kind, FileErrorKind::Io);
    // The reason is the OS's, not Qt's "Unknown error" after a short write.
    QCOMPARE(error.message, qt_error_string(ENOSPC));
    QCOMPARE(bytes_of(path), old_bytes);
    // Listing hidden files as well shows that no temporary file stays behind to hold space on the
    // full disk. QDir sorts by name, hence the fixed order.
    QCOMPARE(QDir(mount_point).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("filler"), QStringLiteral("keep.py")}));
#endif
}

void TestFileManager::size_limit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("refusal"); // empty: the file reads
    QTest::newRow("exactly 20 MB") << MAX_EDITABLE_FILE_BYTES << QString();
    // One byte over has to read 20.1 MB: rounded to the nearest tenth it would be 20.0, and the
    // message would call a file of the permitted size too large.
    QTest::newRow("one byte over")
        << MAX_EDITABLE_FILE_BYTES + 1 << "The file is too large to edit (20.1 MB; the limit is 20 MB).";
    QTest::newRow("600 MB") << qint64(600) * 1024 * 1024 << "The file is too large to edit (600.0 MB; the limit is 20 MB).";
}

void TestFileManager::size_limit()
{
    QFETCH(qint64, size);
    QFETCH(QString, refusal);
    // Over the limit sparse: the size costs no disk. Up to it line ends, valid UTF-8 in lines
    // far shorter than the line limit.
    const QString path = _dir.filePath(QStringLiteral("big.py"));
    {
        QFile f(path);
        // Opening with WriteOnly empties whatever an earlier row or test left under this name, so
        // the size comes only from the lines below.
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (size > MAX_EDITABLE_FILE_BYTES)
            QVERIFY(f.resize(size));
        else
            QCOMPARE(f.write(QByteArray(size, '\n')), size);
    }
    FileError error;
    FileFingerprint fingerprint;
    const std::optional<QString> text = read_file(path, &error, &fingerprint);
    if (refusal.isEmpty()) {
        QVERIFY2(text, qPrintable(error.message));
        // Every byte is an LF, which is one character, so the text is as long as the file. No line
        // end is dropped or doubled at the limit.
        QCOMPARE(text->size(), size);
        QCOMPARE(fingerprint.size, size);
    } else {
        QVERIFY(!text);
        QCOMPARE(error.kind, FileErrorKind::TooLarge);
        QCOMPARE(error.message, refusal);
        // The limit holds for the fingerprint on its own too: a file too large to read gets none.
        QVERIFY(!file_fingerprint(path));
    }
}

void TestFileManager::line_length_limit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("longest"); // in characters
    const QByteArray pi = "\xCF\x80";
    const QByteArray emoji = "\xF0\x9F\x90\x8D"; // one character, a surrogate pair in UTF-16
    // A short line comes first, so the result has to be the maximum over the lines and not the
    // length of the first.
    QTest::newRow("100,000 characters") << "a = 1\n" + QByteArray(100000, 'x') + "\n" << qsizetype(100000);
    QTest::newRow("100,001 characters") << "a = 1\n" + QByteArray(100001, 'x') + "\n" << qsizetype(100001);
    // These are 200,000 bytes but 100,000 characters, so the row passes only if the limit counts
    // characters.
    QTest::newRow("100,000 two-byte characters") << pi.repeated(100000) << qsizetype(100000);
    // 100,001 characters here are 400,004 bytes and 200,002 UTF-16 units; neither of those is the
    // number wanted. No line end follows, so the last line has to be counted when the input runs
    // out.
    QTest::newRow("100,001 four-byte characters, the last line") << "a\r\n" + emoji.repeated(100001)
                                                               << qsizetype(100001);
    QTest::newRow("two lines of 60,000 apart by CR LF")
        << QByteArray(60000, 'x') + "\r\n" + QByteArray(60000, 'y') << qsizetype(60000);
    // If a lone CR did not end a line, this would be one line of more than 120,000 characters and
    // would be refused.
    QTest::newRow("two lines of 60,000 apart by a lone CR")
        << QByteArray(60000, 'x') + "\r" + QByteArray(60000, 'y') << qsizetype(60000);
}

void TestFileManager::line_length_limit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, longest);
    // The UTF-8 and the UTF-16 overload must agree, although one skips continuation bytes and the
    // other has to count a surrogate pair once.
    QCOMPARE(longest_line_chars(QByteArrayView(bytes)), longest);
    QCOMPARE(longest_line_chars(QStringView(QString::fromUtf8(bytes))), longest);

    const QString path = _dir.filePath(QStringLiteral("long_line.py"));
    put_bytes(path, bytes, false);
    FileError error;
    const std::optional<QString> text = read_file(path, &error);
    if (longest <= MAX_EDITABLE_LINE_CHARS) {
        QVERIFY2(text, qPrintable(error.message));
        // The expected size is the text without line ends plus one for each line end. A CR LF is
        // counted under both LF and CR, so the pairs are taken off once: the CR LF row gives
        // 120,000 + 1 + 1 - 1 = 120,001.
        QCOMPARE(text->size(), QString::fromUtf8(bytes).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).size()
                                   + bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n"));
        return;
    }
    QVERIFY(!text);
    QCOMPARE(error.kind, FileErrorKind::LineTooLong);
    // The count can be fixed in the message because both rows over the limit have a longest line
    // of exactly 100,001.
    QCOMPARE(error.message, QStringLiteral("The file has a line of 100,001 characters; the limit is 100,000."));
    // The recovery store's snapshots are the user's own work: they are read whatever their lines.
    QVERIFY(read_file(path, nullptr, nullptr, Links::Follow, LongLines::Keep));
}

void TestFileManager::fingerprint_notices_changes_on_disk()
{
    const QString path = _dir.filePath(QStringLiteral("watched.py"));
    FileFingerprint written;
    QVERIFY(write_file(path, QStringLiteral("a = 1\n"), nullptr, std::nullopt, &written));
    // The size is that of the bytes on disk, after line ends were converted: 6 where they stay LF,
    // 7 on Windows.
    QCOMPARE(written.size, native_line_ends("a = 1\n").size());
    QVERIFY(!file_changed_on_disk(path, written));

    FileFingerprint read;
    QVERIFY(read_file(path, nullptr, &read));
    // A save and a later read of the same file give equal fingerprints, so either can serve as the
    // baseline for noticing changes.
    QCOMPARE(read, written);

    // Same size, same modification time, other bytes: only the hash tells.
    const QDateTime modified = QFileInfo(path).lastModified();
    put_bytes(path, native_line_ends("a = 2\n"), false);
    {
        QFile f(path);
        // ReadWrite keeps the contents, where WriteOnly would empty the file. It has to be open
        // for setFileTime to work.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QVERIFY(file_changed_on_disk(path, written));

    // The same bytes with a new modification time are a change too.
    QVERIFY(write_file(path, QStringLiteral("a = 1\n"), nullptr, std::nullopt, &written));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // A whole minute is far more than the coarsest time steps of common file systems, so the
        // difference can't be lost to rounding.
        QVERIFY(f.setFileTime(written.modified.addSecs(-60), QFileDevice::FileModificationTime));
    }
    QVERIFY(file_changed_on_disk(path, written));

    QVERIFY(QFile::remove(path));
    // A file that has gone counts as changed, not as an error or as unchanged.
    QVERIFY(file_changed_on_disk(path, written));
}

void TestFileManager::create_new_file_never_empties_an_existing_one()
{
    const QString nested = _dir.filePath(QStringLiteral("made/of/parts.py"));
    FileError error;
    // Without MissingParents::Create a missing folder is a failure, and the next check shows that
    // not even the first folder was made.
    QVERIFY(!create_new_file(nested, &error));
    QVERIFY(!QFileInfo::exists(_dir.filePath(QStringLiteral("made"))));
    QVERIFY(create_new_file(nested, &error, MissingParents::Create));
    QCOMPARE(bytes_of(nested), QByteArray());

    put_bytes(nested, "keep me", false);
    // Clears what the first refused call may have stored, so the checks below can only see what
    // this call reports.
    error = {};
    // MissingParents::Create concerns folders only; it gives no leave to replace a file that
    // exists.
    QVERIFY(!create_new_file(nested, &error, MissingParents::Create));
    QCOMPARE(error.kind, FileErrorKind::Io);
    QVERIFY(!error.message.isEmpty());
    QCOMPARE(bytes_of(nested), QByteArray("keep me"));
}

void TestFileManager::recent_project_file_round_trip()
{
    const QString recent = _dir.filePath(QStringLiteral("recent.json"));
    const RecentProject both{QStringLiteral("/home/ana/caf\u00e9"), QStringLiteral("/home/ana/caf\u00e9/main.py")};
    QVERIFY(write_recent_project(recent, both));
    // The bytes are compared exactly, spaces after colon and comma included. The file is pure
    // ASCII: the accented letter is written as a six-character escape, whose backslash is doubled
    // here only for C++.
    QCOMPARE(bytes_of(recent),
             QByteArray("{\"project\": \"/home/ana/caf\\u00e9\", \"file\": \"/home/ana/caf\\u00e9/main.py\"}"));
    std::optional<RecentProject> read = read_recent_project(recent);
    QVERIFY(read);
    QCOMPARE(read->project, both.project);
    QCOMPARE(read->file, both.file);

    QVERIFY(write_recent_project(recent, RecentProject{QStringLiteral("/p"), std::nullopt}));
    // An absent file leaves its key out altogether instead of writing null.
    QCOMPARE(bytes_of(recent), QByteArray("{\"project\": \"/p\"}"));
    read = read_recent_project(recent);
    QVERIFY(read && read->project == QStringLiteral("/p") && !read->file);

    // The caret's line rides along after "file"; a file without it still reads.
    QVERIFY(write_recent_project(recent, RecentProject{QStringLiteral("/p"), QStringLiteral("/p/a.py"), 42}));
    QCOMPARE(bytes_of(recent), QByteArray("{\"project\": \"/p\", \"file\": \"/p/a.py\", \"line\": 42}"));
    read = read_recent_project(recent);
    QVERIFY(read && read->file == QStringLiteral("/p/a.py") && read->line == 42);

    // A missing file gives no value, the same answer as content that can't be parsed.
    QVERIFY(!read_recent_project(_dir.filePath(QStringLiteral("no_such_recent.json"))));
}

void TestFileManager::recent_project_content_that_is_ignored_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("has_file");
    QTest::addColumn<int>("line"); // 0: none
    QTest::newRow("truncated") << QByteArray("{") << false << QString() << false << 0;
    QTest::newRow("not an object") << QByteArray("[\"/p\"]") << false << QString() << false << 0;
    // A member of the wrong type is dropped by itself: project comes back empty while file is
    // kept. Only broken JSON or a top level that is not an object loses the whole record.
    QTest::newRow("project not a string") << QByteArray("{\"project\": 5, \"file\": \"/p/a.py\"}") << true << QString() << true << 0;
    QTest::newRow("project null") << QByteArray("{\"project\": null}") << true << QString() << false << 0;
    QTest::newRow("file not a string") << QByteArray("{\"project\": \"/p\", \"file\": []}") << true << "/p" << false << 0;
    // A line means something only within a file, so it is dropped when there is none.
    QTest::newRow("line without file") << QByteArray("{\"project\": \"/p\", \"line\": 3}") << true << "/p" << false << 0;
    QTest::newRow("line zero") << QByteArray("{\"project\": \"/p\", \"file\": \"/p/a.py\", \"line\": 0}") << true << "/p" << true << 0;
    // A fractional line is dropped, not cut to 2. The rows below do the same for text that looks
    // like a number and for a value far beyond the range of int.
    QTest::newRow("line fractional") << QByteArray("{\"project\": \"/p\", \"file\": \"/p/a.py\", \"line\": 2.5}") << true << "/p" << true << 0;
    QTest::newRow("line as text") << QByteArray("{\"project\": \"/p\", \"file\": \"/p/a.py\", \"line\": \"7\"}") << true << "/p" << true << 0;
    QTest::newRow("line huge") << QByteArray("{\"project\": \"/p\", \"file\": \"/p/a.py\", \"line\": 1e300}") << true << "/p" << true << 0;
}

void TestFileManager::recent_project_content_that_is_ignored()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, parsed);
    QFETCH(QString, project);
    QFETCH(bool, has_file);
    QFETCH(int, line);
    const std::optional<RecentProject> recent = parse_recent_project(bytes);
    QCOMPARE(bool(recent), parsed);
    if (recent) {
        QCOMPARE(recent->project, project);
        QCOMPARE(bool(recent->file), has_file);
        QCOMPARE(recent->line.value_or(0), line);
    }
}

void TestFileManager::json_ascii_escapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("json");
    QTest::newRow("plain") << QStringLiteral("/home/ana/main.py") << QStringLiteral("\"/home/ana/main.py\"");
    // Without the C++ escaping, the text is the six characters C:\a"b, and the JSON form has ten:
    // two outer quotes and a backslash before both the backslash and the quote.
    QTest::newRow("quote and backslash") << QStringLiteral("C:\\a\"b") << QStringLiteral("\"C:\\\\a\\\"b\"");
    // LF and tab have short forms, other controls use four hex digits. JSON itself would allow 7F
    // unescaped; it is escaped here all the same.
    QTest::newRow("controls") << QStringLiteral("\n\t\x01\x7f") << QStringLiteral("\"\\n\\t\\u0001\\u007f\"");
    // The emoji U+1F600 lies beyond 16 bits, so it is written as its two surrogates, d83d and
    // de00, each with an escape of its own.
    QTest::newRow("non-ASCII as UTF-16 units")
        << QString::fromUtf8("caf\xC3\xA9 \xCF\x80 \xF0\x9F\x98\x80")
        << QStringLiteral("\"caf\\u00e9 \\u03c0 \\ud83d\\ude00\"");
}

void TestFileManager::json_ascii_escapes()
{
    QFETCH(QString, text);
    QFETCH(QString, json);
    const QString out = ::json_ascii_string(text);
    QCOMPARE(out, json);
    // Any JSON reader gets the text back.
    const QJsonDocument doc = QJsonDocument::fromJson(QStringLiteral("{\"v\": %1}").arg(out).toUtf8());
    // The string brings its own quotes, so it went into the object bare. If it were malformed, the
    // document would be empty and the value an empty string, which matches none of the rows.
    QCOMPARE(doc.object().value(QLatin1String("v")).toString(), text);
}

OSTREL_TEST_MAIN(TestFileManager)
#include "tst_file_manager.moc"
