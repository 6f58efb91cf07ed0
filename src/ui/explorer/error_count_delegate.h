#pragma once
// ErrorCountDelegate: paints the explorer's rows as the standard delegate does and, for a file
// with detected issues, the issue count in the theme's ErrorCount colour at the row's right end.
#include <QStyledItemDelegate>

#include <functional>

namespace ostrel {

class ErrorCountDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The issue count of a row's file; 0 or less draws nothing.
    using CountLookup = std::function<int(const QModelIndex &index)>;

    explicit ErrorCountDelegate(CountLookup count_of, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    CountLookup _count_of;
};

} // namespace ostrel
