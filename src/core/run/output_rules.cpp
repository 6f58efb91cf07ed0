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

const QLatin1String TRACEBACK_HEADER("Traceback (most recent call last):");

// A shell or a command-line tool reporting a failure: "<program>: ...<reason>", where the
// reason is one of the system's usual error texts.
const QRegularExpression &tool_error_pattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\S+: .*(?:No such file or directory|Permission denied|command not found|not found$|)"
                       R"(Is a directory|Not a directory|Operation not permitted|cannot |invalid option|)"
                       R"(unrecognized option|illegal option|Directory not empty|File exists))"));
    return pattern;
}

bool starts_indented(QStringView line)
{
    return !line.isEmpty() && (line.front() == u' ' || line.front() == u'\t');
}

} // namespace

bool OutputColouring::_line_is_error(const QString &line)
{
    if (line.contains(TRACEBACK_HEADER)) {
        _in_traceback = true;
        return true;
    }
    if (_in_traceback) {
        // The frames and their source lines are indented; the exception line ends the traceback.
        if (!starts_indented(line))
            _in_traceback = false;
        return true;
    }
    return is_error_chunk(line) || (line.contains(u':') && tool_error_pattern().match(line).hasMatch());
}

QList<OutputColouring::Piece> OutputColouring::split(const QString &chunk)
{
    QList<Piece> pieces;
    // Most output (a flood of numbers, say) holds nothing any rule looks for: one normal piece,
    // with only the unfinished line kept.
    if (!_in_traceback && !may_be_error(chunk) && !may_be_error(_line)) {
        if (chunk.isEmpty())
            return pieces;
        const qsizetype last_break = chunk.lastIndexOf(u'\n');
        if (last_break >= 0)
            _line = chunk.mid(last_break + 1);
        else
            _line += chunk;
        if (_line.size() > MAX_LINE_TAIL)
            _line = _line.right(MAX_LINE_TAIL);
        pieces.append({chunk, false});
        return pieces;
    }
    const auto add = [&pieces](QStringView text, bool error) {
        if (text.isEmpty())
            return;
        if (!pieces.isEmpty() && pieces.last().error == error)
            pieces.last().text += text;
        else
            pieces.append({text.toString(), error});
    };
    qsizetype begin = 0;
    while (begin < chunk.size()) {
        const qsizetype end = chunk.indexOf(u'\n', begin);
        bool complete = end >= 0;
        qsizetype stop = complete ? end + 1 : chunk.size();
        // A traceback that interrupts a line the program was printing ("1590086Traceback ...",
        // after Ctrl+C) begins a line of its own: the program's text before it is judged alone.
        // Searched within this line only: a search to the chunk's end for every line of a big
        // chunk would cost the square of its size.
        const qsizetype header = QStringView(chunk).mid(begin, stop - begin).indexOf(TRACEBACK_HEADER);
        bool cut_at_header = false;
        if (header > 0) {
            stop = begin + header;
            complete = true;
            cut_at_header = true;
        }
        const QStringView part = QStringView(chunk).mid(begin, stop - begin);
        // A line cut by a chunk's end is judged again, whole so far, with each later part; only
        // a finished line moves into or out of a traceback.
        _line += part.left(complete && !cut_at_header ? part.size() - 1 : part.size());
        if (_line.size() > MAX_LINE_TAIL)
            _line = _line.right(MAX_LINE_TAIL);
        const bool in_traceback = _in_traceback;
        const bool error = _line_is_error(_line);
        if (!complete)
            _in_traceback = in_traceback;
        add(part, error);
        if (complete)
            _line.resize(0); // keeps its buffer for the next line
        begin += part.size();
    }
    return pieces;
}

void OutputColouring::reset()
{
    _line.clear();
    _in_traceback = false;
}

bool is_error_chunk(const QString &chunk)
{
    return may_be_error(chunk) && error_pattern().match(chunk).hasMatch();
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
