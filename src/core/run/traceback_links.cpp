#include "core/run/traceback_links.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace ostrel {

namespace {

constexpr QStringView LOCATION_START = u"  File \"";
constexpr QStringView TRACEBACK_HEADER = u"Traceback (most recent call last):";

// Python writes the file name between the quotes as it is, so a quote inside the path cannot be
// told from the closing one; [^"] refuses such a line rather than guessing where the path ends.
const QRegularExpression &location_pattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(^  (File "([^"]+)", line ([0-9]+))(?:, in .+)?\r?$)re"));
    return pattern;
}

// The line starting at `from` without its line break, and where the next line starts.
QStringView line_at(QStringView text, qsizetype from, qsizetype *next)
{
    const qsizetype end = text.indexOf(u'\n', from);
    *next = end < 0 ? text.size() : end + 1;
    return text.mid(from, (end < 0 ? text.size() : end) - from);
}

bool is_header_line(QStringView line)
{
    if (line.endsWith(u'\r'))
        line.chop(1);
    return line == TRACEBACK_HEADER;
}

// Where the last header line of the output starts, or -1.
qsizetype last_header(QStringView output)
{
    for (qsizetype pos = output.lastIndexOf(TRACEBACK_HEADER); pos >= 0;
         pos = pos == 0 ? -1 : output.lastIndexOf(TRACEBACK_HEADER, pos - 1)) {
        qsizetype next = 0;
        if ((pos == 0 || output[pos - 1] == u'\n') && is_header_line(line_at(output, pos, &next)))
            return pos;
    }
    return -1;
}

constexpr Qt::CaseSensitivity PATH_CASE =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

} // namespace

std::optional<TracebackLocation> traceback_location_in_line(QStringView line)
{
    if (!line.startsWith(LOCATION_START))
        return std::nullopt;
    const QRegularExpressionMatch match = location_pattern().match(line);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int number = match.capturedView(3).toInt(&ok);
    if (!ok || number < 1)
        return std::nullopt;
    return TracebackLocation{match.captured(2), number, match.capturedStart(1), match.capturedLength(1)};
}

std::optional<TracebackLocation> last_traceback_frame(QStringView output)
{
    const qsizetype header = last_header(output);
    if (header < 0)
        return std::nullopt;
    std::optional<TracebackLocation> frame;
    qsizetype next = 0;
    line_at(output, header, &next);
    while (next < output.size()) {
        const qsizetype start = next;
        const QStringView line = line_at(output, start, &next);
        if (std::optional<TracebackLocation> location = traceback_location_in_line(line)) {
            location->start += start;
            frame = std::move(location);
        } else if (!line.isEmpty() && !line.startsWith(u' ') && line != u"\r") {
            // Frames and their source lines are indented; the exception line is not and ends the
            // traceback, so locations printed after it are not frames of it.
            break;
        }
    }
    return frame;
}

std::optional<QString> missing_module_at_end(QStringView output)
{
    QStringView rest = output;
    while (!rest.isEmpty() && (rest.back() == u'\n' || rest.back() == u'\r' || rest.back() == u' '))
        rest.chop(1);
    const qsizetype line_start = rest.lastIndexOf(u'\n') + 1;
    static const QRegularExpression pattern(
        QStringLiteral("^ModuleNotFoundError: No module named '([A-Za-z_][A-Za-z0-9_]*)'$"));
    const QRegularExpressionMatch match = pattern.match(rest.mid(line_start).toString());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

std::optional<QString> traceback_path_to_open(const QString &path, const QString &working_folder,
                                              const QString &open_file, const QString &project_folder)
{
    if (path.isEmpty() || path.contains(u'"') || path.contains(QChar(u'\0')) || path.contains(u'\n')
        || path.contains(u'\r'))
        return std::nullopt;
    QString absolute = path;
    if (QDir::isRelativePath(path)) {
        if (working_folder.isEmpty())
            return std::nullopt;
        absolute = QDir(working_folder).absoluteFilePath(path);
    }
    const QFileInfo info(absolute);
    const QString real = info.canonicalFilePath(); // empty when the file does not exist
    if (real.isEmpty() || !QFileInfo(real).isFile())
        return std::nullopt;

    if (!open_file.isEmpty() && QFileInfo(open_file).canonicalFilePath().compare(real, PATH_CASE) == 0)
        return open_file;
    if (project_folder.isEmpty())
        return std::nullopt;
    QString root = QFileInfo(project_folder).canonicalFilePath();
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return std::nullopt;
    if (!root.endsWith(u'/'))
        root += u'/';
    if (!real.startsWith(root, PATH_CASE))
        return std::nullopt;
    // The same file under the project folder as the caller spells it.
    return QDir(project_folder).filePath(real.mid(root.size()));
}

} // namespace ostrel
