#include "core/run/output_rules.h"

#include <QRegularExpression>

namespace ostrel {

namespace {

const QRegularExpression &error_pattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((Traceback \(most recent call last\):|File \".*\"|\b(?:SyntaxError|NameError|ValueError|)"
                       R"(TypeError|IndexError|KeyError|AttributeError|IndentationError|TabError|AssertionError|)"
                       R"(RuntimeError|ModuleNotFoundError|ImportError)\b|Error:|Exception:))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// False when the pattern cannot match: every match holds a ':' or a '"' (the traceback header,
// a file line, "Error:", "Exception:") or the letters "rror" in some case (the error names), and
// caseless matching gives none of these characters another form. Output without them, a column
// of numbers for instance, is passed over without running the expression over all of it.
bool may_be_error(QStringView chunk)
{
    if (chunk.contains(u':') || chunk.contains(u'"'))
        return true;
    for (const QChar r : {QChar(u'r'), QChar(u'R')}) {
        for (qsizetype i = chunk.indexOf(r); i >= 0 && i + 4 <= chunk.size(); i = chunk.indexOf(r, i + 1)) {
            if (chunk.mid(i, 4).compare(u"rror", Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

bool is_error_chunk(const QString &chunk)
{
    return may_be_error(chunk) && error_pattern().match(chunk).hasMatch();
}

QString output_color(const QString &chunk)
{
    return QString::fromLatin1(is_error_chunk(chunk) ? OUTPUT_ERROR_COLOR : OUTPUT_NORMAL_COLOR);
}

QString next_line_tail(const QString &tail, const QString &chunk)
{
    const qsizetype in_chunk = chunk.lastIndexOf(u'\n');
    QString next;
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
    if (trimmed.isEmpty())
        return QString();
    const QChar last = trimmed.back();
    return (last == u':' || last == u'?' || last == u'>') ? trimmed : QString();
}

} // namespace ostrel
