/*
 * Passes the gutter's size, painting, tooltips and left clicks on to the editor, which does the
 * work. Positions go over in the gutter's own coordinates, the tooltip's with its global position
 * as well.
 */
#include "ui/editor/line_number_area.h"

#include "ui/editor/accessible_editor.h"
#include "ui/editor/editor.h"

#include <QHelpEvent>
#include <QMouseEvent>

namespace ostrel {

LineNumberArea::LineNumberArea(CodeEditor *editor) : QWidget(editor), _editor(editor)
{
    setObjectName(QStringLiteral("line_number_area"));
    install_gutter_accessibility();
}

QSize LineNumberArea::sizeHint() const
{
    return QSize(_editor->line_number_area_width(), 0);
}

void LineNumberArea::paintEvent(QPaintEvent *event)
{
    _editor->paint_line_numbers(event);
}

bool LineNumberArea::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        _editor->show_gutter_tooltip(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void LineNumberArea::mousePressEvent(QMouseEvent *event)
{
    // An accepted left press stops here instead of travelling on to the parent editor; other
    // buttons get QWidget's default handling.
    if (event->button() == Qt::LeftButton) {
        _editor->_gutter_clicked(event->position().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace ostrel
