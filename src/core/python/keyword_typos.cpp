#include "core/python/keyword_typos.h"

#include "core/python/diagnostics.h"
#include "core/python/python_words.h"
#include "core/python/tokenizer.h"

#include <QCoreApplication>

namespace ostrel {

namespace {

// Keywords that head a compound statement: after the colon of their header at bracket depth 0, a
// simple statement may follow on the same line (`if x: retrun y`).
bool heads_compound_statement(QStringView word)
{
    static const QStringList words = {QStringLiteral("if"),     QStringLiteral("elif"),  QStringLiteral("else"),
                                      QStringLiteral("while"),  QStringLiteral("for"),   QStringLiteral("try"),
                                      QStringLiteral("except"), QStringLiteral("finally"), QStringLiteral("with"),
                                      QStringLiteral("def"),    QStringLiteral("class"), QStringLiteral("async")};
    return words.contains(word);
}

} // namespace

std::optional<QString> swapped_keyword(QStringView word)
{
    if (word.size() < 2 || is_python_keyword(word))
        return std::nullopt;
    QString swapped = word.toString();
    for (qsizetype i = 0; i + 1 < swapped.size(); ++i) {
        if (swapped[i] == swapped[i + 1])
            continue;
        std::swap(swapped[i], swapped[i + 1]);
        if (is_python_keyword(swapped))
            return swapped;
        std::swap(swapped[i], swapped[i + 1]);
    }
    return std::nullopt;
}

std::optional<KeywordTypo> keyword_typo_at_error(const QString &text, int error_line, int error_column)
{
    return keyword_typo_at_error(tokenize_python(text), error_line, error_column);
}

std::optional<KeywordTypo> keyword_typo_at_error(const TokenizeResult &tokens, int error_line, int error_column)
{
    const QList<Token> &list = tokens.tokens;
    // (line, 0-based editor column) of a token's start, for comparing places.
    const auto place = [&](const Token &t) { return std::pair(t.start_line, tokens.editor_column(t.start_line, t.start_col)); };
    const std::pair<int, int> error(error_line, error_column - 1);

    int depth = 0;
    bool at_start = true;
    const Token *first = nullptr; // the first token of the statement the walk is in
    bool compound = false;        // that statement is a compound statement's header
    const Token *candidate = nullptr;
    for (const Token &t : list) {
        if (t.type == TokenType::NEWLINE || t.type == TokenType::INDENT || t.type == TokenType::DEDENT
            || t.type == TokenType::ENDMARKER || (depth == 0 && tokens.is_op(t, ';'))) {
            at_start = true;
            continue;
        }
        if (t.type == TokenType::NL || t.type == TokenType::COMMENT)
            continue;
        if (at_start) {
            if (place(t) > error)
                break;
            at_start = false;
            first = &t;
            compound = t.type == TokenType::NAME && heads_compound_statement(tokens.text(t));
            depth = 0;
        }
        if (place(t) > error)
            break;
        candidate = first;
        if (t.type == TokenType::OP && t.length == 1) {
            const QChar c = tokens.source.at(t.offset);
            if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
                ++depth;
            else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && depth > 0)
                --depth;
            else if (c == QLatin1Char(':') && depth == 0 && compound)
                at_start = true; // a simple statement may follow the header's colon
        }
    }
    if (!candidate || candidate->type != TokenType::NAME || candidate->start_line != error_line)
        return std::nullopt;
    // The parser must stumble on what follows the word as a keyword would take it: a name, a
    // number or a string right after it (`retrun x`), or anything after a colon right after it
    // (`esle:` fails at the line's end). After any other operator the word is a name of its own
    // (`retrun = (1 +)` fails elsewhere).
    const qsizetype index = candidate - list.constData();
    qsizetype next = index + 1;
    while (next < list.size() && (list[next].type == TokenType::NL || list[next].type == TokenType::COMMENT))
        ++next;
    if (next >= list.size())
        return std::nullopt;
    const Token &after = list[next];
    switch (after.type) {
    case TokenType::NAME:
    case TokenType::NUMBER:
    case TokenType::STRING:
    case TokenType::FSTRING_START:
        if (place(after) != error)
            return std::nullopt;
        break;
    case TokenType::OP:
        if (!tokens.is_op(after, ':') || place(after) > error)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    const QStringView word = tokens.text(*candidate);
    if (is_python_keyword(word) || is_python_builtin(word))
        return std::nullopt;
    // A swap keeps every letter, so it names the keyword more surely than the ratio does:
    // `fro` is "for", though its ratio with "from" is the higher.
    std::optional<QString> keyword = swapped_keyword(word);
    if (!keyword)
        keyword = keyword_suggestion(word);
    if (!keyword)
        return std::nullopt;
    return KeywordTypo{candidate->start_line, tokens.editor_column(candidate->start_line, candidate->start_col),
                       tokens.editor_column(candidate->end_line, candidate->end_col), word.toString(), *keyword};
}

QString keyword_typo_description(const KeywordTypo &typo)
{
    return QCoreApplication::translate("KeywordTypos", "'%1' is not a Python keyword. Did you mean '%2'?")
        .arg(typo.word, typo.keyword);
}

QString keyword_typo_message(const KeywordTypo &typo)
{
    return QCoreApplication::translate("Issue", "Line %1: %2").arg(QString::number(typo.line), keyword_typo_description(typo));
}

} // namespace ostrel
