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
#include <QFileDevice>
#include <QString>

#include <optional>

enum class FileErrorKind {
    Io,       // missing, unreadable or unwritable, not a regular file; message is the OS text
    Decoding, // the bytes are not valid UTF-8
};

struct FileError
{
    FileErrorKind kind = FileErrorKind::Io;
    QString message;
};

// The file's whole text, or nullopt with *error filled. Anything that is not a regular file (a
// folder, a named pipe, a device) is refused before it is read, so this never blocks on one.
std::optional<QString> read_file(const QString &path, FileError *error = nullptr);

// Replaces the file's whole content with the text, creating missing parent folders. An existing
// file keeps its permissions; a symbolic link keeps being a link and its target is written.
// With `permissions`, the file ends up with exactly those (used for owner-only files).
bool write_file(const QString &path, const QString &content, FileError *error = nullptr,
                std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// Creates a new empty file and any missing parent folders. Fails, without touching it, when
// anything already exists at the path.
bool create_empty_file(const QString &path, FileError *error = nullptr);

// Creates the folder and its missing parents; an existing folder is no error.
bool make_folders(const QString &path, FileError *error = nullptr);

// The JSON string literal of the text, quotes included, in pure ASCII: every character outside
// printable ASCII is a \u escape of its UTF-16 code units (lower-case hex), with the short forms
// \" \\ \b \f \n \r \t. Used by the one-line metadata formats of the recovery store and the
// recent-project file.
QString json_ascii_string(const QString &text);
