#pragma once
// What the two walks over CPython's parser share: the parser bridge's tree walk and the
// undefined-name check's walk (name_facts.cpp). Text CPython refuses before parsing, the UTF-16
// columns of its byte and code-point offsets, and the conversion of its strings and numbers.
// Include it only where <Python.h> is included first.
#include "core/python/parser_bridge.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace ostrel::python {
struct NameFacts;
}

namespace ostrel::python::cpython {

// --- columns --------------------------------------------------------------------------------

// Where each line starts in the QString and in its UTF-8 form, so that the parser's columns
// (UTF-8 bytes in the tree, code points in errors) become UTF-16 units of the line.
class LineTable
{
public:
    LineTable(const QString &text, const QByteArray &utf8) : _text(text), _utf8(utf8)
    {
        _starts16.push_back(0);
        _starts8.push_back(0);
        const char16_t *u = reinterpret_cast<const char16_t *>(text.constData());
        const qsizetype n16 = text.size();
        bool plain = true;
        for (qsizetype i = 0; i < n16; ++i) {
            const char16_t c = u[i];
            if (c >= 0x80) {
                plain = false;
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && i + 1 < n16 && u[i + 1] == '\n')
                    ++i;
                _plain.push_back(plain);
                plain = true;
                _starts16.push_back(i + 1);
            }
        }
        _plain.push_back(plain);
        // The UTF-8 line starts follow from the same breaks: a line's byte length equals its
        // unit count on ASCII lines; only the other lines need a scan.
        const char *b = utf8.constData();
        const qsizetype n8 = utf8.size();
        qsizetype pos = 0;
        for (size_t line = 1; line < _starts16.size(); ++line) {
            if (_plain[line - 1]) {
                pos += _starts16[line] - _starts16[line - 1];
            } else {
                while (pos < n8 && b[pos] != '\n' && b[pos] != '\r')
                    ++pos;
                if (pos < n8 && b[pos] == '\r' && pos + 1 < n8 && b[pos + 1] == '\n')
                    ++pos;
                ++pos;
            }
            _starts8.push_back(pos);
        }
    }

    int line_count() const { return int(_starts16.size()); }

    // The UTF-16 column of the byte offset `bytes` on 1-based line `line`.
    int column_from_bytes(int line, int bytes) const
    {
        if (line < 1 || line > line_count() || bytes <= 0 || _plain[line - 1])
            return bytes;
        const unsigned char *b = reinterpret_cast<const unsigned char *>(_utf8.constData()) + _starts8[line - 1];
        const qsizetype limit = _utf8.size() - _starts8[line - 1];
        int units = 0;
        int i = 0;
        for (; i < bytes && i < limit; ++i) {
            const unsigned char c = b[i];
            if ((c & 0xC0) != 0x80)
                units += c >= 0xF0 ? 2 : 1; // a four-byte sequence is a surrogate pair in UTF-16
        }
        return units + (bytes - i);
    }

    // The UTF-16 column of the code-point column `points` on 1-based line `line`.
    int column_from_code_points(int line, int points) const
    {
        if (line < 1 || line > line_count() || points <= 0 || _plain[line - 1])
            return points;
        const qsizetype start = _starts16[line - 1];
        const qsizetype end = line < line_count() ? _starts16[line] : _text.size();
        qsizetype i = start;
        int seen = 0;
        while (seen < points && i < end) {
            if (_text[i].isHighSurrogate() && i + 1 < end && _text[i + 1].isLowSurrogate())
                ++i;
            ++i;
            ++seen;
        }
        return int(i - start) + (points - seen);
    }

private:
    const QString &_text;
    const QByteArray &_utf8;
    std::vector<qsizetype> _starts16;
    std::vector<qsizetype> _starts8;
    std::vector<bool> _plain; // the line is ASCII only
};

// --- text CPython rejects before parsing --------------------------------------------------

// A NUL character or an unpaired surrogate: CPython's string parser stops at a NUL (the rest of
// the text would silently vanish), and a lone surrogate cannot become UTF-8 at all.
inline std::optional<SyntaxErrorInfo> rejected_character(const QString &text)
{
    int line = 1;
    qsizetype line_start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u == '\n' || u == '\r') {
            if (u == '\r' && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++line;
            line_start = i + 1;
            continue;
        }
        if (u != 0 && !c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        SyntaxErrorInfo error;
        error.line = line;
        error.offset = int(i - line_start) + 1;
        error.end_offset = error.offset + 1;
        error.end_line = line;
        error.message = u == 0 ? QStringLiteral("source code string cannot contain null bytes")
                               : QStringLiteral("invalid character (unpaired surrogate U+%1)")
                                     .arg(QString::number(uint(u), 16).toUpper());
        return error;
    }
    return std::nullopt;
}

// --- converting Python values ---------------------------------------------------------------

inline QString to_qstring(PyObject *s)
{
    if (!s || !PyUnicode_Check(s) || PyUnicode_READY(s) < 0)
        return {};
    const Py_ssize_t n = PyUnicode_GET_LENGTH(s);
    switch (PyUnicode_KIND(s)) {
    case PyUnicode_1BYTE_KIND:
        return QString::fromLatin1(reinterpret_cast<const char *>(PyUnicode_1BYTE_DATA(s)), n);
    case PyUnicode_2BYTE_KIND:
        return QString(reinterpret_cast<const QChar *>(PyUnicode_2BYTE_DATA(s)), n);
    default:
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(PyUnicode_4BYTE_DATA(s)), n);
    }
}

inline int to_int(PyObject *v, int fallback = 0)
{
    if (!v || !PyLong_Check(v))
        return fallback;
    const long value = PyLong_AsLong(v);
    if (value == -1 && PyErr_Occurred()) {
        PyErr_Clear();
        return fallback;
    }
    return int(value);
}

// --- name facts from a tree the bridge parsed ------------------------------------------------

// Gathers the name facts (name_facts.h) of tree, the module CPython parsed from the text lines
// was made of, into facts (parsed set). False, with facts untouched, when the node types the
// walk needs are missing. Call with the interpreter's lock held (name_facts.cpp).
bool gather_name_facts(PyObject *tree, const LineTable &lines, NameFacts &facts);

} // namespace ostrel::python::cpython
