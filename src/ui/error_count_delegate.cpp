/*
 * Draws each row in the standard style, then puts its issue count on top, looked up by the model's
 * path for that row.
 */
#include "ui/error_count_delegate.h"

#include "ui/explorer.h"

#include <QColor>
#include <QFileSystemModel>
#include <QPainter>

ErrorCountDelegate::ErrorCountDelegate(const FileExplorer *explorer, QObject *parent)
    : QStyledItemDelegate(parent), _explorer(explorer)
{
}

void ErrorCountDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);

    // The match is on exact path text, so another spelling of the same path finds no count.
    const auto it = _explorer->_error_counts.constFind(_explorer->_model->filePath(index));
    if (it == _explorer->_error_counts.cend())
        return;

    // The view reuses this painter for other rows, so the font and pen changes must be undone.
    painter->save();
    // 20 x 18 box, 6 pixels in from the row's inclusive right edge, centred on the row.
    const QRect box(option.rect.right() - 20 - 6, option.rect.center().y() - 9, 20, 18);
    painter->setFont(option.font);
    painter->setPen(QColor(QString::fromLatin1(ERROR_COUNT_COLOR)));
    painter->drawText(box, Qt::AlignCenter, QString::number(it.value()));
    painter->restore();
}
