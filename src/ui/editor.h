#pragma once
// CodeEditor: the one text editor of the main window. Its implementation is split by concern:
// editor.cpp (widget, gutter, line shading, underlines, zoom), editor_diagnostics.cpp (the
// analysis pass), editor_completion.cpp (the popup), editor_keys.cpp (editing keys and the
// context menu), editor_multicursor.cpp (multi-occurrence editing).
#include "core/python/issue_span.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QStringList>

#include <memory>

class LineNumberArea;
class PythonHighlighter;
class QCompleter;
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
    // The last pass with its text and cursor line: a re-ask for the same text and line (the title
    // update, a run) is answered from it instead of analysing the whole text again.
    struct DiagnosticsCache;
    std::shared_ptr<const DiagnosticsCache> _diagnostics_cache;

    // --- multi-occurrence editing (editor_multicursor.cpp)
    QShortcut *highlight_shortcut = nullptr;
    bool multi_cursor_active = false;
    QString _multi_cursor_word;
    QString _multi_cursor_replacement;
    QList<int> _multi_cursor_starts;
    int _multi_cursor_original_length = 0;
    void syntax_highlight_change();

    // --- editing keys and context menu (editor_keys.cpp)

    // --- completion popup (editor_completion.cpp)

public slots:
    void _highlight_current_line();

signals:
    void diagnostics_changed(int count);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // editing keys (editor_keys.cpp)

    // completion popup (editor_completion.cpp)

    // diagnostics (editor_diagnostics.cpp)

    // multi-occurrence editing (editor_multicursor.cpp)

private:
    void _update_line_number_area_width(int new_block_count);
    void _update_line_number_area(const QRect &rect, int dy);
    void _setup_completion();
    void _zoom_by(int delta);

    // --- completion (editor_completion.cpp)
    void _reposition_completion_popup();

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
