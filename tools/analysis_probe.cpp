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
//   ostrel-inspect --complete LINE:COLUMN FILE
//       one JSON array: the completion popup's list with the caret at LINE:COLUMN (1-based, the
//       column in code points), filtered by the word typed before the caret as the popup filters
//       it: after "<name>." the members of the value when its type is evident (a module of the
//       file's folder included), else the file's ranked list
//   ostrel-inspect --signature LINE:COLUMN FILE
//       the signature tip at LINE:COLUMN as one JSON object
//       {"signature": string, "parameter": index of the bold parameter or null, "doc": string},
//       or null when the caret is in no call with a known callee
//
// The file is read as the editor opens it (read_file: UTF-8, a byte-order mark stays the first
// character, CR LF and a lone CR become LF). Scripts outside the project parse this output: keep
// the format.
#include "core/files/file_manager.h"
#include "core/python/diagnostics.h"
#include "core/python/member_completion.h"
#include "core/python/module_attributes.h"
#include "core/python/project_modules.h"
#include "core/python/tokenizer.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

using namespace ostrel;

namespace {

int usage()
{
    std::fputs("usage: ostrel-inspect --tokens FILE\n"
               "       ostrel-inspect --diagnostics [--cursor-line N] FILE\n"
               "       ostrel-inspect --complete LINE:COLUMN FILE\n"
               "       ostrel-inspect --signature LINE:COLUMN FILE\n",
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

// The caret of LINE:COLUMN (1-based, code points) as the analysis counts it: the 1-based line and
// its 0-based UTF-16 column; nullopt outside the text.
std::optional<std::pair<int, int>> caret_of(const QString &position, const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+):(\\d+)$"));
    const QRegularExpressionMatch match = form.match(position);
    if (!match.hasMatch())
        return std::nullopt;
    const int line = match.captured(1).toInt();
    const int column = match.captured(2).toInt();
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (line < 1 || line > lines.size() || column < 1)
        return std::nullopt;
    const QString &line_text = lines[line - 1];
    int units = 0;
    for (int points = 1; points < column; ++points) {
        if (units >= line_text.size())
            return std::nullopt;
        units += line_text[units].isHighSurrogate() && units + 1 < line_text.size() ? 2 : 1;
    }
    return std::make_pair(line, units);
}

// The identifier characters right before the caret: what the popup filters by.
QString typed_word(const QString &text, int line, int column)
{
    const QString line_text = text.split(QLatin1Char('\n')).at(line - 1);
    int start = column;
    while (start > 0 && (line_text[start - 1].isLetterOrNumber() || line_text[start - 1] == QLatin1Char('_')
                         || line_text[start - 1].isSurrogate()))
        --start;
    return line_text.mid(start, column - start);
}

QString complete_json(const QString &text, int line, int column, const QString &path)
{
    const QString word = typed_word(text, line, column);
    QStringList list;
    bool members = false;
    if (const std::optional<MemberCompletion> found = member_completion(text, line, column)) {
        list = found->members;
        if (list.isEmpty() && !found->module.isEmpty()) {
            ProjectModules project;
            list = project.names(found->module, {QFileInfo(path).absolutePath()}).value_or(QStringList());
        }
        members = !list.isEmpty();
    }
    if (!members) {
        // "<module>." of a module with a build-time list, written without its import.
        const QString line_text = text.split(QLatin1Char('\n')).at(line - 1);
        const qsizetype dot = column - word.size() - 1;
        if (dot > 0 && line_text[dot] == QLatin1Char('.')) {
            static const QRegularExpression dotted(QStringLiteral("(?:^|[^\\w.])([^\\W\\d][\\w.]*)$"));
            const QRegularExpressionMatch match = dotted.match(line_text.left(dot));
            if (match.hasMatch()) {
                list = module_attributes(match.captured(1));
                members = !list.isEmpty();
            }
        }
    }
    if (!members) {
        // The ranked list; while the text does not parse, the editor keeps the list of the last
        // text that did, which here is the text without the caret's line.
        std::optional<QStringList> ranked = run_diagnostics(text, line).completions;
        if (!ranked) {
            QStringList lines = text.split(QLatin1Char('\n'));
            lines[line - 1].clear();
            ranked = run_diagnostics(lines.join(QLatin1Char('\n')), line).completions;
        }
        list = ranked.value_or(QStringList());
    }
    QStringList shown;
    for (const QString &entry : list) {
        if (entry.startsWith(word, Qt::CaseInsensitive))
            shown << entry;
    }
    QString out;
    append_strings(out, shown);
    return out + QLatin1Char('\n');
}

QString signature_json(const QString &text, int line, int column)
{
    const std::optional<CallSignature> signature = call_signature(text, line, column);
    if (!signature)
        return QStringLiteral("null\n");
    QString out = QStringLiteral("{\"signature\": ");
    append_string(out, signature->label);
    out += QStringLiteral(", \"parameter\": ");
    out += signature->current_parameter >= 0 ? QString::number(signature->current_parameter) : QStringLiteral("null");
    out += QStringLiteral(", \"doc\": ");
    append_string(out, signature->doc);
    return out + QStringLiteral("}\n");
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
    const bool at_caret = mode == QLatin1String("--complete") || mode == QLatin1String("--signature");
    QString position;
    if (at_caret && args.size() == 2)
        position = args.takeFirst();
    if (args.size() != 1 || (mode != QLatin1String("--tokens") && mode != QLatin1String("--diagnostics") && !at_caret))
        return usage();

    FileError error;
    const std::optional<QString> text = read_file(args[0], &error);
    if (!text) {
        std::fprintf(stderr, "ostrel-inspect: cannot read %s: %s\n", qPrintable(args[0]), qPrintable(error.message));
        return 1;
    }
    QString out;
    if (at_caret) {
        const auto caret = caret_of(position, *text);
        if (!caret) {
            std::fprintf(stderr, "ostrel-inspect: %s is not a position in %s\n", qPrintable(position), qPrintable(args[0]));
            return 2;
        }
        out = mode == QLatin1String("--complete") ? complete_json(*text, caret->first, caret->second, args[0])
                                                  : signature_json(*text, caret->first, caret->second);
    } else {
        out = mode == QLatin1String("--tokens") ? tokens_to_json_lines(tokenize_python(*text))
                                                : diagnostics_json(*text, cursor_line);
    }
    const QByteArray bytes = out.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
