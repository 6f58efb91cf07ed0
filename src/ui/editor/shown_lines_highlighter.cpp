#include "ui/editor/shown_lines_highlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace ostrel {

namespace {

// A change spanning more lines than this leaves them waiting for colour_now().
constexpr int COLOUR_AT_ONCE_BLOCKS = 200;

} // namespace

ShownLinesHighlighter::ShownLinesHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    _formats.append(QTextCharFormat());
    // QSyntaxHighlighter colours every changed line inside the change; this highlighter decides
    // itself which lines are coloured at once and which wait. The lines of a small change are
    // coloured from inside the document's report of it, without an edit block: one opened there
    // would report the change again before its other listeners had it.
    disconnect(document, &QTextDocument::contentsChange, this, nullptr);
    connect(document, &QTextDocument::contentsChange, this, &ShownLinesHighlighter::_on_contents_change);
}

ShownLinesHighlighter::~ShownLinesHighlighter()
{
    // QSyntaxHighlighter's destructor clears the formats, a change of the document this
    // highlighter must no longer hear of.
    if (QTextDocument *doc = document())
        disconnect(doc, &QTextDocument::contentsChange, this, &ShownLinesHighlighter::_on_contents_change);
}

ShownLinesHighlighter::BigChange::BigChange(ShownLinesHighlighter &highlighter, ChangeKind kind)
    : _highlighter(highlighter), _kind(kind)
{
    ++(_kind == ChangeKind::NewText ? _highlighter._new_text : _highlighter._pieces);
}

ShownLinesHighlighter::BigChange::~BigChange()
{
    --(_kind == ChangeKind::NewText ? _highlighter._new_text : _highlighter._pieces);
}

int ShownLinesHighlighter::format_index(const QTextCharFormat &format)
{
    const qsizetype at = _formats.indexOf(format);
    if (at >= 0)
        return int(at);
    Q_ASSERT(_formats.size() < 256); // a format index is kept in one byte per character
    _formats.append(format);
    return int(_formats.size() - 1);
}

void ShownLinesHighlighter::replace_format(int index, const QTextCharFormat &format)
{
    _formats[index] = format;
}

void ShownLinesHighlighter::LineColours::set(int start, int length, int format)
{
    if (!_kinds) {
        _highlighter.setFormat(start, length, _highlighter._formats.at(format));
        return;
    }
    // setFormat's rule: a later colouring replaces an earlier one over the characters it covers.
    const int size = int(_kinds->size());
    if (start < 0 || start >= size)
        return;
    std::fill(_kinds->begin() + start, _kinds->begin() + std::min(start + length, size), (unsigned char)format);
}

void ShownLinesHighlighter::highlightBlock(const QString &text)
{
    LineColours colours(*this, nullptr);
    colour_line(text, colours);
}

void ShownLinesHighlighter::_on_contents_change(int from, int removed, int added)
{
    QTextDocument *doc = document();
    // Waiting ranges move with the text; what was removed from them is gone.
    // Only the lines between the ends of a plain insertion, or of a new text, are known to be new;
    // the report of an edit block covers old lines as well, with the formats of their old text.
    const bool fresh = removed == 0 || _new_text > 0;
    const int delta = added - removed;
    const auto moved = [&](int p) { return p <= from ? p : p >= from + removed ? p + delta : from; };
    for (qsizetype i = _waiting.size() - 1; i >= 0; --i) {
        Range &r = _waiting[i];
        r.from = moved(r.from);
        r.to = moved(r.to);
        if (r.to <= r.from)
            _waiting.removeAt(i);
    }

    // The lines QSyntaxHighlighter itself would colour for this change.
    const QTextBlock first = doc->findBlock(from);
    if (!first.isValid())
        return;
    const QTextBlock last_block = doc->findBlock(from + added + (removed > 0 ? 1 : 0));
    const QTextBlock last = last_block.isValid() ? last_block : doc->lastBlock();
    if (_pieces == 0 && last.blockNumber() - first.blockNumber() < COLOUR_AT_ONCE_BLOCKS) {
        _colour_blocks(from, from + std::max(added, 1), false);
        return;
    }
    // The first and last lines held text before the change and so formats that may no longer
    // fit: they are coloured now. The lines between them wait until they are about to be shown
    // (those of a plain insertion or a new text are new and have no formats yet).
    _colour_blocks(first.position(), first.position() + 1, false);
    _colour_blocks(last.position(), last.position() + 1, false);
    _add_waiting(first.position() + first.length(), last.position(), fresh);
}

void ShownLinesHighlighter::_add_waiting(int from, int to, bool fresh)
{
    if (to <= from)
        return;
    Range added{from, to, fresh};
    QList<Range> merged;
    bool placed = false;
    for (const Range &r : std::as_const(_waiting)) {
        if (r.to < added.from) {
            merged.append(r);
        } else if (added.to < r.from) {
            if (!placed)
                merged.append(added);
            placed = true;
            merged.append(r);
        } else {
            added.from = std::min(added.from, r.from);
            added.to = std::max(added.to, r.to);
            added.fresh = added.fresh && r.fresh;
        }
    }
    if (!placed)
        merged.append(added);
    _waiting = merged;
}

void ShownLinesHighlighter::_remove_waiting(int from, int to)
{
    QList<Range> kept;
    for (const Range &r : std::as_const(_waiting)) {
        if (r.to <= from || r.from >= to) {
            kept.append(r);
            continue;
        }
        if (r.from < from)
            kept.append({r.from, from, r.fresh});
        if (r.to > to)
            kept.append({to, r.to, r.fresh});
    }
    _waiting = kept;
}

int ShownLinesHighlighter::_colour_blocks(int from, int to, bool fresh)
{
    QTextDocument *doc = document();
    QTextBlock block = doc->findBlock(from);
    if (!block.isValid())
        return to;
    const int start = block.position();
    int end = start;
    bool changed = false;
    QList<QTextLayout::FormatRange> ranges;
    while (block.isValid() && block.position() < to) {
        const QString text = block.text();
        _kinds.assign(std::size_t(text.size()), 0);
        LineColours colours(*this, &_kinds);
        colour_line(text, colours);
        // Runs of one format, as QSyntaxHighlighter merges them.
        ranges.clear();
        for (std::size_t i = 0; i < _kinds.size();) {
            const unsigned char kind = _kinds[i];
            std::size_t j = i + 1;
            while (j < _kinds.size() && _kinds[j] == kind)
                ++j;
            if (kind != 0) {
                QTextLayout::FormatRange range;
                range.start = int(i);
                range.length = int(j - i);
                range.format = _formats.at(kind);
                ranges.append(range);
            }
            i = j;
        }
        // A new line has no formats yet: without colours it needs no layout either. A line whose
        // colours stay as they were is left alone, as QSyntaxHighlighter leaves it: new formats
        // would make the document report the line changed again, and the view repaint it whole.
        if (!ranges.isEmpty() || !fresh) {
            QTextLayout *layout = block.layout();
            if (!layout->preeditAreaText().isEmpty()) {
                rehighlightBlock(block); // QSyntaxHighlighter keeps the input method's text apart
            } else if (layout->formats() != ranges) {
                layout->setFormats(ranges);
                changed = true;
            }
        }
        end = block.position() + block.length();
        block = block.next();
    }
    // Lines already laid out take their new formats; the others read them when first laid out.
    // Marking the range also ends the change that setting formats records in the document.
    if (changed && end > start)
        doc->markContentsDirty(start, end - start);
    return std::max(end, from);
}

bool ShownLinesHighlighter::pending(int from, int to) const
{
    return std::any_of(_waiting.cbegin(), _waiting.cend(), [=](const Range &r) { return r.to > from && r.from <= to; });
}

void ShownLinesHighlighter::colour_now(int from, int to)
{
    if (_waiting.isEmpty() || to < from)
        return;
    // The waiting parts of from..to, one run of blocks each.
    QList<Range> parts;
    for (const Range &r : std::as_const(_waiting)) {
        if (r.to > from && r.from <= to)
            parts.append({std::max(r.from, from), std::min(r.to, to + 1), r.fresh});
    }
    for (const Range &part : std::as_const(parts)) {
        const QTextBlock first = document()->findBlock(part.from);
        const int end = _colour_blocks(part.from, part.to, part.fresh);
        _remove_waiting(first.isValid() ? first.position() : part.from, end);
    }
}

void ShownLinesHighlighter::release(int from, int to)
{
    // A line that was laid out for the screen keeps its format list, and its shaped text (about
    // 1.5 KB for 40 characters) once the text cursor has passed through it, for as long as the
    // line lives: paging through 100,000 lines kept 150 MB. Setting a layout's formats is the one
    // public call that drops the shaped text; formats equal to those it has would leave the layout
    // alone, so a placeholder comes first.
    QTextDocument *doc = document();
    QTextBlock block = doc->findBlock(from);
    if (!block.isValid() || to < from)
        return;
    const QTextLayout::FormatRange placeholder{0, 0, QTextCharFormat()};
    const int start = block.position();
    int end = start;
    for (; block.isValid() && block.position() <= to; block = block.next()) {
        end = block.position() + block.length();
        QTextLayout *layout = block.layout();
        if (!layout->preeditAreaText().isEmpty())
            continue; // the input method's text is QSyntaxHighlighter's to keep apart
        layout->setFormats({placeholder});
        layout->clearFormats();
    }
    _add_waiting(start, end, true);
    // Ends the change that setting formats records in the document, and tells the layout that the
    // lines need laying out again. They are out of view: its requests to repaint are not needed.
    const QSignalBlocker quiet(doc->documentLayout());
    doc->markContentsDirty(start, end - start);
}

} // namespace ostrel
