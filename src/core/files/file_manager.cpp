#include "core/files/file_manager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ostrel {

namespace {

bool fail(FileError *error, FileErrorKind kind, const QString &message)
{
    if (error)
        *error = FileError{kind, message};
    return false;
}

QString not_regular_file_text()
{
    return QCoreApplication::translate("FileManager", "Not a regular file");
}

// Opens `path` for reading only when it is a regular file. On Unix the check runs on the opened
// descriptor (opened non-blocking, so a named pipe without a writer cannot hang the open), which
// leaves no gap for the path to be swapped between the check and the read.
bool open_regular_file(const QString &path, QFile &file, qint64 &size, FileError *error, Links links)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0) {
        if (errno == ELOOP && links == Links::Refuse)
            return fail(error, FileErrorKind::Io, not_regular_file_text());
        return fail(error, FileErrorKind::Io, qt_error_string(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int saved = errno;
        ::close(fd);
        return fail(error, FileErrorKind::Io, qt_error_string(saved));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(error, FileErrorKind::Io, S_ISDIR(st.st_mode) ? qt_error_string(EISDIR) : not_regular_file_text());
    }
    size = qint64(st.st_size);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(error, FileErrorKind::Io, file.errorString());
    }
    return true;
#else
    const QFileInfo info(path);
    if (links == Links::Refuse && info.isSymLink())
        return fail(error, FileErrorKind::Io, not_regular_file_text());
    if (!info.exists())
        return fail(error, FileErrorKind::Io, QCoreApplication::translate("FileManager", "No such file or directory"));
    if (info.isDir())
        return fail(error, FileErrorKind::Io, QCoreApplication::translate("FileManager", "Is a directory"));
    if (!info.isFile())
        return fail(error, FileErrorKind::Io, not_regular_file_text());
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, FileErrorKind::Io, file.errorString());
    size = file.size();
    return true;
#endif
}

// Where a write to `path` has to go: the target of a symbolic link (so the link stays a link),
// else the path itself.
QString write_target(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymbolicLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// Why a write may not replace what is at `target` (a resolved path, examined without following
// a link): anything there that is not a regular file. None when it is one, or nothing is there.
std::optional<QString> not_replaceable(const QString &target)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(target).constData(), &st) != 0)
        return std::nullopt; // not there (yet): created
    if (S_ISREG(st.st_mode))
        return std::nullopt;
    return S_ISDIR(st.st_mode) ? qt_error_string(EISDIR) : not_regular_file_text();
#else
    const QFileInfo info(target);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    if (info.isDir())
        return qt_error_string(EISDIR);
    return info.isFile() && !info.isSymLink() ? std::nullopt : std::optional(not_regular_file_text());
#endif
}

// Writes all of `bytes`; on failure returns the OS's reason. An unbuffered QFileDevice that writes
// part of the data and then hits a full disk returns the short count without setting an error (its
// errorString() is "Unknown error"), so the rest is written again: that write fails at its first
// byte, and Qt records the OS's reason for it.
std::optional<QString> write_all(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        const int saved = errno;
        if (file.error() != QFileDevice::NoError)
            return file.errorString();
        if (now <= 0) // nothing written and no error recorded: name errno, if the OS left one
            return qt_error_string(saved ? saved : EIO);
        written += now;
    }
    return std::nullopt;
}

QDateTime modified_time(const QString &path)
{
    return QFileInfo(path).lastModified();
}

// The file's status as a fingerprint without the hash: size, times and inode.
FileFingerprint status_of(const QString &path)
{
    FileFingerprint status;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        status.size = qint64(st.st_size);
        status.modified_ns = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        status.status_changed_ns = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        status.inode = quint64(st.st_ino);
    }
#else
    const QFileInfo info(path);
    status.size = info.size();
    status.modified_ns = info.lastModified().toMSecsSinceEpoch() * 1000000;
    status.status_changed_ns = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#endif
    status.modified = modified_time(path);
    return status;
}

FileFingerprint fingerprint_of(const QString &path, const QByteArray &bytes)
{
    FileFingerprint fingerprint = status_of(path);
    fingerprint.size = bytes.size();
    fingerprint.sha1 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    return fingerprint;
}

// The file's bytes, refusing anything but a regular file and anything over the size limit. The
// size is checked before reading, and the read stops one byte past the limit, so a file that
// grows meanwhile is refused the same way without being read whole.
std::optional<QByteArray> read_bytes(const QString &path, FileError *error, Links links = Links::Follow)
{
    QFile file;
    qint64 size = 0;
    if (!open_regular_file(path, file, size, error, links))
        return std::nullopt;
    if (size > MAX_EDITABLE_FILE_BYTES) {
        fail(error, FileErrorKind::TooLarge, too_large_text(size));
        return std::nullopt;
    }
    // One read of the size the file had when opened (plus the byte that tells growth), then small
    // pieces while it keeps growing, so a small file never costs a buffer of the limit's size.
    QByteArray bytes = file.read(size + 1);
    while (file.error() == QFileDevice::NoError && bytes.size() <= MAX_EDITABLE_FILE_BYTES) {
        const QByteArray more = file.read(std::min<qint64>(MAX_EDITABLE_FILE_BYTES + 1 - bytes.size(), 1 << 20));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError) {
        fail(error, FileErrorKind::Io, file.errorString());
        return std::nullopt;
    }
    if (bytes.size() > MAX_EDITABLE_FILE_BYTES) {
        fail(error, FileErrorKind::TooLarge, too_large_text(std::max(file.size(), qint64(bytes.size()))));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QString too_large_text(qint64 size)
{
    constexpr qint64 MB = 1024 * 1024;
    // Tenths of a MB, rounded up.
    const qint64 tenths = size / MB * 10 + (size % MB * 10 + MB - 1) / MB;
    return QCoreApplication::translate("FileManager", "The file is too large to edit (%1.%2 MB; the limit is %3 MB).")
        .arg(tenths / 10)
        .arg(tenths % 10)
        .arg(MAX_EDITABLE_FILE_BYTES / MB);
}

QString line_too_long_text(qsizetype chars)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QCoreApplication::translate("ostrel::FileAccess", "The file has a line of %1 characters; the limit is %2.")
        .arg(english.toString(qlonglong(chars)), english.toString(qlonglong(MAX_EDITABLE_LINE_CHARS)));
}

qsizetype longest_line_chars(QByteArrayView utf8)
{
    qsizetype longest = 0;
    const char *at = utf8.data();
    const char *const end = at + utf8.size();
    while (at < end) {
        // The line's end: the first LF or CR, found by memchr (a few GB a second).
        const char *lf = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
        const char *line_end = lf ? lf : end;
        if (const void *cr = std::memchr(at, '\r', size_t(line_end - at)))
            line_end = static_cast<const char *>(cr);
        const qsizetype bytes = line_end - at;
        if (bytes > longest) {
            // Every byte but a continuation byte (10xxxxxx) starts a character.
            qsizetype chars = 0;
            for (const char *c = at; c < line_end; ++c)
                chars += (uchar(*c) & 0xC0) != 0x80;
            longest = std::max(longest, chars);
        }
        at = line_end + 1;
    }
    return longest;
}

qsizetype longest_line_chars(QStringView text)
{
    qsizetype longest = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype line_end = at;
        while (line_end < text.size() && text[line_end] != u'\n' && text[line_end] != u'\r'
               && text[line_end] != QChar::ParagraphSeparator && text[line_end] != QChar::LineSeparator)
            ++line_end;
        if (line_end - at > longest) {
            qsizetype chars = 0;
            for (qsizetype i = at; i < line_end; ++i)
                chars += !text[i].isLowSurrogate();
            longest = std::max(longest, chars);
        }
        at = line_end + 1;
    }
    return longest;
}

std::optional<FileFingerprint> file_fingerprint(const QString &path)
{
    const std::optional<QByteArray> bytes = read_bytes(path, nullptr);
    if (!bytes)
        return std::nullopt;
    return fingerprint_of(path, *bytes);
}

bool file_status_unchanged(const QString &path, const FileFingerprint &known)
{
    const FileFingerprint now = status_of(path);
    if (now.size < 0 || now.size != known.size || now.modified_ns != known.modified_ns
        || now.status_changed_ns != known.status_changed_ns || now.inode != known.inode)
        return false;
    // Any write moves the status-change time to the present, so an equal one means the bytes
    // were not touched since. A file system with coarse times could give a write right after
    // the recorded one the same time, so that holds only for a status a while old.
    constexpr qint64 COARSEST_TIME_NS = 2'000'000'000;
    const qint64 present_ns = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    return present_ns - known.status_changed_ns > COARSEST_TIME_NS;
}

bool file_changed_on_disk(const QString &path, const FileFingerprint &known)
{
    // An unchanged status settles it without reading the file: the watcher asks on every change
    // in the file's folder.
    if (file_status_unchanged(path, known))
        return false;
    // A new size or time settles it without reading the file too.
    const QFileInfo info(path);
    if (info.isFile() && (info.size() != known.size || modified_time(path) != known.modified))
        return true;
    const std::optional<FileFingerprint> now = file_fingerprint(path);
    return !now || *now != known;
}

QString access_error_text(int error_number)
{
    const auto words = [](const char *text) { return QCoreApplication::translate("ostrel::FileAccess", text); };
    switch (error_number) {
    case ENOENT: return words(QT_TRANSLATE_NOOP("ostrel::FileAccess", "no such file or folder"));
    case EACCES:
    case EPERM: return words(QT_TRANSLATE_NOOP("ostrel::FileAccess", "permission denied"));
    case ELOOP: return words(QT_TRANSLATE_NOOP("ostrel::FileAccess", "too many levels of symbolic links"));
    case ENOTDIR: return words(QT_TRANSLATE_NOOP("ostrel::FileAccess", "a part of the path is not a folder"));
    case ENAMETOOLONG: return words(QT_TRANSLATE_NOOP("ostrel::FileAccess", "the name is too long"));
    case EIO: return words(QT_TRANSLATE_NOOP("ostrel::FileAccess", "the disk could not be read"));
    case ENOMEM: return words(QT_TRANSLATE_NOOP("ostrel::FileAccess", "not enough memory"));
    case EOVERFLOW: return words(QT_TRANSLATE_NOOP("ostrel::FileAccess", "the file is too large"));
    default: {
        // A reason not listed above still reads as the system gives it.
        QString text = qt_error_string(error_number);
        if (!text.isEmpty())
            text[0] = text[0].toLower();
        return text;
    }
    }
}

std::optional<QString> unreachable_reason(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return std::nullopt;
    return access_error_text(errno);
#else
    if (QFileInfo::exists(path))
        return std::nullopt;
    return access_error_text(ENOENT);
#endif
}

std::optional<QString> read_file(const QString &path, FileError *error, FileFingerprint *fingerprint, Links links,
                                 LongLines lines)
{
    const std::optional<QByteArray> read = read_bytes(path, error, links);
    if (!read)
        return std::nullopt;
    const QByteArray &bytes = *read;
    if (lines == LongLines::Refuse) {
        if (const qsizetype longest = longest_line_chars(QByteArrayView(bytes)); longest > MAX_EDITABLE_LINE_CHARS) {
            fail(error, FileErrorKind::LineTooLong, line_too_long_text(longest));
            return std::nullopt;
        }
    }

    // Stateless: a truncated last sequence is an error rather than silently dropped.
    // ConvertInitialBom: a leading byte-order mark stays in the text instead of being eaten.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        fail(error, FileErrorKind::Decoding, QCoreApplication::translate("FileManager", "The file is not valid UTF-8 text."));
        return std::nullopt;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (fingerprint)
        *fingerprint = fingerprint_of(path, bytes);
    return text;
}

bool write_file(const QString &path, const QString &content, FileError *error,
                std::optional<QFileDevice::Permissions> permissions, FileFingerprint *fingerprint,
                const ReplaceCheck *check)
{
    const QString target = write_target(path);
    const QFileInfo info(target);
    if (!make_folders(info.absolutePath(), error))
        return false;
    // Only a regular file is ever replaced: the rename below would turn a named pipe or a device
    // node (reached through a link, say) into a regular file holding the text.
    if (const std::optional<QString> refusal = not_replaceable(target))
        return fail(error, FileErrorKind::Io, *refusal);
    // The temporary file would replace a read-only file without complaint; refuse as the OS would.
    if (info.exists() && !info.isWritable())
        return fail(error, FileErrorKind::Io, qt_error_string(EACCES));

    QString text = content;
#ifdef Q_OS_WIN
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
#endif
    const QByteArray bytes = text.toUtf8();

    if (!permissions && info.exists())
        permissions = info.permissions();

    QSaveFile file(target);
    // Unbuffered: every write reaches the file system at once and reports a full disk. Buffered,
    // Qt 6.4 loses the error of the final flush and commits an empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, FileErrorKind::Io, file.errorString());
    if (permissions && !file.setPermissions(*permissions)) {
        const QString message = file.errorString();
        file.cancelWriting();
        return fail(error, FileErrorKind::Io, message);
    }
    if (const std::optional<QString> message = write_all(file, bytes)) {
        file.cancelWriting();
        return fail(error, FileErrorKind::Io, *message);
    }
    if (check) {
#ifdef Q_OS_UNIX
        // The bytes reach the disk first, so the slow part of the commit is over before the
        // target is compared: what the comparison saw is what the rename replaces.
        if (::fsync(file.handle()) != 0) {
            const int saved = errno;
            file.cancelWriting();
            return fail(error, FileErrorKind::Io, qt_error_string(saved));
        }
#endif
        if (check->before_replace)
            check->before_replace();
        if (check->target_unchanged && !check->target_unchanged()) {
            file.cancelWriting();
            return fail(error, FileErrorKind::ChangedOnDisk,
                        QCoreApplication::translate("FileManager", "The file was changed by another program while it was being saved."));
        }
    }
    // The target once more right before the rename: a link or a pipe put in its place while the
    // bytes were written is refused as well.
    if (const std::optional<QString> refusal = not_replaceable(target)) {
        file.cancelWriting();
        return fail(error, FileErrorKind::Io, *refusal);
    }
    if (!file.commit())
        return fail(error, FileErrorKind::Io, file.errorString());
    if (fingerprint)
        *fingerprint = fingerprint_of(target, bytes);
    return true;
}

QString json_ascii_string(const QString &text)
{
    static const char HEX[] = "0123456789abcdef";
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default:
            if (u < 0x20 || u > 0x7e) {
                out += QLatin1String("\\u");
                for (int shift = 12; shift >= 0; shift -= 4)
                    out += QLatin1Char(HEX[(u >> shift) & 0xf]);
            } else {
                out += ch;
            }
        }
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace ostrel
