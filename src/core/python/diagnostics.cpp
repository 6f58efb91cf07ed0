#include "core/python/diagnostics.h"

#include "core/python/completion_list.h"
#include "core/python/keyword_typos.h"
#include "core/python/parse_pieces.h"
#include "core/python/parser_bridge.h"
#include "core/python/python_words.h"
#include "core/python/similarity.h"
#include "core/python/string_lookup.h"
#include "core/python/tokenizer.h"
#include "core/python/undefined_names.h"

#include <QHash>
#include <QCoreApplication>
#include <QRegularExpression>

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ostrel {

namespace {

constexpr double KEYWORD_CUTOFF = 0.85;
constexpr double BUILTIN_CUTOFF = 0.75;
// The word caches below only remember; past this size they start again.
constexpr size_t WORD_CACHE_LIMIT = 8192;

// Keyword suggestions and close matches depend on the word alone, and the same identifiers come
// back on every keystroke.
template <typename Value>
class WordCache
{
public:
    template <typename Compute>
    const Value &get(QStringView word, Compute compute)
    {
        auto it = _map.find(word);
        if (it != _map.end())
            return it->second;
        if (_map.size() >= WORD_CACHE_LIMIT)
            _map.clear();
        return _map.emplace(word.toString(), compute(word)).first->second;
    }

private:
    std::unordered_map<QString, Value, ViewHash, ViewEqual> _map;
};

bool is_ascii(QStringView s)
{
    for (QChar c : s) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

struct SpanKey
{
    int line, start, end;
    friend bool operator==(const SpanKey &, const SpanKey &) = default;
};

size_t qHash(const SpanKey &k, size_t seed = 0) noexcept
{
    return qHashMulti(seed, k.line, k.start, k.end);
}

// What the pass knows of one identifier text.
struct Word
{
    bool keyword = false;
    bool builtin = false; // in PYTHON_BUILTINS or provided by Python
    bool defined = false;
    int count = 0; // identifier tokens with this text
};

// The pass's vocabulary, keyed by views into strings that outlive it (the token source, the
// tree's names, or the pass's own copies of normalised names).
// An open-addressing table with linear probing: looked up once per identifier token, it costs
// a fraction of a node-based map's lookup. A reference it returns holds until the next insertion.
class Vocabulary
{
public:
    Vocabulary() : _slots(1024) {}

    Word &operator[](QStringView word)
    {
        if (2 * (_size + 1) > _slots.size())
            grow();
        Slot &slot = probe(word);
        if (!slot.used) {
            slot.used = true;
            slot.key = word;
            ++_size;
        }
        return slot.value;
    }
    Word *find(QStringView word)
    {
        Slot &slot = probe(word);
        return slot.used ? &slot.value : nullptr;
    }
    // Python reads identifiers in NFKC form ("ﬁle" is "file"); the tokens keep the characters as
    // typed. Non-ASCII token texts are looked up by their normal form, kept alive here.
    QStringView normal_form(QStringView word)
    {
        if (is_ascii(word))
            return word;
        const QString normal = word.toString().normalized(QString::NormalizationForm_KC);
        if (normal == word)
            return word;
        _normal_forms.push_back(normal);
        return _normal_forms.back();
    }

private:
    struct Slot
    {
        QStringView key;
        Word value;
        bool used = false;
    };
    // The slot of word, or the empty slot where it goes; the table is never full.
    Slot &probe(QStringView word)
    {
        const size_t mask = _slots.size() - 1;
        for (size_t i = ViewHash()(word) & mask;; i = (i + 1) & mask) {
            Slot &slot = _slots[i];
            if (!slot.used || (slot.key.size() == word.size() && slot.key == word))
                return slot;
        }
    }
    void grow()
    {
        std::vector<Slot> old(_slots.size() * 2);
        old.swap(_slots);
        for (const Slot &slot : old) {
            if (slot.used)
                probe(slot.key) = slot;
        }
    }

    std::vector<Slot> _slots; // a power of two in size
    size_t _size = 0;
    std::deque<QString> _normal_forms;
};

// The line's text as the editor holds it, or none when the line is not in the text.
std::optional<QStringView> line_of(const TokenizeResult &tokens, int line)
{
    if (line < 1 || line > tokens.line_count())
        return std::nullopt;
    return tokens.line_text(line);
}

// An issue of the kind at columns start..end of the line, with its message.
Issue make_issue(const TokenizeResult &tokens, IssueKind kind, int line, int start, int end,
                 const QString &python_words = QString())
{
    return {kind, line, start, end, issue_message(kind, start, end, line_of(tokens, line), python_words)};
}

// An issue on the token's text, whose end column is on the same line for identifiers.
Issue token_issue(const TokenizeResult &tokens, IssueKind kind, const Token &t)
{
    return make_issue(tokens, kind, t.start_line, tokens.editor_column(t.start_line, t.start_col),
                      tokens.editor_column(t.end_line, t.end_col));
}

bool is_layout(const Token &t)
{
    return t.type == TokenType::NL || t.type == TokenType::COMMENT;
}

// A syntax issue from CPython's 1-based columns (start, and end just past the last character),
// on the editor's line, that always shows: one without an end, or with an end at or before its
// start, covers one character (one code point) at its start, or the line's last character when
// the start lies past the end of the line; on an empty line it covers nothing. An end on a later
// line becomes the end of this line. On a line outside the text the columns are only converted,
// and a missing end makes the range empty.
Issue syntax_issue(const TokenizeResult &tokens, int line, int start, std::optional<int> end, int end_line,
                   const QString &python_words)
{
    const auto issue = [&](int from, int to) {
        return make_issue(tokens, IssueKind::Syntax, line, from - 1, to - 1, python_words);
    };
    if (line < 1 || line > tokens.line_count())
        return issue(start, end.value_or(start));
    const QStringView text = tokens.line_text(line);
    const int length = int(text.size());
    if (end && end_line > line)
        end = length + 1;
    start = std::max(start, 1);
    if (start <= length && end && *end > start)
        return issue(start, std::min(*end, length + 1));
    if (length == 0)
        return issue(1, 1);
    // The character's first unit, 0-based; a character outside the BMP takes two units.
    int first = std::min(start, length) - 1;
    if (start > length && first > 0 && text[first].isLowSurrogate() && text[first - 1].isHighSurrogate())
        --first;
    const int width = first + 1 < length && text[first].isHighSurrogate() && text[first + 1].isLowSurrogate() ? 2 : 1;
    return issue(first + 1, first + 1 + width);
}

// The tokenizer's failure as a syntax issue covering the reported character.
std::optional<Issue> tokenizer_error_issue(const TokenizeResult &tokens)
{
    if (!tokens.error || tokens.error->kind != TokenizeError::Kind::TokenError || !tokens.error->has_location)
        return std::nullopt;
    const int line = tokens.error->line;
    return syntax_issue(tokens, line, tokens.editor_column(line, tokens.error->column) + 1, std::nullopt, 0,
                        tokens.error->message);
}

// The full description of a syntax error as Python's str() of it gives it.
QString describe(const python::SyntaxErrorInfo &error)
{
    if (error.line > 0)
        return QStringLiteral("%1 (<unknown>, line %2)").arg(error.message, QString::number(error.line));
    return QStringLiteral("%1 (<unknown>)").arg(error.message);
}

// Track the brackets open at each token, to know when a name is a keyword argument's: an
// identifier followed by "=" whose innermost open bracket is a call's "(". A replacement field
// of an f-string is a "{", so `f"{name=}"` keeps its name.
class BracketTracker
{
public:
    void advance(const TokenizeResult &tokens, const Token &t, const Token *previous)
    {
        if (t.type != TokenType::OP || t.length != 1)
            return;
        const QChar c = tokens.source.at(t.offset);
        if (c == QLatin1Char('(')) {
            _open.push_back(previous && opens_call(tokens, *previous));
        } else if (c == QLatin1Char('[') || c == QLatin1Char('{')) {
            _open.push_back(false);
        } else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && !_open.empty()) {
            _open.pop_back();
        }
    }
    bool inside_call() const { return !_open.empty() && _open.back(); }

private:
    // A "(" right after a name that is not a keyword, or after a closing bracket or a string,
    // opens an argument list (of a call, a class's bases or a definition's parameters).
    static bool opens_call(const TokenizeResult &tokens, const Token &previous)
    {
        switch (previous.type) {
        case TokenType::NAME:
            return !is_python_keyword(tokens.text(previous));
        case TokenType::STRING:
        case TokenType::FSTRING_END:
            return true;
        case TokenType::OP:
            return tokens.is_op(previous, ')') || tokens.is_op(previous, ']');
        default:
            return false;
        }
    }

    std::vector<bool> _open;
};

// A name Python provides to every module (iter, globals, next, ...): never a misspelling,
// whether or not it is one of PYTHON_BUILTINS.
bool is_provided_by_python(QStringView word)
{
    static const std::unordered_set<QString, ViewHash, ViewEqual> names = [] {
        const QStringList &list = python::python_builtin_names();
        return std::unordered_set<QString, ViewHash, ViewEqual>(list.cbegin(), list.cend());
    }();
    return names.find(word) != names.end();
}

} // namespace

std::optional<QString> keyword_suggestion(QStringView token)
{
    if (token.isEmpty())
        return std::nullopt;
    thread_local WordCache<std::optional<QString>> cache;
    return cache.get(token, [](QStringView t) -> std::optional<QString> {
        const QString *best = nullptr;
        double best_ratio = 0.0;
        // Lengths in characters, as the ratio counts them: a character outside the BMP is one.
        const qsizetype length = t.toUcs4().size();
        for (const QString &keyword : PYTHON_KEYWORDS) {
            if (keyword == t || std::abs(keyword.size() - length) > 1)
                continue;
            const double ratio = similarity_ratio(t, keyword);
            if (ratio >= KEYWORD_CUTOFF && ratio > best_ratio) {
                best = &keyword;
                best_ratio = ratio;
            }
        }
        return best ? std::optional<QString>(*best) : std::nullopt;
    });
}

std::optional<QString> builtin_suggestion(QStringView word)
{
    thread_local WordCache<std::optional<QString>> cache;
    return cache.get(word, [](QStringView w) -> std::optional<QString> {
        // Compared as Python reads the name: "ｐrnt" is "prnt".
        const QString normal = is_ascii(w) ? QString() : w.toString().normalized(QString::NormalizationForm_KC);
        const QString best = best_close_match(normal.isNull() ? w : QStringView(normal), PYTHON_BUILTINS, BUILTIN_CUTOFF);
        return best.isEmpty() ? std::nullopt : std::optional<QString>(best);
    });
}

bool close_to_builtin(QStringView word)
{
    return builtin_suggestion(word).has_value();
}

namespace {

// Calls add(scope, name) for every name the facts bind, with the definition it is bound in (-1:
// the module level); a definition's own name counts as bound in the definition itself.
template <typename Add>
void for_each_defined_name(const python::ParseTree &tree, Add add)
{
    for (int i = 0; i < tree.definitions.size(); ++i)
        add(i, tree.definitions[i].name);
    for (const python::NameRef &ref : tree.names) {
        if (ref.context == python::NameRef::Store)
            add(ref.scope, ref.id);
    }
    for (const python::Binding &binding : tree.bindings)
        add(binding.scope, binding.name);
}

} // namespace

QSet<QString> collect_defined_names(const python::ParseTree &tree)
{
    QSet<QString> names;
    for_each_defined_name(tree, [&](int, const QString &name) { names.insert(name); });
    return names;
}

ScopeTable::ScopeTable(const python::ParseTree &tree)
{
    _scopes.reserve(size_t(tree.definitions.size()));
    for (const python::Definition &d : tree.definitions)
        _scopes.push_back({d.first_line, d.last_line, d.parent});
    // Names bound at the module level are in no definition's subtree.
    for_each_defined_name(tree, [this](int scope, const QString &name) {
        if (scope >= 0)
            _names.emplace_back(scope, name);
    });
}

QSet<QString> ScopeTable::names_around(int cursor_line) const
{
    int best = -1;
    for (int i = 0; i < int(_scopes.size()); ++i) {
        const Scope &d = _scopes[size_t(i)];
        if (d.first_line <= 0 || d.first_line > cursor_line || cursor_line > d.last_line)
            continue;
        if (best < 0)
            best = i;
        const Scope &b = _scopes[size_t(best)];
        const int span = d.last_line - d.first_line;
        const int best_span = b.last_line - b.first_line;
        if (span < best_span || (span == best_span && d.first_line < b.first_line))
            best = i;
    }
    if (best < 0)
        return {};
    // Definitions come in walk order, every one after its parent: one sweep marks the subtree.
    std::vector<bool> inside(_scopes.size(), false);
    for (int i = best; i < int(_scopes.size()); ++i) {
        const int parent = _scopes[size_t(i)].parent;
        inside[size_t(i)] = i == best || (parent >= 0 && inside[size_t(parent)]);
    }
    QSet<QString> names;
    for (const auto &[scope, name] : _names) {
        if (inside[size_t(scope)])
            names.insert(name);
    }
    return names;
}

QSet<QString> enclosing_scope_names(const python::ParseTree &tree, int cursor_line)
{
    return ScopeTable(tree).names_around(cursor_line);
}

void set_cursor_line(DiagnosticsResult &result, int cursor_line)
{
    if (!result.parsed) {
        result.scope_names.clear();
        result.completions.reset();
        return;
    }
    if (!result.completion_basis)
        return; // made elsewhere than by run_diagnostics: nothing to rank from
    const CompletionBasis &basis = *result.completion_basis;
    result.scope_names = basis.scopes.names_around(cursor_line);
    try {
        if (basis.ranked) {
            result.completions = ranked_completion_list(result.defined_names, result.scope_names, basis.counts);
            return;
        }
    } catch (...) {
    }
    try {
        result.completions = fallback_completion_list(result.defined_names);
    } catch (...) {
        result.completions.reset(); // the model keeps its list
    }
}

DiagnosticsResult run_diagnostics(const QString &input, int cursor_line)
{
    DiagnosticsResult result;
    // The editor holds "\n" only; other callers may bring "\r\n" or a lone "\r", which Python
    // reads as a line end as well.
    QString text = input;
    if (text.contains(QLatin1Char('\r'))) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }

    // Tokenize once: the tokenizer stage, the token list and the completion counts all come
    // from this one run.
    const TokenizeResult tokens = tokenize_python(text);
    // Recorded only when the parse does not fail: then the parser's error is the one Python
    // reports, and the tokenizer's would name the same mistake a second time.
    const std::optional<Issue> tokenizer_error = tokenizer_error_issue(tokens);
    const QList<Token> token_list = tokens.ok() ? tokens.tokens : QList<Token>();

    // Keyword stage: a likely typo of a keyword at the start of a statement.
    IssueList keyword_issues;
    QList<QStringView> keyword_words; // the token text of each keyword issue
    {
        bool statement_start = true;
        for (const Token &t : token_list) {
            if (t.type == TokenType::NEWLINE) {
                statement_start = true;
                continue;
            }
            if (t.type == TokenType::INDENT || t.type == TokenType::DEDENT || !statement_start)
                continue;
            if (t.type != TokenType::NAME)
                continue;
            const QStringView word = tokens.text(t);
            statement_start = false;
            if (is_python_builtin(word) || is_python_keyword(word) || is_provided_by_python(word))
                continue;
            if (keyword_suggestion(word)) {
                keyword_issues.append(token_issue(tokens, IssueKind::Keyword, t));
                keyword_words.append(word);
            }
        }
    }

    // A byte-order mark is a character of the editor's first line, yet CPython rejects it in a
    // string: the parser reads the text after it, and line 1's columns shift back by one.
    const bool bom = text.startsWith(QChar(0xFEFF));
    // The name facts of the pieces come with their parse, for the undefined-name check below.
    std::vector<PieceNames> piece_names;
    const python::ParseResult parse = parse_in_pieces(text, tokens, &piece_names);
    const auto shift = [bom](int line, int column) { return bom && line == 1 ? column + 1 : column; };

    // Every stage appends its own issues in the order it finds them; sorting by line and kind
    // then keeps that order within each kind of one line.
    const auto finish = [&result]() -> DiagnosticsResult & {
        sort_issues(result.issues);
        return result;
    };

    if (parse.status == python::ParseResult::Unavailable) {
        // Without the parser nothing is known to be defined: the name stages would only guess.
        if (tokenizer_error)
            result.issues.append(*tokenizer_error);
        result.issues.append(keyword_issues);
        return finish();
    }
    if (parse.status == python::ParseResult::Failed) {
        const python::SyntaxErrorInfo &error = *parse.error;
        if (error.is_indentation_error()) {
            const QString detail = describe(error).trimmed();
            result.parse_error_message = QStringLiteral("IndentationError: ")
                                         + (detail.isEmpty() ? QStringLiteral("unexpected indentation") : detail);
        }
        std::optional<KeywordTypo> typo;
        if (error.line > 0 && error.offset > 0) {
            // A statement that begins with a misspelt keyword fails as bare "invalid syntax" at the
            // word after it: the word is the mistake, and the issue names the keyword meant.
            if (!error.is_indentation_error() && error.message == QLatin1String("invalid syntax"))
                typo = keyword_typo_at_error(tokens, error.line, shift(error.line, error.offset));
            if (typo) {
                result.issues.append({IssueKind::Syntax, typo->line, typo->start, typo->end, keyword_typo_description(*typo)});
            } else {
                std::optional<int> end;
                if (error.end_offset)
                    end = shift(error.end_line, *error.end_offset);
                result.issues.append(
                    syntax_issue(tokens, error.line, shift(error.line, error.offset), end, error.end_line, error.message));
            }
        }
        for (const Issue &issue : keyword_issues) {
            if (!typo || issue.line != typo->line || issue.start != typo->start)
                result.issues.append(issue);
        }
        return finish();
    }
    if (tokenizer_error)
        result.issues.append(*tokenizer_error);

    result.parsed = true;
    const python::ParseTree &tree = parse.tree;
    result.defined_names = collect_defined_names(tree);
    auto basis = std::make_shared<CompletionBasis>();
    basis->scopes = ScopeTable(tree);

    Vocabulary words;
    for (const QString &keyword : PYTHON_KEYWORDS)
        words[keyword].keyword = true;
    for (const QString &builtin : PYTHON_BUILTINS)
        words[builtin].builtin = true;
    for (const QString &builtin : python::python_builtin_names())
        words[builtin].builtin = true;
    for (const QString &name : result.defined_names)
        words[name].defined = true;

    // A star import may bind any name at all: no undefined name can be told from a misspelling.
    const bool star_import = std::any_of(tree.imports.cbegin(), tree.imports.cend(), [](const python::ImportedName &i) {
        return i.dotted_name == QLatin1String("*");
    });

    // Once the text parses, a "typo" that the file defines is a name of its own: `form = 1`,
    // `width = 10`; after a star import any name may be defined.
    // The spans of the words reported already: an undefined name there is not reported again.
    QSet<SpanKey> reported;
    for (qsizetype i = 0; i < keyword_issues.size() && !star_import; ++i) {
        const Word *info = words.find(words.normal_form(keyword_words[i]));
        if (!info || !info->defined) {
            result.issues.append(keyword_issues[i]);
            reported.insert({keyword_issues[i].line, keyword_issues[i].start, keyword_issues[i].end});
        }
    }

    // Name stage from the tokens; it also counts every identifier text for the completion list.
    QSet<SpanKey> seen;
    BracketTracker brackets;
    const Token *previous_code = nullptr; // the last token that is not a comment or a line break
    bool in_import = false; // names of an import statement are modules or bindings, not references
    for (qsizetype i = 0; i < token_list.size(); ++i) {
        const Token &t = token_list[i];
        brackets.advance(tokens, t, previous_code);
        const Token *before = previous_code;
        if (!is_layout(t))
            previous_code = &t;
        if (t.type == TokenType::NEWLINE || tokens.is_op(t, ';')) {
            in_import = false;
            continue;
        }
        if (t.type != TokenType::NAME)
            continue;
        const QStringView word = words.normal_form(tokens.text(t));
        Word &info = words[word];
        ++info.count;
        // "import" only ever begins the names of an import; "from" does so where a statement
        // may begin, not in `yield from x` or `raise E from e`.
        if (word == QLatin1String("import")
            || (word == QLatin1String("from")
                && (!before || before->type == TokenType::NEWLINE || before->type == TokenType::INDENT
                    || before->type == TokenType::DEDENT || tokens.is_op(*before, ';') || tokens.is_op(*before, ':'))))
            in_import = true;
        if (in_import || star_import)
            continue;
        // Attribute names never take part; a line break inside brackets may stand between the
        // "." and the name.
        if (before && tokens.is_op(*before, '.'))
            continue;
        if (info.keyword || info.builtin || info.defined)
            continue;
        if (brackets.inside_call()) {
            qsizetype next = i + 1;
            while (next < token_list.size() && is_layout(token_list[next]))
                ++next;
            if (next < token_list.size() && tokens.is_op(token_list[next], '='))
                continue; // a keyword argument's name: `enumerate(names, start=1)`
        }
        if (!close_to_builtin(tokens.text(t)))
            continue;
        const Issue issue = token_issue(tokens, IssueKind::Name, t);
        const SpanKey key{issue.line, issue.start, issue.end};
        if (!seen.contains(key)) {
            seen.insert(key);
            result.issues.append(issue);
        }
    }

    // Name stage from the tree: loads the tokens did not show (for text the tokenizer rejects).
    for (const python::NameRef &ref : tree.names) {
        if (ref.context != python::NameRef::Load || star_import)
            continue;
        if (const Word *info = words.find(ref.id); info && (info->keyword || info->builtin || info->defined))
            continue;
        if (!close_to_builtin(ref.id))
            continue;
        const SpanKey key{ref.line, shift(ref.line, ref.start), shift(ref.line, ref.end)};
        if (!seen.contains(key)) {
            seen.insert(key);
            result.issues.append(make_issue(tokens, IssueKind::Name, key.line, key.start, key.end));
        }
    }

    // Names nothing defines where Python would look for them. A misspelt built-in or keyword is
    // already an issue of its own, with its own message.
    // (Text whose tokens fail goes the way find_undefined_names(text, tokens) takes it: whole.)
    const QList<UndefinedName> undefined = piece_names.empty() || !tokens.ok() ? find_undefined_names(text, tokens)
                                                                               : find_undefined_names(text, piece_names);
    for (const UndefinedName &finding : undefined) {
        if (finding.builtin_typo)
            continue;
        const SpanKey key{finding.line, finding.start, finding.end};
        if (seen.contains(key) || reported.contains(key))
            continue;
        result.issues.append({IssueKind::Undefined, finding.line, finding.start, finding.end,
                              undefined_name_description(finding)});
    }

    try {
        QHash<QString, int> &counts = basis->counts;
        counts.reserve(result.defined_names.size() + PYTHON_BUILTINS.size());
        for (const QString &name : result.defined_names) {
            if (const Word *info = words.find(name))
                counts.insert(name, info->count);
        }
        for (const QString &name : PYTHON_BUILTINS)
            counts.insert(name, words[name].count);
    } catch (...) {
        basis->ranked = false;
    }
    result.completion_basis = std::move(basis);
    set_cursor_line(result, cursor_line);
    return finish();
}

namespace {

// CPython's words as one sentence: one line, the first letter in upper case, a full stop unless it
// already ends in one, a question or an exclamation mark.
QString python_sentence(const QString &message)
{
    static const QRegularExpression line_breaks(QStringLiteral("[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]"));
    QStringList parts = message.split(line_breaks, Qt::SkipEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    QString text = parts.join(QLatin1Char(' '));
    if (text.isEmpty())
        return QCoreApplication::translate("Diagnostics", "Syntax error.");
    if (!text[0].isSurrogate())
        text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('?')) && !text.endsWith(QLatin1Char('!')))
        text += QLatin1Char('.');
    return text;
}

} // namespace

QString issue_message(IssueKind kind, int start, int end, std::optional<QStringView> line, const QString &python_words)
{
    if (kind == IssueKind::Syntax)
        return python_sentence(python_words);
    // The characters from start up to end, trimmed; columns outside the line are clipped.
    QString token;
    if (line) {
        const qsizetype from = std::clamp<qsizetype>(start, 0, line->size());
        const qsizetype to = std::clamp<qsizetype>(end, from, line->size());
        token = line->mid(from, to - from).trimmed().toString();
    }
    if (kind == IssueKind::Keyword) {
        if (token.isEmpty())
            return QCoreApplication::translate("Diagnostics", "Possible keyword typo.");
        if (const std::optional<QString> suggestion = keyword_suggestion(token))
            return QCoreApplication::translate("Diagnostics", "'%1' is not valid Python. Did you mean '%2'?").arg(token, *suggestion);
        return QCoreApplication::translate("Diagnostics", "'%1' is not valid Python.").arg(token);
    }
    if (token.isEmpty())
        return QCoreApplication::translate("Diagnostics", "name error.");
    if (const std::optional<QString> suggestion = builtin_suggestion(token))
        return QCoreApplication::translate("Diagnostics", "'%1' is not recognized. Did you mean '%2'?").arg(token, *suggestion);
    return QCoreApplication::translate("Diagnostics", "'%1' is not recognized. Check the spelling or name.").arg(token);
}

QStringList diagnostic_messages(const IssueList &issues)
{
    QStringList messages;
    messages.reserve(issues.size());
    for (const Issue &issue : issues)
        messages << issue.text();
    return messages;
}

} // namespace ostrel
