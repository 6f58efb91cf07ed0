#pragma once
// Reading and writing the whole text of a document file. No user interface: failures come back
// as a FileError and the window decides which message box shows them.
//
// Text on disk is UTF-8 without an added byte-order mark. Reading is strict: bytes that are not
// valid UTF-8 fail the read, and a leading byte-order mark is kept as the first character
// (U+FEFF), so a file is written back exactly as it was read. CR LF and a lone CR read as LF;
// LF is written as the platform's line end (CR LF on Windows, LF elsewhere).
//
// Writing is atomic: the new bytes go to a temporary file beside the target that replaces it
// only once everything was written, so a crash, a kill or a full disk leaves the old file intact.
// The recovery store lives in core/recovery_store.h.
#include "core/files/file_error.h"
#include "core/files/file_operations.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <optional>

namespace ostrel {

// The largest file read_file accepts: 20 MB (MiB, 20 * 1024 * 1024 bytes). A bigger file is
// refused with FileErrorKind::TooLarge before its content is read, so a huge file cannot
// exhaust memory.
inline constexpr qint64 MAX_EDITABLE_FILE_BYTES = 20 * 1024 * 1024;

// The reason text for a file of `size` bytes that is over the limit:
// "The file is too large to edit (<size> MB; the limit is 20 MB)." The size is in MB of 2^20
// bytes with one decimal, rounded up, so a refused file never shows as 20.0 MB or less.
QString too_large_text(qint64 size);

// The longest line read_file accepts, in characters (code points). The editor lays a line out and
// paints it whole: a line of millions of characters takes seconds to lay out, hundreds of MB,
// and is drawn with its glyphs on top of each other once their positions no longer fit the
// text engine's fixed-point numbers. Such a file is refused after a scan of its bytes, before
// any of it is decoded, with FileErrorKind::LineTooLong.
inline constexpr qsizetype MAX_EDITABLE_LINE_CHARS = 100000;

// The reason text for a text whose longest line has `chars` characters, over the line limit:
// "The file has a line of <chars> characters; the limit is 100,000." (numbers with a comma
// between groups of three digits).
QString line_too_long_text(qsizetype chars);

// The number of characters (code points) of the longest line of UTF-8 bytes, without its line
// end (LF, CR LF or a lone CR). Counts a few bytes per line only: a line of no more bytes than
// the line limit cannot have more characters.
qsizetype longest_line_chars(QByteArrayView utf8);
// The same for a text (a paste): UTF-16 code units, a surrogate pair counting once.
qsizetype longest_line_chars(QStringView text);

// What a file held when it was last read or written: its size, its modification time (to the
// nanosecond) and the SHA-1 of its bytes. Two fingerprints are equal when these three are.
// The status-change time and the inode are kept beside them: while they, the size and the
// modification time all stay the same, the file was not written, so a check needs no read.
struct FileFingerprint
{
    qint64 size = -1;
    QDateTime modified;
    qint64 modified_ns = 0;
    QByteArray sha1;
    qint64 status_changed_ns = 0;
    quint64 inode = 0;

    friend bool operator==(const FileFingerprint &a, const FileFingerprint &b)
    {
        return a.size == b.size && a.modified_ns == b.modified_ns && a.modified == b.modified && a.sha1 == b.sha1;
    }
};

// True when the file's status (size, times, inode) is still the one `known` recorded, which
// means its bytes were not touched; false when it differs or the file cannot be examined.
bool file_status_unchanged(const QString &path, const FileFingerprint &known);

// The fingerprint of the file as it is on disk now; none when it is missing, not a regular file,
// unreadable or over the size limit.
std::optional<FileFingerprint> file_fingerprint(const QString &path);

// True when the file on disk is no longer the one `known` describes: it is gone, or its size,
// modification time or content differs. An unchanged status settles it without reading.
bool file_changed_on_disk(const QString &path, const FileFingerprint &known);

// The file's whole text, or nullopt with *error filled. Anything that is not a regular file (a
// folder, a named pipe, a device) is refused before it is read, so this never blocks on one.
// A file over MAX_EDITABLE_FILE_BYTES, also one that grows past it while it is read, is
// refused (at most the limit + 1 bytes are ever read). With `fingerprint`, it receives the
// fingerprint of the bytes that were read.
// With Links::Refuse, a path that is itself a symbolic link is refused ("Not a regular file"),
// checked by the open itself.
// A text with a line over MAX_EDITABLE_LINE_CHARS is refused (LineTooLong) unless `lines` is
// LongLines::Keep (the recovery store's snapshots: the user's own work is never refused).
enum class Links { Follow, Refuse };
enum class LongLines { Refuse, Keep };
std::optional<QString> read_file(const QString &path, FileError *error = nullptr,
                                 FileFingerprint *fingerprint = nullptr, Links links = Links::Follow,
                                 LongLines lines = LongLines::Refuse);

// Checks a save makes at its last moment, once the new bytes are on disk in the temporary file
// and just before that file takes the target's place.
struct ReplaceCheck
{
    // Called first; a test slows or disturbs a save here.
    std::function<void()> before_replace;
    // False leaves the target as it is (the temporary file is dropped) and fails the write with
    // FileErrorKind::ChangedOnDisk.
    std::function<bool()> target_unchanged;
};

// Why nothing can be opened at path, in lower-case words that follow "Could not open <path>: "
// ("no such file or folder", "permission denied", "too many levels of symbolic links", ...), one
// text for each reason the system gives; none when something is there (which may still be
// unreadable itself: read_file says so).
std::optional<QString> unreachable_reason(const QString &path);
// The words unreachable_reason uses for one errno value.
QString access_error_text(int error_number);

// Replaces the file's whole content with the text, creating missing parent folders. An existing
// file keeps its permissions; a symbolic link keeps being a link and its target is written.
// Only a regular file (or nothing yet) is ever replaced: a link to a named pipe, a device or a
// folder is refused ("Not a regular file"), and the target is examined again right before the
// replacement, so a swap in between is refused too and nothing is written.
// With `permissions`, the file ends up with exactly those (used for owner-only files). With
// `fingerprint`, it receives the fingerprint of the file as written.
bool write_file(const QString &path, const QString &content, FileError *error = nullptr,
                std::optional<QFileDevice::Permissions> permissions = std::nullopt,
                FileFingerprint *fingerprint = nullptr, const ReplaceCheck *check = nullptr);

// The JSON string literal of the text, quotes included, in pure ASCII: every character outside
// printable ASCII is a \u escape of its UTF-16 code units (lower-case hex), with the short forms
// \" \\ \b \f \n \r \t. Used by the one-line metadata formats of the recovery store and the
// recent-project file.
QString json_ascii_string(const QString &text);

} // namespace ostrel
