#pragma once
// KeyboardReference: a window beside the main window that lists every key the program answers,
// one row per command: where it works, what it does and its keys. It is not modal, so it can stay
// open while the user tries the keys; the rows are given by its owner and never change.
#include <QDialog>
#include <QList>
#include <QString>

namespace ostrel {

class KeyboardReference : public QDialog
{
    Q_OBJECT
public:
    struct Row
    {
        QString area;    // the menu or the part of the window the keys work in
        QString command; // what the keys do
        QString keys;    // one or more key combinations, separated by ", "
    };

    explicit KeyboardReference(const QList<Row> &rows, QWidget *parent = nullptr);
};

} // namespace ostrel
