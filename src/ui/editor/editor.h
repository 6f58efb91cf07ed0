#pragma once
// CodeEditor: the one text editor of the main window. Its implementation is split by concern:
// editor.cpp (widget, gutter, highlight layers, zoom), editor_diagnostics.cpp (the analysis
// pass), editor_keys.cpp (editing keys, the context menu and the other input events),
// editor_loading.cpp (how a text goes in). Its parts with state of their own are classes it owns:
// the completion popup, multi-occurrence editing, the debugger's marks, the issue underlines and
// tooltips, and the loading of a big text in slices.
#include "core/python/issue.h"
#include "ui/editor/completion_controller.h"
#include "ui/editor/debug_marks.h"
#include "ui/editor/issue_marks.h"
#include "ui/editor/occurrence_editor.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class QMenu;
class QPainter;
class QTimer;

namespace ostrel {

class CodeDocumentLayout;
class DiagnosticsWorker;
struct DiagnosticsPass;
class LineNumberArea;
class PythonHighlighter;
class SliceLoader;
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
    {LineNumberMode::Absolute, "absolute", QT_TRANSLATE_NOOP("ostrel::MainWindow", "Absolute Line Numbers (Default)")},
    {LineNumberMode::Relative, "relative", QT_TRANSLATE_NOOP("ostrel::MainWindow", "Relative Line Numbers (Advanced)")},
    {LineNumberMode::Hybrid, "hybrid", QT_TRANSLATE_NOOP("ostrel::MainWindow", "Hybrid Line Numbers (Neovim)")},
};
std::optional<LineNumberMode> line_number_mode_from_text(const QString &text);
QString line_number_mode_text(LineNumberMode mode);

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
    // Zoom steps from the chosen or the default font size (negative: smaller); set_zoom_step
    // clamps to the smallest and largest size the zoom allows.
    int zoom_step() const;
    void set_zoom_step(int step);
    // Back to the size the editor started with, before any zoom step.
    void reset_zoom();
    // The family and point size the user chose for the text (none: the default font at the
    // theme's size). The zoom step stays on top of the size.
    void set_text_font(const std::optional<QFont> &font);
    const std::optional<QFont> &chosen_text_font() const { return _chosen_font; }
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
    bool loading() const;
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
    // Puts the caret at the start of the next issue after it (direction >= 0) or of the previous
    // one before it, in the order of the text, going round past either end; that issue, or none
    // when the text has no issue shown.
    std::optional<Issue> go_to_issue(int direction);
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
    // The issues shown, those of the last applied result (moved with the edits since).
    const IssueList &issues() const { return _issue_marks->issues(); }
    // The number of issues shown (one message each), from the last applied result.
    int issue_count() const { return _issue_marks->count(); }
    // The lines holding an issue, each once, in ascending order.
    QList<int> error_line_numbers() const { return _issue_marks->lines(); }
    // The issues' underlines, gutter colours and tooltips (issue_marks.h).
    IssueMarks *issue_marks() const { return _issue_marks; }

    // The debugger's line and breakpoints (debug_marks.h).
    DebugMarks *debug_marks() const { return _debug_marks; }
    // The 1-based line at y (pixels in the viewport and gutter), 0 below the last line.
    int line_at_y(int y) const;

    // Multi-occurrence editing (occurrence_editor.h).
    OccurrenceEditor *occurrences() const { return _occurrences; }

    // The completion popup (completion_controller.h).
    CompletionController *completion() const { return _completion; }

signals:
    void diagnostics_changed(int count);
    // A pass's result was applied: issues() and the underlines now show it.
    void diagnostics_applied();
    // The context menu's "Find": the window opens its find bar.
    void find_requested();
    // A big text that was loading is now wholly in the document.
    void loading_finished();
    // The whole text was replaced (set_document_text): positions kept in the old text mean
    // nothing in the new one.
    void text_replaced();
    // A paste or a drop was refused, for the reason given (a line over the length limit).
    void paste_refused(const QString &reason);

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

private:
    friend class LineNumberArea;

    // --- widget, gutter, layers (editor.cpp)
    void paint_line_numbers(QPaintEvent *event);
    // The background of the gutter row of a run's failed line (mark_error_line), under its number.
    void _paint_error_line_mark(QPainter &painter, int line, const QRect &row) const;
    // The gutter's tooltip: the issue messages of the line under the pointer (y in gutter pixels).
    void show_gutter_tooltip(const QPoint &position, const QPoint &global_position);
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
    // The point size of zoom step 0.
    int _base_point_size() const;
    void _highlight_current_line();
    // The syntax colours, highlight layers and gutter take the current theme's colours.
    void _apply_theme();
    // The only writer of the extra selections: every layer in a fixed order.
    void _merge_highlights();

    // A click on the gutter: a breakpoint toggled on the line there.
    void _gutter_clicked(const QPoint &position);
    // Scrolls line (1-based) into view without moving the caret: the user may be editing elsewhere.
    void _show_line_unmoved(int line);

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
    // raw_text() for a synchronous pass: the copy when it is known to hold exactly the document's
    // text (not before an edit's contentsChange has reached it), else raw_text().
    QString _text_for_pass();
    // Keeps _text_copy in step and moves or hides the shown spans until the next result.
    void _track_edit(int position, int removed, int added);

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
    // A closer the auto pairs put in. It is stepped over only while the caret has stayed between
    // it and its opener; once the caret leaves, it is an ordinary character.
    struct PendingCloser
    {
        QTextCursor opener; // at the opening character
        QTextCursor closer; // selecting the closing character
        bool left = false;  // the caret has left the pair
    };
    QList<PendingCloser> _pending_closers;
    // The index of the pending closer at position, -1 when none stands there.
    int _pending_closer_at(int position) const;
    // On every caret move: marks the pairs the caret is no longer inside.
    void _note_caret_for_pairs();
    // Drops the marked pairs. Called from key handling only, never from an edit's signals, so no
    // text cursor is freed while the document has its list of cursors set aside.
    void _forget_left_pairs();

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
    std::optional<QFont> _chosen_font;
    int _error_line_mark_revision = -1;
    DebugMarks *_debug_marks = nullptr;

    // --- texts going in (editor_loading.cpp)
    // A big text is wholly in: the diagnostics may look at it.
    void _on_loading_finished(bool paste, int end_position);
    // Keys that only move the caret or the selection: they need no more of the text than is in.
    static bool _key_only_moves(const QKeyEvent *event);
    // The document's characters as they stand, a load still going or not.
    QString _document_text() const;
    SliceLoader *_loader = nullptr;

    // State of the diagnostics: the issues shown, the worker that runs the passes (its
    // latest() pass answers a re-ask for the same text and line) and the copy of the text that
    // the edits keep up to date for it.
    IssueMarks *_issue_marks = nullptr;
    int _last_diag_count = -1;
    DiagnosticsWorker *_diagnostics_worker = nullptr;
    // raw_text(), kept up to date edit by edit while the text is long (editor_diagnostics.cpp).
    QString _text_copy;
    bool _keeping_text_copy = false;
    int _text_copy_revision = -1; // the document's revision when the copy last caught up with it
    int _diagnostics_block_count = 1;
    int _diagnostics_revision = -1;

    OccurrenceEditor *_occurrences = nullptr;

    CompletionController *_completion = nullptr;
};

} // namespace ostrel
