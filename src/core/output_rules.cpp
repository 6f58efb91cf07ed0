/*
 * Colours program output by whether a chunk looks like a Python error, and finds an input prompt
 * at the end of an unfinished line. No tail is stored here: the caller passes the previous one
 * back in with each chunk.
 */
#include "core/output_rules.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &error_pattern()
{
    // Names missing from the list still match through "Error:", which needs no word boundary
    // before it: "ZeroDivisionError: division by zero" counts.
    static const QRegularExpression pattern(
        QStringLiteral(R"((Traceback \(most recent call last\):|File \".*\"|\b(?:SyntaxError|NameError|ValueError|)"
                       R"(TypeError|IndexError|KeyError|AttributeError|IndentationError|TabError|AssertionError|)"
                       R"(RuntimeError|ModuleNotFoundError|ImportError)\b|Error:|Exception:))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

bool is_error_chunk(const QString &chunk)
{
    return error_pattern().match(chunk).hasMatch();
}

QString output_color(const QString &chunk)
{
    return QString::fromLatin1(is_error_chunk(chunk) ? OUTPUT_ERROR_COLOR : OUTPUT_NORMAL_COLOR);
}

QString next_line_tail(const QString &tail, const QString &chunk)
{
    const qsizetype in_chunk = chunk.lastIndexOf(u'\n');
    QString next;
    // A break in the chunk makes the old tail obsolete: "Na" then "me: " gives "Name: ", but "Na"
    // then "x\ny" gives "y".
    if (in_chunk >= 0) {
        next = chunk.mid(in_chunk + 1);
    } else {
        const qsizetype in_tail = tail.lastIndexOf(u'\n');
        next = (in_tail >= 0 ? tail.mid(in_tail + 1) : tail) + chunk;
    }
    // Only the end of a line can be a prompt; keeping all of a line that never ends would copy
    // it again with every chunk.
    if (next.size() > MAX_LINE_TAIL)
        next = next.right(MAX_LINE_TAIL);
    return next;
}

QString prompt_in_tail(const QString &tail)
{
    const QString trimmed = tail.trimmed();
    // back() below needs at least one character.
    if (trimmed.isEmpty())
        return QString();
    const QChar last = trimmed.back();
    return (last == u':' || last == u'?' || last == u'>') ? trimmed : QString();
}
