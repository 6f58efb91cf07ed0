#pragma once
// The one error type of the file services (reading, writing, creating, renaming, removing):
// what went wrong and the text a message box shows for it.
#include <QString>

namespace ostrel {

enum class FileErrorKind {
    Io,       // missing, unreadable or unwritable, not a regular file; message is the OS text
    Decoding, // the bytes are not valid UTF-8
    TooLarge, // bigger than MAX_EDITABLE_FILE_BYTES; message names both sizes
    LineTooLong, // a line longer than MAX_EDITABLE_LINE_CHARS; message names its length and the limit
    ChangedOnDisk, // another program changed the file while it was being saved; nothing replaced
};

struct FileError
{
    FileErrorKind kind = FileErrorKind::Io;
    QString message;
};

} // namespace ostrel
