#pragma once
// InlineInputOutput: the read-only console view with an inline editable answer area,
// used by the Output tab and by the terminal.
#include <QPlainTextEdit>

class InlineInputOutput : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit InlineInputOutput(QWidget *parent = nullptr);

signals:
    void input_submitted(const QString &text);
};
