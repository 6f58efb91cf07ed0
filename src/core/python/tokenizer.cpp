/*
 * Turns Python source text into a list of tokens, or a list cut short by an error.
 * tokenize_python() scans the text once for line starts, surrogates and NULs, copies it into a
 * buffer ending in "\n", and runs a Lexer over that copy. The lexer's run() asks get() for one
 * step at a time; the top of a mode stack decides whether the step reads code or the literal part
 * of an f-string. push_token() then turns the step's buffer indices into line, column and source
 * offset. The result's own methods map lines and columns back to the source, and
 * tokens_to_json_lines() prints it.
 */
#include "core/python/tokenizer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace ostrel {

// The names go unchanged into the output of tokens_to_json_lines(), so altering one alters that
// format.
const char *token_type_name(TokenType type)
{
    switch (type) {
    case TokenType::ENDMARKER: return "ENDMARKER";
    case TokenType::NAME: return "NAME";
    case TokenType::NUMBER: return "NUMBER";
    case TokenType::STRING: return "STRING";
    case TokenType::NEWLINE: return "NEWLINE";
    case TokenType::INDENT: return "INDENT";
    case TokenType::DEDENT: return "DEDENT";
    case TokenType::OP: return "OP";
    case TokenType::COMMENT: return "COMMENT";
    case TokenType::NL: return "NL";
    case TokenType::ERRORTOKEN: return "ERRORTOKEN";
    case TokenType::FSTRING_START: return "FSTRING_START";
    case TokenType::FSTRING_MIDDLE: return "FSTRING_MIDDLE";
    case TokenType::FSTRING_END: return "FSTRING_END";
    }
    return "ERRORTOKEN";
}

int TokenizeResult::line_start(int line) const
{
    if (line < 1 || line > line_count())
        return int(source.size());
    return _line_starts[size_t(line - 1)];
}

QStringView TokenizeResult::line_text(int line) const
{
    if (line < 1 || line > line_count())
        return {};
    const int start = line_start(line);
    // The next line's start minus one drops the "\n"; a "\r" before it stays in the text. The last
    // line has no successor and runs to the end of the source.
    int end = line < line_count() ? _line_starts[size_t(line)] - 1 : int(source.size());
    return QStringView(source).mid(start, end - start);
}

// Converts a token column, counted in code points, into a UTF-16 column of the line as the source
// holds it. On a line with an emoji followed by "x", column 1 becomes 2, because the emoji takes
// two units. Lines outside the table, such as the one after the last where ENDMARKER stands,
// return the column unchanged.
int TokenizeResult::editor_column(int line, int column) const
{
    if (line < 1 || line > line_count())
        return column;
    int base = 0;
    if (line == 1 && _has_bom)
        base = 1;
    if (!_line_has_surrogates[size_t(line - 1)])
        return base + column;
    const QStringView text = line_text(line);
    int units = base;
    int points = 0;
    while (points < column && units < text.size()) {
        if (text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate())
            units += 2;
        else
            units += 1;
        ++points;
    }
    // A column past the end of the line keeps its distance from the end, since the code points not
    // found are added one unit each.
    return units + (column - points);
}

namespace {

void append_number(QString &out, int value)
{
    char digits[16];
    int n = 0;
    // Negating as unsigned keeps the lowest int in range, which has no positive int counterpart.
    // The digits come out last first and are written back in reverse; the do loop makes 0 print
    // one digit.
    unsigned v = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (value < 0)
        out += QLatin1Char('-');
    while (n)
        out += QLatin1Char(digits[--n]);
}

// JSON string as Python's json.dumps(..., ensure_ascii=True) writes it: every UTF-16 unit outside
// printable ASCII becomes \uXXXX (lower-case hex), so a pair stays a pair and a lone surrogate is
// written as it is.
void append_json_string(QString &out, QStringView s)
{
    static const char HEX[] = "0123456789abcdef";
    out += QLatin1Char('"');
    // Start of the run of plain characters not yet copied. For a"b the quote at index 1 first
    // flushes "a", then sets this to 2, and the final append after the loop copies "b".
    qsizetype plain_from = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x20 && c <= 0x7e && c != u'"' && c != u'\\')
            continue;
        out += s.mid(plain_from, i - plain_from);
        plain_from = i + 1;
        switch (c) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        default: {
            const char esc[] = {'\\', 'u', HEX[(c >> 12) & 0xf], HEX[(c >> 8) & 0xf], HEX[(c >> 4) & 0xf], HEX[c & 0xf]};
            out += QLatin1String(esc, 6);
        }
        }
    }
    out += s.mid(plain_from);
    out += QLatin1Char('"');
}

void append_position(QString &out, int line, int column)
{
    out += QLatin1Char('[');
    append_number(out, line);
    out += QLatin1String(", ");
    append_number(out, column);
    out += QLatin1Char(']');
}

} // namespace

// Writes one JSON array per token and, after a failure, one object for the error as the last line.
// A name x at the start of the text gives ["NAME", "x", [1, 0], [1, 1]]. Tokens found before the
// error are still printed.
QString tokens_to_json_lines(const TokenizeResult &result)
{
    QString out;
    out.reserve(result.tokens.size() * 40 + 64);
    for (const Token &t : result.tokens) {
        out += QLatin1String("[\"");
        out += QLatin1String(token_type_name(t.type));
        out += QLatin1String("\", ");
        append_json_string(out, result.text(t));
        out += QLatin1String(", ");
        append_position(out, t.start_line, t.start_col);
        out += QLatin1String(", ");
        append_position(out, t.end_line, t.end_col);
        out += QLatin1String("]\n");
    }
    if (result.error) {
        const TokenizeError &e = *result.error;
        out += QLatin1String("{\"error\": ");
        append_json_string(out, e.message);
        out += QLatin1String(", \"kind\": ");
        out += e.kind == TokenizeError::Kind::IndentationError ? QLatin1String("\"IndentationError\"")
                                                                : QLatin1String("\"TokenError\"");
        out += QLatin1String(", \"location\": ");
        if (e.has_location)
            append_position(out, e.line, e.column);
        else
            out += QLatin1String("null");
        out += QLatin1String("}\n");
    }
    return out;
}

namespace {

// Limits of the reference tokenizer; the same limits give the same failures.
constexpr int MAXINDENT = 100;
constexpr int MAXLEVEL = 200;
constexpr int MAXFSTRINGLEVEL = 150;
// Compared with curly_bracket_expr_start_depth, which is 0 in the outermost field, so fields may
// nest three deep and a fourth fails.
constexpr int MAX_EXPR_NESTING = 3;
constexpr int TABSIZE = 8;
constexpr int EOF_C = -1;

// Why reading stopped. E_EOF is also the normal end: get_normal_mode() turns it into ENDMARKER
// when no bracket is open. For a step that failed without setting its own message,
// tokenizer_error() picks the message from this value.
enum Done { E_OK, E_EOF, E_ERROR, E_DEDENT, E_TABSPACE, E_TOODEEP, E_LINECONT };

// What a lexing step returns: a token type and its extent as code-point indices (-1: none).
struct Step
{
    TokenType type;
    int p_start;
    // Exclusive end. A NEWLINE step stops before its "\n", and push_token() adds that one
    // character back.
    int p_end;
};

// One entry of the mode stack: the base (regular code) or one f-string being read.
struct Mode
{
    bool fstring_mode = false;    // reading the literal part (else: code, possibly a replacement field)
    int quote = 0;
    int quote_size = 0;
    bool raw = false;
    int f_string_start = 0;       // index of the FSTRING_START token
    int f_string_multi_line_start = 0;
    int f_string_line_start = 0;
    // Brackets of the three kinds open in this f-string's code, the "{" of its fields included.
    // Each f-string counts its own, while the lexer's _level counts across them.
    int curly_bracket_depth = 0;
    // -1 outside a replacement field, and one higher for each field opened inside another. A field
    // ends when a "}" brings curly_bracket_depth down to this value. In f"{d[0]}" the "{" gives 0
    // here and depth 1, "[" makes the depth 2, "]" 1, and "}" 0, which matches and closes the
    // field.
    int curly_bracket_expr_start_depth = -1;
    bool in_format_spec = false;
};

inline bool is_ident_start(int c)
{
    // Any code point from 128 up counts as part of a name, with no look at its Unicode class.
    // EOF_C is negative and so fails this and the other character tests, which lets loops over
    // them stop at the end of input.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 128;
}
inline bool is_ident_char(int c)
{
    return is_ident_start(c) || (c >= '0' && c <= '9');
}
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }
inline bool is_xdigit(int c)
{
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
inline int to_lower(int c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// Two- and three-character operators of the language; anything else is one character.
inline bool two_char_op(int c1, int c2)
{
    switch (c1) {
    case '!': case '%': case '&': case '+': case '=': case '@': case '^': case '|': case ':':
        return c2 == '=';
    case '*': return c2 == '*' || c2 == '=';
    case '-': return c2 == '=' || c2 == '>';
    case '/': return c2 == '/' || c2 == '=';
    case '<': return c2 == '<' || c2 == '=' || c2 == '>';
    case '>': return c2 == '=' || c2 == '>';
    default: return false;
    }
}
inline bool three_char_op(int c1, int c2, int c3)
{
    // Expects c1 and c2 to have passed two_char_op() already. The operators are **=, //=, <<= and
    // >>=; "..." is handled apart in get_normal_mode().
    return c3 == '=' && ((c1 == '*' && c2 == '*') || (c1 == '/' && c2 == '/') || (c1 == '<' && c2 == '<')
                         || (c1 == '>' && c2 == '>'));
}

// The lexer works on code points (CharT = char16_t when the text holds no surrogate, else char32_t)
// and reads the text line by line the way the reference tokenizer reads it from readline(): the
// "buffer" it keeps (for error locations) restarts at a line unless a token or an f-string is open.
template <typename CharT>
class Lexer
{
public:
    // Stores pointers and a reference, no copies: the buffer, the index table and the result must
    // outlive run(). A null utf16_of means that code-point and UTF-16 indices are the same.
    Lexer(const CharT *s, int n, bool implicit_newline_at_end, bool check_lines, TokenizeResult &out,
          const std::vector<int> *utf16_of, int source_base)
        : _s(s), _n(n), _implicit_at_end(implicit_newline_at_end), _check_lines(check_lines), _out(out),
          _utf16_of(utf16_of), _base(source_base)
    {
        _modes.reserve(8);
        _modes.emplace_back();
        _modes[0].curly_bracket_expr_start_depth = 0;
    }

    // Ends in one of two ways: an ENDMARKER is the last token, or the result's error is set and
    // the tokens pushed before it remain.
    void run()
    {
        for (;;) {
            const Step st = get();
            // A step that failed while still returning a token (a NUL read at the start of a line,
            // before the dedents it ends) fails as a whole: the failure is the result.
            if (st.type == TokenType::ERRORTOKEN || _error_set) {
                tokenizer_error();
                return;
            }
            push_token(st);
            if (st.type == TokenType::ENDMARKER)
                return;
        }
    }

private:
    const CharT *_s;
    const int _n;                 // code points, the appended final "\n" included
    const bool _implicit_at_end;  // the final "\n" is not in the text
    const bool _check_lines;      // the text holds a NUL or an unpaired surrogate somewhere
    TokenizeResult &_out;
    const std::vector<int> *_utf16_of;
    const int _base;

    // _cur is the next code point to read and _inp the end of the line loaded so far. _line_start
    // is where that line begins and the zero point of columns, and _buf is where the error buffer
    // begins. _lineno counts loaded lines. For "ab\ncd\n" the second load gives _inp 6,
    // _line_start 3 and _lineno 2.
    int _cur = 0, _inp = 0, _buf = 0, _line_start = 0, _lineno = 0;
    // Start of the token being read, or -1 between tokens. underflow() looks at it to decide
    // whether _buf may move on.
    int _start = -1;
    bool _implicit_newline = false;
    Done _done = E_OK;
    bool _error_set = false;

    // Set at a line break: the next step in code has to measure indentation before it reads a
    // token.
    bool _atbol = true;
    // _indent is the index of the top of both stacks. _pendin counts the steps still owed: INDENT
    // when positive, DEDENT when negative.
    int _indent = 0, _pendin = 0;
    int _indstack[MAXINDENT] = {0};
    // Widths of the same levels as _indstack, but with a tab counted as one column instead of
    // running to the next multiple of 8. Two lines that compare differently under the two measures
    // mix tabs and spaces in a way that depends on the tab size.
    int _altindstack[MAXINDENT] = {0};
    int _level = 0;
    // Carries over from a comment on a line of its own to the next step, so that its line break
    // becomes NL and not NEWLINE.
    bool _comment_newline = false;
    // Line number and line start where a string or f-string literal part began. push_token() needs
    // them because such a token can end on a later line.
    int _first_lineno = 0, _multi_line_start = 0;
    std::vector<Mode> _modes;

    bool inside_fstring() const { return _modes.size() > 1; }
    static bool inside_fstring_expr(const Mode &m) { return m.curly_bracket_expr_start_depth >= 0; }

    // Gives the next code point and loads a line when the current one is used up. Once _done is
    // set nothing more is loaded, so further calls at the end of the line keep returning EOF_C.
    int nextc()
    {
        for (;;) {
            if (_cur != _inp)
                return int(_s[_cur++]);
            if (_done != E_OK)
                return EOF_C;
            if (!underflow()) {
                _cur = _inp;
                return EOF_C;
            }
            _line_start = _cur;
            if (_check_lines && !check_line())
                return EOF_C;
        }
    }

    // Steps back over the code point just read. The value serves only to recognise EOF_C, which
    // consumed nothing and must not move _cur.
    void backup(int c)
    {
        if (c != EOF_C)
            --_cur;
    }

    bool underflow()
    {
        if (_start < 0 && !inside_fstring())
            _buf = _inp;
        if (_inp >= _n) {
            _done = E_EOF;
            return false;
        }
        // The text always ends in "\n" here (the caller appends one where it lacks it), at or
        // before _n - 1: the search needs no bound.
        const CharT *p = _s + _inp;
        while (*p != '\n')
            ++p;
        const int e = int(p - _s) + 1;
        // True while the line just loaded ends in the appended "\n"; push_token() then gives its
        // NEWLINE or NL an empty text.
        _implicit_newline = _implicit_at_end && e == _n;
        _inp = e;
        ++_lineno;
        return true;
    }

    // A line holding a NUL or an unpaired surrogate cannot be read at all.
    bool check_line()
    {
        for (int i = _line_start; i < _inp; ++i) {
            const int c = int(_s[i]);
            if (c == 0) {
                // Must come before _cur moves: syntax_error() takes its column from _cur, which
                // still stands at the line start, so the error is at column 0.
                syntax_error(QStringLiteral("source code cannot contain null bytes"));
                _cur = _inp;
                return false;
            }
            // tokenize_python() has joined proper pairs into single code points, so a value in
            // this range is an unpaired half.
            if (c >= 0xD800 && c <= 0xDFFF) {
                // readline() hands such a line over, but it cannot be encoded for the tokenizer.
                set_error(TokenizeError::Kind::TokenError,
                          QStringLiteral("'utf-8' codec can't encode character '\\u%1' in position %2: "
                                         "surrogates not allowed")
                              .arg(c, 4, 16, QLatin1Char('0'))
                              .arg(i - _line_start),
                          _lineno, i - _line_start);
                _done = E_ERROR;
                _cur = _inp;
                return false;
            }
        }
        return true;
    }

    void set_error(TokenizeError::Kind kind, const QString &message, int line, int column)
    {
        // The first error wins. A step may set a precise message and return a plain error token;
        // the later tokenizer_error() call then changes nothing.
        if (_error_set)
            return;
        _error_set = true;
        TokenizeError e;
        e.kind = kind;
        e.message = message;
        e.has_location = true;
        e.line = line;
        e.column = column;
        _out.error = e;
    }

    // Reports at the current line and cursor. Callers that want the error elsewhere, such as at an
    // opening quote, move _cur, _line_start and _lineno before the call.
    Step syntax_error(const QString &message)
    {
        set_error(TokenizeError::Kind::TokenError, message, _lineno, _cur - _line_start);
        _done = E_ERROR;
        return {TokenType::ERRORTOKEN, -1, -1};
    }

    static Step error_token() { return {TokenType::ERRORTOKEN, -1, -1}; }

    Step indent_error()
    {
        _done = E_TABSPACE;
        _cur = _inp;
        return error_token();
    }

    int utf8_length(int from, int to) const
    {
        int bytes = 0;
        for (int i = from; i < to; ++i) {
            const uint c = uint(_s[i]);
            bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        }
        return bytes;
    }

    // The failure that a step without its own message ends in.
    void tokenizer_error()
    {
        if (_error_set)
            return;
        using K = TokenizeError::Kind;
        const int chars = std::max(0, _inp - _buf);
        switch (_done) {
        case E_EOF:
            // The column here is a count of UTF-8 bytes, not code points as in the cases below. It
            // is 0 for an unclosed "(" because underflow() has just moved _buf to the end. For
            // "x\" plus a line break, the backslash keeps _start set, _buf stays at 0, and the
            // column is 3.
            set_error(K::TokenError, QStringLiteral("unexpected EOF in multi-line statement"), _lineno,
                      utf8_length(_buf, _inp));
            break;
        case E_DEDENT:
            set_error(K::IndentationError, QStringLiteral("unindent does not match any outer indentation level"),
                      _lineno, chars);
            break;
        case E_TABSPACE:
            set_error(K::IndentationError, QStringLiteral("inconsistent use of tabs and spaces in indentation"),
                      _lineno, chars);
            break;
        case E_TOODEEP:
            set_error(K::IndentationError, QStringLiteral("too many levels of indentation"), _lineno, chars);
            break;
        case E_LINECONT:
            set_error(K::TokenError, QStringLiteral("unexpected character after line continuation character"),
                      _lineno, chars);
            break;
        default:
            set_error(K::TokenError, QStringLiteral("unknown tokenization error"), _lineno, chars);
            break;
        }
    }

    // Maps a buffer index to a UTF-16 offset in the source. The appended "\n" and anything after
    // it have no place there and map to the end. With a byte order mark and "ab", index 1 gives 2
    // and index 2 gives 3, the source's size.
    int source_offset(int index) const
    {
        if (index >= _n - (_implicit_at_end ? 1 : 0))
            return int(_out.source.size());
        return _base + (_utf16_of ? (*_utf16_of)[size_t(index)] : index);
    }

    void push_token(const Step &st)
    {
        const TokenType type = st.type;
        const bool strlit = type == TokenType::STRING || type == TokenType::FSTRING_MIDDLE;
        // Strings and literal parts measure their start from the line they began on; other tokens
        // use the current line. A position before the line it is measured from gives column -1.
        const int ls = strlit ? _multi_line_start : _line_start;
        Token t;
        t.type = type;
        t.start_line = strlit ? _first_lineno : _lineno;
        t.end_line = _lineno;
        t.start_col = (st.p_start >= 0 && st.p_start >= ls) ? st.p_start - ls : -1;
        t.end_col = (st.p_end >= 0 && st.p_end >= _line_start) ? st.p_end - _line_start : -1;
        int text_from = st.p_start, text_to = st.p_end;
        if (type == TokenType::ENDMARKER || (type == TokenType::DEDENT && _done == E_EOF)) {
            t.start_line = t.end_line = _lineno + 1;
            t.start_col = t.end_col = 0;
            text_from = text_to = -1;
        } else if (type == TokenType::NEWLINE) {
            if (_implicit_newline)
                text_to = text_from;
            else
                text_to = st.p_end + 1;   // "\n", or "\r\n" when the token starts at "\r"
            // The end column counts the line break even if it was appended: "x" without a final
            // newline gives a NEWLINE from column 1 to 2 with empty text.
            ++t.end_col;
        } else if (type == TokenType::NL && _implicit_newline) {
            text_to = text_from;
        }
        if (text_from < 0) {
            t.offset = int(_out.source.size());
            t.length = 0;
        } else {
            t.offset = source_offset(text_from);
            t.length = source_offset(text_to) - t.offset;
        }
        _out.tokens.append(t);
    }

    Step get()
    {
        Mode &m = _modes.back();
        return m.fstring_mode ? get_fstring_mode() : get_normal_mode();
    }

    Step get_normal_mode();
    Step get_fstring_mode();
    Step read_number(int c);
    Step read_string(int c);
    Step start_fstring(int c);
    int continuation_line();
};

template <typename CharT>
int Lexer<CharT>::continuation_line()
{
    int c = nextc();
    if (c == '\r')
        c = nextc();
    if (c != '\n') {
        _done = E_LINECONT;
        return -1;
    }
    c = nextc();
    if (c == EOF_C) {
        _done = E_EOF;
        _cur = _inp;
        return -1;
    }
    backup(c);
    return c;
}

template <typename CharT>
Step Lexer<CharT>::get_normal_mode()
{
    int c;
    bool blankline;
    _start = -1;
    blankline = false;

    // Measures the indentation of a new line and compares it with the stacks. It only records owed
    // INDENTs or DEDENTs in _pendin; they are returned further down, one per call.
    if (_atbol) {
        int col = 0, altcol = 0, cont_line_col = 0;
        _atbol = false;
        for (;;) {
            c = nextc();
            if (c == ' ') {
                ++col, ++altcol;
            } else if (c == '\t') {
                // Moves to the next multiple of 8: from column 3 to 8, and from 8 to 16.
                col = (col / TABSIZE + 1) * TABSIZE;
                altcol = altcol + 1;
            } else if (c == '\014') {
                col = altcol = 0;
            } else if (c == '\\') {
                // Indentation cannot continue over a backslash: the first one found fixes the level.
                cont_line_col = cont_line_col ? cont_line_col : col;
                if ((c = continuation_line()) == -1)
                    return error_token();
            } else {
                break;
            }
        }
        backup(c);
        if (c == '#' || c == '\n' || c == '\r')
            blankline = true;   // blank and comment-only lines leave the indentation alone
        // Inside brackets, a replacement field's "{" included, indentation has no meaning.
        if (!blankline && _level == 0) {
            col = cont_line_col ? cont_line_col : col;
            altcol = cont_line_col ? cont_line_col : altcol;
            if (col == _indstack[_indent]) {
                // A line indented by a tab (8 and 1) followed by one with eight spaces (8 and 8)
                // has equal col but different altcol, and fails here.
                if (altcol != _altindstack[_indent])
                    return indent_error();
            } else if (col > _indstack[_indent]) {
                // Keeps _indent at 99 or less, the last index of both stacks.
                if (_indent + 1 >= MAXINDENT) {
                    _done = E_TOODEEP;
                    _cur = _inp;
                    return error_token();
                }
                // Deeper in one measure must be deeper in the other. After two spaces (2 and 2), a
                // tab (8 and 1) fails.
                if (altcol <= _altindstack[_indent])
                    return indent_error();
                ++_pendin;
                _indstack[++_indent] = col;
                _altindstack[_indent] = altcol;
            } else {
                // Each level left owes one DEDENT. With levels 0, 4 and 8, a line at column 0
                // leaves _pendin at -2. A line at column 6 drops 8, lands on 4, does not match,
                // and ends in E_DEDENT.
                while (_indent > 0 && col < _indstack[_indent]) {
                    --_pendin;
                    --_indent;
                }
                if (col != _indstack[_indent]) {
                    _done = E_DEDENT;
                    _cur = _inp;
                    return error_token();
                }
                if (altcol != _altindstack[_indent])
                    return indent_error();
            }
        }
    }

    _start = _cur;
    // _atbol is already false, so the next calls skip the measuring and come straight here until
    // nothing is owed.
    if (_pendin != 0) {
        if (_pendin < 0) {
            ++_pendin;
            return {TokenType::DEDENT, _cur, _cur};
        }
        --_pendin;
        // _buf is the start of the line here, because _start was -1 when the line was loaded; the
        // token's text is the leading white space.
        return {TokenType::INDENT, _buf, _cur};
    }

again:
    // Cleared again so that a line loaded while skipping white space restarts the error buffer.
    _start = -1;
    do {
        c = nextc();
    } while (c == ' ' || c == '\t' || c == '\014');
    _start = _cur - 1;

    if (c == '#') {
        while (c != EOF_C && c != '\n' && c != '\r')
            c = nextc();
        // The line break goes back, so it becomes a token of its own in the next step.
        backup(c);
        _comment_newline = blankline;
        return {TokenType::COMMENT, _start, _cur};
    }

    if (c == EOF_C) {
        // An open bracket at the end of the text is a failure; _done is E_EOF then and selects the
        // message.
        if (_level)
            return error_token();
        return _done == E_EOF ? Step{TokenType::ENDMARKER, -1, -1} : error_token();
    }

    if (is_ident_start(c)) {
        // String prefixes: b, r, u, f and the combinations the language allows.
        bool saw_b = false, saw_r = false, saw_u = false, saw_f = false;
        // Reads prefix letters as long as they form an allowed combination, in either order for rb
        // and fr. A quote after one starts the string, with _start still on the first letter.
        // Otherwise the letters are the beginning of a name: in "bar" the loop takes "b", stops at
        // "a", and the name loop goes on from there.
        for (;;) {
            if (!(saw_b || saw_u || saw_f) && (c == 'b' || c == 'B'))
                saw_b = true;
            else if (!(saw_b || saw_u || saw_r || saw_f) && (c == 'u' || c == 'U'))
                saw_u = true;
            else if (!(saw_r || saw_u) && (c == 'r' || c == 'R'))
                saw_r = true;
            else if (!(saw_f || saw_b || saw_u) && (c == 'f' || c == 'F'))
                saw_f = true;
            else
                break;
            c = nextc();
            if (c == '"' || c == '\'')
                return saw_f ? start_fstring(c) : read_string(c);
        }
        while (is_ident_char(c))
            c = nextc();
        backup(c);
        return {TokenType::NAME, _start, _cur};
    }

    // "\r\n" is one line break. _start stays on the "\r", so the token covers both characters.
    if (c == '\r')
        c = nextc();

    if (c == '\n') {
        _atbol = true;
        // A blank line, or a break inside brackets, does not end a statement and gives NL.
        if (blankline || _level > 0) {
            _comment_newline = false;
            return {TokenType::NL, _start, _cur};
        }
        if (_comment_newline) {
            _comment_newline = false;
            return {TokenType::NL, _start, _cur};
        }
        return {TokenType::NEWLINE, _start, _cur - 1};
    }

    if (c == '.') {
        c = nextc();
        if (is_digit(c)) {
            // Steps back over the digit and the dot and reads the dot again, since read_number()
            // expects the first character of the literal as already consumed.
            backup(c);
            backup('.');
            c = nextc();
            return read_number(c);
        }
        if (c == '.') {
            c = nextc();
            if (c == '.')
                return {TokenType::OP, _start, _cur};
            // Two dots without a third are two operators: the second dot goes back and is read by
            // the next step.
            backup(c);
            backup('.');
        } else {
            backup(c);
        }
        return {TokenType::OP, _start, _cur};
    }

    if (is_digit(c))
        return read_number(c);

    if (c == '"' || c == '\'')
        return read_string(c);

    if (c == '\\') {
        if (continuation_line() == -1)
            return error_token();
        goto again;
    }

    // Taken only here because start_fstring() pushes onto _modes and may move the entries; a
    // reference must not be used after such a call.
    Mode &m = _modes.back();
    if ((c == ':' || c == '}' || c == '!' || c == '{') && inside_fstring() && inside_fstring_expr(m)) {
        // Subtracting one leaves out the field's own "{", so only a ":" outside inner brackets
        // starts a format spec. In f"{a[1:2]:>4}" the first ":" has depth 2 and cursor 1, no match
        // with 0; the second has depth 1 and cursor 0. The test precedes the operator test, so
        // f"{x:=5}" gives ":" and the spec "=5", not ":=".
        const int cursor = m.curly_bracket_depth - (c != '{');
        if (c == ':' && cursor == m.curly_bracket_expr_start_depth) {
            m.fstring_mode = true;
            m.in_format_spec = true;
            return {TokenType::OP, _start, _cur};
        }
    }

    {
        const int c2 = nextc();
        if (two_char_op(c, c2)) {
            const int c3 = nextc();
            if (!three_char_op(c, c2, c3))
                backup(c3);
            return {TokenType::OP, _start, _cur};
        }
        backup(c2);
    }

    switch (c) {
    case '(':
    case '[':
    case '{':
        if (_level >= MAXLEVEL)
            return syntax_error(QStringLiteral("too many nested parentheses"));
        ++_level;
        if (inside_fstring())
            ++m.curly_bracket_depth;
        break;
    case ')':
    case ']':
    case '}':
        if (inside_fstring() && !m.curly_bracket_depth && c == '}')
            return syntax_error(QStringLiteral("f-string: single '}' is not allowed"));
        // Only numbers of brackets are kept, not their kinds, and outside an f-string a closing
        // bracket with none open still becomes an OP with the level left at 0.
        if (_level > 0)
            --_level;
        if (inside_fstring()) {
            --m.curly_bracket_depth;
            if (m.curly_bracket_depth < 0)
                return syntax_error(QStringLiteral("f-string: unmatched '%1'").arg(QChar(c)));
            if (c == '}' && m.curly_bracket_depth == m.curly_bracket_expr_start_depth) {
                --m.curly_bracket_expr_start_depth;
                // The field is closed, so the next step continues with the literal text of the
                // same f-string.
                m.fstring_mode = true;
                m.in_format_spec = false;
            }
        }
        break;
    default:
        break;
    }

    if (c < 0x20 || c == 0x7f)
        return syntax_error(QStringLiteral("invalid non-printable character U+%1")
                                .arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'))));

    return {TokenType::OP, _start, _cur};
}

template <typename CharT>
Step Lexer<CharT>::read_number(int c)
{
    // Mirrors the reference number scanner: it only fails on a malformed literal, never on what
    // follows it (tokenize accepts "1if").
    auto decimal_tail = [this]() -> int {
        int ch;
        for (;;) {
            do {
                ch = nextc();
            } while (is_digit(ch));
            if (ch != '_')
                break;
            ch = nextc();
            if (!is_digit(ch)) {
                backup(ch);
                syntax_error(QStringLiteral("invalid decimal literal"));
                return 0;
            }
        }
        return ch;
    };
    // Reads what follows 0x, 0o or 0b and leaves the next code point in ch. An underscore may
    // precede each group, so "0x_ff" passes. With digit_error, a decimal digit outside the base
    // gets its own message: "0b12" fails with invalid digit '2' after a good first digit.
    auto based = [this](int &ch, auto is_valid, const char *kind, bool digit_error) -> bool {
        ch = nextc();
        do {
            if (ch == '_')
                ch = nextc();
            if (!is_valid(ch)) {
                if (digit_error && is_digit(ch)) {
                    syntax_error(QStringLiteral("invalid digit '%1' in %2 literal").arg(QChar(ch)).arg(QLatin1String(kind)));
                } else {
                    backup(ch);
                    syntax_error(QStringLiteral("invalid %1 literal").arg(QLatin1String(kind)));
                }
                return false;
            }
            do {
                ch = nextc();
            } while (is_valid(ch));
        } while (ch == '_');
        if (digit_error && is_digit(ch)) {
            syntax_error(QStringLiteral("invalid digit '%1' in %2 literal").arg(QChar(ch)).arg(QLatin1String(kind)));
            return false;
        }
        return true;
    };

    if (c == '.') {
        c = nextc();
        goto fraction;
    }
    if (c == '0') {
        c = nextc();
        if (c == 'x' || c == 'X') {
            if (!based(c, is_xdigit, "hexadecimal", false))
                return error_token();
        } else if (c == 'o' || c == 'O') {
            if (!based(c, [](int ch) { return ch >= '0' && ch < '8'; }, "octal", true))
                return error_token();
        } else if (c == 'b' || c == 'B') {
            if (!based(c, [](int ch) { return ch == '0' || ch == '1'; }, "binary", true))
                return error_token();
        } else {
            // Leading zeros may hold underscores, as in "0_0". Other digits after them are read as
            // well, so "007" is one NUMBER; a fraction, exponent or "j" may still follow.
            for (;;) {
                if (c == '_') {
                    c = nextc();
                    if (!is_digit(c)) {
                        backup(c);
                        return syntax_error(QStringLiteral("invalid decimal literal"));
                    }
                }
                if (c != '0')
                    break;
                c = nextc();
            }
            if (is_digit(c)) {
                c = decimal_tail();
                if (c == 0)
                    return error_token();
            }
            if (c == '.') {
                c = nextc();
                goto fraction;
            }
            if (c == 'e' || c == 'E')
                goto exponent;
            if (c == 'j' || c == 'J')
                goto imaginary;
        }
        backup(c);
        return {TokenType::NUMBER, _start, _cur};
    }

    c = decimal_tail();
    if (c == 0)
        return error_token();
    if (c == '.') {
        c = nextc();
    fraction:
        // Digits after the point are optional: "1." is complete, and in "1._5" the name "_5" is
        // left for the next step.
        if (is_digit(c)) {
            c = decimal_tail();
            if (c == 0)
                return error_token();
        }
    }
    if (c == 'e' || c == 'E') {
    exponent:
        const int e = c;
        c = nextc();
        if (c == '+' || c == '-') {
            c = nextc();
            if (!is_digit(c)) {
                backup(c);
                return syntax_error(QStringLiteral("invalid decimal literal"));
            }
        } else if (!is_digit(c)) {
            // Without a digit or sign after it, the "e" is not an exponent. Both characters go
            // back, so "1else" gives the number "1" and the name "else". After a sign a digit is
            // required, and "1e+" fails.
            backup(c);
            backup(e);
            return {TokenType::NUMBER, _start, _cur};
        }
        c = decimal_tail();
        if (c == 0)
            return error_token();
    }
    if (c == 'j' || c == 'J') {
    imaginary:
        c = nextc();
    }
    backup(c);
    return {TokenType::NUMBER, _start, _cur};
}

template <typename CharT>
Step Lexer<CharT>::read_string(int c)
{
    const int quote = c;
    int quote_size = 1;
    int end_quote_size = 0;
    bool has_escaped_quote = false;

    // Saved before a further line can be loaded; push_token() and the error branch below rely on
    // both values.
    _first_lineno = _lineno;
    _multi_line_start = _line_start;

    c = nextc();
    if (c == quote) {
        c = nextc();
        if (c == quote)
            quote_size = 3;
        else
            end_quote_size = 1;   // the empty string
    }
    if (c != quote)
        backup(c);

    while (end_quote_size != quote_size) {
        c = nextc();
        // nextc() also returns EOF_C for a line check_line() refused; that failure has its message
        // already and must not be treated as a missing end quote.
        if (_done == E_ERROR)
            return error_token();
        if (c == EOF_C || (quote_size == 1 && c == '\n')) {
            // The failure is reported at the opening quote.
            _cur = _start + 1;
            _line_start = _multi_line_start;
            const int detected = _lineno;
            _lineno = _first_lineno;
            if (inside_fstring()) {
                const Mode &m = _modes.back();
                // In f"{x" the final quote is read as the start of a new string. If it matches the
                // quotes of the enclosing f-string, the missing "}" is what gets reported.
                if (m.quote == quote && m.quote_size == quote_size)
                    return syntax_error(QStringLiteral("f-string: expecting '}'"));
            }
            if (quote_size == 3)
                return syntax_error(QStringLiteral("EOF in multi-line string"));
            if (has_escaped_quote)
                return syntax_error(QStringLiteral("unterminated string literal (detected at line %1); "
                                                   "perhaps you escaped the end quote?").arg(detected));
            return syntax_error(QStringLiteral("unterminated string literal (detected at line %1)").arg(detected));
        }
        if (c == quote) {
            ++end_quote_size;
        } else {
            // Closing quotes must be consecutive: in """a""b""" the "b" resets the count from two.
            end_quote_size = 0;
            if (c == '\\') {
                // The character after a backslash is taken unseen, so an escaped quote does not
                // close the string and an escaped line break, "\r\n" included, continues it even
                // with single quotes.
                c = nextc();
                if (c == quote)
                    has_escaped_quote = true;
                if (c == '\r')
                    c = nextc();
            }
        }
    }
    return {TokenType::STRING, _start, _cur};
}

template <typename CharT>
Step Lexer<CharT>::start_fstring(int c)
{
    const int quote = c;
    int quote_size = 1;
    _first_lineno = _lineno;
    _multi_line_start = _line_start;

    const int after_quote = nextc();
    if (after_quote == quote) {
        const int after_after_quote = nextc();
        if (after_after_quote == quote) {
            quote_size = 3;
        } else {
            // f"" is not a triple quote: both characters go back, and the next step reads the
            // closing quote as FSTRING_END.
            backup(after_after_quote);
            backup(after_quote);
        }
    }
    if (after_quote != quote)
        backup(after_quote);

    // The stack includes the base entry, so at most 149 f-strings can be open at once.
    if (int(_modes.size()) >= MAXFSTRINGLEVEL)
        return syntax_error(QStringLiteral("too many nested f-strings"));
    Mode m;
    m.fstring_mode = true;
    m.quote = quote;
    m.quote_size = quote_size;
    // Kept for an unterminated f-string, whose error is placed at its start even if many tokens
    // lie between.
    m.f_string_start = _start;
    m.f_string_multi_line_start = _line_start;
    m.f_string_line_start = _lineno;
    const int first = to_lower(int(_s[_start]));
    // With a two-letter prefix the "r" may come first or second; after a lone "f" the second
    // character is the quote and does not match.
    m.raw = first == 'r' || to_lower(int(_s[_start + 1])) == 'r';
    m.curly_bracket_depth = 0;
    m.curly_bracket_expr_start_depth = -1;
    _modes.push_back(m);
    return {TokenType::FSTRING_START, _start, _cur};
}

template <typename CharT>
Step Lexer<CharT>::get_fstring_mode()
{
    Mode &m = _modes.back();
    int end_quote_size = 0;
    bool unicode_escape = false;

    _start = _cur;
    _first_lineno = _lineno;

    // A replacement field right at the start: nothing literal to return first.
    const int start_char = nextc();
    if (start_char == '{') {
        const int peek1 = nextc();
        backup(peek1);
        // Both characters are put back, so get_normal_mode() reads the "{" itself, returns it as
        // an OP and counts it in the depths.
        backup(start_char);
        if (peek1 != '{') {
            ++m.curly_bracket_expr_start_depth;
            if (m.curly_bracket_expr_start_depth >= MAX_EXPR_NESTING)
                return syntax_error(QStringLiteral("f-string: expressions nested too deeply"));
            m.fstring_mode = false;
            // m must not be used after this call, which can push a nested f-string and move the
            // entries of _modes.
            return get_normal_mode();
        }
    } else {
        backup(start_char);
    }

    bool at_end = true;
    for (int i = 0; i < m.quote_size; ++i) {
        const int q = nextc();
        if (q != m.quote) {
            // Quotes matched before this one stay consumed. _start lies before them, so they
            // become part of the literal text, as in f"""""a""" after the opening three.
            backup(q);
            at_end = false;
            break;
        }
    }
    if (at_end) {
        const int s = _start;
        // The next step continues in the mode underneath: the field of an enclosing f-string or
        // the base code.
        _modes.pop_back();
        return {TokenType::FSTRING_END, s, _cur};
    }

    _multi_line_start = _line_start;
    while (end_quote_size != m.quote_size) {
        int c = nextc();
        if (_done == E_ERROR)
            return error_token();
        const bool in_format_spec = m.in_format_spec && inside_fstring_expr(m);

        if (c == EOF_C || (m.quote_size == 1 && c == '\n')) {
            if (in_format_spec && c == '\n') {
                // The format spec ends at the line end; the code after it reports what is wrong.
                backup(c);
                m.fstring_mode = false;
                m.in_format_spec = false;
                return {TokenType::FSTRING_MIDDLE, _start, _cur};
            }
            // The failure is reported just after the start of the f-string.
            _cur = m.f_string_start + 1;
            _line_start = m.f_string_multi_line_start;
            const int detected = _lineno;
            _lineno = m.f_string_line_start;
            if (m.quote_size == 3)
                return syntax_error(QStringLiteral("unterminated triple-quoted f-string literal (detected at line %1)")
                                        .arg(detected));
            return syntax_error(QStringLiteral("unterminated f-string literal (detected at line %1)").arg(detected));
        }

        if (c == m.quote) {
            ++end_quote_size;
            continue;
        }
        end_quote_size = 0;

        if (c == '{') {
            const int peek = nextc();
            // In a format spec "{{" is no escape: the first brace opens a nested field.
            if (peek != '{' || in_format_spec) {
                backup(peek);
                backup(c);
                ++m.curly_bracket_expr_start_depth;
                if (m.curly_bracket_expr_start_depth >= MAX_EXPR_NESTING)
                    return syntax_error(QStringLiteral("f-string: expressions nested too deeply"));
                m.fstring_mode = false;
                m.in_format_spec = false;
                return {TokenType::FSTRING_MIDDLE, _start, _cur};
            }
            // "{{": the literal part ends after the first brace, the second one is skipped.
            return {TokenType::FSTRING_MIDDLE, _start, _cur - 1};
        }
        if (c == '}') {
            // This "}" ends a named escape, not a field. In f"\N{DASH}a" the literal is returned
            // up to and including the brace, and "a" follows as a second FSTRING_MIDDLE.
            if (unicode_escape)
                return {TokenType::FSTRING_MIDDLE, _start, _cur};
            const int peek = nextc();
            // "}}" is an escaped brace only outside fields, and the second one is dropped from the
            // text. Inside a format spec the first "}" closes the field.
            if (peek == '}' && !in_format_spec && m.curly_bracket_depth == 0)
                return {TokenType::FSTRING_MIDDLE, _start, _cur - 1};
            // The code step reads the brace again and closes the field. With no field open, as in
            // f"a}", the depth is 0 there and the step reports the single '}'.
            backup(peek);
            backup(c);
            m.fstring_mode = false;
            m.in_format_spec = false;
            return {TokenType::FSTRING_MIDDLE, _start, _cur};
        }
        if (c == '\\') {
            int peek = nextc();
            if (peek == '\r')
                peek = nextc();
            // A backslash does not escape a brace, so the brace is put back and handled by the
            // next turn. Other characters, quotes among them, stay consumed and cannot close the
            // f-string.
            if (peek == '{' || peek == '}') {
                backup(peek);
                continue;
            }
            if (!m.raw && peek == 'N') {
                peek = nextc();
                if (peek == '{')
                    unicode_escape = true;
                else
                    backup(peek);
            }
        }
    }

    // The closing quotes go to the FSTRING_END of the next step.
    for (int i = 0; i < m.quote_size; ++i)
        backup(m.quote);
    return {TokenType::FSTRING_MIDDLE, _start, _cur};
}

} // namespace

TokenizeResult tokenize_python(const QString &text)
{
    TokenizeResult r;
    r.source = text;
    const int size = int(text.size());
    const char16_t *u = reinterpret_cast<const char16_t *>(text.constData());

    // Line table of the source and what the lexer needs to know about the text as a whole.
    r._line_starts.reserve(size_t(size / 32 + 2));
    r._line_starts.push_back(0);
    // Grows together with _line_starts, one entry per line; editor_column() indexes it by the same
    // line number.
    r._line_has_surrogates.push_back(false);
    bool any_surrogate = false, lone_surrogate = false, any_nul = false;
    for (int i = 0; i < size; ++i) {
#if defined(__SSE2__)
        // Eight units at a time while none of them is a line break, a NUL or a surrogate (nor
        // any other unit below 11, which the loop below looks at one by one).
        while (i + 8 <= size) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(u + i));
            // The subtraction wraps, so units below 11 become very large and are caught by the
            // same test as the surrogates: "\n" turns into 0xFFFF, while "a" (97) turns into 86
            // and passes. Units above the surrogates also stop the block and are passed over one
            // by one below.
            const __m128i shifted = _mm_sub_epi16(units, _mm_set1_epi16(11));
            // Nonzero where a shifted unit is 0xD800 - 11 or more, as an unsigned number.
            const __m128i over = _mm_subs_epu16(shifted, _mm_set1_epi16(short(0xD800 - 11 - 1)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(over, _mm_setzero_si128())) != 0xFFFF)
                break;
            i += 8;
        }
        // The block may have consumed the last units; without this check the next read would be
        // past the end of the text.
        if (i >= size)
            break;
#endif
        const char16_t c = u[i];
        // Most characters lie between "\n" and the surrogates: one comparison passes them.
        if (char16_t(c - 11) < char16_t(0xD800 - 11))
            continue;
        if (c == u'\n') {
            r._line_starts.push_back(i + 1);
            r._line_has_surrogates.push_back(false);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            any_surrogate = true;
            r._line_has_surrogates.back() = true;
            if (c <= 0xDBFF && i + 1 < size && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF)
                ++i;
            else
                lone_surrogate = true;
        } else if (c == 0) {
            any_nul = true;
        }
    }
    r._has_bom = size > 0 && u[0] == 0xFEFF;

    const int base = r._has_bom ? 1 : 0;
    const int body = size - base;
    // An empty body gets no implied newline, so the lexer meets the end at once.
    const bool implicit_nl = body > 0 && u[size - 1] != u'\n';
    const bool check_lines = any_nul || lone_surrogate;
    r.tokens.reserve(body / 4 + 8);

    if (!any_surrogate) {
        std::vector<char16_t> buf(size_t(body + 1));
        std::copy(u + base, u + size, buf.begin());
        // Written in either case, so the buffer is never empty; the length passed on counts it
        // only where the text lacks a final newline.
        buf[size_t(body)] = u'\n';
        Lexer<char16_t> lexer(buf.data(), body + (implicit_nl ? 1 : 0), implicit_nl, check_lines, r, nullptr, base);
        lexer.run();
    } else {
        std::vector<char32_t> cps;
        std::vector<int> utf16_of;
        cps.reserve(size_t(body + 1));
        utf16_of.reserve(size_t(body + 1));
        for (int i = base; i < size; ++i) {
            char32_t c = u[i];
            // One entry per code point, counted from after the byte order mark; source_offset()
            // adds the mark back through _base.
            utf16_of.push_back(i - base);
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < size && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
                c = QChar::surrogateToUcs4(u[i], u[i + 1]);
                ++i;
            }
            cps.push_back(c);
        }
        utf16_of.push_back(body);
        cps.push_back(U'\n');
        // For an emoji and "\n" the buffer holds three code points and n is 2; without the text's
        // own "\n" it holds two and n is 2 as well.
        const int n = int(cps.size()) - (implicit_nl ? 0 : 1);
        Lexer<char32_t> lexer(cps.data(), n, implicit_nl, check_lines, r, &utf16_of, base);
        lexer.run();
    }
    return r;
}

} // namespace ostrel
