#pragma once
// CodeDocumentLayout: the editor's plain-text document layout. It lays lines out exactly as Qt's
// QPlainTextDocumentLayout does, and differs in one thing: how it knows the widest line, which sets
// the horizontal scroll range.
//
// Qt's layout remembers only the widest line's width and number. When that line gets narrower (a
// Backspace at its end), it measures every line of the document again, making a layout object for
// each line on the way: at 100,000 lines one keystroke took up to 90 ms and 70 MB. Here every line
// that has been laid out carries its last width in its BlockData, and the widths are counted in an
// ordered table, so the widest width is known after any edit in logarithmic time. A line's record goes
// when the line goes; a line laid out again updates its width. Lines never laid out count as
// narrow, as in Qt's layout.
//
// The width lines are laid out to is the view's, given with set_line_width(). Qt's layout lays
// every line out again when it changes, making a layout object for each line (20 ms and 12 MB at
// 100,000 lines for each step of a window resize); here a line laid out to another width is laid
// out again when it is next asked for.
#include <QPlainTextDocumentLayout>

#include <memory>

namespace ostrel {

class CodeDocumentLayout final : public QPlainTextDocumentLayout
{
    Q_OBJECT
public:
    explicit CodeDocumentLayout(QTextDocument *document);
    ~CodeDocumentLayout() override;

    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // The width lines are laid out to (the view's viewport); 0 or less: no width, nothing wraps.
    void set_line_width(qreal width);

    // The table of widths, shared with the lines' records (in the source file).
    class Widths;

    // A line's last width, counted in the table while the line lives, and the width the line was
    // laid out to. Each line keeps its own in its BlockData, so the width leaves the table when
    // the line is deleted.
    class LineWidth
    {
    public:
        LineWidth() = default;
        ~LineWidth();
        LineWidth(const LineWidth &) = delete;
        LineWidth &operator=(const LineWidth &) = delete;

    private:
        friend class CodeDocumentLayout;
        void set(const std::shared_ptr<Widths> &widths, qreal width);

        std::shared_ptr<Widths> _widths; // none until the line is first laid out
        qreal _width = 0;
        qreal _laid_out_to = 0;
    };

protected:
    void documentChanged(int from, int removed, int added) override;

private:
    // Lays block out; true when the document's size changed with it.
    bool _lay_out(const QTextBlock &block);
    // Reports a new size once control is back in the event loop: a block laid out on demand may be
    // laid out while the view adjusts its scroll bars to the current size.
    void _report_size_later();

    std::shared_ptr<Widths> _widths;
    qreal _line_width = 0;
    int _block_count = 1;
    bool _size_report_queued = false;
};

} // namespace ostrel
