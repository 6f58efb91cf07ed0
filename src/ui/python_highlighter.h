#pragma once
// PythonHighlighter: colours Python text line by line with an ordered list of regular-expression
// rules (keywords, built-in names, def and class names, numbers, strings, names in braces), then a
// comment pass. Later matches overwrite earlier ones, and the comment pass wins over every rule.
// No block state is kept: each line is coloured on its own, so a string or comment never carries
// over to the next line and an edit never re-colours the lines after it.
#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class PythonHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit PythonHighlighter(QTextDocument *document);
    // True while lines are still waiting to be coloured.
    bool pending() const { return false; }

protected:
    void highlightBlock(const QString &text) override;

private:
    struct Rule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
        int group = 0;   // the part of a match that is coloured: 0 for the whole match
        QString needle;  // text that every match contains (none for the number rule: a digit)
    };

    QList<Rule> _rules;
    QRegularExpression _comment_pattern;
    QTextCharFormat _comment_format;
};
