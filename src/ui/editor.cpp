/*
 * Draws a code editor on top of QPlainTextEdit: a line-number gutter in the left viewport margin,
 * layered highlights, issue underlines and zoom. Each source of highlights fills its own layer
 * through set_highlights(), and _merge_highlights() passes the visible part of all layers to Qt as
 * one list. Caret moves, scrolling, edits and resizing all lead back to that merge, because what
 * is visible or shaded has changed. The gutter is a separate child widget that calls for
 * paint_line_numbers(), so its width and position must be kept in step with the line count, the
 * font and the widget's size.
 */
#include "ui/editor.h"

#include "ui/line_number_area.h"
#include "ui/python_highlighter.h"

#include <QCompleter>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStringListModel>
#include <QTextBlock>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int DEFAULT_POINT_SIZE = 11;
constexpr int MIN_POINT_SIZE = 8;
constexpr int MAX_POINT_SIZE = 32;
}

CodeEditor::CodeEditor(QWidget *parent) : QPlainTextEdit(parent)
{
    auto *occurrences_shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+H")), this);
    connect(occurrences_shortcut, &QShortcut::activated, this, &CodeEditor::syntax_highlight_change);

    QFont font(QStringLiteral("Consolas"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(DEFAULT_POINT_SIZE);
    setFont(font);

    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Qt takes the tab stop in pixels, so four columns are measured from the font just set.
    setTabStopDistance(4 * QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')));

    // Must exist before the two calls below, which resize and repaint it.
    _line_number_area = new LineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEditor::_update_line_number_area_width);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::_update_line_number_area);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::_highlight_current_line);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::_on_caret_moved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CodeEditor::_merge_highlights);
    connect(document(), &QTextDocument::contentsChanged, this, &CodeEditor::_merge_highlights);
    // No signal has fired for the initial empty document, so the margin and the line shading are
    // set by hand once.
    _update_line_number_area_width(0);
    _highlight_current_line();

    _highlighter = new PythonHighlighter(document());
    _last_diag_count = -1;

    _setup_completion();

    _setup_diagnostics();
}

CodeEditor::~CodeEditor() = default;

QString CodeEditor::raw_text() const
{
    // Each separator is replaced by exactly one character, so an offset in the returned text
    // equals the document position of the same character.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// The match is exact, case included: "Relative" gives no mode.
std::optional<LineNumberMode> line_number_mode_from_text(const QString &text)
{
    if (text == QLatin1String("absolute"))
        return LineNumberMode::Absolute;
    if (text == QLatin1String("relative"))
        return LineNumberMode::Relative;
    if (text == QLatin1String("hybrid"))
        return LineNumberMode::Hybrid;
    return std::nullopt;
}

QString line_number_mode_text(LineNumberMode mode)
{
    switch (mode) {
    case LineNumberMode::Relative: return QStringLiteral("relative");
    case LineNumberMode::Hybrid: return QStringLiteral("hybrid");
    case LineNumberMode::Absolute: break;
    }
    return QStringLiteral("absolute");
}

void CodeEditor::set_line_number_mode(LineNumberMode mode)
{
    _line_number_mode = mode;
    _line_number_area->update();
}

int CodeEditor::line_number_for(int line_number, int current_line) const
{
    switch (_line_number_mode) {
    case LineNumberMode::Relative: return std::abs(line_number - current_line);
    case LineNumberMode::Hybrid: return line_number == current_line ? line_number : std::abs(line_number - current_line);
    case LineNumberMode::Absolute: break;
    }
    return line_number;
}

int CodeEditor::line_number_area_width() const
{
    int digits = 1;
    // Counts the decimal digits of the last line number: 99 is divided once and gives 2, 100 is
    // divided twice and gives 3. Relative distances are smaller than the line count, so they fit
    // as well.
    for (int count = std::max(1, blockCount()); count >= 10; count /= 10)
        ++digits;
    return 12 + GUTTER_MARK_WIDTH + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void CodeEditor::_update_line_number_area_width(int)
{
    const int width = line_number_area_width();
    setViewportMargins(width, 0, 0, 0);
    // The gutter must follow a change of width at once (a tenth line, a zoom step); waiting for
    // the next resize would leave the new digits clipped and the widened margin unpainted.
    if (_line_number_area->width() != width) {
        const QRect cr = contentsRect();
        _line_number_area->setGeometry(QRect(cr.left(), cr.top(), width, cr.height()));
    }
}

void CodeEditor::_update_line_number_area(const QRect &rect, int dy)
{
    // On a scroll the pixels already painted are moved along with the text and only the exposed
    // strip is painted anew; otherwise just the rows that changed in the viewport are repainted.
    if (dy != 0)
        _line_number_area->scroll(0, dy);
    else
        _line_number_area->update(0, rect.y(), _line_number_area->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        _update_line_number_area_width(0);
}

void CodeEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    // The gutter is a child of the editor outside the viewport, so no layout moves it; its height
    // must be set here on each resize.
    _line_number_area->setGeometry(QRect(cr.left(), cr.top(), line_number_area_width(), cr.height()));
    _merge_highlights();
    _reposition_completion_popup();
}

void CodeEditor::paint_line_numbers(QPaintEvent *event)
{
    QPainter painter(_line_number_area);
    painter.fillRect(event->rect(), QColor(QStringLiteral("#1e1e1e")));

    QTextBlock block = firstVisibleBlock();
    int block_number = block.blockNumber();
    // Block geometry is in document coordinates; contentOffset() turns it into viewport
    // coordinates, which the gutter shares vertically.
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    qreal bottom = top + blockBoundingRect(block).height();

    const QList<int> issue_lines = error_line_numbers();
    const int current = textCursor().blockNumber() + 1;
    const int line_height = fontMetrics().height();
    const QColor issue_pen(QStringLiteral("#f44747"));
    const QColor normal_pen(QStringLiteral("#858585"));
    painter.setFont(font());

    while (block.isValid() && top <= event->rect().bottom()) {
        // Blocks above the dirty rectangle, and hidden ones, are not drawn but still advance the
        // position and the number below, so later lines keep their true numbers.
        if (block.isVisible() && bottom >= event->rect().top()) {
            const int n = block_number + 1;
            painter.setPen(issue_lines.contains(n) ? issue_pen : normal_pen);
            painter.drawText(0, int(top), _line_number_area->width() - 6, line_height, Qt::AlignRight,
                             QString::number(line_number_for(n, current)));
            _paint_debug_marks(painter, n, int(top), line_height);
        }
        block = block.next();
        top = bottom;
        bottom = top + blockBoundingRect(block).height();
        ++block_number;
    }
}

void CodeEditor::set_highlights(HighlightLayer layer, const QList<QTextEdit::ExtraSelection> &selections)
{
    // Replaces the whole layer. The enum value is both the array index and the painting order, so
    // reordering HighlightLayer changes what covers what.
    _layers[std::size_t(layer)] = selections;
    _merge_highlights();
}

void CodeEditor::clear_highlights(HighlightLayer layer)
{
    // Skips a merge that would change nothing.
    if (_layers[std::size_t(layer)].isEmpty())
        return;
    _layers[std::size_t(layer)].clear();
    _merge_highlights();
}

void CodeEditor::_merge_highlights()
{
    // Only what lies in the visible lines goes to Qt: setExtraSelections computes a rectangle
    // for every entry that changed, which for tens of thousands of find matches costs far more
    // than a keystroke may. Scrolling, resizing and edits merge again.
    int first = 0;
    int last = 0;
    QTextBlock block = firstVisibleBlock();
    if (block.isValid()) {
        first = block.position();
        const qreal height = viewport()->height();
        qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
        QTextBlock end = block;
        // Walks down until a block starts below the viewport; `end` stays on the last one that is
        // at least partly in view.
        while (block.isValid() && top <= height) {
            end = block;
            top += blockBoundingRect(block).height();
            block = block.next();
        }
        // length() counts the paragraph separator, so this is the start of the following line.
        last = end.position() + end.length();
    }
    // Both bounds are inclusive, which keeps cursors without a selection, such as the caret line's
    // when the caret stands exactly at `first`.
    const auto visible = [first, last](const QTextEdit::ExtraSelection &s) {
        return s.cursor.selectionEnd() >= first && s.cursor.selectionStart() <= last;
    };

    // Later layers paint over earlier ones: the line shading lies beneath everything, the
    // occurrences being edited on top.
    QList<QTextEdit::ExtraSelection> merged;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const QList<QTextEdit::ExtraSelection> &layer = _layers[i];
        if (HighlightLayer(i) == HighlightLayer::SearchMatches) {
            // Held in document order: the visible ones are found by bisection.
            auto from = std::lower_bound(layer.cbegin(), layer.cend(), first,
                                         [](const QTextEdit::ExtraSelection &s, int position) {
                                             return s.cursor.selectionEnd() < position;
                                         });
            for (; from != layer.cend() && from->cursor.selectionStart() <= last; ++from)
                merged.append(*from);
            continue;
        }
        for (const QTextEdit::ExtraSelection &selection : layer) {
            if (visible(selection))
                merged.append(selection);
        }
    }
    // This replaces the entire previous list, so a selection set on the widget without going
    // through a layer is lost at the next merge.
    setExtraSelections(merged);
}

void CodeEditor::_highlight_current_line()
{
    QTextEdit::ExtraSelection line;
    line.format.setBackground(QColor(QStringLiteral("#2a2d2e")));
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = textCursor();
    // textCursor() returned a copy, so the user's selection is untouched; without this, selected
    // text would carry the shading beyond the caret's position.
    line.cursor.clearSelection();
    set_highlights(HighlightLayer::CurrentLine, {line});
    _line_number_area->update();
}

void CodeEditor::_update_issue_layer()
{
    QList<QTextEdit::ExtraSelection> selections;
    const auto add_spans = [&](const IssueSpans &spans, bool syntax) {
        for (const IssueSpan &span : spans) {
            // Spans count lines from 1, blocks from 0. A span whose line no longer exists is
            // skipped.
            const QTextBlock block = document()->findBlockByNumber(span.line - 1);
            if (span.line < 1 || !block.isValid())
                continue;
            int s = 0;
            int e = 0;
            if (syntax) {
                // Syntax spans have 1-based columns and an exclusive end: start 5, end 8 becomes
                // offsets 4 to 7, three characters. With an end given, at least one character is
                // covered; without one, the underline is a single character that stops at the
                // line's end.
                s = std::max(0, span.start - 1);
                e = span.end ? std::max(s + 1, *span.end - 1) : std::min(s + 1, int(block.text().length()));
            } else {
                // These spans are already 0-based offsets; a missing end leaves the selection
                // empty.
                s = span.start;
                e = span.end.value_or(span.start);
            }
            QTextEdit::ExtraSelection underline;
            underline.format.setUnderlineColor(QColor(QStringLiteral("#f44747")));
            underline.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            underline.cursor = QTextCursor(document());
            // The highest position a cursor can take, 0 in an empty document. Clamping keeps
            // setPosition() from rejecting a span that reaches past the text.
            const int last = document()->characterCount() - 1;
            underline.cursor.setPosition(std::clamp(block.position() + s, 0, last));
            underline.cursor.setPosition(std::clamp(block.position() + e, 0, last), QTextCursor::KeepAnchor);
            selections.append(underline);
        }
    };
    add_spans(_issues.syntax_errors, true);
    add_spans(_issues.keyword_errors, false);
    add_spans(_issues.name_errors, false);
    set_highlights(HighlightLayer::Issues, selections);
    // Lines with issues have their number in another colour, so the gutter changes too.
    _line_number_area->update();
}

void CodeEditor::zoom_in()
{
    _zoom_by(1);
}

void CodeEditor::zoom_out()
{
    _zoom_by(-1);
}

void CodeEditor::_zoom_by(int delta)
{
    // Polish first: before that the font still holds the construction size that the theme will
    // replace, and a style sheet set on an unpolished widget is only applied at its first polish.
    ensurePolished();
    QFont f = font();
    // pointSize() is -1 for a font sized in pixels.
    const int current = f.pointSize() > 0 ? f.pointSize() : DEFAULT_POINT_SIZE;
    const int size = std::clamp(current + delta, MIN_POINT_SIZE, MAX_POINT_SIZE);
    f.setPointSize(size);
    // The application style sheet's font-size would win over setFont at the next polish;
    // the editor's own sheet outranks it, so every zoom step really changes the rendered text.
    setStyleSheet(QStringLiteral("QPlainTextEdit { font-size: %1pt; }").arg(size));
    setFont(f);
    _line_number_area->setFont(f);
    // Comes after setFont(), because the width is measured with the editor's current font metrics.
    _update_line_number_area_width(0);
}
