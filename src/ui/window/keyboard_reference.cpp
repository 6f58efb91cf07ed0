/*
 * Fills a read-only table once, in the constructor, from the rows it is given, and puts a Close
 * button below it. The texts are copied into table items, so the list is not needed afterwards.
 */
#include "ui/window/keyboard_reference.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrel {

KeyboardReference::KeyboardReference(const QList<Row> &rows, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Keyboard Reference"));
    resize(560, 620);

    auto *table = new QTableWidget(int(rows.size()), 3, this);
    table->setObjectName(QStringLiteral("keyboard_reference_table"));
    table->setHorizontalHeaderLabels({tr("Where"), tr("Command"), tr("Keys")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        int column = 0;
        // The order in the braces must match the header labels, since column simply counts up from
        // 0 for each row.
        for (const QString &text : {row.area, row.command, row.keys})
            table->setItem(i, column++, new QTableWidgetItem(text));
    }
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The middle column takes the width the two fitted ones leave over.
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Qt gives the Close button the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
}

} // namespace ostrel
