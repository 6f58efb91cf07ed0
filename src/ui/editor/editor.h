#pragma once
// CodeEditor: the one text editor of the main window. Its implementation is split by concern:
// editor.cpp (widget, gutter, highlight layers, underlines, zoom), editor_diagnostics.cpp (the
// analysis pass), editor_completion.cpp (the popup), editor_keys.cpp (editing keys and the
// context menu), editor_multicursor.cpp (multi-occurrence editing).
#include "core/python/issue_span.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class QAbstractItemView;
class QCompleter;
class QMenu;
class QPainter;
class QStringListModel;
class QTimer;

namespace ostrel {

class CodeDocumentLayout;
class DiagnosticsWorker;
struct DiagnosticsPass;
class LineNumberArea;
class PythonHighlighter;
struct DiagnosticsResult;

// How the gutter numbers the lines. The words "absolute", "relative" and "hybrid" are the
// stored form; they are converted only where the setting is read or written.
enum class LineNumberMode { Absolute, Relative, Hybrid };
// Every mode once, in menu order: its stored word and its Line Numbers menu entry.
struct LineNumberModeName
{
    LineNumberMode mode;
    const char *stored;
    const char *menu_text;
};
inline constexpr LineNumberModeName LINE_NUMBER_MODE_NAMES[] = {
    {LineNumberMode::Absolute, "absolute", QT_TRANSLATE_NOOP("MainWindow", "Absolute Line Numbers (Default)")},
    {LineNumberMode::Relative, "relative", QT_TRANSLATE_NOOP("MainWindow", "Relative Line Numbers (Advanced)")},
    {LineNumberMode::Hybrid, "hybrid", QT_TRANSLATE_NOOP("MainWindow", "Hybrid Line Numbers (Neovim)")},
};
std::optional<LineNumberMode> line_number_mode_from_text(const QString &text);
QString line_number_mode_text(LineNumberMode mode);

// The issues of the last analysis pass, line numbers 1-based.
struct EditorIssues
{
    IssueSpans syntax_errors;
    IssueSpans keyword_errors;
    IssueSpans name_errors;
    std::optional<QString> parse_error_message;
};

class CodeEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    // The editor's extra selections, one list per concern; the editor merges them into what it
    // shows. Callers set or clear their own layer only.
    enum class HighlightLayer { CurrentLine, ExecutionLine, Issues, SearchMatches, Occurrences, Flash };
    // The gutter's column left of the numbers, for breakpoint dots and the debugger's arrow.
    static constexpr int GUTTER_MARK_WIDTH = 14;

    explicit CodeEditor(QWidget *parent = nullptr);
    ~CodeEditor() override;

    void set_line_number_mode(LineNumberMode mode);
    LineNumberMode line_number_mode() const { return _line_number_mode; }
    // The number the gutter shows beside line_number (1-based) with the caret on current_line.
    int line_number_for(int line_number, int current_line) const;
    int line_number_area_width() const;
    void zoom_in();
    void zoom_out();
    // Zoom steps from the default font size (negative: smaller); set_zoom_step clamps to the
    // smallest and largest size the zoom allows.
    int zoom_step() const;
    void set_zoom_step(int step);
    // Back to the size the editor started with, before any zoom step.
    void reset_zoom();
    // Comments the selected lines (or the caret's line) out, or back in when all already are.
    void toggle_comment();

    // The characters the document really holds, paragraph separators as "\n"
    // (toPlainText() turns a no-break space into a plain space). A text still loading is put
    // in whole first, so the answer is always the complete text.
    QString raw_text();
    // Replaces the whole text, as setPlainText does, for a text that may be big (opening a file).
    // A big text goes in a slice at a time (editor_loading.cpp): its first screen at once, the
    // rest from the event loop, with undo off until it is in. The lines away from the screen are
    // coloured only once they are about to be shown. An empty text clears the editor.
    void set_document_text(const QString &text);
    // True while a big text (set_document_text or a paste) is still going into the document.
    // The issue lists and the diagnostics wait until it is in.
    bool loading() const { return _loading; }
    // Puts the rest of a text still loading into the document now.
    void finish_loading();

    // Replaces or clears one highlight layer; every other layer stays as it is. The search layer
    // is held in document order. extraSelections() holds the entries of the visible lines only.
    void set_highlights(HighlightLayer layer, const QList<QTextEdit::ExtraSelection> &selections);
    void clear_highlights(HighlightLayer layer);

    // --- going to a line and marking it (editor.cpp)
    // Puts the caret at the start of line (1-based; a line past the end means the last line),
    // centres it in the view and marks it for a moment (flash_line).
    void go_to_line(int line);
    // Shades the whole of line (1-based) for about a second and a half, above the other layers.
    void flash_line(int line);
    // Marks the gutter number of line (1-based) as the line a run failed on, until the text is
    // next edited or the mark is cleared; one line at a time.
    void mark_error_line(int line);
    void clear_error_line_mark();
    std::optional<int> error_line_mark() const { return _error_line_mark; }

    // --- diagnostics (editor_diagnostics.cpp)
    // The messages of the current text's issues (brings the analysis up to date first).
    QStringList get_error_messages();
    // Takes one pass's result (of the current text): issue lists, underlines, completion list and
    // the diagnostics_changed signal. The editor's own passes end here; a pass run elsewhere can too.
    void apply_diagnostics(const DiagnosticsResult &result);
    const EditorIssues &issues() const { return _issues; }
    // The number of issues shown (one message each), from the last applied result.
    int issue_count() const
    {
        return int(_issues.syntax_errors.size() + _issues.keyword_errors.size() + _issues.name_errors.size());
    }
    // The lines holding an issue, each once, in the order the issue lists name them.
    QList<int> error_line_numbers() const;

    // --- debugger marks (editor_debug_marks.cpp)
    // The line (1-based) the debugger stopped on: shaded, marked with an arrow in the gutter and
    // scrolled into view; 0 clears it. The mark is anchored to the text, so it moves with edits.
    void set_execution_line(int line);
    // The marked line now (after edits), 0 when none.
    int execution_line() const;
    // The text was edited since the program started: the mark is drawn as an outline on a paler
    // line, since the program runs code that no longer reads like this.
    void set_execution_source_changed(bool changed);
    bool execution_source_changed() const { return _execution_source_changed; }
    // Breakpoints, 1-based lines in ascending order. They are anchored to the text: edits move
    // them with their lines, and a deleted line takes its breakpoint along.
    QList<int> breakpoint_lines() const;
    // Replaces the breakpoints without emitting breakpoints_changed (the debugger's answer).
    void set_breakpoint_lines(const QList<int> &lines);
    // Removes the breakpoint on the line, or sets one there; a line without code (blank or only
    // a comment) puts it on the next line that has some. Emits breakpoints_changed.
    void toggle_breakpoint(int line);
    // The 1-based line at y (pixels in the viewport and gutter), 0 below the last line.
    int line_at_y(int y) const;

    // --- multi-occurrence editing (editor_multicursor.cpp)
    bool occurrence_editing() const { return _multi_cursor_active; }

    // --- completion popup (editor_completion.cpp)
    QAbstractItemView *completion_popup() const;
    QStringListModel *completion_model() const { return _completion_model; }
    // Closes the completion popup, e.g. when the keyboard moves to another panel.
    void hide_completion_popup();
    // When set, stands in for the available area of the screen under the cursor (tests pin it).
    void set_completion_screen_area(std::optional<QRect> area) { _completion_screen_override = area; }
    // The placement rule of the popup: cursor rectangle corners (global), popup size, screen area.
    // Above the cursor line when there is room, else below, always inside the area.
    static QRect place_completion_popup(const QPoint &top_left, const QPoint &bottom_left, const QSize &size,
                                        const QRect &available);

signals:
    void diagnostics_changed(int count);
    // A pass's result was applied: issues() and the underlines now show it.
    void diagnostics_applied();
    // The context menu's "Find": the window opens its find bar.
    void find_requested();
    // Multi-occurrence editing began or ended: the status line to show, empty when it ended.
    void occurrence_status_changed(const QString &status);
    // A breakpoint was set or removed by the user (a gutter click): the lines now.
    void breakpoints_changed(const QList<int> &lines);
    // A big text that was loading is now wholly in the document.
    void loading_finished();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Tooltips over the issue underlines.
    bool viewportEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class LineNumberArea;

    // --- widget, gutter, layers (editor.cpp)
    void paint_line_numbers(QPaintEvent *event);
    // The background of the gutter row of a run's failed line (mark_error_line), under its number.
    void _paint_error_line_mark(QPainter &painter, int line, const QRect &row) const;
    // The gutter's tooltip: the issue messages of the line under the pointer (y in gutter pixels).
    void show_gutter_tooltip(const QPoint &position, const QPoint &global_position);
    // The messages of the issues on line (1-based), as the diagnostics word them.
    QStringList _issue_messages_for_line(int line);
    void _update_line_number_area_width(int new_block_count);
    void _update_line_number_area(const QRect &rect, int dy);
    // Colours the waiting lines of the view before anything lays them out or paints them.
    void _colour_shown_lines();
    // The view scrolled: the lines it showed are released once the event has been handled.
    void _note_scroll();
    // Frees the colours and shaped text of the lines that left the view since the last release.
    void _release_left_lines();
    // Frees the colours and shaped text of lines from..to (0-based block numbers).
    void _release_lines(int from, int to);
    // The lines in view, 0-based, without laying any out (the last one is an upper bound).
    std::pair<int, int> _lines_in_view() const;
    void _zoom_by(int delta);
    void _highlight_current_line();
    // Rebuilds the underlines from the issue lists and shows those in view.
    void _update_issue_layer();
    // The underlines of lines first..last (1-based) as extra selections, in the lists' order.
    QList<QTextEdit::ExtraSelection> _underlines_on(int first, int last) const;
    // The only writer of the extra selections: every layer in a fixed order.
    void _merge_highlights();

    // --- debugger marks (editor_debug_marks.cpp)
    // Paints the breakpoint dot and the execution arrow of one gutter row.
    void _paint_debug_marks(QPainter &painter, int line, int top, int height);
    void _gutter_clicked(const QPoint &position);
    // The line of a breakpoint's cursor, 0 once its line has been deleted.
    int _breakpoint_line(const QTextCursor &cursor) const;
    void _update_execution_layer();

    // --- diagnostics (editor_diagnostics.cpp)
    void _setup_diagnostics();
    // Hands the changed text to the worker (a small text is analysed at once).
    void _schedule_diagnostics();
    // The synchronous pass for the current text.
    void _check_errors();
    // from_worker: the result arrived after the edit, with the popup perhaps already open on it.
    void _apply_diagnostics(const std::shared_ptr<const DiagnosticsPass> &pass, bool from_worker = false);
    void _apply_result(const DiagnosticsResult &result, bool from_worker);
    // The text as the document holds it now: the copy kept in step, else one made now.
    QString _current_text() const;
    // Keeps _text_copy in step and moves or hides the shown spans until the next result.
    void _track_edit(int position, int removed, int added);

    // --- multi-occurrence editing (editor_multicursor.cpp)
    void syntax_highlight_change();
    // Writes one key into every occurrence; false for keys that keep their ordinary meaning.
    bool _handle_multi_cursor_input(QKeyEvent *event);
    void _highlight_multi_cursor_occurrences();
    // Leaves the mode and drops its highlights.
    void _end_multi_cursor();
    void _on_document_edit(int position, int removed, int added);
    // Ends the mode when the caret stands in none of the occurrences.
    void _on_caret_moved();

    // --- editing keys and context menu (editor_keys.cpp): the tests of keyPressEvent, in their order
    bool _key_multi_cursor(QKeyEvent *event);
    bool _key_accept_completion(QKeyEvent *event);
    bool _handle_auto_pairs(QKeyEvent *event);
    bool _key_auto_indent(QKeyEvent *event);
    bool _key_backspace(QKeyEvent *event);
    bool _key_take_word(QKeyEvent *event);
    bool _key_indentation(QKeyEvent *event);
    bool _key_zoom(QKeyEvent *event);
    bool _key_toggle_comment(QKeyEvent *event);
    bool _key_complete(QKeyEvent *event);
    bool _key_module_attributes(QKeyEvent *event);
    bool _key_down_on_last_line(QKeyEvent *event);
    bool _handle_backspace();
    void _handle_auto_indent();
    // Tab and Backtab: block indent with a selection, else to the next multiple of 4 or one step back.
    void _indent_or_dedent(bool dedent);
    // The context menu, built anew for every right click; the caller owns it.
    QMenu *_build_context_menu();

    // --- completion (editor_completion.cpp)
    void _setup_completion();
    QString _word_under_cursor() const;
    // A cursor selecting the word under the text cursor, or without a selection when there is none.
    QTextCursor _word_cursor() const;
    void _show_completion();
    bool _accept_completion();
    // Global screen coordinates of the popup: above the cursor line when there is room, else below.
    QRect _completion_popup_geometry();
    void _reposition_completion_popup();
    void _position_completion_popup();
    // The identifier-character trigger, run after the default handling of a key with this text.
    void _complete_after_typing(const QString &text);
    // After a "." has gone in: offers the module's names when "<module>." stands before the cursor.
    void _trigger_module_attributes();
    // The module name, dotted ones ("os.path") included, when the word under the cursor (possibly
    // empty) directly follows "<module>." for a module with an attribute list; else empty.
    QString _module_before_word() const;
    // Whether the popup has something to complete: a word under the cursor, or the cursor right
    // after "<module>." while the model holds that module's names.
    bool _has_completion_context() const;
    void _offer_module_attributes(const QString &module);
    void _offer_ranked_list();

    // State of the widget and gutter.
    LineNumberMode _line_number_mode = LineNumberMode::Absolute;
    LineNumberArea *_line_number_area = nullptr;
    PythonHighlighter *_highlighter = nullptr;
    CodeDocumentLayout *_layout = nullptr; // the document's, which it owns
    std::pair<int, int> _view_lines{-1, -1};   // _lines_in_view() at the last scroll
    QList<std::pair<int, int>> _left_lines;     // lines in view before a scroll, not yet released
    QTimer *_release_timer = nullptr;
    std::array<QList<QTextEdit::ExtraSelection>, std::size_t(HighlightLayer::Flash) + 1> _layers;
    QTimer *_flash_timer = nullptr;
    std::optional<int> _error_line_mark;
    int _error_line_mark_revision = -1;
    // Debugger marks, anchored in the text so that they move with edits.
    QList<QTextCursor> _breakpoints;
    std::optional<QTextCursor> _execution_line;
    bool _execution_source_changed = false;

    // --- loading a big text (editor_loading.cpp)
    // Starts putting text from `from` on into the document at `at`, a slice at a time. A paste
    // keeps undo on and makes the whole text one undo step; a new text keeps undo off meanwhile.
    void _start_loading(const QString &text, qsizetype from, const QTextCursor &at, bool paste);
    void _load_some();
    // Inserts the next piece of about `chars` characters, whole lines; returns its length.
    qsizetype _insert_load_piece(qsizetype chars);
    void _end_loading();
    // Keys that only move the caret or the selection: they need no more of the text than is in.
    static bool _key_only_moves(const QKeyEvent *event);
    // Stops a load without putting the rest in (the whole text is being replaced).
    void _cancel_loading();
    // The document's characters as they stand, a load still going or not.
    QString _document_text() const;

    bool _loading = false;
    bool _load_is_paste = false;
    QString _load_text;
    qsizetype _load_at = 0;   // the next character of _load_text to put in
    qsizetype _load_piece_chars = 0; // the size of the next piece
    QTextCursor _load_cursor; // where it goes
    QTimer *_load_timer = nullptr;

    // State of the diagnostics: the issue lists shown, the worker that runs the passes (its
    // latest() pass answers a re-ask for the same text and line) and the copy of the text that
    // the edits keep up to date for it.
    EditorIssues _issues;
    // Every issue's underline by line and columns, in line order. Only those in view become
    // extra selections (with a text cursor each, which every edit would have to move), so a
    // text with thousands of issues costs a keystroke no more than one with a few.
    struct Underline
    {
        int line = 0;  // 1-based
        int start = 0; // column
        int end = -1;  // column after the last; -1: one character, within the line
        int order = 0; // place in the issue lists: syntax, keyword, name, each in its own order
    };
    std::vector<Underline> _underlines;
    // The first underline on line (1-based) or after it.
    std::vector<Underline>::const_iterator _first_underline_from(int line) const;
    int _last_diag_count = -1;
    DiagnosticsWorker *_diagnostics_worker = nullptr;
    // raw_text(), kept up to date edit by edit while the text is long (editor_diagnostics.cpp).
    QString _text_copy;
    bool _keeping_text_copy = false;
    int _diagnostics_block_count = 1;
    int _diagnostics_revision = -1;

    // State of multi-occurrence editing.
    bool _multi_cursor_active = false;
    QString _multi_cursor_word;
    QString _multi_cursor_replacement;
    QList<int> _multi_cursor_starts;
    int _multi_cursor_original_length = 0;
    bool _multi_cursor_editing = false;
    QMetaObject::Connection _multi_cursor_watch;

    // State of the completion popup.
    QStringListModel *_completion_model = nullptr;
    QCompleter *_completer = nullptr;
    bool _positioning_completion_popup = false;
    std::optional<QRect> _completion_screen_override;
    QString _completion_module;            // module whose attribute names the model holds, else empty
    QStringList _completion_ranked_backup; // the model's list from before those names replaced it
    bool _setting_module_attributes = false;
};

} // namespace ostrel
