#pragma once
// PythonHighlighter: colours Python text line by line with an ordered list of regular-expression
// rules (keywords, built-in names, def and class names, numbers, strings, names in braces), then a
// comment pass. Later matches overwrite earlier ones, and the comment pass wins over every rule.
// Each line is coloured on its own, so a string or comment never carries over to the next line.
// When lines are coloured is ShownLinesHighlighter's business.
#include "ui/editor/shown_lines_highlighter.h"

#include <QList>
#include <QRegularExpression>

namespace ostrel {

class PythonHighlighter final : public ShownLinesHighlighter
{
    Q_OBJECT
public:
    explicit PythonHighlighter(QTextDocument *document);
    // The current theme's colours, for every line: the lines shown are coloured again before
    // they are painted, the others when they are shown.
    void apply_theme();

protected:
    void colour_line(const QString &text, LineColours &colours) const override;

private:
    struct Rule
    {
        QRegularExpression pattern;
        int format = 0;  // format_index()
        int group = 0;   // the part of a match that is coloured: 0 for the whole match
        QString needle;  // text that every match contains (none for the number rule: a digit)
    };

    // The format index of each syntax colour, in the order of SYNTAX_COLOURS.
    QList<int> _format_of;
    QList<Rule> _rules;
    QRegularExpression _comment_pattern;
    int _comment_format = 0;
};

} // namespace ostrel
