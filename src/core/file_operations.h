#pragma once
// File-system changes that the user asks for from the explorer, the document commands and the
// project commands. Each one reports failure as a FileError with the operating system's own
// description, so the widget layer can show it in a message box. None of them ever destroys an
// entry it was not asked to touch: creating never empties an existing file, renaming never
// replaces another entry, and removing a folder never follows a symbolic link out of it.
#include "core/file_error.h"

#include <QString>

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

// Renames from to to; fails when another entry already exists at to. A change of letter case
// only, on a file system that ignores case, is the same entry and goes through.
bool rename_no_replace(const QString &from, const QString &to, FileError *error = nullptr);

// Removes a file, a symbolic link (never its target) or a folder with all of its content. Symbolic
// links met inside the folder are removed as links; nothing they point to is touched.
bool remove_entry(const QString &path, FileError *error = nullptr);
