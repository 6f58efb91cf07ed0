#pragma once
// Keyword typos behind a syntax error: a statement that begins with a misspelt keyword
// (`retrun x`, `improt os`, `whlie x:`) is one Python's parser rejects as "invalid syntax" at
// the word after it. The word is taken for a keyword when the keyword rule of the diagnostics
// (keyword_suggestion, diagnostics.h) names one, or when swapping two neighbouring letters gives
// one, as in every example above; the swap's keyword wins where both name one.
//
// Units: lines are 1-based; the word's columns are 0-based UTF-16 units of the line as the editor
// holds it, the end exclusive (the span of a keyword issue).
#include <QString>
#include <QStringView>

#include <optional>

namespace ostrel {

struct TokenizeResult;

struct KeywordTypo
{
    int line = 0;
    int start = 0;
    int end = 0;
    QString word;    // as the text writes it
    QString keyword; // the keyword it likely misspells

    friend bool operator==(const KeywordTypo &, const KeywordTypo &) = default;
};

// The keyword that one swap of two neighbouring characters of word gives; none for a keyword.
std::optional<QString> swapped_keyword(QStringView word);

// Whether the statement that holds the parser's error location begins with a keyword typo that
// the error follows. error_line is 1-based; error_column is the 1-based UTF-16 column of the
// line as the editor holds it (the start of the syntax span).
std::optional<KeywordTypo> keyword_typo_at_error(const QString &text, int error_line, int error_column);
// The same with the text's tokens made already (tokenize_python of the text).
std::optional<KeywordTypo> keyword_typo_at_error(const TokenizeResult &tokens, int error_line, int error_column);

// "Line N: 'retrun' is not a Python keyword. Did you mean 'return'?"
QString keyword_typo_message(const KeywordTypo &typo);
// The same without "Line N: ", as an Issue's message holds it.
QString keyword_typo_description(const KeywordTypo &typo);

} // namespace ostrel
