#pragma once
// The Python tokenizer of the analysis engine. It turns a whole text into the same token stream as
// Python 3.13's `tokenize.generate_tokens(io.StringIO(text).readline)`: the same kinds, strings and
// (line, column) positions, f-strings split into start, middle and end with their replacement fields
// tokenized as code, and the same failures (TokenError with message and location, IndentationError).
//
// Positions: lines are 1-based, columns 0-based and counted in code points, exactly as `tokenize`
// reports them. The editor counts UTF-16 code units; TokenizeResult::editor_column converts.
//
// One leading U+FEFF (a file saved with a byte-order mark) is skipped the way `tokenize` skips a BOM:
// it is not part of any token and not counted in the token columns. It still is a character of the
// editor's first line, so editor_column(1, c) counts it.
//
// The tokenizer never throws, never recurses on nesting depth and allocates O(text) memory; bad input
// (NUL, unpaired surrogates, deep brackets, huge lines) ends in a TokenizeError, never in a crash.
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace ostrel {

enum class TokenType : quint8 {
    ENDMARKER,
    NAME,
    NUMBER,
    STRING,
    NEWLINE,
    INDENT,
    DEDENT,
    OP,
    COMMENT,
    NL,
    ERRORTOKEN,
    FSTRING_START,
    FSTRING_MIDDLE,
    FSTRING_END,
};

// `tokenize`'s name of the type: "NAME", "OP", "FSTRING_MIDDLE", ...
const char *token_type_name(TokenType type);

struct Token
{
    TokenType type = TokenType::ENDMARKER;
    int start_line = 0;   // 1-based
    int start_col = 0;    // 0-based, code points
    int end_line = 0;
    int end_col = 0;
    // Where the token's string lies in TokenizeResult::source, in UTF-16 code units. The string of
    // every token is exactly this slice (DEDENT, ENDMARKER and an implicit final NEWLINE/NL are empty).
    int offset = 0;
    int length = 0;
};

struct TokenizeError
{
    enum class Kind { TokenError, IndentationError };
    Kind kind = Kind::TokenError;
    QString message;               // `tokenize`'s message, e.g. "unterminated string literal (detected at line 1)"
    bool has_location = false;     // a TokenError may come without a location
    int line = 0;                  // as the exception reports it: TokenError args[1], IndentationError (lineno, offset)
    int column = 0;
};

struct TokenizeResult
{
    QString source;                      // the text given to tokenize_python, unchanged (BOM included)
    QList<Token> tokens;                 // every token produced, up to the failure when there is one
    std::optional<TokenizeError> error;  // set when tokenizing failed

    bool ok() const { return !error.has_value(); }

    // The token's string, a view into `source` (valid while this result lives).
    QStringView text(const Token &token) const
    {
        return QStringView(source).mid(token.offset, token.length);
    }
    bool text_is(const Token &token, QLatin1String word) const { return text(token) == word; }
    // The token is the one-character operator op: ".", "=", "@", ...
    bool is_op(const Token &token, char op) const
    {
        return token.type == TokenType::OP && token.length == 1 && source.at(token.offset) == QLatin1Char(op);
    }

    // Number of lines in `source` as `tokenize` splits them (at "\n" only); at least 1.
    int line_count() const { return int(_line_starts.size()); }
    // UTF-16 offset in `source` where the 1-based line starts (line 1 starts at 0, before any BOM).
    int line_start(int line) const;
    // The 1-based line of `source` without its line break, as the editor holds it (BOM included).
    QStringView line_text(int line) const;
    // Converts a token column (code points, BOM not counted) on a 1-based line to the editor's column
    // (UTF-16 code units from the start of that line of `source`, BOM counted on line 1). A column past
    // the line's end (a NEWLINE's end, an error at the end of a line) extends one unit per code point;
    // a line past the last line returns the column unchanged.
    int editor_column(int line, int column) const;

    // Filled by tokenize_python.
    std::vector<int> _line_starts;        // UTF-16 offsets of every line start in `source`
    std::vector<bool> _line_has_surrogates;
    bool _has_bom = false;
};

// Tokenizes the whole text. Never fails hard; a failure is reported in TokenizeResult::error.
TokenizeResult tokenize_python(const QString &text);

// Renders the result as `tokenize` dumps it: one JSON array per token and line,
// `["NAME", "x", [1, 0], [1, 1]]`, then on failure a last line
// `{"error": message, "kind": "TokenError" or "IndentationError", "location": [line, col] or null}`.
// Strings are escaped like Python's json.dumps with ensure_ascii=True (every non-ASCII UTF-16 unit
// as \uXXXX), so the output compares byte for byte with a Python dump. Each line ends with "\n".
QString tokens_to_json_lines(const TokenizeResult &result);

} // namespace ostrel
