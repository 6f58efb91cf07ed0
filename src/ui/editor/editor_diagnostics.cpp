// The analysis pass of CodeEditor. Every change of the text hands a snapshot of it to the
// editor's DiagnosticsWorker, which runs the non-visual run_diagnostics() on its own thread; the
// result of the newest snapshot comes back to this thread, replaces the issues, rebuilds the
// completion list and signals the issue count. Until it arrives the issues shown are those of the
// last result, moved with the edits and hidden on the edited lines, so that no underline ever
// points at characters it was not found on. _check_errors() is the synchronous form, for callers
// that need the result for the current text at once (a run, the messages).
#include "ui/editor/editor.h"

#include "core/python/diagnostics.h"
#include "core/python/diagnostics_worker.h"
#include "ui/editor/completion_controller.h"
#include "ui/editor/line_number_area.h"
#include "ui/editor/slice_loader.h"

#include <QHelpEvent>
#include <QSet>
#include <QTextBlock>
#include <QToolTip>

namespace ostrel {

namespace {

// Texts up to this size are analysed inside the change itself: their pass costs well under a
// millisecond, less than handing the text to another thread and waiting for the answer, and
// their results are there as soon as the key is processed.
constexpr qsizetype INLINE_PASS_CHARS = 8 * 1024;

// A text longer than this keeps a copy of itself in step with the document, edit by edit, for
// the passes: copying it out of the document for every keystroke would cost several milliseconds
// (5 to 10 ms at 100,000 lines). A shorter text is copied out of the document for each pass
// (about a millisecond at 20,000 lines, once the key is painted), so that no second copy of it
// stays resident.
constexpr int KEEP_COPY_CHARS = 1000 * 1000;

// The characters of the document from `from` up to `to`, paragraph separators as "\n".
QString document_range(const QTextDocument &document, int from, int to)
{
    QString out;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        const int start = block.position();
        const QString text = block.text();
        const int s = std::max(from - start, 0);
        const int e = std::min(to - start, int(text.size()));
        if (e > s)
            out += QStringView(text).mid(s, e - s);
        const int separator = start + int(text.size());
        if (separator >= from && separator < to && block.next().isValid())
            out += QLatin1Char('\n');
    }
    return out;
}

} // namespace

void CodeEditor::_setup_diagnostics()
{
    _diagnostics_worker = new DiagnosticsWorker(this);
    connect(_diagnostics_worker, &DiagnosticsWorker::finished, this,
            [this](const std::shared_ptr<const DiagnosticsPass> &pass) { _apply_diagnostics(pass, true); });
    connect(document(), &QTextDocument::contentsChange, this, &CodeEditor::_track_edit);
    connect(this, &QPlainTextEdit::textChanged, this, &CodeEditor::_schedule_diagnostics);
}

void CodeEditor::_schedule_diagnostics()
{
    // A text still loading gets its pass once it is wholly in.
    if (_loader->loading())
        return;
    const int cursor_line = textCursor().blockNumber() + 1;
    if (_keeping_text_copy) {
        // The copy kept edit by edit is handed over as it is (shared until the next edit).
        _diagnostics_worker->request(_text_copy, cursor_line);
        return;
    }
    if (document()->characterCount() - 1 <= INLINE_PASS_CHARS) {
        _apply_diagnostics(_diagnostics_worker->run_now(_document_text(), cursor_line));
        return;
    }
    // Copying the text out of the document takes about a millisecond at 20,000 lines: it is
    // done once the edit is painted, and once for all the edits of one turn of the event loop.
    // A text that began loading meanwhile is asked for again once it is wholly in.
    _diagnostics_worker->request_soon([this]() -> std::optional<std::pair<QString, int>> {
        if (_loader->loading())
            return std::nullopt;
        return std::make_pair(_document_text(), textCursor().blockNumber() + 1);
    });
}

QString CodeEditor::_current_text() const
{
    return _keeping_text_copy ? _text_copy : _document_text();
}

QString CodeEditor::_text_for_pass()
{
    finish_loading();
    // The copy catches up in the edit's contentsChange; a caller may ask before that (from among
    // the edit's signals), when the document's revision has already moved on. Copying a long text
    // out of the document instead costs several milliseconds.
    if (_keeping_text_copy && _text_copy_revision == document()->revision()
        && _text_copy.size() == document()->characterCount() - 1)
        return _text_copy;
    return _document_text();
}

void CodeEditor::_check_errors()
{
    _apply_diagnostics(_diagnostics_worker->run_now(_text_for_pass(), textCursor().blockNumber() + 1));
}

void CodeEditor::_apply_diagnostics(const std::shared_ptr<const DiagnosticsPass> &pass, bool from_worker)
{
    // Held by the argument: a handler of diagnostics_changed re-enters through _check_errors
    // (the title update), which answers from this same pass.
    _apply_result(pass->result, from_worker);
}

void CodeEditor::apply_diagnostics(const DiagnosticsResult &result)
{
    _apply_result(result, false);
}

void CodeEditor::_apply_result(const DiagnosticsResult &result, bool from_worker)
{
    _issues = result.issues;
    sort_issues(_issues); // a result made elsewhere may come in another order

    // Only a pass over text that parses rebuilds the list.
    if (result.completions)
        _completion->take_ranked_list(*result.completions, from_worker);

    _update_issue_layer();

    if (result.parsed) {
        const int count = result.issue_count();
        if (count != _last_diag_count) {
            _last_diag_count = count;
            emit diagnostics_changed(count);
        }
    }
    emit diagnostics_applied();
}

void CodeEditor::_track_edit(int position, int removed, int added)
{
    // The copy of a long text: the reported range replaced by what the document now holds there.
    // A change of colours only reports its range too; replacing it with itself is harmless.
    const int length = document()->characterCount() - 1; // without the closing separator
    if (length > KEEP_COPY_CHARS) {
        const int old_end = std::min(position + removed, int(_text_copy.size()));
        const int new_end = std::min(position + added, length);
        bool in_step = _keeping_text_copy && position <= _text_copy.size() && old_end >= position && new_end >= position;
        if (in_step) {
            _text_copy.replace(position, old_end - position, document_range(*document(), position, new_end));
            in_step = _text_copy.size() == length;
        }
        if (!in_step) // the text just grew this long (or, not expected, the copy lost step)
            _text_copy = _document_text();
        _keeping_text_copy = true;
        _text_copy_revision = document()->revision();
    } else if (_keeping_text_copy) {
        _keeping_text_copy = false;
        _text_copy = QString();
        _text_copy_revision = -1;
    }

    const int block_count = document()->blockCount();
    const int delta = block_count - _diagnostics_block_count;
    _diagnostics_block_count = block_count;
    // Re-colouring reports a change too, without touching the text: the spans still fit.
    const int revision = document()->revision();
    if (revision == _diagnostics_revision)
        return;
    _diagnostics_revision = revision;
    // A small text gets its pass inside this change (textChanged follows), which replaces the spans.
    if (length <= INLINE_PASS_CHARS)
        return;
    if (_issues.isEmpty())
        return;
    // The issues shown already describe this text when a synchronous pass ran among the edit's
    // signals: nothing was asked of the worker since, and that pass's text is this one.
    const std::shared_ptr<const DiagnosticsPass> shown = _diagnostics_worker->latest();
    if (shown && shown->generation == 0 && !_diagnostics_worker->pending()
        && shown->text == TextDigest::of(_current_text()))
        return;

    // Lines are 1-based. The edit replaced the old lines first..first+old_lines with the new
    // lines first..first+new_lines; issues on the replaced lines are hidden until the next
    // result, those below move by the change in the number of lines (and stay in order).
    const int first = document()->findBlock(position).blockNumber() + 1;
    const int new_lines = document()->findBlock(position + added).blockNumber() + 1 - first;
    const int old_lines = new_lines - delta;
    bool changed = false;
    for (qsizetype i = _issues.size() - 1; i >= 0; --i) {
        Issue &issue = _issues[i];
        if (issue.line < first)
            continue;
        if (issue.line <= first + old_lines) {
            _issues.removeAt(i);
            changed = true;
        } else if (delta != 0) {
            issue.line += delta;
            changed = true;
        }
    }
    if (changed)
        _update_issue_layer();
}

QStringList CodeEditor::get_error_messages()
{
    // An unchanged text is answered from the last pass, whatever line the cursor moved to.
    _apply_diagnostics(_diagnostics_worker->run_now(_text_for_pass(), textCursor().blockNumber() + 1));
    return diagnostic_messages(_issues);
}

QList<int> CodeEditor::error_line_numbers() const
{
    QList<int> lines;
    for (const Issue &issue : _issues) {
        if (lines.isEmpty() || lines.last() != issue.line)
            lines.append(issue.line);
    }
    return lines;
}

QStringList CodeEditor::_issue_messages_for_line(int line)
{
    // The issues shown on that line, as the run report lists them.
    QStringList messages;
    const auto from = std::lower_bound(_issues.cbegin(), _issues.cend(), line,
                                       [](const Issue &issue, int n) { return issue.line < n; });
    for (auto it = from; it != _issues.cend() && it->line == line; ++it)
        messages << it->text();
    return messages;
}

bool CodeEditor::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QPlainTextEdit::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const int position = cursorForPosition(help->pos()).position();
    const int line = document()->findBlock(position).blockNumber() + 1;
    for (const QTextEdit::ExtraSelection &underline : _underlines_on(line, line)) {
        if (position >= underline.cursor.selectionStart() && position <= underline.cursor.selectionEnd()) {
            QToolTip::showText(help->globalPos(), _issue_messages_for_line(line).join(QLatin1Char('\n')), viewport());
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

void CodeEditor::show_gutter_tooltip(const QPoint &position, const QPoint &global_position)
{
    const int line = line_at_y(position.y());
    const QStringList messages = line > 0 ? _issue_messages_for_line(line) : QStringList();
    if (messages.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(global_position, messages.join(QLatin1Char('\n')), _line_number_area);
}

} // namespace ostrel
