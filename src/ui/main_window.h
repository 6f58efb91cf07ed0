#pragma once
// MainWindow: the program's only window. It owns every panel and the runner, lays them out in two
// splitters, wires their signals and keeps the title, file label and error badge up to date.
// One header; the implementation is split by concern:
//   main_window.cpp            construction, widget tree, title, pages
//   main_window_menus.cpp      menu bar, Edit routing, line-number setting
//   main_window_documents.cpp  New/Open/Save/Save As, unsaved-changes prompt, close, autosave
//   main_window_project.cpp    projects folder, New/Open/Close Folder, recent project
//   main_window_layout.cpp     minimise, maximise, restore, orientation
//   main_window_find.cpp       the find bar
//   main_window_run.cpp        running the current file, git push
//   main_window_updates.cpp    the update check
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTextCursor>

#include <functional>
#include <optional>

class CodeEditor;
class FileExplorer;
class InlineInputOutput;
class TerminalPanel;
class PythonRunner;
class RunSession;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QThread;
class QTimer;
class QWidget;
class UpdateWorker;
class QUrl;
struct ReleaseInfo;

inline constexpr const char *APP_NAME = "Ostrel";
inline constexpr const char *SETTINGS_ORGANIZATION = "Ostrel";
inline constexpr const wchar_t *APP_ID = L"org.ostrel.Ostrel";
extern const char *const DARK_STYLESHEET;
// The recent-project file ".ostrel_recent.json" in the user's home folder.
QString RECENT_PROJECT_FILE();

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Owned panels, used directly by the commands and by tests.
    CodeEditor *editor = nullptr;
    FileExplorer *explorer = nullptr;
    InlineInputOutput *output_panel = nullptr;
    TerminalPanel *terminal_panel = nullptr;

    // --- frame (main_window.cpp)
    void _update_title();
    void _show_welcome();
    void _show_editor();

    // --- documents (main_window_documents.cpp)
    void new_file();
    void open_file_dialog();
    void open_file(const QString &path);
    bool save_file();
    bool save_file_as();
    // The explorer's double-click: asks about unsaved changes before another file replaces them.
    void _open_file_from_explorer(const QString &path);
    // The New File entry made a file name: blank gives "untitled.py", ".py" is appended when missing.
    static QString _clean_new_file_name(const QString &entry);

    // --- project (main_window_project.cpp)
    void new_folder();
    void open_folder_dialog();
    void close_project();
    void load_recent_project();

    // --- menus (main_window_menus.cpp)
    void _edit_action(const QString &operation);
    void _set_line_number_mode(const QString &mode, bool persist = true);

    // --- layout (main_window_layout.cpp)
    void _restore_layout();
    void _restore_default_layout();
    void _minimize_explorer();
    void _minimize_bottom_panel();
    void _maximize_pane(const QString &pane);
    void _show_explorer();
    void _show_bottom_panel(const QString &which);
    void _toggle_output_orientation();
    void _focus_terminal();

    // --- find bar (main_window_find.cpp)
    // Invokable by name: the editor's context menu reaches it without knowing this class.
    Q_INVOKABLE void _open_search();
    void _close_search();
    void _on_search_text_changed(const QString &text);
    void _search_move(int step);

    // --- run (main_window_run.cpp)
    void run_file();
    void stop_running();
    void _run_or_stop();
    void _git_push();
    void _set_running_controls(bool running);

    // --- updates (main_window_updates.cpp)
    void _update_ostrel();
    void _on_update_check_finished(const ReleaseInfo &release);
    void _on_update_check_failed(const QString &message);
    void _on_update_check_thread_finished();
    // Seams for tests, set before a check starts. An empty factory makes a worker with the HTTPS
    // client; an empty open_url uses QDesktopServices::openUrl.
    static std::function<UpdateWorker *()> update_worker_factory;
    static std::function<bool(const QUrl &)> open_url;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void _build_widgets();
    void _build_layout();
    void _build_menu_and_shortcuts();
    void _on_modification_changed(bool modified);
    void _on_diagnostics_changed(int count);
    void _maybe_autosave();

    // private: documents and menus
    bool _confirm_discard_changes();
    QString _document_dialog_folder() const;
    // Source path and text of the last snapshot this window wrote; autosave skips an unchanged text.
    std::optional<std::pair<std::optional<QString>, QString>> _last_snapshot;

    // private: project
    // The projects folder "Ostrel_Projects" in the home folder; not created here.
    QString _project_root() const;
    // True when New Folder may go on: the projects folder exists or was created, or the user
    // picked another folder in its place (kept in _chosen_project_parent).
    bool _ensure_project_root();
    // Makes folder the project: window, explorer and terminal.
    void _enter_project(const QString &folder);
    // The folder picked in place of the declined projects folder; New Folder creates the project there.
    std::optional<QString> _chosen_project_parent;

    // private: layout
    // Requests the splitter sizes of the size rule for the window's current width and height.
    void _apply_layout_sizes();

    // private: find bar
    void _find_all_in_editor(const QString &pattern);
    void _highlight_range(int start, int end);
    void _clear_search_highlights();
    void _select_search_index(int idx);

    // private: run
    void _on_terminal_start_failed(const QString &command, const QString &reason);
    bool _git_push_pending = false;

    // private: updates
    void _abandon_update_check();
    // Set when the application is closing: a result that still arrives is dropped.
    bool _update_check_abandoned = false;

public:
    // State (see each concern's file for its meaning).
    std::optional<QString> _current_file_path;
    std::optional<QString> _current_folder;
    std::optional<QString> _maximized_pane;
    bool _explorer_minimized = false;
    bool _bottom_minimized = false;
    QString _output_orientation = QStringLiteral("horizontal");
    bool _project_root_permission_granted = false;
    QPointer<QThread> _update_thread;
    QPointer<UpdateWorker> _update_worker;
    QList<QTextCursor> _search_matches;
    int _search_index = -1;
    QTimer *_autosave_timer = nullptr;
    QAction *_stop_running_action = nullptr;
    QMap<QString, QAction *> _line_number_actions;

    // Owned widgets of the frame.
    PythonRunner *_runner = nullptr;
    RunSession *_run_session = nullptr;
    QLabel *_file_label = nullptr;
    QLabel *_error_badge = nullptr;
    QWidget *_search_bar = nullptr;
    QLineEdit *_search_input = nullptr;
    QPushButton *_search_prev = nullptr;
    QPushButton *_search_next = nullptr;
    QLabel *_search_count = nullptr;
    QPushButton *_search_close = nullptr;
    QWidget *_editor_container = nullptr;
    QWidget *_welcome_widget = nullptr;
    QStackedWidget *_editor_stack = nullptr;
    QWidget *_output_container = nullptr;
    QPushButton *_stop_running_button = nullptr;
    QPushButton *_output_orientation_button = nullptr;
    QTabWidget *_bottom_tabs = nullptr;
    QSplitter *_editor_and_output = nullptr;
    QSplitter *_main_splitter = nullptr;
};
