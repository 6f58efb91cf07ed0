#pragma once
// MainWindow: the program's only window. It builds the panels, wires their signals and keeps the
// title, file label and error badge up to date; the document and project commands are its own.
//   main_window.cpp            construction, widget tree, wiring, title, pages
//   main_window_menus.cpp      menu bar, Edit routing, line-number setting
//   main_window_documents.cpp  New/Open/Save/Save As, unsaved-changes prompt, close, autosave
//   main_window_project.cpp    projects folder, New/Open/Close Folder, recent project
//   main_window_run.cpp        running the current file, git push
//   main_window_recovery.cpp   recovery offered back, the open file's changes on disk asked about
//                              (the document itself is OpenDocument's), window state
//   main_window_start.cpp      the welcome page, the path given on the command line
// The panel layout is PanelLayout's (panel_layout.h), the update check UpdateCheck's
// (update_check.h).
#include "core/files/file_manager.h"
#include "core/files/open_document.h"
#include "ui/window/keyboard_reference.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTextCursor>

#include <optional>

class QAction;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QWidget;

namespace ostrel {

class CodeEditor;
enum class ThemeId;
struct RecoverySnapshot;
class FileExplorer;
class FindBar;
class InlineInputOutput;
class PaneFocus;
class PanelLayout;
class ManagePackagesDialog;
class PythonEnvironment;
class PythonRunner;
class RunSession;
class DebugSession;
class VariablesView;
class TerminalPanel;
class UpdateCheck;

inline constexpr const char *APP_NAME = "Ostrel";
// APP_NAME as text: the title of the window's message boxes.
inline QString app_name() { return QString::fromLatin1(APP_NAME); }
inline constexpr const char *SETTINGS_ORGANIZATION = "Ostrel";
inline constexpr const wchar_t *APP_ID = L"io.github.ostrel_ide.Ostrel";
// The recent-project file ".ostrel_recent.json" in the user's home folder.
QString RECENT_PROJECT_FILE();

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // --- document commands (main_window_documents.cpp)
    void new_file();
    void open_file_dialog();
    void open_file(const QString &path);
    bool save_file();
    bool save_file_as();
    // The file the editor's text belongs to; none for an untitled text.
    const std::optional<QString> &current_file_path() const { return _current_file_path; }
    // A typed file name made a Python file's: blank gives blank_name, ".py" is appended when missing.
    static QString clean_new_file_name(const QString &entry, const QString &blank_name = QStringLiteral("untitled.py"));

    // --- project commands (main_window_project.cpp)
    void new_folder();
    void open_folder_dialog();
    // Makes folder (tilde expanded, links resolved) the project, as Open Folder does once it is chosen.
    void open_folder(const QString &folder);
    void close_project();
    void load_recent_project();
    // The open project folder; none without a project.
    const std::optional<QString> &current_folder() const { return _current_folder; }

    // --- start (main_window_start.cpp)
    // The PATH given on the command line, once the start-up restore is done: a folder becomes the
    // project; a file opens, and its folder becomes the project unless the file lies in the
    // restored one. A missing or unreadable path leaves the start as it was, with the reason in the
    // status bar or a message box; nothing is created.
    void open_path_from_command_line(const QString &path);

    // --- run commands (main_window_run.cpp; the run itself is RunSession's)
    void run_file();
    void stop_running();
    // Runs the current file under the debugger, checked and saved as for run_file.
    void debug_file();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The first size: 1200x800, or maximised when the screen's free area is smaller.
    void _fit_first_size();
    void _build_widgets();
    void _build_layout();
    void _build_menu_and_shortcuts();
    // F6 and Shift+F6 round the panes, Escape from a console back to the editor.
    void _build_pane_focus();
    void _update_title();
    // The open document's file name, or "Untitled".
    QString _document_name() const;
    void _show_welcome();
    // The welcome page: its three commands, the line on running a file (main_window_start.cpp).
    void _build_welcome_page();
    // No project, no file and no text: what a first start (or one after Close Project) finds.
    bool _nothing_restored() const;
    // True when the existing path lies inside the open project folder (links resolved).
    bool _lies_in_current_project(const QString &path) const;
    void _show_editor();
    // Gives the keyboard focus to the editor, or to the welcome page while that is showing.
    void _focus_current_page();
    void _on_modification_changed(bool modified);
    void _on_diagnostics_changed(int count);

    // documents
    // The explorer's double-click: asks about unsaved changes before another file replaces them.
    void _open_file_from_explorer(const QString &path);
    // An entry renamed in the explorer: the open file and the project folder follow it.
    void _on_entry_renamed(const QString &from, const QString &to);
    // An entry deleted in the explorer: the open file, when it was that entry or lay inside it,
    // is closed after the unsaved-changes question (Save writes it back and keeps it open).
    void _on_entry_deleted(const QString &path);
    // The open file's row is the explorer's selection again (after a cancelled open or a rename).
    void _reveal_current_file();
    bool _confirm_discard_changes();
    QString _document_dialog_folder() const;

    // project
    // The projects folder "Ostrel_Projects" in the home folder; not created here.
    QString _project_root() const;
    // True when New Folder may go on: the projects folder exists or was created, or the user
    // picked another folder in its place (kept in _chosen_project_parent).
    bool _ensure_project_root();
    // Puts the caret on line (1-based; the last line of a shorter file) of file once all of it is
    // in the editor, unless another file was opened or the caret moved before.
    void _restore_caret_line(const QString &file, int line);
    // Makes folder the project: window, explorer and terminal.
    void _enter_project(const QString &folder);

    // menus
    void _set_line_number_mode(const QString &mode, bool persist = true);
    // One zoom step in (step > 0) or out for the editor, the Output and the Terminal together.
    void _zoom(int step);
    void _reset_zoom();
    // The Output and Terminal views take the editor's zoomed size.
    void _follow_editor_zoom();
    // View > Theme and View > Font...: applied at once and kept in the settings.
    void _set_theme(ThemeId theme);
    void _choose_font();
    void _apply_text_font(const QFont &font);
    // Every shortcut of the menus, then the editor's and the find bar's own keys.
    QList<KeyboardReference::Row> _keyboard_reference_rows() const;
    void _show_keyboard_reference();
    // Asks the Run File interpreter for its version without blocking, then shows the About box.
    void _show_about();
    void _show_about_box(const QString &python);

    // recovery and the open file on disk (main_window_recovery.cpp)
    // Arms the one-time recovery offer for the first paint and restores the window's state.
    void _set_up_recovery_and_session();
    // Offers the unsaved work the recovery store holds, newest document first, one after another;
    // runs once, after the first paint.
    void _offer_recovery();
    // Removes the readable snapshots of the snapshot's document (those the box could show).
    void _discard_readable_snapshots(const RecoverySnapshot &snapshot);
    // Another program changed or removed the open file: reload, mark or ask.
    void _on_changed_on_disk(OpenDocument::DiskChange kind);
    // Reads the open file again, the caret on the same line; false when it cannot be read.
    bool _reload_current_file();
    // Before a Save: true when the file on disk is as last read or written, gone, or the user
    // chose to overwrite it.
    bool _confirm_overwrite_changed_file();
    void _restore_window_state();
    void _save_window_state();
    // The open document: its path, the file on disk, the watch and the autosave snapshots.
    OpenDocument *_document = new OpenDocument(this);

    // Owned panels.
    CodeEditor *editor = nullptr;
    FileExplorer *explorer = nullptr;
    InlineInputOutput *output_panel = nullptr;
    TerminalPanel *terminal_panel = nullptr;
    PanelLayout *_layout = nullptr;
    PaneFocus *_pane_focus = nullptr;
    UpdateCheck *_update_check = nullptr;

    // The open document's path (read-only here; the document changes it).
    const std::optional<QString> &_current_file_path = _document->path();
    std::optional<QString> _current_folder;
    // The folder picked in place of the declined projects folder; New Folder creates the project there.
    std::optional<QString> _chosen_project_parent;
    bool _project_root_permission_granted = false;
    QMap<QString, QAction *> _line_number_actions;

    // Widgets of the frame.
    QLabel *_file_label = nullptr;
    QLabel *_error_badge = nullptr;
    QWidget *_editor_container = nullptr;
    QWidget *_welcome_widget = nullptr;
    QStackedWidget *_editor_stack = nullptr;
    QWidget *_output_container = nullptr;
    QPushButton *_output_orientation_button = nullptr;
    QTabWidget *_bottom_tabs = nullptr;
    QSplitter *_editor_and_output = nullptr;
    QSplitter *_main_splitter = nullptr;

    FindBar *_find_bar = nullptr;

    // --- run (main_window_run.cpp)
    void _run_or_stop();
    void _git_push();
    void _set_running_controls(bool running);
    void _on_terminal_start_failed(const QString &command, const QString &reason);
    // A clicked traceback location: opens the file (the open one, or one inside the project) at
    // the line; any other path is left alone.
    void _open_traceback_location(const QString &path, int line);
    // The run ended in a traceback: its last frame's line is marked when it is in the open file.
    void _mark_traceback_end(const QString &path, int line);
    // A clicked issue of the "Code Issues" report: the caret goes to its line and column.
    void _go_to_issue(int line, int nth_on_line);
    // F8 and Shift+F8: the caret to the next or previous issue, its message in the status bar.
    void _step_to_issue(int direction);
    // The file a printed traceback path names, when it may be opened (see traceback_path_to_open).
    std::optional<QString> _traceback_file(const QString &path) const;
    bool _git_push_pending = false;
    // The widget that had the keyboard when the running program started.
    QPointer<QWidget> _focus_before_run;
    PythonRunner *_runner = nullptr;
    RunSession *_run_session = nullptr;
    QAction *_stop_running_action = nullptr;
    QPushButton *_stop_running_button = nullptr;

    // --- the project's Python environment (main_window_environment.cpp)
    // Runs, debug runs, the Terminal and About use the open project's environment when it works,
    // else the python3 found on PATH; looked up on disk at each call.
    void _apply_python_environment();
    // Creates (or re-creates) the open project's environment off the GUI thread, the progress in
    // the status bar; the creation under way when there is one. None without a project.
    PythonEnvironment *_create_python_environment();
    bool _environment_being_created() const;
    // Run > Python Environment...: the interpreter in use; creates or re-creates the environment.
    void _show_python_environment();
    // Run > Manage Packages...: the package dialog on the project's environment, the package
    // name filled in when given.
    void _manage_packages(const QString &package = QString());
    // False (and the reason shown) when the project's environment is broken or being made.
    bool _python_environment_allows_run();
    PythonEnvironment *_python_environment = nullptr;
    QPointer<PythonEnvironment> _environment_maker;
    QPointer<ManagePackagesDialog> _packages_dialog;
    QLabel *_environment_progress = nullptr;

    // --- debugging (main_window_run.cpp; the session itself is DebugSession's)
    // What a run starts: the file, its working folder and the detected issues.
    struct RunTarget
    {
        QString path;
        QString folder;
        QStringList messages;          // what Python cannot run: nothing starts
        QStringList possible_problems; // likely mistakes listed above the run
    };
    // The checks and the save a run or a debug run needs first; none when nothing may start
    // (the status bar then says why).
    std::optional<RunTarget> _prepare_run();
    // F5: Continue while the debugger waits, else Debug File.
    void _debug_or_continue();
    void _set_debug_controls();
    void _show_variables();
    VariablesView *_variables_view = nullptr;
    DebugSession *_debug_session = nullptr;
    QPushButton *_debug_button = nullptr;
    QAction *_debug_action = nullptr;
    QList<QAction *> _paused_actions;
};

} // namespace ostrel
