#pragma once
// The recovery store: the folder ".ostrel_recovery" in the user's home folder, which receives
// snapshots of unsaved editor text. A snapshot is a pair of files with the same base name, the
// key: "<key>.py" holds the text (encoded as write_file does) and "<key>.json" its metadata, one
// line of pure ASCII JSON:
//   {"key": "<key>", "original_path": "<path>" or null, "timestamp": <seconds>, "content_file": "<path>"}
// The key is the lower-case hex SHA-1 of the UTF-8 key text "<source path or <unsaved>>::<clock>".
// Clock readings are seconds since the epoch, written as the shortest decimal text that reads
// back as the same double (never an exponent, ".0" on a whole second).
//
// The snapshots are copies of the learner's code, so the folder is created owner-only (0700) and
// every snapshot file is owner-only (0600). The store keeps no state in memory.
#include "core/files/file_manager.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace ostrel {

// Seconds since the epoch, fractional. Tests pass a fixed clock to get exact bytes.
using RecoveryClock = std::function<double()>;

// The wall clock in seconds since the epoch, with sub-second digits.
double recovery_wall_clock();

// The shortest decimal text that reads back as `seconds` ("1765432109.5", "1765432109.0").
QString recovery_time_text(double seconds);

// The store folder's path, after creating it (and its missing parents) when missing.
std::optional<QString> _recovery_dir(FileError *error = nullptr);

// Writes a new snapshot and returns its key; nullopt (with *error) when a file could not be
// written. `source_path` is none for an untitled document. `clock` defaults to the wall clock.
std::optional<QString> write_recovery(const std::optional<QString> &source_path, const QString &content,
                                      FileError *error = nullptr, const RecoveryClock &clock = {});

// Every readable metadata record (a JSON object), newest "timestamp" first; a record without a
// numeric timestamp counts as 0. Equal timestamps keep the folder listing's order.
QList<QJsonObject> list_recoveries();

// The recorded source path (none when null or missing) and the text of the snapshot's recorded
// content file; (none, "") when the snapshot is missing or unreadable.
std::pair<std::optional<QString>, QString> read_recovery(const QString &key);

// Deletes the snapshot's two files; failures are ignored. Keys other than 40 lower-case hex
// digits name no snapshot and are ignored, so a key read from a metadata file cannot point
// outside the store folder.
void remove_recovery(const QString &key);

// Deletes every whole snapshot (see list_snapshots) whose recorded source path equals
// `source_path` exactly.
void remove_recovery_for_path(const QString &source_path);

// ---- Reading the store back -------------------------------------------------------------------
// The functions below see only snapshots this store wrote and that are whole: a metadata file
// named "<key>.json" with a key of 40 lower-case hex digits, holding exactly the four members
// (key equal to the file's base name, original_path a string without line breaks or null, a
// numeric timestamp, content_file naming "<key>.py"). Anything else in the folder is foreign
// or damaged: skipped, never deleted.

// One whole snapshot's metadata.
struct RecoverySnapshot
{
    QString key;
    std::optional<QString> original_path; // none for an untitled document
    double timestamp = 0.0;
    QString content_file; // "<key>.py" in the store folder

    // Which document the snapshot belongs to: its source path, or for an untitled document (no
    // path, or an empty one) the key itself, since nothing links untitled texts across runs.
    QString document() const;
};

// Every whole snapshot, newest timestamp first (equal timestamps in the folder listing's order).
QList<RecoverySnapshot> list_snapshots();

// The newest snapshot of each document, newest first.
QList<RecoverySnapshot> newest_snapshot_per_document(const QList<RecoverySnapshot> &snapshots);

// The snapshot's text, read from its "<key>.py" in the store folder; nullopt (with *error) when
// it is missing or not UTF-8.
std::optional<QString> read_snapshot_text(const RecoverySnapshot &snapshot, FileError *error = nullptr);

// A snapshot worth offering back, with its text.
struct RecoveryOffer
{
    RecoverySnapshot snapshot;
    QString text;
};

// What the store holds to offer back, one entry per document, newest first.
struct RecoveryOffers
{
    // Snapshots that hold unsaved work: the text differs from the file's current text, or the
    // file cannot be read (missing, not UTF-8, too large), or it is untitled.
    QList<RecoveryOffer> offers;
    // Snapshots whose text is too large to be read back, with their size in bytes.
    QList<std::pair<RecoverySnapshot, qint64>> too_large;
};
// Snapshots whose text cannot be read otherwise (missing, not UTF-8, a link) are in neither list.
RecoveryOffers recovery_offers();

// The first of recovery_offers(); none when nothing is to be offered.
std::optional<RecoveryOffer> recovery_to_offer();

// True when snapshots can be written: the store folder exists (or was created) and is writable.
bool recovery_store_usable(FileError *error = nullptr);

// Writes a new snapshot (as write_recovery does) and, once both of its files are complete,
// removes `previous_key`'s snapshot (when it names another whole snapshot), so a document keeps
// only its newest one and a kill at any moment leaves the old or the new snapshot readable.
std::optional<QString> replace_recovery(const std::optional<QString> &previous_key,
                                        const std::optional<QString> &source_path, const QString &content,
                                        FileError *error = nullptr, const RecoveryClock &clock = {});

// Removes every whole snapshot of `document` (see RecoverySnapshot::document): for a path all
// of its snapshots, for an untitled snapshot's key that snapshot.
void remove_document_recoveries(const QString &document);

} // namespace ostrel
