#pragma once
// File-system changes that the user asks for from the explorer and the project commands.
// Each one reports failure with the operating system's own description, so the widget layer can
// show it in a message box. None of them ever destroys an entry it was not asked to touch:
// creating never empties an existing file, renaming never replaces another entry, and removing a
// folder never follows a symbolic link out of it.
#include <QString>

struct FileOpResult
{
    bool ok = true;
    QString error; // the system's description of the failure; empty on success

    static FileOpResult success() { return {}; }
    static FileOpResult failure(const QString &error) { return {false, error}; }
    explicit operator bool() const { return ok; }
};

// Creates path as a new, empty file; fails when anything already exists there.
FileOpResult create_new_file(const QString &path);

// Creates path as a folder, with any missing parents; fails when path already exists.
FileOpResult create_new_folder(const QString &path);

// Renames from to to; fails when another entry already exists at to. A change of letter case
// only, on a file system that ignores case, is the same entry and goes through.
FileOpResult rename_no_replace(const QString &from, const QString &to);

// Removes a file, a symbolic link (never its target) or a folder with all of its content. Symbolic
// links met inside the folder are removed as links; nothing they point to is touched.
FileOpResult remove_entry(const QString &path);
