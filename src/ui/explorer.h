#pragma once
// FileExplorer: the project folder as a tree with per-file issue counts, its file operations
// and the key-shortcut list. It never opens files or changes the project itself: it reports
// through signals that the main window connects.
#include <QWidget>

class QMainWindow;

class FileExplorer : public QWidget
{
    Q_OBJECT
public:
    explicit FileExplorer(QWidget *parent = nullptr);

    // An empty folder means no project.
    void set_root_folder(const QString &folder);
    void set_error_count(const QString &path, int count);
    void populate_commands(QMainWindow *window);
    bool commands_section_shown() const;

public slots:
    void _toggle_commands_section();

signals:
    void file_double_clicked(const QString &path);
    void minimize_requested();
    void maximize_requested();
    void commands_visibility_changed(bool visible);
};
