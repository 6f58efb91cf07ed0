#include "ui/editor/python_highlighter.h"

#include "core/python/python_words.h"

#include <algorithm>

namespace ostrel {

namespace {

QTextCharFormat colour(const char *hex, bool bold = false)
{
    QTextCharFormat format;
    format.setForeground(QColor(QLatin1String(hex)));
    if (bold)
        format.setFontWeight(QFont::Bold);
    return format;
}

} // namespace

PythonHighlighter::PythonHighlighter(QTextDocument *document) : ShownLinesHighlighter(document)
{
    // Default pattern options throughout: case-sensitive, and \b, \w, \s in their ASCII sense.
    const int keyword = format_index(colour("#c586c0", true));
    for (const QString &word : PYTHON_KEYWORDS)
        _rules.append({QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b")), keyword, 0, word});

    const int builtin = format_index(colour("#4ec9b0"));
    for (const QString &word : PYTHON_BUILTINS)
        _rules.append({QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b")), builtin, 0, word});

    _rules.append({QRegularExpression(QStringLiteral("\\bdef\\s+(\\w+)")), format_index(colour("#dcdcaa")), 1,
                   QStringLiteral("def")});
    _rules.append({QRegularExpression(QStringLiteral("\\bclass\\s+(\\w+)")), format_index(colour("#4ec9b0", true)), 1,
                   QStringLiteral("class")});
    // The number rule has no single needle: it is skipped when the line holds no digit.
    _rules.append({QRegularExpression(QStringLiteral("\\b[0-9]+\\.?[0-9]*\\b")), format_index(colour("#b5cea8")), 0,
                   QString()});
    const int string = format_index(colour("#ce9178"));
    _rules.append({QRegularExpression(QStringLiteral("'[^'\\\\]*(\\\\.[^'\\\\]*)*'")), string, 0, QStringLiteral("'")});
    _rules.append({QRegularExpression(QStringLiteral("\"[^\"\\\\]*(\\\\.[^\"\\\\]*)*\"")), string, 0,
                   QStringLiteral("\"")});
    _rules.append({QRegularExpression(QStringLiteral("\\{([a-zA-Z_][a-zA-Z0-9_]*)\\}")), format_index(colour("#9CDCFE")),
                   1, QStringLiteral("{")});

    _comment_pattern = QRegularExpression(QStringLiteral("#[^\\n]*"));
    _comment_format = format_index(colour("#6a9955"));

    // The rules are in place: the text the document already holds is coloured now.
    rehighlight();
}

void PythonHighlighter::colour_line(const QString &text, LineColours &colours) const
{
    // Most rules cannot match most lines. A plain search for the text every match contains is far
    // cheaper than starting a regular-expression scan, and skipping such a rule changes no format.
    const bool has_digit = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    for (const Rule &rule : std::as_const(_rules)) {
        if (rule.needle.isEmpty() ? !has_digit : !text.contains(rule.needle))
            continue;
        for (auto it = rule.pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            colours.set(int(m.capturedStart(rule.group)), int(m.capturedLength(rule.group)), rule.format);
        }
    }
    if (!text.contains(QLatin1Char('#')))
        return;
    for (auto it = _comment_pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        colours.set(int(m.capturedStart()), int(m.capturedLength()), _comment_format);
    }
}

} // namespace ostrel
