#pragma once
// ErrorCountDelegate: paints the explorer's rows as the standard delegate does and, for a file
// with detected issues, the issue count in yellow at the row's right end.
#include <QStyledItemDelegate>

class FileExplorer;

inline constexpr const char *ERROR_COUNT_COLOR = "#ffd500";

class ErrorCountDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Reads the explorer's model and counts while painting; the explorer must outlive it.
    ErrorCountDelegate(const FileExplorer *explorer, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const FileExplorer *_explorer;
};
