/*
 * Joins two kinds of rows into one tree. Rows of the file-system model pass through the identity
 * proxy, while an added row is backed by an Entry whose address sits in the index's internal
 * pointer. The overrides ask entry_of which kind they hold and branch on the answer. Entries
 * directly below a file-system folder live in _folders and are synchronised with the disk by
 * rescan, which rowCount queues on first need. Entries below an added folder live in its children
 * and are synchronised by read_children, first run through fetchMore. Whatever creates or drops an
 * entry must keep _entries and _added_folders in step, as index checks and path lookups rely on
 * them.
 */
#include "ui/explorer/explorer_model.h"

#include "core/files/file_operations.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QTimer>

#include <algorithm>

#if !defined(Q_OS_WIN)
#  include <dirent.h>
#  include <sys/stat.h>
#endif

namespace ostrel {

ExplorerModel::ExplorerModel(QFileSystemModel *files, QObject *parent) : QIdentityProxyModel(parent), _files(files)
{
    // The identity proxy connects its own layout handlers inside this call, so the disconnects
    // below have to come after it.
    setSourceModel(files);
    // The identity proxy maps persistent indexes through a re-sort by their source rows; an added
    // row has none and would lose its index, so an expanded added folder would collapse (and its
    // contents never be fetched again) whenever the file-system model sorts. This model maps them
    // itself instead.
    disconnect(files, &QAbstractItemModel::layoutAboutToBeChanged, this, nullptr);
    disconnect(files, &QAbstractItemModel::layoutChanged, this, nullptr);
    connect(files, &QAbstractItemModel::layoutAboutToBeChanged, this, &ExplorerModel::source_layout_about_to_change);
    connect(files, &QAbstractItemModel::layoutChanged, this, &ExplorerModel::source_layout_changed);
    connect(files, &QFileSystemModel::directoryLoaded, this, [this](const QString &folder) {
        if (listed(folder))
            rescan(folder);
    });
}

bool ExplorerModel::listed(const QString &folder) const
{
    if (_root.isEmpty() || folder.isEmpty())
        return false;
    // A root of "/" is cut to an empty string, so that root plus "/" is again "/" and every
    // absolute path matches below.
    const QString root = _root.endsWith(QLatin1Char('/')) ? _root.chopped(1) : _root;
    // The slash is part of the prefix so that a sibling with a longer name stays out: with root
    // "/home/p", "/home/p/src" is listed and "/home/p2" is not.
    return folder == root || folder.startsWith(root + QLatin1Char('/')) || (root.isEmpty() && folder.startsWith('/'));
}

void ExplorerModel::set_listed_root(const QString &root)
{
    _root = QDir::cleanPath(root);
    if (root.isEmpty())
        _root.clear();
    // Folders outside the new root lose their rows; those inside are read again when asked.
    const QStringList folders = _folders.keys();
    // This walks a copy of the keys, because rescan writes to _folders. For a folder that is no
    // longer listed, rescan takes the set of names as empty and so removes its added rows;
    // clearing scanned instead makes the next rowCount queue a new reading.
    for (const QString &folder : folders) {
        if (!listed(folder))
            rescan(folder);
        else
            _folders[folder].scanned = false;
    }
    if (!_root.isEmpty())
        rescan(_root);
}

// The pointer is looked up among the live entries before it is cast, and is not dereferenced for
// that. Indexes of file-system rows carry pointers too, and an index kept from a forgotten entry
// must not lead to freed memory.
const ExplorerModel::Entry *ExplorerModel::entry_of(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || !_entries.contains(index.internalPointer()))
        return nullptr;
    return static_cast<const Entry *>(index.internalPointer());
}

// The top level gives an empty string, which listed() turns down. Callers deal with added folders
// first, since those have no source index to take a path from.
QString ExplorerModel::folder_of(const QModelIndex &parent) const
{
    return parent.isValid() ? _files->filePath(mapToSource(parent)) : QString();
}

// This count is also the row of the folder's first added entry, so the row arithmetic for entries
// directly below a file-system folder starts from it.
int ExplorerModel::source_rows(const QModelIndex &parent) const
{
    return _files->rowCount(mapToSource(parent));
}

QList<QPersistentModelIndex> ExplorerModel::mapped_parents(const QList<QPersistentModelIndex> &parents) const
{
    QList<QPersistentModelIndex> mapped;
    mapped.reserve(parents.size());
    for (const QPersistentModelIndex &parent : parents)
        mapped << (parent.isValid() ? QPersistentModelIndex(mapFromSource(parent)) : QPersistentModelIndex());
    return mapped;
}

void ExplorerModel::source_layout_about_to_change(const QList<QPersistentModelIndex> &parents, LayoutChangeHint hint)
{
    emit layoutAboutToBeChanged(mapped_parents(parents), hint);
    // Collected after the signal: its receivers may make persistent indexes of their own.
    _kept.clear();
    const QModelIndexList indexes = persistentIndexList();
    _kept.reserve(size_t(indexes.size()));
    for (const QModelIndex &index : indexes) {
        const Entry *entry = entry_of(index);
        // The source index is persistent, so the file-system model moves it along during its own
        // sort. It has to be taken now, while this model's index still matches the old row.
        _kept.push_back({index, entry ? QPersistentModelIndex() : QPersistentModelIndex(mapToSource(index)), entry});
    }
}

void ExplorerModel::source_layout_changed(const QList<QPersistentModelIndex> &parents, LayoutChangeHint hint)
{
    // An added row stays after the file-system model's rows of its folder: its row is looked up
    // again, as the count of those rows is what a re-sort keeps.
    for (const KeptIndex &kept : _kept) {
        // Stays invalid when the source row or the entry has gone in the meantime, which makes the
        // persistent index invalid as well.
        QModelIndex now;
        if (!kept.entry)
            now = mapFromSource(kept.source);
        else if (_entries.contains(kept.entry))
            now = index_of_entry(kept.entry).siblingAtColumn(kept.index.column());
        changePersistentIndex(kept.index, now);
    }
    _kept.clear();
    // Sent only after the persistent indexes have moved, so receivers already find them on their
    // new rows.
    emit layoutChanged(mapped_parents(parents), hint);
}

QString ExplorerModel::file_path(const QModelIndex &index) const
{
    if (const Entry *entry = entry_of(index))
        return entry->path();
    return _files->filePath(mapToSource(index));
}

// Only added folders are found by their path text here; the path of an added file goes to the
// file-system model like any other.
QModelIndex ExplorerModel::index_of(const QString &path) const
{
    if (const Entry *added = added_folder(path))
        return index_of_entry(added);
    return mapFromSource(_files->index(path));
}

ExplorerModel::Entry *ExplorerModel::added_folder(const QString &path) const
{
    return _added_folders.value(QDir::cleanPath(path), nullptr);
}

// The row is searched for each time instead of being stored, because it shifts when entries before
// it are removed or the file-system model's row count changes. The result is invalid when the
// entry is no longer held by its parent or folder.
QModelIndex ExplorerModel::index_of_entry(const Entry *entry) const
{
    const auto same = [entry](const std::shared_ptr<Entry> &other) { return other.get() == entry; };
    if (entry->parent) {
        const auto &siblings = entry->parent->children;
        const auto found = std::find_if(siblings.begin(), siblings.end(), same);
        return found == siblings.end() ? QModelIndex()
                                       : createIndex(int(found - siblings.begin()), 0, const_cast<Entry *>(entry));
    }
    const auto folder = _folders.constFind(entry->folder);
    if (folder == _folders.constEnd())
        return {};
    const auto found = std::find_if(folder->entries.begin(), folder->entries.end(), same);
    if (found == folder->entries.end())
        return {};
    const int base = source_rows(mapFromSource(_files->index(entry->folder)));
    return createIndex(base + int(found - folder->entries.begin()), 0, const_cast<Entry *>(entry));
}

std::shared_ptr<ExplorerModel::Entry> ExplorerModel::make_entry(const QString &folder, const QByteArray &native_folder,
                                                                const QByteArray &raw, Entry *parent)
{
    auto entry = std::make_shared<Entry>();
    entry->folder = folder;
    entry->native_folder = native_folder;
    entry->raw = raw;
    entry->name = QFile::decodeName(raw);
    entry->parent = parent;
#if !defined(Q_OS_WIN)
    struct stat st {};
    // The test uses the raw bytes, since the text with U+FFFD does not name the entry on disk.
    // lstat does not follow links, so a symbolic link to a folder counts as a file and does not
    // expand.
    entry->is_folder = ::lstat(entry->native().constData(), &st) == 0 && S_ISDIR(st.st_mode);
#endif
    // From here on entry_of recognises indexes that carry this entry, so it must be registered
    // before the insertion is announced as finished.
    _entries.insert(entry.get());
    if (entry->is_folder)
        _added_folders.insert(QDir::cleanPath(entry->path()), entry.get());
    return entry;
}

// Takes the entry and everything below it out of the lookup tables, after which entry_of returns
// null for their old indexes. It must run while a shared pointer still holds the entry, so before
// the erase.
void ExplorerModel::forget(Entry *entry)
{
    for (const std::shared_ptr<Entry> &child : entry->children)
        forget(child.get());
    _entries.remove(entry);
    const QString path = QDir::cleanPath(entry->path());
    // Names with different bad bytes can decode to the same text, and the table then holds the one
    // made last. Dropping the other must not remove that one.
    if (_added_folders.value(path) == entry)
        _added_folders.remove(path);
}

// Compares a fresh listing with the rows already there instead of rebuilding them: entries whose
// raw name is still present keep their address, and with it the indexes that views hold. If the
// folder cannot be opened the listing is empty, so its rows go.
void ExplorerModel::read_children(Entry *folder)
{
    // Qt cannot list a folder whose path is not valid UTF-8: its names are read here, all of them
    // but the hidden ones (as the file-system model lists none), folders first, then by name.
    struct Found
    {
        QByteArray raw;
        QString name;
        bool is_folder;
    };
    std::vector<Found> found;
#if !defined(Q_OS_WIN)
    if (DIR *dir = ::opendir(folder->native().constData())) {
        while (const dirent *item = ::readdir(dir)) {
            const QByteArray raw(item->d_name);
            if (raw.startsWith('.'))
                continue;
            struct stat st {};
            const QByteArray path = folder->native() + '/' + raw;
            found.push_back({raw, QFile::decodeName(raw), ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode)});
        }
        ::closedir(dir);
    }
#endif
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        if (a.is_folder != b.is_folder)
            return a.is_folder;
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        // Names that are equal as text are told apart by their raw bytes, which keeps the order
        // the same from one reading to the next.
        return order != 0 ? order < 0 : a.raw < b.raw;
    });
    const QModelIndex parent = index_of_entry(folder);
    // Set before any row signal goes out: a receiver that answers with fetchMore finds the folder
    // read and does not start a second reading.
    folder->children_read = true;
    auto &children = folder->children;
    // Goes from the last row up so that a removal does not shift rows still to be checked: when
    // rows 1 and 2 of four are gone, removing 2 leaves 1 in place.
    for (int k = int(children.size()) - 1; k >= 0; --k) {
        const QByteArray &raw = children[size_t(k)]->raw;
        if (std::any_of(found.begin(), found.end(), [&raw](const Found &item) { return item.raw == raw; }))
            continue;
        beginRemoveRows(parent, k, k);
        forget(children[size_t(k)].get());
        children.erase(children.begin() + k);
        endRemoveRows();
    }
    // New names are appended, so the sorted order holds for the first reading; on a later one they
    // follow the rows that were kept.
    for (const Found &item : found) {
        if (std::any_of(children.begin(), children.end(),
                        [&item](const std::shared_ptr<Entry> &child) { return child->raw == item.raw; }))
            continue;
        const int row = int(children.size());
        beginInsertRows(parent, row, row);
        children.push_back(make_entry(folder->path(), folder->native(), item.raw, folder));
        endInsertRows();
    }
}

// An added folder is read again only if its contents were read before; otherwise that is left to
// fetchMore. For other folders the undecodable names on disk are compared with the entries by raw
// bytes, and only the differences become row changes.
void ExplorerModel::rescan(const QString &folder)
{
    if (Entry *added = added_folder(folder)) {
        if (added->children_read)
            read_children(added);
        return;
    }
    // Cancels a first reading that rowCount has queued, as this one takes its place.
    _pending.remove(folder);
    const QList<QByteArray> names = listed(folder) ? undecodable_names(folder) : QList<QByteArray>();
    const QModelIndex parent = folder.isEmpty() ? QModelIndex() : index_of(folder);
    if (!parent.isValid() && names.isEmpty() && !_folders.contains(folder))
        return;
    Folder &state = _folders[folder];
    // Set before the row signals, so that a receiver calling rowCount does not queue another
    // reading.
    state.scanned = true;
    const int base = source_rows(parent);

    // Rows whose name is gone go first, from the last one up; new names are added at the end.
    for (int k = int(state.entries.size()) - 1; k >= 0; --k) {
        if (names.contains(state.entries[size_t(k)]->raw))
            continue;
        beginRemoveRows(parent, base + k, base + k);
        forget(state.entries[size_t(k)].get());
        state.entries.erase(state.entries.begin() + k);
        endRemoveRows();
    }
    for (const QByteArray &raw : names) {
        const bool known = std::any_of(state.entries.begin(), state.entries.end(),
                                       [&raw](const std::shared_ptr<Entry> &entry) { return entry->raw == raw; });
        if (known || !parent.isValid())
            continue;
        const int row = base + int(state.entries.size());
        beginInsertRows(parent, row, row);
        // The null parent marks an entry lying directly below a file-system row; parent() and
        // index_of_entry choose their branch by it.
        state.entries.push_back(make_entry(folder, QFile::encodeName(folder), raw, nullptr));
        endInsertRows();
    }
}

QModelIndex ExplorerModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0)
        return {};
    if (const Entry *folder = entry_of(parent)) {
        if (parent.column() != 0 || row >= int(folder->children.size()) || column >= columnCount(parent))
            return {};
        return createIndex(row, column, folder->children[size_t(row)].get());
    }
    const int base = source_rows(parent);
    if (row < base)
        return QIdentityProxyModel::index(row, column, parent);
    const auto found = _folders.constFind(folder_of(parent));
    // With 3 file-system rows, rows 0 to 2 were handled above, row 3 is entry 0 and row 4 is entry
    // 1.
    const int k = row - base;
    if (found == _folders.constEnd() || k >= int(found->entries.size()) || column >= columnCount(parent))
        return {};
    return createIndex(row, column, found->entries[size_t(k)].get());
}

QModelIndex ExplorerModel::parent(const QModelIndex &child) const
{
    if (const Entry *entry = entry_of(child))
        return entry->parent ? index_of_entry(entry->parent) : mapFromSource(_files->index(entry->folder));
    return QIdentityProxyModel::parent(child);
}

// Goes through this model's own index and parent, because the identity proxy asks the source model
// for siblings and that has no added rows.
QModelIndex ExplorerModel::sibling(int row, int column, const QModelIndex &index) const
{
    return index.isValid() ? this->index(row, column, parent(index)) : QModelIndex();
}

int ExplorerModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    if (const Entry *folder = entry_of(parent))
        return int(folder->children.size());
    const int base = source_rows(parent);
    const QString folder = folder_of(parent);
    const auto found = _folders.constFind(folder);
    // The folder is marked as pending before the timer starts, so repeated counts queue a single
    // reading. Until it runs, the count covers the file-system rows and the entries already known.
    if ((found == _folders.constEnd() || !found->scanned) && listed(folder) && !_pending.contains(folder)) {
        // Rows cannot change while a view counts them: the first reading comes right after.
        _pending.insert(folder);
        auto *self = const_cast<ExplorerModel *>(this);
        QTimer::singleShot(0, self, [self, folder] {
            // A rescan that ran in the meantime has taken the folder out of _pending, and then
            // there is nothing left to do.
            if (self->_pending.contains(folder))
                self->rescan(folder);
        });
    }
    return base + (found == _folders.constEnd() ? 0 : int(found->entries.size()));
}

// An added folder that is not yet read claims to have children, so that the view offers to expand
// it and fetches them; once read and found empty, it no longer does.
bool ExplorerModel::hasChildren(const QModelIndex &parent) const
{
    if (const Entry *folder = entry_of(parent))
        return folder->is_folder && parent.column() == 0 && (!folder->children_read || !folder->children.empty());
    if (QIdentityProxyModel::hasChildren(parent))
        return true;
    const auto found = _folders.constFind(folder_of(parent));
    return found != _folders.constEnd() && !found->entries.empty();
}

void ExplorerModel::issue_count_changed(const QString &path)
{
    // Looking a path up makes the file-system model read its folders: only rows of the listed
    // project are looked for, never a file opened from elsewhere.
    if (_root.isEmpty() || !QDir::cleanPath(path).startsWith(QDir::cleanPath(_root) + QLatin1Char('/')))
        return;
    const QModelIndex row = index_of(path);
    if (row.isValid())
        emit dataChanged(row, row, {Qt::AccessibleTextRole});
}

QVariant ExplorerModel::data(const QModelIndex &index, int role) const
{
    // Handled ahead of the split between row kinds, so that added rows and file-system rows both
    // announce their count.
    if (role == Qt::AccessibleTextRole && index.column() == 0) {
        // The count drawn beside the name, read with it; a row without issues reads as its name.
        const int count = _count_of ? _count_of(file_path(index)) : 0;
        if (count > 0) {
            const QString name = data(index, Qt::DisplayRole).toString();
            // tr fills in the number before arg inserts the name, so a file name that contains
            // "%n" is left as it is.
            return count == 1 ? tr("%1, 1 issue").arg(name) : tr("%1, %n issues", nullptr, count).arg(name);
        }
        return {};
    }
    const Entry *entry = entry_of(index);
    if (!entry)
        return QIdentityProxyModel::data(index, role);
    // Added rows have text in the name column only.
    if (index.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case QFileSystemModel::FileNameRole:
        return entry->name;
    case QFileSystemModel::FilePathRole:
        return file_path(index);
    case Qt::DecorationRole: {
        const QAbstractFileIconProvider *icons = _files->iconProvider();
        if (!icons)
            return {};
        return icons->icon(entry->is_folder ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
    }
    default:
        return {};
    }
}

Qt::ItemFlags ExplorerModel::flags(const QModelIndex &index) const
{
    const Entry *entry = entry_of(index);
    if (!entry)
        return QIdentityProxyModel::flags(index);
    // Neither editing nor dragging is granted, so views offer no in-place rename on added rows.
    Qt::ItemFlags flags = Qt::ItemIsSelectable;
    if (!entry->is_folder)
        flags |= Qt::ItemNeverHasChildren;
    // Greyed out like the model's own rows that its name filters leave out.
    if (entry->is_folder || !_files->nameFilterDisables() || QDir::match(_files->nameFilters(), entry->name))
        flags |= Qt::ItemIsEnabled;
    return flags;
}

// The identity proxy would build a source index around the Entry pointer, which the file-system
// model would take for one of its own nodes. An invalid index keeps added rows away from it.
QModelIndex ExplorerModel::mapToSource(const QModelIndex &proxy_index) const
{
    if (entry_of(proxy_index))
        return {};
    return QIdentityProxyModel::mapToSource(proxy_index);
}

bool ExplorerModel::canFetchMore(const QModelIndex &parent) const
{
    if (const Entry *folder = entry_of(parent))
        return folder->is_folder && !folder->children_read;
    return QIdentityProxyModel::canFetchMore(parent);
}

// Reads an added folder once; after that canFetchMore is false and only rescan reads it again.
void ExplorerModel::fetchMore(const QModelIndex &parent)
{
    if (const Entry *folder = entry_of(parent)) {
        if (folder->is_folder && !folder->children_read)
            read_children(const_cast<Entry *>(folder));
        return;
    }
    QIdentityProxyModel::fetchMore(parent);
}

// The base version maps to the source and back, which would turn an added row into an invalid
// index.
QModelIndex ExplorerModel::buddy(const QModelIndex &index) const
{
    return entry_of(index) ? index : QIdentityProxyModel::buddy(index);
}

} // namespace ostrel
