/*
 * Lays lines out on demand and answers the document's size from a table of counted widths.
 * blockBoundingRect() calls _lay_out() for a line whose layout is empty or was made for another
 * width, and _lay_out() sets the line count and moves the line's width in the table.
 * documentChanged() lays out an edit inside one line at once, but only clears the layouts of
 * larger changes, leaving them to blockBoundingRect(). Size changes found on demand go out through
 * a queued signal, those documentChanged() finds itself directly.
 */
#include "ui/editor/code_document_layout.h"

#include "ui/editor/block_data.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <climits>
#include <map>

namespace ostrel {

// How many laid-out lines have each width. Shared with the lines' records, which the document may delete
// after the layout (both belong to it, in an order Qt does not promise).
class CodeDocumentLayout::Widths
{
public:
    void add(qreal width) { ++_counts[width]; }
    void remove(qreal width)
    {
        // A width leaves the table with its last line, which keeps widest() right: with 80 counted
        // twice and 120 once, removing 120 erases that key and 80 becomes the widest, while
        // removing one 80 leaves it counted once.
        const auto it = _counts.find(width);
        if (it != _counts.end() && --it->second == 0)
            _counts.erase(it);
    }
    qreal widest() const { return _counts.empty() ? 0.0 : _counts.crbegin()->first; }

private:
    std::map<qreal, int> _counts;
};

CodeDocumentLayout::LineWidth::~LineWidth()
{
    if (_widths)
        _widths->remove(_width);
}

void CodeDocumentLayout::LineWidth::set(const std::shared_ptr<Widths> &widths, qreal width)
{
    // The first call has no table yet and must go on even for width 0, which equals the initial
    // _width, or the line would not be counted.
    if (_widths && width == _width)
        return;
    if (_widths)
        _widths->remove(_width);
    _widths = widths;
    _width = width;
    _widths->add(_width);
}

CodeDocumentLayout::CodeDocumentLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document), _widths(std::make_shared<Widths>()), _block_count(document->blockCount())
{
}

CodeDocumentLayout::~CodeDocumentLayout() = default;

QSizeF CodeDocumentLayout::documentSize() const
{
    // The width is in layout units, but the height is a number of text lines.
    return QSizeF(_widths->widest(), document()->lineCount());
}

QRectF CodeDocumentLayout::frameBoundingRect(QTextFrame *) const
{
    return QRectF(0, 0, qMax(_line_width, _widths->widest()), qreal(INT_MAX));
}

void CodeDocumentLayout::set_line_width(qreal width)
{
    _line_width = width;
}

QRectF CodeDocumentLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!block.isValid())
        return QRectF();
    QTextLayout *layout = block.layout();
    const BlockData *data = BlockData::of(block);
    if (!layout->lineCount() || (data && data->width._widths && data->width._laid_out_to != _line_width)) {
        auto *self = const_cast<CodeDocumentLayout *>(this);
        if (self->_lay_out(block))
            self->_report_size_later();
    }
    QRectF rect;
    if (block.isVisible()) {
        rect = QRectF(QPointF(0, 0), layout->boundingRect().bottomRight());
        if (layout->lineCount() == 1)
            rect.setWidth(qMax(rect.width(), layout->lineAt(0).naturalTextWidth()));
        const qreal margin = document()->documentMargin();
        rect.adjust(0, 0, margin, 0);
        if (!block.next().isValid())
            rect.adjust(0, 0, 0, margin);
    }
    return rect;
}

bool CodeDocumentLayout::_lay_out(const QTextBlock &block)
{
    QTextDocument *doc = document();
    const qreal margin = doc->documentMargin();
    QTextLayout *layout = block.layout();
    const QTextOption option = doc->defaultTextOption();
    layout->setTextOption(option);

    int extra_margin = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extra_margin += QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    qreal available = _line_width;
    if (available <= 0)
        available = qreal(INT_MAX); // no width yet: nothing wraps
    // With a line width of 800, a margin of 4 and no separator mark, text wraps at 792.
    available -= 2 * margin + extra_margin;

    qreal height = 0;
    qreal width = 0;
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(available);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        // qCeil rounds a negative leading toward zero: -1.5 takes 1 off the height.
        if (line.leading() < 0)
            height += qCeil(line.leading());
        width = qMax(width, line.naturalTextWidth() + 2 * margin);
    }
    layout->endLayout();

    const int lines_before = doc->lineCount();
    QTextBlock writable = block;
    // QTextBlock is a handle, so the count set through this copy reaches the document; a hidden
    // line counts as none.
    writable.setLineCount(block.isVisible() ? layout->lineCount() : 0);
    bool size_changed = doc->lineCount() != lines_before;

    // Read before the record changes. If this line alone held the widest 500 and shrinks to 480
    // with another at 490, the widest has changed; had two lines been 500, it would not.
    const qreal widest_before = _widths->widest();
    LineWidth &record = BlockData::ensure(writable).width;
    record.set(_widths, width);
    record._laid_out_to = _line_width;
    return size_changed || _widths->widest() != widest_before;
}

void CodeDocumentLayout::_report_size_later()
{
    if (_size_report_queued)
        return;
    _size_report_queued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a layout caused by a receiver can queue a report
            // of its own.
            _size_report_queued = false;
            emit documentSizeChanged(documentSize());
        },
        Qt::QueuedConnection);
}

void CodeDocumentLayout::documentChanged(int from, int removed, int added)
{
    QTextDocument *doc = document();
    const int block_count = doc->blockCount();
    const QTextBlock first = doc->findBlock(from);
    // This can be invalid after a removal near the end; the loop below then runs to the document's
    // last line.
    const QTextBlock last = doc->findBlock(qMax(0, from + removed + added - 1));

    if (first == last && block_count == _block_count) {
        // An edit inside one line: lay it out at once; the view repaints just that line unless its
        // height changed.
        if (first.isValid() && first.length()) {
            const qreal height_before = blockBoundingRect(first).height();
            const bool size_changed = _lay_out(first);
            const qreal height_after = blockBoundingRect(first).height();
            if (size_changed)
                emit documentSizeChanged(documentSize());
            // A changed height moves the lines below, so control then falls through to the full
            // update at the end.
            if (height_after == height_before) {
                emit updateBlock(first);
                return;
            }
        }
    }

    bool visibility_changed = false;
    if (first != last || block_count != _block_count) {
        // Lines were added, removed or changed together: they are laid out again when next shown.
        // Their records keep the width they had until then.
        QTextBlock block = first;
        while (block.isValid()) {
            block.clearLayout();
            if (block.isVisible() ? block.lineCount() == 0 : block.lineCount() > 0) {
                visibility_changed = true;
                // The 1 is provisional: _lay_out() sets the real count.
                block.setLineCount(block.isVisible() ? 1 : 0);
            }
            if (block == last)
                break;
            block = block.next();
        }
    }

    if (block_count != _block_count || visibility_changed) {
        const int added_blocks = block_count - _block_count;
        _block_count = block_count;
        emit documentSizeChanged(documentSize());
        // Block numbers start at 0: going from 5 to 6 lines, last must be number 5.
        if (added_blocks == 1 && last.blockNumber() == block_count - 1) {
            // A line added at the end: only the lines of the change need painting.
            for (QTextBlock block = first; block.isValid(); block = block.next()) {
                emit updateBlock(block);
                if (block == last)
                    break;
            }
            return;
        }
    }
    emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
}

} // namespace ostrel
