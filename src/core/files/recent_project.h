#pragma once
// The recent-project file: which project folder (and which file in it) the next start reopens.
// Its format is one JSON object on one line, pure ASCII (every other character as a \u escape),
// ", " between members, ": " after a member's name, no line break at the end:
//   {"project": "<folder>", "file": "<path>", "line": <number>}
// "project" is always there; "file" only when a file was opened in that project; "line" (the
// caret's line in that file, counted from 1) only with "file". Files without "line" still read.
//
// The window decides when to write, read or delete it (the path is RECENT_PROJECT_FILE() of the
// main window); these functions only know the format.
#include "core/files/file_manager.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace ostrel {

struct RecentProject
{
    // The project folder; empty when the stored member is missing, null or not a string.
    QString project;
    // The last opened file; none when the member is absent or not a string.
    std::optional<QString> file;
    // The caret's line in `file`, from 1; none when absent or not a whole number of at least 1.
    std::optional<int> line = std::nullopt;
};

// The file's exact text for `recent`.
QString recent_project_text(const RecentProject &recent);

// Writes the file atomically (see write_file); false with *error when it could not be written.
bool write_recent_project(const QString &recent_file, const RecentProject &recent, FileError *error = nullptr);

// The parsed content; none when the bytes are not a JSON object (such a file is to be ignored
// and left in place).
std::optional<RecentProject> parse_recent_project(const QByteArray &bytes);

// Reads and parses the file; none when it is missing, unreadable or not a JSON object.
std::optional<RecentProject> read_recent_project(const QString &recent_file);

} // namespace ostrel
