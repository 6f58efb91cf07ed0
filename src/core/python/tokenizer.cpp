#include "core/python/tokenizer.h"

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
    int end = line < line_count() ? _line_starts[size_t(line)] - 1 : int(source.size());
    return QStringView(source).mid(start, end - start);
}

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
    return units + (column - points);
}

static void append_json_string(QString &out, QStringView s)
{
    static const char HEX[] = "0123456789abcdef";
    out += QLatin1Char('"');
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        default:
            if (c < 0x20 || c > 0x7e) {
                out += QLatin1String("\\u");
                out += QLatin1Char(HEX[(c >> 12) & 0xf]);
                out += QLatin1Char(HEX[(c >> 8) & 0xf]);
                out += QLatin1Char(HEX[(c >> 4) & 0xf]);
                out += QLatin1Char(HEX[c & 0xf]);
            } else {
                out += QChar(c);
            }
        }
    }
    out += QLatin1Char('"');
}

QString tokens_to_json_lines(const TokenizeResult &result)
{
    QString out;
    out.reserve(result.tokens.size() * 32 + 64);
    for (const Token &t : result.tokens) {
        out += QLatin1Char('[');
        out += QLatin1Char('"');
        out += QLatin1String(token_type_name(t.type));
        out += QLatin1Char('"');
        out += QLatin1String(", ");
        append_json_string(out, result.text(t));
        out += QStringLiteral(", [%1, %2], [%3, %4]]\n").arg(t.start_line).arg(t.start_col).arg(t.end_line).arg(t.end_col);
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
            out += QStringLiteral("[%1, %2]").arg(e.line).arg(e.column);
        else
            out += QLatin1String("null");
        out += QLatin1String("}\n");
    }
    return out;
}

TokenizeResult tokenize_python(const QString &text)
{
    TokenizeResult r;
    r.source = text;
    r._line_starts.push_back(0);
    r._line_has_surrogates.push_back(false);
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            r._line_starts.push_back(i + 1);
            r._line_has_surrogates.push_back(false);
        } else if (text[i].isSurrogate()) {
            r._line_has_surrogates.back() = true;
        }
    }
    r._has_bom = !text.isEmpty() && text[0] == QChar(0xFEFF);
    Token end;
    end.type = TokenType::ENDMARKER;
    end.start_line = end.end_line = 1;
    end.offset = int(text.size());
    r.tokens.append(end);
    return r;
}
