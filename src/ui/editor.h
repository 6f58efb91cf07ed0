#pragma once
// CodeEditor: the one text editor of the main window. Its implementation is split by concern:
// editor.cpp (widget, gutter, line shading, underlines, zoom), editor_diagnostics.cpp (the
// analysis pass), editor_completion.cpp (the popup), editor_keys.cpp (editing keys and the
// context menu), editor_multicursor.cpp (multi-occurrence editing).
#include "core/python/issue_span.h"

#include <QMap>
#include <QPlainTextEdit>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

class DiagnosticsWorker;
struct DiagnosticsPass;
class LineNumberArea;
class PythonHighlighter;
class QCompleter;
class QMenu;
class QShortcut;
class QStringListModel;

class CodeEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr);
    ~CodeEditor() override;

    // --- widget, gutter, line shading, zoom (editor.cpp)
    // Returns false, with the error text in *error, for anything but "absolute", "relative", "hybrid".
    bool set_line_number_mode(const QString &mode, QString *error = nullptr);
    QString line_number_mode() const { return _line_number_mode; }
    int line_number_for(int line_number, int current_line) const;
    int line_number_area_width() const;
    void paint_line_numbers(QPaintEvent *event);
    void zoom_in();
    void zoom_out();

    // The characters the document really holds, paragraph separators as "\n"
    // (toPlainText() turns a no-break space into a plain space).
    QString raw_text() const;

    // --- diagnostics (editor_diagnostics.cpp)
    void _check_errors();
    QStringList get_error_messages();
    QList<int> _error_line_numbers() const;

    // Issue lists, filled by the diagnostics pass; tests may set them directly.
    IssueSpans _syntax_errors;
    IssueSpans _keyword_errors;
    IssueSpans _name_errors;
    std::optional<QString> _parse_error_message;

    // --- multi-occurrence editing (editor_multicursor.cpp)
    QShortcut *highlight_shortcut = nullptr;
    bool multi_cursor_active = false;
    QString _multi_cursor_word;
    QString _multi_cursor_replacement;
    QList<int> _multi_cursor_starts;
    int _multi_cursor_original_length = 0;
    void syntax_highlight_change();
    // Writes one key into every occurrence; false for keys that keep their ordinary meaning.
    bool _handle_multi_cursor_input(QKeyEvent *event);
    void _highlight_multi_cursor_occurrences();
    // Leaves the mode and brings back the line shading and the issue underlines.
    void _end_multi_cursor();

    // --- editing keys and context menu (editor_keys.cpp)
    bool _handle_auto_pairs(QKeyEvent *event);
    bool _handle_backspace();
    void _handle_auto_indent();
    void toggle_comment();
    // Tab and Backtab: block indent with a selection, else to the next multiple of 4 or one step back.
    void _indent_or_dedent(bool dedent);
    // The context menu, built anew for every right click; the caller owns it.
    QMenu *_build_context_menu();

    // --- completion popup (editor_completion.cpp)
    // Attribute names offered after "<module>." for a few well-known modules.
    static const QMap<QString, QStringList> MODULE_ATTRS;
    QString _word_under_cursor() const;
    void _show_completion();
    bool _accept_completion();
    // Global screen coordinates of the popup: above the cursor line when there is room, else below.
    QRect _completion_popup_geometry();
    // The placement rule on its own: cursor rectangle corners (global), popup size, screen area.
    static QRect _place_completion_popup(const QPoint &top_left, const QPoint &bottom_left, const QSize &size,
                                         const QRect &available);
    QStringListModel *completion_model() const { return _completion_model; }
    QCompleter *completer() const { return _completer; }
    // Closes the completion popup, e.g. when the keyboard moves to another panel.
    void hide_completion_popup();
    // When set, stands in for the available area of the screen under the cursor (tests pin it).
    std::optional<QRect> _completion_screen_override;

public slots:
    void _highlight_current_line();

signals:
    void diagnostics_changed(int count);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // editing keys (editor_keys.cpp)
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    // completion popup (editor_completion.cpp)
    bool eventFilter(QObject *watched, QEvent *event) override;

    // diagnostics (editor_diagnostics.cpp)

    // multi-occurrence editing (editor_multicursor.cpp)

private:
    void _update_line_number_area_width(int new_block_count);
    void _update_line_number_area(const QRect &rect, int dy);
    void _setup_completion();
    void _zoom_by(int delta);

    // --- editing keys (editor_keys.cpp): the tests of keyPressEvent, in their order
    bool _key_multi_cursor(QKeyEvent *event);
    bool _key_accept_completion(QKeyEvent *event);
    bool _key_auto_indent(QKeyEvent *event);
    bool _key_backspace(QKeyEvent *event);
    bool _key_take_word(QKeyEvent *event);
    bool _key_indentation(QKeyEvent *event);
    bool _key_zoom(QKeyEvent *event);
    bool _key_toggle_comment(QKeyEvent *event);
    bool _key_complete(QKeyEvent *event);
    bool _key_module_attributes(QKeyEvent *event);
    bool _key_down_on_last_line(QKeyEvent *event);

    // --- completion (editor_completion.cpp)
    void _reposition_completion_popup();
    void _position_completion_popup();
    // A cursor selecting the word under the text cursor, or without a selection when there is none.
    QTextCursor _word_cursor() const;
    // The identifier-character trigger, run after the default handling of a key with this text.
    void _complete_after_typing(const QString &text);
    void _trigger_module_attributes();
    // Module name when the word under the cursor directly follows "<module>." for a module of MODULE_ATTRS.
    QString _module_before_word() const;
    void _offer_module_attributes(const QString &module);
    void _offer_ranked_list();
    QString _completion_module;            // module whose attribute names the model holds, else empty
    QStringList _completion_ranked_backup; // the model's list from before those names replaced it
    bool _setting_module_attributes = false;

    // --- diagnostics (editor_diagnostics.cpp)
    void _setup_diagnostics();
    void _schedule_diagnostics();
    // from_worker: the result arrived after the edit, with the popup perhaps already open on it.
    void _apply_diagnostics(const std::shared_ptr<const DiagnosticsPass> &pass, bool from_worker = false);
    void _track_edit(int position, int removed, int added);
    DiagnosticsWorker *_diagnostics_worker = nullptr;
    QString _text_copy; // raw_text(), kept up to date edit by edit
    int _diagnostics_block_count = 1;
    int _diagnostics_revision = -1;

    // --- multi-occurrence editing (editor_multicursor.cpp)
    void _on_document_edit(int position, int removed, int added);
    bool _multi_cursor_editing = false;
    QMetaObject::Connection _multi_cursor_watch;

    QString _line_number_mode = QStringLiteral("absolute");
    LineNumberArea *_line_number_area = nullptr;
    PythonHighlighter *_highlighter = nullptr;
    int _last_diag_count = -1;
    QStringListModel *_completion_model = nullptr;
    bool _positioning_completion_popup = false;
    QCompleter *_completer = nullptr;

    friend class LineNumberArea;
};

// --- diagnostics helpers (editor_diagnostics.cpp)
namespace python {
struct ParseTree;
}
// The keyword the token text most likely misspells, or none.
std::optional<QString> _keyword_suggestion(const QString &token);
QSet<QString> _collect_defined_names(const python::ParseTree &tree);
// cursor_line is 1-based.
QSet<QString> _get_enclosing_scope_names(const python::ParseTree &tree, int cursor_line);
