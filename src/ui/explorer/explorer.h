#pragma once
// FileExplorer: the project folder as a tree with per-file issue counts, its file operations
// and the key-shortcut list. It never opens files or changes the project itself: it reports
// through signals that the main window connects, and the main window shows and hides the panel.
//
// The tree is rooted at the project folder's parent, and every other row of that parent is
// hidden, so the project folder is the single top-level row. The model reads folders on its own
// thread; rows of the parent that arrive after the hiding pass are hidden as they come.
#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QFileSystemModel;
class QLabel;
class QAction;
class QMenu;
class QProcess;
class QPushButton;
class QTreeView;
class QVBoxLayout;

namespace ostrel {

class ExplorerModel;

class FileExplorer : public QWidget
{
    Q_OBJECT
public:
    explicit FileExplorer(QWidget *parent = nullptr);

    // --- tree
    // An empty folder means no project.
    void set_root_folder(const QString &folder);
    // The project folder as given to set_root_folder, symbolic links resolved; none without one.
    std::optional<QString> project_folder() const { return _project_root; }
    // A count of 0 or less removes the path's count.
    void set_error_count(const QString &path, int count);
    // The count drawn for path, 0 when none; the key is the path text exactly.
    int error_count(const QString &path) const { return _error_counts.value(path, 0); }
    // Selects the file in the tree, expanding its folders. A file outside the project re-roots the
    // view at the file's folder until the next set_root_folder.
    void reveal_path(const QString &path);

    // Gives the tree the keyboard focus, its current row (or its first) selected.
    void focus_tree();

    // --- file operations, as the tree's context menu offers them
    // The context menu for the row at path, parented to the explorer; the caller owns it.
    QMenu *context_menu_for(const QString &path);
    void create_file_in(const QString &folder);
    void create_folder_in(const QString &folder);
    void rename_entry(const QString &path);
    void delete_entry(const QString &path);
    void copy_path(const QString &path);
    // Starts the file manager without blocking the window. A command still running after the
    // reveal timeout (5 s) is no longer waited for, but it is left running.
    void reveal_in_file_manager(const QString &path);
    // True while a started file-manager command is still waited for.
    bool reveal_pending() const { return !_reveal_process.isNull(); }
    void set_reveal_timeout(int ms) { _reveal_timeout_ms = ms; }

    // --- key-shortcut list
    // Lists the commands with a shortcut of the menus behind a menu bar's actions (its
    // QMenuBar::actions(), in order), each menu's entries before its submenus'.
    void populate_commands(const QList<QAction *> &menu_bar_actions);
    // Whether the section is set to be shown (not hidden), whatever the panel's own visibility.
    bool commands_section_shown() const;
    // Shows the section again while a project is open.
    void restore_commands_section();
    void toggle_commands_section();

signals:
    void file_double_clicked(const QString &path);
    // New File made this file (the main window opens it).
    void file_created(const QString &path);
    void minimize_requested();
    void maximize_requested();
    void commands_visibility_changed(bool visible);
    // Delete removed the entry (a file, or a folder with everything in it), as the model gives it.
    void entry_deleted(const QString &path);
    // An entry was renamed or moved from one path to another (both as the model gives them).
    void entry_renamed(const QString &from, const QString &to);

private:
    static QString _norm_path(const QString &path);
    void _on_double_clicked(const QModelIndex &index);
    // Opens the context menu for the row at pos (viewport coordinates); nothing on empty space.
    void _on_context_menu(const QPoint &pos);
    void _unhide_all_rows(const QModelIndex &parent);
    void _hide_other_rows(const QModelIndex &parent, int first, int last);
    void _forget_hidden_rows();
    void _select_row(const QString &path);
    void _set_commands_section_shown(bool shown);
    void _insert_commands_section();
    void _refresh(const QString &folder);

    QFileSystemModel *_model = nullptr;
    // The tree's model: _model's rows and the entries whose names Qt cannot list.
    ExplorerModel *_view = nullptr;
    QMap<QString, int> _error_counts;
    std::optional<QString> _project_root;
    QTreeView *_tree = nullptr;
    QWidget *_commands_section = nullptr;
    QWidget *_commands_header = nullptr;
    QLabel *_commands_label = nullptr;
    QPushButton *_commands_toggle = nullptr;
    QWidget *_commands_list = nullptr;
    QVBoxLayout *_commands_list_layout = nullptr;
    bool _commands_section_in_layout = true;
    QPersistentModelIndex _last_hidden_parent;
    // The project folder's normalised path while its parent's other rows are being hidden.
    QString _kept_row_path;
    QPointer<QProcess> _reveal_process;
    int _reveal_timeout_ms = 5000;
    QVBoxLayout *_layout = nullptr;
};

} // namespace ostrel
