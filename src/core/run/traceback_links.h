#pragma once
// Traceback locations in a run's output, for making them clickable: finding the location in one
// output line, the last frame of the last traceback in the whole output, and deciding whether a
// clicked location may be opened. Pure functions; the window draws the links, opens the file and
// marks the line.
#include <QString>
#include <QStringView>

#include <optional>

namespace ostrel {

// One frame of a Python traceback: the file and the line as Python printed them. start and length
// are the characters of the link text, from "File" to the last digit of the line number, counted in
// the text that was searched (the line, or the whole output for last_traceback_frame).
struct TracebackLocation
{
    QString path;
    int line = 0; // 1-based
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const TracebackLocation &, const TracebackLocation &) = default;
};

// The location in one line of output that has exactly Python's traceback form:
//   File "<path>", line <n>            or    File "<path>", line <n>, in <name>
// with two leading spaces and an optional trailing "\r". None for anything else, also for an empty
// path, a path holding a double quote, and a line number below 1 or beyond int.
std::optional<TracebackLocation> traceback_location_in_line(QStringView line);

// The last frame of the last traceback in the output: the last location line after the last
// "Traceback (most recent call last):" line, before the exception line that ends the traceback.
// None when the output holds no traceback or the last one has no frame. Whether the run ended with
// that traceback (its exit code) is for the caller to judge.
std::optional<TracebackLocation> last_traceback_frame(QStringView output);

// The module an output ends with failing to import: its last non-empty line is exactly
// "ModuleNotFoundError: No module named '<m>'" with <m> a top-level module name (no dot: a missing
// submodule is no package to install). None otherwise.
std::optional<QString> missing_module_at_end(QStringView output);

// The path to open for a clicked traceback location, or none when it may not be opened. A relative
// path is taken against the run's working folder. Symbolic links are followed before the path is
// judged, so neither ".." nor a link can lead out of the project. Accepted are only existing
// regular files that are the open file (returned as `open_file`, exactly as passed) or that lie
// inside the project folder (returned under `project_folder` as passed, so it matches the paths
// the explorer shows). Either folder may be empty when there is none.
std::optional<QString> traceback_path_to_open(const QString &path, const QString &working_folder,
                                              const QString &open_file, const QString &project_folder);

} // namespace ostrel
