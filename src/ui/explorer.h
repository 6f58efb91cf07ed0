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

class ErrorCountDelegate;
class QBoxLayout;
class QFileSystemModel;
class QLabel;
class QMainWindow;
class QMenu;
class QProcess;
class QPushButton;
class QTreeView;
class QVBoxLayout;

// How the system file manager is asked to show an entry.
enum class RevealPlatform { Windows, MacOS, Other };

struct RevealCommand
{
    QString program;
    QStringList arguments;
};

// The file-manager command for path (a model path, "/" separators) on the given platform.
// Windows' explorer accepts only native separators after "/select,".
RevealCommand reveal_command(const QString &path, RevealPlatform platform);
RevealPlatform current_reveal_platform();

class FileExplorer : public QWidget
{
    Q_OBJECT
public:
    explicit FileExplorer(QWidget *parent = nullptr);

    // --- tree
    // An empty folder means no project.
    void set_root_folder(const QString &folder);
    // A count of 0 or less removes the path's count.
    void set_error_count(const QString &path, int count);
    // The count drawn for path, 0 when none; the key is the path text exactly.
    int error_count(const QString &path) const { return _error_counts.value(path, 0); }
    static QString _norm_path(const QString &path);
    void _on_double_clicked(const QModelIndex &index);

    // --- file operations (context menu of the tree)
    // Opens the context menu for the row at pos (viewport coordinates); nothing on empty space.
    void _on_context_menu(const QPoint &pos);
    // The context menu for the row at path, parented to the explorer; the caller owns it.
    QMenu *_build_context_menu(const QString &path);
    void _create_file(const QString &folder);
    void _create_folder(const QString &folder);
    void _rename(const QString &path);
    void _delete(const QString &path);
    void _copy_path(const QString &path);
    // Starts the file manager without blocking the window; a command still running after
    // _reveal_timeout_ms is no longer waited for (_reveal_process is cleared) but left running.
    void _reveal(const QString &path);

    // --- key-shortcut list
    void populate_commands(QMainWindow *window);
    // Whether the section is set to be shown (not hidden), whatever the panel's own visibility.
    bool commands_section_shown() const;
    void restore_commands_section();

public slots:
    // Selects the file in the tree, expanding its folders. A file outside the project re-roots the
    // view at the file's folder until the next set_root_folder. (A slot: the window may reach it
    // by name.)
    void reveal_path(const QString &path);
    void _toggle_commands_section();

signals:
    void file_double_clicked(const QString &path);
    void minimize_requested();
    void maximize_requested();
    void commands_visibility_changed(bool visible);

public:
    // State, read by ErrorCountDelegate and by tests.
    QFileSystemModel *_model = nullptr;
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

private:
    void _unhide_all_rows(const QModelIndex &parent);
    void _hide_other_rows(const QModelIndex &parent, int first, int last);
    void _forget_hidden_rows();
    void _select_row(const QString &path);
    void _set_commands_section_shown(bool shown);
    void _insert_commands_section();
    void _refresh(const QString &folder);

    QVBoxLayout *_layout = nullptr;
};
