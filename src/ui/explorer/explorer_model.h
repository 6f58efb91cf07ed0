#pragma once
// ExplorerModel: the explorer tree's model. It shows the QFileSystemModel's rows unchanged and adds
// back, after them, the entries that Qt's folder listings leave out: names whose bytes are not
// valid UTF-8. Those rows read with U+FFFD in place of the bad bytes and carry that text as their
// path (QFileSystemModel::FilePathRole); the file operations find the entry behind such a path
// again (native_path in core/file_operations). Such a folder is a folder: it expands, and since
// Qt cannot list it either, this model lists its contents itself (all of them but the hidden
// ones, folders first), read when the view first fetches them and again on rescan.
//
// Only folders at or below the listed root get such rows: the project's parent, whose other rows
// the explorer hides, is left alone. A folder is read when a view first asks for its rows, again
// when the file-system model reports it loaded, and on request (rescan).
//
// A re-sort of the file-system model keeps what views hold on added rows (expanded folders,
// selection, current row): this model maps its persistent indexes through a layout change itself,
// since the added rows have no row of the file-system model to map through.
#include <QHash>
#include <QIdentityProxyModel>
#include <QPersistentModelIndex>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QFileSystemModel;

namespace ostrel {

class ExplorerModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit ExplorerModel(QFileSystemModel *files, QObject *parent = nullptr);

    QFileSystemModel *files() const { return _files; }
    // Added rows are listed for folders at or below root; an empty root lists none.
    void set_listed_root(const QString &root);
    // Reads the folder's undecodable names again and adds or removes their rows.
    void rescan(const QString &folder);
    // The row's path as the file-system model gives it; for an added row, its folder and its name
    // as text.
    QString file_path(const QModelIndex &index) const;
    // The row of the file-system model's path, in this model.
    QModelIndex index_of(const QString &path) const;
    // The issue count of a path, read for the rows' accessible texts ("main.py, 2 issues"); after
    // a count changes, issue_count_changed tells the views that the row reads differently.
    void set_issue_counts(std::function<int(const QString &)> count_of) { _count_of = std::move(count_of); }
    void issue_count_changed(const QString &path);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QModelIndex mapToSource(const QModelIndex &proxy_index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QModelIndex buddy(const QModelIndex &index) const override;

private:
    struct Entry
    {
        QString folder;        // the containing folder's path as text
        QByteArray native_folder; // and as the system names it
        QByteArray raw;
        QString name; // the raw name as text, U+FFFD for the bad bytes
        bool is_folder = false;
        Entry *parent = nullptr; // the added folder it lies in; none when that is a file-system row
        std::vector<std::shared_ptr<Entry>> children; // an added folder's contents, once read
        bool children_read = false;
        QString path() const { return folder + QLatin1Char('/') + name; }
        QByteArray native() const { return native_folder + '/' + raw; }
    };
    struct Folder
    {
        std::vector<std::shared_ptr<Entry>> entries; // shared: QHash copies its values on detach
        bool scanned = false;
    };

    const Entry *entry_of(const QModelIndex &index) const;
    Entry *added_folder(const QString &path) const;
    QModelIndex index_of_entry(const Entry *entry) const;
    std::shared_ptr<Entry> make_entry(const QString &folder, const QByteArray &native_folder, const QByteArray &raw,
                                      Entry *parent);
    void forget(Entry *entry);
    void read_children(Entry *folder);
    QString folder_of(const QModelIndex &parent) const;
    bool listed(const QString &folder) const;
    int source_rows(const QModelIndex &parent) const;
    void source_layout_about_to_change(const QList<QPersistentModelIndex> &parents, LayoutChangeHint hint);
    void source_layout_changed(const QList<QPersistentModelIndex> &parents, LayoutChangeHint hint);
    QList<QPersistentModelIndex> mapped_parents(const QList<QPersistentModelIndex> &parents) const;

    QFileSystemModel *_files = nullptr;
    std::function<int(const QString &)> _count_of;
    QString _root;
    // Mutable: a view asking for a folder's rows schedules its first reading.
    mutable QHash<QString, Folder> _folders;
    mutable QSet<QString> _pending;
    QSet<const void *> _entries;
    // The added folders by their path as text.
    QHash<QString, Entry *> _added_folders;
    // During a layout change of the file-system model: each persistent index of this model, with
    // the source row it maps to, or for an added row its entry.
    struct KeptIndex
    {
        QModelIndex index;
        QPersistentModelIndex source;
        const Entry *entry = nullptr;
    };
    std::vector<KeptIndex> _kept;
};

} // namespace ostrel
