#pragma once
// PythonHighlighter: colours Python text line by line with an ordered list of regular-expression rules.
#include <QSyntaxHighlighter>

class PythonHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit PythonHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;
};
