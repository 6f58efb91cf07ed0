#include "ui/editor/python_highlighter.h"

#include "core/python/python_words.h"
#include "ui/window/theme.h"

#include <algorithm>

namespace ostrel {

namespace {

struct SyntaxColour
{
    ThemeColour role;
    bool bold;
};
enum Syntax { KEYWORD, BUILTIN, FUNCTION_NAME, CLASS_NAME, NUMBER, STRING, FORMAT_FIELD, COMMENT };
constexpr SyntaxColour SYNTAX_COLOURS[] = {
    {ThemeColour::Keyword, true},   {ThemeColour::Builtin, false},     {ThemeColour::FunctionName, false},
    {ThemeColour::ClassName, true}, {ThemeColour::Number, false},      {ThemeColour::String, false},
    {ThemeColour::FormatField, false}, {ThemeColour::Comment, false},
};

// The format keeps its role, which also keeps the formats of two roles apart when a theme gives
// them the same colour.
QTextCharFormat syntax_format(const SyntaxColour &colour)
{
    QTextCharFormat format;
    set_foreground_role(format, colour.role);
    if (colour.bold)
        format.setFontWeight(QFont::Bold);
    return format;
}

} // namespace

PythonHighlighter::PythonHighlighter(QTextDocument *document) : ShownLinesHighlighter(document)
{
    for (const SyntaxColour &colour : SYNTAX_COLOURS)
        _format_of.append(format_index(syntax_format(colour)));

    // Default pattern options throughout: case-sensitive, and \b, \w, \s in their ASCII sense.
    const int keyword = _format_of[KEYWORD];
    for (const QString &word : PYTHON_KEYWORDS)
        _rules.append({QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b")), keyword, 0, word});

    const int builtin = _format_of[BUILTIN];
    for (const QString &word : PYTHON_BUILTINS)
        _rules.append({QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b")), builtin, 0, word});

    _rules.append({QRegularExpression(QStringLiteral("\\bdef\\s+(\\w+)")), _format_of[FUNCTION_NAME], 1,
                   QStringLiteral("def")});
    _rules.append({QRegularExpression(QStringLiteral("\\bclass\\s+(\\w+)")), _format_of[CLASS_NAME], 1,
                   QStringLiteral("class")});
    // The number rule has no single needle: it is skipped when the line holds no digit.
    _rules.append({QRegularExpression(QStringLiteral("\\b[0-9]+\\.?[0-9]*\\b")), _format_of[NUMBER], 0, QString()});
    const int string = _format_of[STRING];
    _rules.append({QRegularExpression(QStringLiteral("'[^'\\\\]*(\\\\.[^'\\\\]*)*'")), string, 0, QStringLiteral("'")});
    _rules.append({QRegularExpression(QStringLiteral("\"[^\"\\\\]*(\\\\.[^\"\\\\]*)*\"")), string, 0,
                   QStringLiteral("\"")});
    _rules.append({QRegularExpression(QStringLiteral("\\{([a-zA-Z_][a-zA-Z0-9_]*)\\}")), _format_of[FORMAT_FIELD],
                   1, QStringLiteral("{")});

    _comment_pattern = QRegularExpression(QStringLiteral("#[^\\n]*"));
    _comment_format = _format_of[COMMENT];

    // The rules are in place: the text the document already holds is coloured now.
    rehighlight();
}

void PythonHighlighter::apply_theme()
{
    for (qsizetype i = 0; i < _format_of.size(); ++i)
        replace_format(_format_of[i], syntax_format(SYNTAX_COLOURS[i]));
    release(0, document()->characterCount() - 1);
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
