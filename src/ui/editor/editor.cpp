#include "ui/editor/editor.h"
#include "ui/editor/accessible_editor.h"

#include "ui/editor/code_document_layout.h"
#include "ui/editor/completion_controller.h"
#include "ui/editor/line_number_area.h"
#include "ui/editor/python_highlighter.h"
#include "ui/editor/slice_loader.h"
#include "ui/window/theme.h"

#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace ostrel {

namespace {
constexpr int DEFAULT_POINT_SIZE = 11;
constexpr int MIN_POINT_SIZE = 8;
constexpr int MAX_POINT_SIZE = 32;
constexpr int FLASH_MS = 1500;
}

CodeEditor::CodeEditor(QWidget *parent) : QPlainTextEdit(parent)
{
    // A document with our own line layout, in place before anything connects to the document.
    auto *text = new QTextDocument(this);
    _layout = new CodeDocumentLayout(text);
    text->setDocumentLayout(_layout);
    setDocument(text);
    _layout->setPaintDevice(viewport());
    _layout->set_line_width(viewport()->width());

    auto *occurrences_shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+H")), this);
    connect(occurrences_shortcut, &QShortcut::activated, this, [this] { _occurrences->take_word(); });

    const QFont font = default_text_font(DEFAULT_POINT_SIZE);
    setFont(font);

    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Code reads left to right whatever the interface's direction, and so does each of its lines:
    // a comment or string in Hebrew or Arabic keeps the line's `#` or `x = ` at its start.
    setLayoutDirection(Qt::LeftToRight);
    QTextOption code_direction = text->defaultTextOption();
    code_direction.setTextDirection(Qt::LeftToRight);
    text->setDefaultTextOption(code_direction);
    setTabStopDistance(4 * QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')));

    _release_timer = new QTimer(this);
    _release_timer->setSingleShot(true);
    _release_timer->setInterval(0);
    connect(_release_timer, &QTimer::timeout, this, &CodeEditor::_release_left_lines);

    _line_number_area = new LineNumberArea(this);
    _issue_marks = new IssueMarks(this);
    connect(_issue_marks, &IssueMarks::changed, this, [this] {
        _merge_highlights();
        _line_number_area->update();
        update_editor_accessibility(this, _line_number_area);
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { update_editor_accessibility(this, nullptr); });
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEditor::_update_line_number_area_width);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::_update_line_number_area);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::_highlight_current_line);
    _occurrences = new OccurrenceEditor(this); // follows the caret after the line shading
    // Every change of the top line reports the scroll (dy) here, also where the scroll bar's own
    // signals are blocked (paging with the keys).
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &, int dy) {
        if (dy != 0)
            _note_scroll();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CodeEditor::_merge_highlights);
    connect(document(), &QTextDocument::contentsChanged, this, &CodeEditor::_merge_highlights);
    _update_line_number_area_width(0);
    _highlight_current_line();

    _flash_timer = new QTimer(this);
    _flash_timer->setSingleShot(true);
    _flash_timer->setInterval(FLASH_MS);
    connect(_flash_timer, &QTimer::timeout, this, [this] { clear_highlights(HighlightLayer::Flash); });
    // The mark of a failed line belongs to the text the run ran: any edit takes it away.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (_error_line_mark && document()->revision() != _error_line_mark_revision)
            clear_error_line_mark();
    });

    _debug_marks = new DebugMarks(this);
    connect(_debug_marks, &DebugMarks::changed, _line_number_area, qOverload<>(&QWidget::update));
    connect(_debug_marks, &DebugMarks::changed, this, [this] { update_editor_accessibility(this, _line_number_area); });
    connect(_debug_marks, &DebugMarks::execution_line_set, this, &CodeEditor::_show_line_unmoved);

    _highlighter = new PythonHighlighter(document());
    _loader = new SliceLoader(document(), _highlighter, this);
    connect(_loader, &SliceLoader::finished, this, &CodeEditor::_on_loading_finished);
    _last_diag_count = -1;

    // After the line shading's connections: a cursor move shades the line before the popup follows.
    _completion = new CompletionController(this);

    _setup_diagnostics();
    connect(&Theme::instance(), &Theme::changed, this, &CodeEditor::_apply_theme);
}

void CodeEditor::_apply_theme()
{
    _highlighter->apply_theme();
    for (QList<QTextEdit::ExtraSelection> &layer : _layers) {
        for (QTextEdit::ExtraSelection &selection : layer)
            recolour_format(selection.format);
    }
    _merge_highlights();
    _line_number_area->update();
    viewport()->update();
}

CodeEditor::~CodeEditor() = default;

std::optional<LineNumberMode> line_number_mode_from_text(const QString &text)
{
    for (const LineNumberModeName &name : LINE_NUMBER_MODE_NAMES) {
        if (text == QLatin1String(name.stored))
            return name.mode;
    }
    return std::nullopt;
}

QString line_number_mode_text(LineNumberMode mode)
{
    for (const LineNumberModeName &name : LINE_NUMBER_MODE_NAMES) {
        if (name.mode == mode)
            return QString::fromLatin1(name.stored);
    }
    return QString::fromLatin1(LINE_NUMBER_MODE_NAMES[0].stored);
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
    if (dy != 0)
        _line_number_area->scroll(0, dy);
    else
        _line_number_area->update(0, rect.y(), _line_number_area->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        _update_line_number_area_width(0);
}

void CodeEditor::resizeEvent(QResizeEvent *event)
{
    // A change of the viewport's width (the window's, or the gutter's for longer line numbers)
    // makes QPlainTextEdit lay every line out anew, which creates a layout object for each line:
    // 20 ms and 12 MB at 100,000 lines for every step of a window resize. Lines that do not wrap
    // keep their breaks at any width: the layout takes the new width and lays each line out
    // again when it is next shown, and Qt sees a change of height only, for its scroll bars.
    const bool new_width = event->size().width() != event->oldSize().width();
    if (new_width)
        _layout->set_line_width(viewport()->width());
    if (new_width && lineWrapMode() == QPlainTextEdit::NoWrap) {
        QResizeEvent height_only(event->size(), QSize(event->size().width(), event->oldSize().height()));
        QPlainTextEdit::resizeEvent(&height_only);
    } else {
        QPlainTextEdit::resizeEvent(event);
    }
    const QRect cr = contentsRect();
    _line_number_area->setGeometry(QRect(cr.left(), cr.top(), line_number_area_width(), cr.height()));
    _merge_highlights();
    _completion->reposition();
}

void CodeEditor::_colour_shown_lines()
{
    // The lines of a big change wait uncoloured until they are about to be shown. Every path that
    // lays out or paints the visible lines (the text, the gutter, the highlight layers) comes here
    // first, so a line gets its layout once, with its colours, and is never painted without them.
    if (!_highlighter || !_highlighter->pending())
        return;
    const QTextBlock first = firstVisibleBlock();
    if (!first.isValid())
        return;
    // Without wrapping a line is at least one row of the font high: counting rows gives the lines
    // that can be shown without laying any out before it has its colours.
    const int rows = viewport()->height() / std::max(1, fontMetrics().height()) + 2;
    const auto colour_from = [this, rows](QTextBlock block) {
        const int from = block.position();
        for (int i = 0; i < rows && block.next().isValid(); ++i)
            block = block.next();
        _highlighter->colour_now(from, block.position() + block.length() - 1);
        return block.blockNumber();
    };
    int coloured_to = colour_from(first);
    // Should lines be shorter than that (a font of the document's own that the widget's metrics do
    // not know), the laid-out heights decide: any line in view still waiting is coloured too.
    const qreal bottom = viewport()->height();
    qreal top = blockBoundingGeometry(first).translated(contentOffset()).top();
    for (QTextBlock block = first; block.isValid() && top <= bottom; block = block.next()) {
        if (block.blockNumber() > coloured_to)
            coloured_to = colour_from(block);
        top += blockBoundingRect(block).height();
    }
}

std::pair<int, int> CodeEditor::_lines_in_view() const
{
    const QTextBlock top = firstVisibleBlock();
    if (!top.isValid())
        return {-1, -1};
    const int rows = viewport()->height() / std::max(1, fontMetrics().height()) + 2;
    return {top.blockNumber(), top.blockNumber() + rows};
}

void CodeEditor::_note_scroll()
{
    // Released later, not here: paging moves the text cursor through the new page's lines only
    // after the view has moved, and each line it passes is shaped then.
    if (_view_lines.first >= 0)
        _left_lines.append(_view_lines);
    _view_lines = _lines_in_view();
    _release_timer->start();
}

void CodeEditor::_release_left_lines()
{
    const auto [first, last] = _lines_in_view();
    for (const auto &[was_first, was_last] : std::as_const(_left_lines)) {
        _release_lines(was_first, std::min(was_last, first - 1));
        _release_lines(std::max(was_first, last + 1), was_last);
    }
    _left_lines.clear();
}

void CodeEditor::_release_lines(int from, int to)
{
    const QTextBlock first = document()->findBlockByNumber(std::max(from, 0));
    const QTextBlock last = document()->findBlockByNumber(to);
    if (from > to || !first.isValid())
        return;
    _highlighter->release(first.position(),
                          last.isValid() ? last.position() + last.length() - 1 : document()->characterCount() - 1);
}

void CodeEditor::paintEvent(QPaintEvent *event)
{
    _colour_shown_lines();
    QPlainTextEdit::paintEvent(event);
}

void CodeEditor::paint_line_numbers(QPaintEvent *event)
{
    _colour_shown_lines();
    QPainter painter(_line_number_area);
    painter.fillRect(event->rect(), theme_colour(ThemeColour::Window));

    QTextBlock block = firstVisibleBlock();
    int block_number = block.blockNumber();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    qreal bottom = top + blockBoundingRect(block).height();

    const int current = textCursor().blockNumber() + 1;
    const int line_height = fontMetrics().height();
    const QColor issue_pen = theme_colour(ThemeColour::Issue);
    const QColor normal_pen = theme_colour(ThemeColour::LineNumber);
    const QColor marked_pen = theme_colour(ThemeColour::ErrorLineNumber);
    painter.setFont(font());

    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            const int n = block_number + 1;
            _paint_error_line_mark(painter, n, QRect(0, int(top), _line_number_area->width(), line_height));
            // The number of the failed line stands on the mark's own background.
            painter.setPen(_error_line_mark == n              ? marked_pen
                           : _issue_marks->has_issue_on(n) ? issue_pen
                                                             : normal_pen);
            painter.drawText(0, int(top), _line_number_area->width() - 6, line_height, Qt::AlignRight,
                             QString::number(line_number_for(n, current)));
            _debug_marks->paint(painter, n, int(top), line_height);
        }
        block = block.next();
        top = bottom;
        bottom = top + blockBoundingRect(block).height();
        ++block_number;
    }
}

void CodeEditor::_paint_error_line_mark(QPainter &painter, int line, const QRect &row) const
{
    if (_error_line_mark != line)
        return;
    painter.fillRect(row, theme_colour(ThemeColour::ErrorLineMark));
}

void CodeEditor::mark_error_line(int line)
{
    _error_line_mark = line;
    _error_line_mark_revision = document()->revision();
    _line_number_area->update();
}

void CodeEditor::clear_error_line_mark()
{
    if (!_error_line_mark)
        return;
    _error_line_mark.reset();
    _line_number_area->update();
}

int CodeEditor::line_at_y(int y) const
{
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid()) {
        const qreal bottom = top + blockBoundingRect(block).height();
        if (block.isVisible() && y >= top && y < bottom)
            return block.blockNumber() + 1;
        if (top > y)
            break;
        block = block.next();
        top = bottom;
    }
    return 0;
}

void CodeEditor::_gutter_clicked(const QPoint &position)
{
    if (const int line = line_at_y(position.y()); line > 0)
        _debug_marks->toggle_breakpoint(line);
}

void CodeEditor::_show_line_unmoved(int line)
{
    const int first = firstVisibleBlock().blockNumber();
    const int rows = std::max(1, viewport()->height() / std::max(1, fontMetrics().height()));
    if (line - 1 < first || line - 1 >= first + rows - 1)
        verticalScrollBar()->setValue(std::max(0, line - 1 - rows / 3));
}

void CodeEditor::go_to_line(int line)
{
    // The line asked for may lie in the part of a big text still loading.
    finish_loading();
    QTextBlock block = document()->findBlockByNumber(std::max(line, 1) - 1);
    if (!block.isValid())
        block = document()->lastBlock();
    QTextCursor cursor(block);
    setTextCursor(cursor);
    centerCursor();
    flash_line(block.blockNumber() + 1);
}

std::optional<Issue> CodeEditor::go_to_issue(int direction)
{
    const IssueList &shown = issues();
    if (shown.isEmpty())
        return std::nullopt;
    // The issues by place in the text: those of one line are listed by kind, not by column.
    IssueList by_place = shown;
    const auto place = [](const Issue &issue) { return std::pair(issue.line, issue.start); };
    std::stable_sort(by_place.begin(), by_place.end(),
                     [&](const Issue &a, const Issue &b) { return place(a) < place(b); });
    const QTextCursor caret = textCursor();
    const std::pair here(caret.blockNumber() + 1, caret.positionInBlock());
    const Issue *found = nullptr;
    if (direction >= 0) {
        const auto next = std::find_if(by_place.cbegin(), by_place.cend(), [&](const Issue &i) { return place(i) > here; });
        // Past the last issue the search starts again at the top.
        found = next != by_place.cend() ? &*next : &by_place.constFirst();
    } else {
        const auto previous = std::find_if(by_place.crbegin(), by_place.crend(), [&](const Issue &i) { return place(i) < here; });
        found = previous != by_place.crend() ? &*previous : &by_place.constLast();
    }
    const Issue issue = *found;
    go_to_line(issue.line);
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.block().position() + std::clamp(issue.start, 0, cursor.block().length() - 1));
    setTextCursor(cursor);
    return issue;
}

void CodeEditor::flash_line(int line)
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    QTextEdit::ExtraSelection flash;
    set_background_role(flash.format, ThemeColour::Flash);
    flash.format.setProperty(QTextFormat::FullWidthSelection, true);
    flash.cursor = QTextCursor(block);
    set_highlights(HighlightLayer::Flash, {flash});
    _flash_timer->start();
}

void CodeEditor::set_highlights(HighlightLayer layer, const QList<QTextEdit::ExtraSelection> &selections)
{
    _layers[std::size_t(layer)] = selections;
    _merge_highlights();
}

void CodeEditor::clear_highlights(HighlightLayer layer)
{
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
    _colour_shown_lines();
    int first = 0;
    int last = 0;
    int first_line = 0;
    int last_line = -1;
    QTextBlock block = firstVisibleBlock();
    if (block.isValid()) {
        first = block.position();
        first_line = block.blockNumber() + 1;
        const qreal height = viewport()->height();
        qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
        QTextBlock end = block;
        while (block.isValid() && top <= height) {
            end = block;
            top += blockBoundingRect(block).height();
            block = block.next();
        }
        last = end.position() + end.length();
        last_line = end.blockNumber() + 1;
    }
    const auto visible = [first, last](const QTextEdit::ExtraSelection &s) {
        return s.cursor.selectionEnd() >= first && s.cursor.selectionStart() <= last;
    };

    // Later layers paint over earlier ones: the line shading lies beneath everything, the
    // occurrences being edited above the rest, a flashed line on top.
    QList<QTextEdit::ExtraSelection> merged;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (HighlightLayer(i) == HighlightLayer::Issues)
            merged.append(_issue_marks->underlines_on(first_line, last_line));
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
    setExtraSelections(merged);
}

void CodeEditor::_highlight_current_line()
{
    QTextEdit::ExtraSelection line;
    set_background_role(line.format, ThemeColour::CurrentLine);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = textCursor();
    line.cursor.clearSelection();
    set_highlights(HighlightLayer::CurrentLine, {line});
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

int CodeEditor::_base_point_size() const
{
    return _chosen_font ? _chosen_font->pointSize() : DEFAULT_POINT_SIZE;
}

int CodeEditor::zoom_step() const
{
    const int current = font().pointSize() > 0 ? font().pointSize() : _base_point_size();
    return current - _base_point_size();
}

void CodeEditor::set_zoom_step(int step)
{
    ensurePolished();
    const int wanted = std::clamp(step, MIN_POINT_SIZE - _base_point_size(), MAX_POINT_SIZE - _base_point_size());
    // The default step leaves the theme's own font size alone.
    if (wanted != zoom_step())
        _zoom_by(wanted - zoom_step());
}

void CodeEditor::reset_zoom()
{
    if (_chosen_font) {
        // A chosen size is the editor's own: its sheet outranks the theme's size.
        ensurePolished();
        QFont f = font();
        f.setPointSize(_base_point_size());
        setStyleSheet(QStringLiteral("QPlainTextEdit { font-size: %1pt; }").arg(_base_point_size()));
        setFont(f);
        _line_number_area->setFont(font());
        _update_line_number_area_width(0);
        return;
    }
    // The font first, then no sheet of its own: the polish that follows puts the theme's size on
    // the construction font, which is what the editor showed before its first zoom step.
    QFont f = font();
    f.setPointSize(DEFAULT_POINT_SIZE);
    setFont(f);
    setStyleSheet(QString());
    ensurePolished();
    _line_number_area->setFont(font());
    _update_line_number_area_width(0);
}

void CodeEditor::_zoom_by(int delta)
{
    // Polish first: before that the font still holds the construction size that the theme will
    // replace, and a style sheet set on an unpolished widget is only applied at its first polish.
    ensurePolished();
    QFont f = font();
    const int current = f.pointSize() > 0 ? f.pointSize() : _base_point_size();
    const int size = std::clamp(current + delta, MIN_POINT_SIZE, MAX_POINT_SIZE);
    f.setPointSize(size);
    // The application style sheet's font-size would win over setFont at the next polish;
    // the editor's own sheet outranks it, so every zoom step really changes the rendered text.
    setStyleSheet(QStringLiteral("QPlainTextEdit { font-size: %1pt; }").arg(size));
    setFont(f);
    _line_number_area->setFont(f);
    _update_line_number_area_width(0);
}

void CodeEditor::set_text_font(const std::optional<QFont> &chosen)
{
    ensurePolished();
    const int step = zoom_step();
    _chosen_font = chosen;
    if (_chosen_font)
        _chosen_font->setPointSize(std::clamp(_chosen_font->pointSize() > 0 ? _chosen_font->pointSize() : DEFAULT_POINT_SIZE,
                                              MIN_POINT_SIZE, MAX_POINT_SIZE));
    QFont f = font();
    f.setFamily(chosen ? chosen->family() : default_text_font(DEFAULT_POINT_SIZE).family());
    setFont(f);
    // The zoom step the editor had stays on top of the new size.
    reset_zoom();
    if (step != 0)
        _zoom_by(step);
    setTabStopDistance(4 * QFontMetrics(font()).horizontalAdvance(QLatin1Char(' ')));
}

} // namespace ostrel
