/*
 * Keeps copies of unsaved text in a folder under the user's home, each as two files named after
 * one key: the text in a .py file and a JSON record beside it. Writing stores the text first and
 * the record last, and listing starts from the records, so a half-written pair is not listed. For
 * offers, the valid records are sorted newest first, reduced to one per document, read, and
 * compared with the document's file on disk. No list is held in memory between calls; the folder
 * is the only shared state.
 */
#include "core/files/recovery_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>

namespace ostrel {

namespace {

// The snapshots hold the user's text, so other accounts get no access. The folder needs the
// execute bit as well, since without it the files inside cannot be opened.
constexpr QFileDevice::Permissions OWNER_ONLY_FILE = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OWNER_ONLY_FOLDER =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Keys become file names, so only the form write_recovery produces passes: the 40 lowercase hex
// digits of a SHA-1. This keeps separators and dots out of the paths built from a key, and \z,
// unlike $, also rejects a trailing line break.
bool is_snapshot_key(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9a-f]{40}\\z"));
    return pattern.match(key).hasMatch();
}

// A record without a numeric timestamp counts as 0, so it sorts behind those with a real time
// instead of being left out.
double timestamp_of(const QJsonObject &record)
{
    const QJsonValue value = record.value(QLatin1String("timestamp"));
    return value.isDouble() ? value.toDouble() : 0.0;
}

} // namespace

// Seconds since the epoch with a fraction. It has to be the system clock, because these times are
// stored and compared across runs.
double recovery_wall_clock()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

QString recovery_time_text(double seconds)
{
    // JSON has no form for infinity or NaN, and either would make the record unparsable.
    if (!std::isfinite(seconds))
        seconds = 0.0;
    // Fixed notation without a precision is the shortest text that round-trips, never an exponent.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    // A whole number gets a fraction, so 12 becomes 12.0 while 12.5 stays as it is.
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return text;
}

std::optional<QString> _recovery_dir(FileError *error)
{
    const QString folder = QDir(QDir::homePath()).filePath(QStringLiteral(".ostrel_recovery"));
    if (QFileInfo(folder).isDir())
        return folder;
    if (!make_folders(QDir::homePath(), error))
        return std::nullopt;
    // Created owner-only from the start; a later chmod would leave a moment of wider access.
    if (!QDir().mkdir(folder, OWNER_ONLY_FOLDER) && !QFileInfo(folder).isDir()) {
        if (error)
            *error = FileError{FileErrorKind::Io, qt_error_string(errno)};
        return std::nullopt;
    }
    return folder;
}

std::optional<QString> write_recovery(const std::optional<QString> &source_path, const QString &content,
                                      FileError *error, const RecoveryClock &clock)
{
    const RecoveryClock &now = clock ? clock : RecoveryClock(recovery_wall_clock);
    const bool untitled = !source_path || source_path->isEmpty();
    // The time is part of the hashed text, so later snapshots of one file get keys of their own.
    // For /a/b.py at 12.5 the text is /a/b.py::12.5, and for an untitled document it is
    // <unsaved>::12.5.
    const QString key_text =
        (untitled ? QStringLiteral("<unsaved>") : *source_path) + QLatin1String("::") + recovery_time_text(now());
    const QString key =
        QString::fromLatin1(QCryptographicHash::hash(key_text.toUtf8(), QCryptographicHash::Sha1).toHex());

    const std::optional<QString> folder = _recovery_dir(error);
    if (!folder)
        return std::nullopt;
    const QDir dir(*folder);
    const QString content_file = dir.filePath(key + QLatin1String(".py"));
    // The text must be complete before its record exists. If the process ends between the two
    // writes, what remains is a .py file that the listings, which look for *.json, pass over.
    if (!write_file(content_file, content, error, OWNER_ONLY_FILE))
        return std::nullopt;

    const QString original_path = source_path ? json_ascii_string(*source_path) : QStringLiteral("null");
    const QString metadata = QLatin1String("{\"key\": ") + json_ascii_string(key)
                             + QLatin1String(", \"original_path\": ") + original_path
                             + QLatin1String(", \"timestamp\": ") + recovery_time_text(now())
                             + QLatin1String(", \"content_file\": ")
                             + json_ascii_string(QDir::toNativeSeparators(content_file)) + QLatin1Char('}');
    if (!write_file(dir.filePath(key + QLatin1String(".json")), metadata, error, OWNER_ONLY_FILE))
        return std::nullopt;
    return key;
}

// Returns the raw records: any JSON object in a .json file is included, with no check of its
// members. list_snapshots is the strict counterpart.
QList<QJsonObject> list_recoveries()
{
    QList<QJsonObject> records;
    const std::optional<QString> folder = _recovery_dir();
    if (!folder)
        return records;
    const QDir dir(*folder);
    const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Unsorted);
    for (const QString &name : names) {
        const std::optional<QString> text = read_file(dir.filePath(name), nullptr, nullptr, Links::Refuse);
        if (!text)
            continue;
        QJsonParseError parse_error{};
        const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &parse_error);
        if (parse_error.error != QJsonParseError::NoError || !doc.isObject())
            continue;
        records.append(doc.object());
    }
    std::stable_sort(records.begin(), records.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return timestamp_of(a) > timestamp_of(b);
    });
    return records;
}

// Failures give the empty pair. A record whose content file no longer exists still returns its
// original path, with empty text.
std::pair<std::optional<QString>, QString> read_recovery(const QString &key)
{
    const std::pair<std::optional<QString>, QString> nothing{std::nullopt, QString()};
    if (!is_snapshot_key(key))
        return nothing;
    const std::optional<QString> folder = _recovery_dir();
    if (!folder)
        return nothing;
    const std::optional<QString> text =
        read_file(QDir(*folder).filePath(key + QLatin1String(".json")), nullptr, nullptr, Links::Refuse);
    if (!text)
        return nothing;
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8());
    if (!doc.isObject())
        return nothing;
    const QJsonObject record = doc.object();

    std::optional<QString> original_path;
    const QJsonValue path_value = record.value(QLatin1String("original_path"));
    if (path_value.isString())
        original_path = path_value.toString();

    QString content;
    const QString content_file = record.value(QLatin1String("content_file")).toString();
    if (!content_file.isEmpty() && QFileInfo::exists(content_file)) {
        const std::optional<QString> snapshot = read_file(content_file, nullptr, nullptr, Links::Refuse, LongLines::Keep);
        if (!snapshot)
            return nothing;
        content = *snapshot;
    }
    return {original_path, content};
}

void remove_recovery(const QString &key)
{
    if (!is_snapshot_key(key))
        return;
    const std::optional<QString> folder = _recovery_dir();
    if (!folder)
        return;
    const QDir dir(*folder);
    // The record goes first: if only this step happens, the leftover .py file is not listed,
    // whereas the other order could leave a record without its text.
    QFile::remove(dir.filePath(key + QLatin1String(".json")));
    QFile::remove(dir.filePath(key + QLatin1String(".py")));
}

void remove_recovery_for_path(const QString &source_path)
{
    // Whole snapshots only: a metadata file that names another key removes nothing.
    for (const RecoverySnapshot &snapshot : list_snapshots()) {
        // Compares the stored path only, so an untitled snapshot, which has none, does not match;
        // remove_document_recoveries can also find those by key.
        if (snapshot.original_path == source_path)
            remove_recovery(snapshot.key);
    }
}

namespace {

// The snapshot described by one metadata file, when the file is one this store wrote.
std::optional<RecoverySnapshot> snapshot_from(const QDir &dir, const QString &file_name)
{
    const QString key = file_name.chopped(5); // ".json"
    if (!is_snapshot_key(key))
        return std::nullopt;
    // A link in the store is not the store's own file, wherever it points.
    const std::optional<QString> text = read_file(dir.filePath(file_name), nullptr, nullptr, Links::Refuse);
    if (!text)
        return std::nullopt;
    QJsonParseError parse_error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &parse_error);
    if (parse_error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject record = doc.object();
    // A record written here has exactly these four members; one more or one fewer marks the file
    // as foreign.
    if (record.size() != 4)
        return std::nullopt;

    const QJsonValue key_value = record.value(QLatin1String("key"));
    const QJsonValue path = record.value(QLatin1String("original_path"));
    const QJsonValue timestamp = record.value(QLatin1String("timestamp"));
    const QJsonValue content_file = record.value(QLatin1String("content_file"));
    // The key inside must match the file's name. A record copied under another name is therefore
    // refused, and removing by snapshot.key deletes the very pair that was read.
    if (key_value.toString() != key || !(path.isString() || path.isNull()) || !timestamp.isDouble()
        || !content_file.isString())
        return std::nullopt;
    // Only the last component of the stored path is compared, so a record written when the home
    // folder was elsewhere still passes.
    const QString content_name = key + QLatin1String(".py");
    if (QFileInfo(QDir::fromNativeSeparators(content_file.toString())).fileName() != content_name)
        return std::nullopt;

    RecoverySnapshot snapshot;
    snapshot.key = key;
    if (path.isString()) {
        const QString source = path.toString();
        if (source.contains(QLatin1Char('\n')) || source.contains(QLatin1Char('\r')))
            return std::nullopt;
        snapshot.original_path = source;
    }
    snapshot.timestamp = timestamp.toDouble();
    // The content is read beside the metadata: a store folder that moved with the home folder
    // still reads, and a crafted path cannot send the read elsewhere.
    snapshot.content_file = dir.filePath(content_name);
    return snapshot;
}

} // namespace

// The identity used to group snapshots. An untitled one stands for itself through its key, so two
// untitled texts are not taken for versions of one document.
QString RecoverySnapshot::document() const
{
    return original_path && !original_path->isEmpty() ? *original_path : key;
}

QList<RecoverySnapshot> list_snapshots()
{
    QList<RecoverySnapshot> snapshots;
    const std::optional<QString> folder = _recovery_dir();
    if (!folder)
        return snapshots;
    const QDir dir(*folder);
    const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : names) {
        if (std::optional<RecoverySnapshot> snapshot = snapshot_from(dir, name))
            snapshots.append(std::move(*snapshot));
    }
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const RecoverySnapshot &a, const RecoverySnapshot &b) { return a.timestamp > b.timestamp; });
    return snapshots;
}

// Keeps the first snapshot met for each document, so the input must be sorted newest first, as
// list_snapshots returns it. Given /a.py at 30, an untitled one at 20 and /a.py at 10, the first
// two remain.
QList<RecoverySnapshot> newest_snapshot_per_document(const QList<RecoverySnapshot> &snapshots)
{
    QList<RecoverySnapshot> newest;
    QSet<QString> seen;
    for (const RecoverySnapshot &snapshot : snapshots) {
        if (!seen.contains(snapshot.document())) {
            seen.insert(snapshot.document());
            newest.append(snapshot);
        }
    }
    return newest;
}

std::optional<QString> read_snapshot_text(const RecoverySnapshot &snapshot, FileError *error)
{
    return read_file(snapshot.content_file, error, nullptr, Links::Refuse, LongLines::Keep);
}

RecoveryOffers recovery_offers()
{
    RecoveryOffers found;
    for (const RecoverySnapshot &snapshot : newest_snapshot_per_document(list_snapshots())) {
        FileError error;
        const std::optional<QString> text = read_snapshot_text(snapshot, &error);
        if (!text) {
            // Text over the size limit is reported with its size instead of vanishing; snapshots
            // that fail to read for another reason are skipped.
            if (error.kind == FileErrorKind::TooLarge)
                found.too_large.append({snapshot, QFileInfo(snapshot.content_file).size()});
            continue;
        }
        if (snapshot.original_path && !snapshot.original_path->isEmpty()) {
            // When the original file is missing or unreadable there is nothing to compare with,
            // and the snapshot is offered.
            const std::optional<QString> on_disk = read_file(*snapshot.original_path);
            if (on_disk && *on_disk == *text)
                continue; // the file already holds this text: nothing unsaved
        }
        found.offers.append(RecoveryOffer{snapshot, *text});
    }
    return found;
}

// The offers keep the newest-first order of the list, so the first is the most recent.
std::optional<RecoveryOffer> recovery_to_offer()
{
    const RecoveryOffers found = recovery_offers();
    if (found.offers.isEmpty())
        return std::nullopt;
    return found.offers.first();
}

bool recovery_store_usable(FileError *error)
{
    const std::optional<QString> folder = _recovery_dir(error);
    if (!folder)
        return false;
    // No system call has failed here to supply a reason, so the permission error is built by hand.
    if (!QFileInfo(*folder).isWritable()) {
        if (error)
            *error = FileError{FileErrorKind::Io, qt_error_string(EACCES)};
        return false;
    }
    return true;
}

std::optional<QString> replace_recovery(const std::optional<QString> &previous_key,
                                        const std::optional<QString> &source_path, const QString &content,
                                        FileError *error, const RecoveryClock &clock)
{
    // Writing comes before removing, so a failed write returns none and leaves the previous
    // snapshot in place. Equal keys, from the same path and clock reading, mean the files were
    // overwritten, and removing the previous key would delete the new snapshot.
    const std::optional<QString> key = write_recovery(source_path, content, error, clock);
    if (key && previous_key && *previous_key != *key) {
        // Only a whole snapshot of this store is removed; a foreign file keeps its place.
        const std::optional<QString> folder = _recovery_dir();
        if (folder && snapshot_from(QDir(*folder), *previous_key + QLatin1String(".json")))
            remove_recovery(*previous_key);
    }
    return key;
}

// Takes what RecoverySnapshot::document returns: a path, or the key of an untitled snapshot. The
// loop runs over a list already read, so deleting files does not disturb it.
void remove_document_recoveries(const QString &document)
{
    for (const RecoverySnapshot &snapshot : list_snapshots()) {
        if (snapshot.document() == document)
            remove_recovery(snapshot.key);
    }
}

} // namespace ostrel
