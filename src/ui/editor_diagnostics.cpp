// The analysis pass of CodeEditor: runs on every text change, fills the issue lists,
// rebuilds the completion list and signals the issue count. The work itself is the
// non-visual run_diagnostics(); this file moves its results into the widget.
#include "ui/editor.h"

#include "core/python/diagnostics.h"
#include "ui/line_number_area.h"

#include <QHelpEvent>
#include <QSet>
#include <QToolTip>
#include <QStringListModel>
#include <QTextBlock>

struct CodeEditor::DiagnosticsCache
{
    QString text;
    int cursor_line = 0;
    DiagnosticsResult result;
};

void CodeEditor::_check_errors()
{
    const QString text = raw_text();
    const int cursor_line = textCursor().blockNumber() + 1;
    // Held locally: a handler of diagnostics_changed re-enters this pass (the title update).
    std::shared_ptr<const DiagnosticsCache> pass = _diagnostics_cache;
    if (!pass || pass->cursor_line != cursor_line || pass->text != text) {
        pass = std::make_shared<const DiagnosticsCache>(
            DiagnosticsCache{text, cursor_line, run_diagnostics(text, cursor_line)});
        _diagnostics_cache = pass;
    }
    apply_diagnostics(pass->result);
}

void CodeEditor::refresh_diagnostics()
{
    _diagnostics_cache.reset();
    _check_errors();
}

void CodeEditor::apply_diagnostics(const DiagnosticsResult &result)
{
    _issues.syntax_errors = result.syntax_errors;
    _issues.keyword_errors = result.keyword_errors;
    _issues.name_errors = result.name_errors;
    _issues.parse_error_message = result.parse_error_message;

    // Only a pass over text that parses rebuilds the list; an equal list is left in place, so an
    // open popup keeps its filter and current row.
    if (result.completions && _completion_model && _completion_model->stringList() != *result.completions)
        _completion_model->setStringList(*result.completions);

    _update_issue_layer();

    if (!result.parsed)
        return;
    const int count = result.issue_count();
    if (count != _last_diag_count) {
        _last_diag_count = count;
        emit diagnostics_changed(count);
    }
}

QStringList CodeEditor::get_error_messages()
{
    _check_errors();
    return diagnostic_messages(_issues.syntax_errors, _issues.keyword_errors, _issues.name_errors,
                               _diagnostics_cache ? _diagnostics_cache->text : raw_text());
}

QList<int> CodeEditor::error_line_numbers() const
{
    QList<int> lines;
    QSet<int> seen;
    for (const IssueSpans *spans : {&_issues.syntax_errors, &_issues.keyword_errors, &_issues.name_errors}) {
        for (const IssueSpan &span : *spans) {
            if (!seen.contains(span.line)) {
                seen.insert(span.line);
                lines.append(span.line);
            }
        }
    }
    return lines;
}

QStringList CodeEditor::_issue_messages_for_line(int line)
{
    // One message per span, in the order of the lists: syntax, keyword, name.
    const QStringList messages = get_error_messages();
    QStringList on_line;
    qsizetype index = 0;
    for (const IssueSpans *spans : {&_issues.syntax_errors, &_issues.keyword_errors, &_issues.name_errors}) {
        for (const IssueSpan &span : *spans) {
            if (span.line == line && index < messages.size())
                on_line.append(messages.at(index));
            ++index;
        }
    }
    return on_line;
}

bool CodeEditor::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QPlainTextEdit::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const int position = cursorForPosition(help->pos()).position();
    for (const QTextEdit::ExtraSelection &underline : _layers[std::size_t(HighlightLayer::Issues)]) {
        if (position >= underline.cursor.selectionStart() && position <= underline.cursor.selectionEnd()) {
            const int line = underline.cursor.block().blockNumber() + 1;
            QToolTip::showText(help->globalPos(), _issue_messages_for_line(line).join(QLatin1Char('\n')), viewport());
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

void CodeEditor::show_gutter_tooltip(const QPoint &position, const QPoint &global_position)
{
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid()) {
        const qreal bottom = top + blockBoundingRect(block).height();
        if (position.y() >= top && position.y() < bottom)
            break;
        top = bottom;
        block = block.next();
    }
    const QStringList messages = block.isValid() ? _issue_messages_for_line(block.blockNumber() + 1) : QStringList();
    if (messages.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(global_position, messages.join(QLatin1Char('\n')), _line_number_area);
}
