/*
 * Turns a RecentProject into one JSON object and back, and passes that text to and from disk
 * through write_file and read_file. A line is written and accepted only together with a file, so
 * both directions keep the same pairing. On reading, a member of the wrong type is dropped by
 * itself, while text that is not a JSON object gives no result at all.
 */
#include "core/files/recent_project.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace ostrel {

QString recent_project_text(const RecentProject &recent)
{
    QString text = QLatin1String("{\"project\": ") + json_ascii_string(recent.project);
    if (recent.file) {
        text += QLatin1String(", \"file\": ") + json_ascii_string(*recent.file);
        if (recent.line)
            text += QLatin1String(", \"line\": ") + QString::number(*recent.line);
    }
    text += QLatin1Char('}');
    return text;
}

bool write_recent_project(const QString &recent_file, const RecentProject &recent, FileError *error)
{
    return write_file(recent_file, recent_project_text(recent), error);
}

std::optional<RecentProject> parse_recent_project(const QByteArray &bytes)
{
    QJsonParseError parse_error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse_error);
    if (parse_error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject object = doc.object();
    RecentProject recent;
    const QJsonValue project = object.value(QLatin1String("project"));
    if (project.isString())
        recent.project = project.toString();
    const QJsonValue file = object.value(QLatin1String("file"));
    if (file.isString())
        recent.file = file.toString();
    // A missing or non-numeric line becomes 0 and fails the first test. So 12 is kept, while 0 and
    // 12.5 are dropped; the upper bound is checked before the cast because converting a double
    // beyond int's range is undefined.
    const double line = object.value(QLatin1String("line")).toDouble(0.0);
    if (recent.file && line >= 1 && line <= std::numeric_limits<int>::max() && line == std::floor(line))
        recent.line = int(line);
    return recent;
}

std::optional<RecentProject> read_recent_project(const QString &recent_file)
{
    // Written as pure ASCII, so the strict UTF-8 read fits any file we wrote; read_file also
    // refuses a folder or a pipe put in its place instead of blocking on it.
    const std::optional<QString> text = read_file(recent_file);
    if (!text)
        return std::nullopt;
    return parse_recent_project(text->toUtf8());
}

} // namespace ostrel
