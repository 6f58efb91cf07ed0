#pragma once
// File-system changes that the user asks for from the explorer, the document commands and the
// project commands. Each one reports failure as a FileError with the operating system's own
// description, so the widget layer can show it in a message box. None of them ever destroys an
// entry it was not asked to touch: creating never empties an existing file, renaming never
// replaces another entry, and removing a folder never follows a symbolic link out of it.
#include "core/files/file_error.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ostrel {

// Whether creating an entry may create its missing parent folders first.
enum class MissingParents {
    Refuse, // a missing parent fails the call
    Create, // missing parents are created
};

// Creates path as a new, empty file; fails, without touching it, when anything already exists
// there.
bool create_new_file(const QString &path, FileError *error = nullptr,
                     MissingParents parents = MissingParents::Refuse);

// Creates path as a folder, with any missing parents; fails when path already exists.
bool create_new_folder(const QString &path, FileError *error = nullptr);

// Creates the folder and its missing parents; an existing folder is no error.
bool make_folders(const QString &path, FileError *error = nullptr);

// Names of entries in folder whose bytes are not valid in the file-name encoding (UTF-8): Qt's
// folder listings leave them out, and as text they read with U+FFFD in place of those bytes.
// Raw bytes, in the folder's own order; always empty on Windows, where names are UTF-16.
QList<QByteArray> undecodable_names(const QString &folder);

// The bytes that name path's entry for the operating system. A component that reads with U+FFFD
// may stand for a name that is not valid UTF-8: it names the one entry of its folder whose name
// reads that way, so entries inside such a folder are found too. When several do, no text tells
// them apart and the call fails rather than pick one. Other paths are simply encoded. Creating
// and renaming find the folder of their new name the same way.
bool native_path(const QString &path, QByteArray *native, FileError *error = nullptr);

// True when path names a folder (or a symbolic link to one), found as native_path finds it.
bool is_folder(const QString &path);

// Renames from to to; fails when another entry already exists at to. from is found as
// native_path finds it, so an entry listed with U+FFFD in its name is renamed itself. A change of letter case
// only, on a file system that ignores case, is the same entry and goes through.
bool rename_no_replace(const QString &from, const QString &to, FileError *error = nullptr);

// Removes a file, a symbolic link (never its target) or a folder with all of its content. Symbolic
// links met inside the folder are removed as links; nothing they point to is touched. path is
// found as native_path finds it.
bool remove_entry(const QString &path, FileError *error = nullptr);

} // namespace ostrel
