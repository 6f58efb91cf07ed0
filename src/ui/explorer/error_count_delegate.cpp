#include "ui/explorer/error_count_delegate.h"

#include "ui/window/theme.h"

#include <QPainter>
#include <QStyle>

#include <utility>

namespace ostrel {

ErrorCountDelegate::ErrorCountDelegate(CountLookup count_of, QObject *parent)
    : QStyledItemDelegate(parent), _count_of(std::move(count_of))
{
}

void ErrorCountDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);

    const int count = _count_of ? _count_of(index) : 0;
    if (count <= 0)
        return;

    painter->save();
    // 20 x 18 box, 6 pixels in from the row's inclusive right edge, centred on the row.
    // Mirrored to the row's left edge in a right-to-left layout, where the name sits on the right.
    const QRect box = QStyle::visualRect(option.direction, option.rect,
                                         QRect(option.rect.right() - 20 - 6, option.rect.center().y() - 9, 20, 18));
    painter->setFont(option.font);
    painter->setPen(theme_colour(ThemeColour::ErrorCount));
    painter->drawText(box, Qt::AlignCenter, QString::number(count));
    painter->restore();
}

} // namespace ostrel
