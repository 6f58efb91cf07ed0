// ostrel-inspect: what the analysis engine sees of a file.
//
//   ostrel-inspect --tokens FILE
//       one JSON array per token and line, [type_name, string, [start_line, start_col],
//       [end_line, end_col]], code-point columns; on failure a last line
//       {"error": message, "kind": "TokenError" or "IndentationError", "location": [line, col] or null}
//   ostrel-inspect --diagnostics [--cursor-line N] FILE
//       one JSON object for one diagnostics pass over the file with the cursor on line N (default 1):
//       {"syntax": [[line, start, end or null], ...], "keyword": [[line, start, end], ...],
//        "name": [[line, start, end], ...], "undefined": [[line, start, end], ...],
//        "parse_error_message": string or null, "count": int or null, "messages": [string, ...],
//        "completions": [string, ...]}
//       with the messages sorted by line (within a line: syntax, keyword, name, then undefined
//       spans). Syntax spans carry 1-based columns, the end just past the last character (null
//       when the parser gave none, on a line outside the text); keyword, name and undefined spans
//       carry 0-based columns with an exclusive end. Each list keeps the order of the issues.
//       "undefined" holds the names nothing defines (none for text that does not parse); a
//       misspelt keyword that keeps a statement from parsing is a syntax span.
//
// The file is read as the editor opens it (read_file: UTF-8, a byte-order mark stays the first
// character, CR LF and a lone CR become LF). Scripts outside the project parse this output: keep
// the format.
#include "core/files/file_manager.h"
#include "core/python/diagnostics.h"
#include "core/python/tokenizer.h"

#include <cstdio>
#include <optional>

using namespace ostrel;

namespace {

int usage()
{
    std::fputs("usage: ostrel-inspect --tokens FILE\n"
               "       ostrel-inspect --diagnostics [--cursor-line N] FILE\n",
               stderr);
    return 2;
}

// A JSON string as Python's json.dumps writes it (ensure_ascii), escaped as Ostrel's stored files are.
void append_string(QString &out, QStringView s)
{
    out += json_ascii_string(s.toString());
}

// The issues of one kind as spans, in this format's columns for the kind. line_count: the lines of
// the text.
void append_spans(QString &out, const IssueList &issues, IssueKind kind, int line_count)
{
    out += QLatin1Char('[');
    bool first = true;
    for (const Issue &issue : issues) {
        if (issue.kind != kind)
            continue;
        if (!first)
            out += QLatin1String(", ");
        first = false;
        if (kind == IssueKind::Syntax) {
            // A syntax issue comes with an empty range only on an empty line of the text, or on a
            // line outside it when the parser gave no end.
            const bool no_end = issue.end == issue.start && (issue.line < 1 || issue.line > line_count);
            out += QStringLiteral("[%1, %2, ").arg(issue.line).arg(issue.start + 1);
            out += no_end ? QStringLiteral("null") : QString::number(issue.end + 1);
        } else {
            out += QStringLiteral("[%1, %2, %3").arg(issue.line).arg(issue.start).arg(issue.end);
        }
        out += QLatin1Char(']');
    }
    out += QLatin1Char(']');
}

void append_strings(QString &out, const QStringList &strings)
{
    out += QLatin1Char('[');
    for (qsizetype i = 0; i < strings.size(); ++i) {
        if (i > 0)
            out += QLatin1String(", ");
        append_string(out, strings[i]);
    }
    out += QLatin1Char(']');
}

QString diagnostics_json(const QString &text, int cursor_line)
{
    const DiagnosticsResult result = run_diagnostics(text, cursor_line);
    const int line_count = int(text.count(QLatin1Char('\n'))) + 1;
    QString out;
    out += QLatin1String("{\"syntax\": ");
    append_spans(out, result.issues, IssueKind::Syntax, line_count);
    out += QLatin1String(", \"keyword\": ");
    append_spans(out, result.issues, IssueKind::Keyword, line_count);
    out += QLatin1String(", \"name\": ");
    append_spans(out, result.issues, IssueKind::Name, line_count);
    out += QLatin1String(", \"undefined\": ");
    append_spans(out, result.issues, IssueKind::Undefined, line_count);
    out += QLatin1String(", \"parse_error_message\": ");
    if (result.parse_error_message)
        append_string(out, *result.parse_error_message);
    else
        out += QLatin1String("null");
    // A fresh editor has signalled nothing yet, so a pass over text that parses signals its
    // count, even 0; any other pass signals none.
    out += QLatin1String(", \"count\": ");
    out += result.parsed ? QString::number(result.issue_count()) : QStringLiteral("null");
    out += QLatin1String(", \"messages\": ");
    append_strings(out, diagnostic_messages(result.issues));
    out += QLatin1String(", \"completions\": ");
    append_strings(out, result.completions.value_or(QStringList()));
    out += QLatin1String("}\n");
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 2)
        return usage();

    const QString mode = args.takeFirst();
    int cursor_line = 1;
    if (mode == QLatin1String("--diagnostics") && args.size() == 3 && args[0] == QLatin1String("--cursor-line")) {
        bool ok = false;
        cursor_line = args[1].toInt(&ok);
        if (!ok)
            return usage();
        args = args.mid(2);
    }
    if (args.size() != 1 || (mode != QLatin1String("--tokens") && mode != QLatin1String("--diagnostics")))
        return usage();

    FileError error;
    const std::optional<QString> text = read_file(args[0], &error);
    if (!text) {
        std::fprintf(stderr, "ostrel-inspect: cannot read %s: %s\n", qPrintable(args[0]), qPrintable(error.message));
        return 1;
    }
    const QString out = mode == QLatin1String("--tokens") ? tokens_to_json_lines(tokenize_python(*text))
                                                          : diagnostics_json(*text, cursor_line);
    const QByteArray bytes = out.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
