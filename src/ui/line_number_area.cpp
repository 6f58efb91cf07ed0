/*
 * A child widget of the code editor that leaves both its width and its painting to the editor.
 */
#include "ui/line_number_area.h"

#include "ui/editor.h"

LineNumberArea::LineNumberArea(CodeEditor *editor) : QWidget(editor), _editor(editor) {}

QSize LineNumberArea::sizeHint() const
{
    return QSize(_editor->line_number_area_width(), 0);
}

void LineNumberArea::paintEvent(QPaintEvent *event)
{
    _editor->paint_line_numbers(event);
}
