#include "core/python/undefined_names.h"

#include "core/python/diagnostics.h"
#include "core/python/name_facts.h"
#include "core/python/parse_pieces.h"
#include "core/python/parser_bridge.h"
#include "core/python/python_words.h"
#include "core/python/similarity.h"
#include "core/python/tokenizer.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace ostrel {

namespace {

constexpr double MATCH_CUTOFF = 0.75;

using python::NameFacts;
using python::NameScope;
using python::NameUse;

const QSet<QString> &builtin_set()
{
    return python::builtins_seen_everywhere();
}

bool is_ascii(QStringView s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The best candidate as best_close_match() picks it (candidate as a, word as b; of equal ratios the
// first), over several lists in turn. For ASCII texts two upper bounds of the ratio come first, as
// difflib's real_quick_ratio and quick_ratio: the lengths alone, then the characters both have in
// common whatever their order; most candidates end there.
class BestMatch
{
public:
    explicit BestMatch(const QString &word) : _word(word), _ascii(is_ascii(word))
    {
        if (_ascii) {
            for (QChar c : word)
                ++_counts[c.unicode()];
        }
    }

    void consider(const QStringList &candidates)
    {
        for (const QString &c : candidates) {
            if (_ascii && is_ascii(c) && bound(c) < MATCH_CUTOFF)
                continue;
            const double ratio = similarity_ratio(c, _word);
            if (ratio >= MATCH_CUTOFF && ratio > _best_ratio) {
                _best = c;
                _best_ratio = ratio;
            }
        }
    }
    const QString &best() const { return _best; }

private:
    double bound(const QString &c) const
    {
        const double total = double(_word.size() + c.size());
        if (2.0 * double(std::min(_word.size(), c.size())) / total < MATCH_CUTOFF)
            return 0.0;
        int left[128];
        std::copy(std::begin(_counts), std::end(_counts), left);
        int common = 0;
        for (QChar ch : c) {
            if (left[ch.unicode()]-- > 0)
                ++common;
        }
        return 2.0 * common / total;
    }

    const QString &_word;
    const bool _ascii;
    int _counts[128] = {};
    QString _best;
    double _best_ratio = 0.0;
};

class Resolver
{
public:
    explicit Resolver(const NameFacts &facts) : _facts(facts)
    {
        const size_t n = size_t(facts.scopes.size());
        _bound.resize(n);
        _declared.resize(n);
        _ordered.resize(n);
        for (const NameUse &use : facts.uses) {
            switch (use.kind) {
            case NameUse::Bind:
                bind(use.scope, use.id);
                _anywhere.insert(use.id);
                break;
            case NameUse::Declare:
                // Whatever global or nonlocal names in a function or class is taken as a module
                // name, as bound; at module level the statement declares nothing.
                _declared[size_t(use.scope)].insert(use.id);
                if (use.scope != 0)
                    bind(0, use.id);
                _anywhere.insert(use.id);
                break;
            case NameUse::AnnotationOnly:
            case NameUse::Augmented:
                _anywhere.insert(use.id);
                break;
            case NameUse::Read:
            case NameUse::Delete:
                break;
            }
        }
    }

    bool visible(const QString &name, int scope) const
    {
        if (builtin_set().contains(name))
            return true;
        bool only_comprehensions = true; // every scope passed so far is a comprehension
        for (int s = scope; s >= 0; s = _facts.scopes[s].parent) {
            const NameScope::Kind kind = _facts.scopes[s].kind;
            if (kind == NameScope::Class) {
                if (name == QLatin1String("__class__"))
                    return true;
                if (s == scope && (name == QLatin1String("__module__") || name == QLatin1String("__qualname__")))
                    return true;
                if (s != scope && !only_comprehensions)
                    continue;
            }
            if (_bound[size_t(s)].contains(name))
                return true;
            only_comprehensions = only_comprehensions && kind == NameScope::Comprehension;
        }
        return false;
    }

    bool deletable(const QString &name, int scope) const
    {
        return _bound[size_t(scope)].contains(name) || _declared[size_t(scope)].contains(name);
    }

    bool bound_anywhere(const QString &name) const { return _anywhere.contains(name); }

    // The names visible in scope, the innermost first, then the built-ins.
    QString suggestion(const QString &name, int scope)
    {
        const QPair<int, QString> key(scope, name);
        auto it = _suggestions.constFind(key);
        if (it != _suggestions.constEnd())
            return it.value();
        BestMatch match(name);
        bool only_comprehensions = true;
        for (int s = scope; s >= 0; s = _facts.scopes[s].parent) {
            const NameScope::Kind kind = _facts.scopes[s].kind;
            if (kind != NameScope::Class || s == scope || only_comprehensions)
                match.consider(_ordered[size_t(s)]);
            only_comprehensions = only_comprehensions && kind == NameScope::Comprehension;
        }
        match.consider(python::python_builtin_names());
        _suggestions.insert(key, match.best());
        return match.best();
    }

private:
    void bind(int scope, const QString &name)
    {
        QSet<QString> &set = _bound[size_t(scope)];
        if (!set.contains(name)) {
            set.insert(name);
            _ordered[size_t(scope)].append(name);
        }
    }

    const NameFacts &_facts;
    std::vector<QSet<QString>> _bound;
    std::vector<QSet<QString>> _declared;
    std::vector<QStringList> _ordered; // each scope's names in the order first bound
    QSet<QString> _anywhere;
    QHash<QPair<int, QString>, QString> _suggestions;
};

// Where each line of the text starts, for the name as written at a finding's columns.
std::vector<qsizetype> line_starts(const QString &text)
{
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            starts.push_back(i + 1);
        }
    }
    return starts;
}

} // namespace

QList<UndefinedName> find_undefined_names(const QString &text)
{
    return find_undefined_names(text, tokenize_python(text));
}

QList<UndefinedName> find_undefined_names(const QString &text, const TokenizeResult &tokens)
{
    // Without tokens there are no pieces; a lone "\r" ends a line for Python but not for the
    // tokenizer's line count, so such a text goes whole as well.
    if (!tokens.ok() || text.contains(QLatin1Char('\r')))
        return find_undefined_names(text, python::name_facts(text));
    // The pieces' facts come from the parse of the pieces (parse_pieces.h): after the diagnostics'
    // parse of the same text, nothing is parsed again.
    const std::optional<std::vector<PieceNames>> pieces = piece_names(text, tokens);
    // A piece that fails alone, in a text that may still parse whole: ask the whole text.
    if (!pieces)
        return find_undefined_names(text, python::name_facts(text));
    return find_undefined_names(text, *pieces);
}

QList<UndefinedName> find_undefined_names(const QString &text, const std::vector<PieceNames> &pieces)
{
    const bool bom = text.startsWith(QChar(0xFEFF));
    qsizetype scopes = 1;
    qsizetype uses = 0;
    for (const PieceNames &piece : pieces) {
        scopes += piece.facts->scope_count() - 1;
        uses += piece.facts->use_count();
    }
    NameFacts joined;
    joined.parsed = true;
    joined.scopes.reserve(scopes);
    joined.uses.reserve(uses);
    joined.scopes.append({NameScope::Module, -1});
    for (const PieceNames &piece : pieces)
        piece.facts->append_to(joined, piece.first_line, bom && piece.first_line == 1);
    return find_undefined_names(text, joined);
}

QList<UndefinedName> find_undefined_names(const QString &text, const python::NameFacts &facts)
{
    QList<UndefinedName> found;
    if (!facts.parsed || facts.star_import || facts.dynamic_names || facts.module_getattr)
        return found;
    Resolver resolver(facts);
    std::vector<qsizetype> starts;
    for (const NameUse &use : facts.uses) {
        bool undefined = false;
        if (use.kind == NameUse::Read || use.kind == NameUse::Augmented)
            undefined = !use.guarded && !resolver.visible(use.id, use.scope);
        else if (use.kind == NameUse::Delete)
            undefined = !use.guarded && !resolver.deletable(use.id, use.scope);
        if (!undefined)
            continue;
        if (starts.empty())
            starts = line_starts(text);
        UndefinedName finding;
        finding.line = use.line;
        finding.start = use.start;
        finding.end = use.end;
        // The ids of cached pieces are views of the cache (PieceFacts::name): copy what is kept.
        finding.name = QString(use.id.constData(), use.id.size());
        if (use.line >= 1 && size_t(use.line) <= starts.size()) {
            const qsizetype from = starts[size_t(use.line - 1)] + use.start;
            if (from + (use.end - use.start) <= text.size())
                finding.name = text.mid(from, use.end - use.start);
        }
        const QString best = resolver.suggestion(use.id, use.scope);
        finding.best_match = QString(best.constData(), best.size());
        finding.value_position = use.kind == NameUse::Read && use.value_position;
        finding.builtin_typo = !is_python_builtin(use.id) && close_to_builtin(use.id) && !resolver.bound_anywhere(use.id);
        found.append(finding);
    }
    std::stable_sort(found.begin(), found.end(), [](const UndefinedName &a, const UndefinedName &b) {
        return a.line != b.line ? a.line < b.line : a.start < b.start;
    });
    return found;
}

QString undefined_name_description(const UndefinedName &finding)
{
    if (!finding.best_match.isEmpty())
        return QCoreApplication::translate("UndefinedNames", "'%1' is not defined. Did you mean '%2'?")
            .arg(finding.name, finding.best_match);
    if (finding.value_position)
        return QCoreApplication::translate("UndefinedNames",
                                           "'%1' is not defined. If you meant the text, write \"%1\" in quotes.")
            .arg(finding.name);
    return QCoreApplication::translate("UndefinedNames", "'%1' is not defined.").arg(finding.name);
}

QString undefined_name_message(const UndefinedName &finding)
{
    return QCoreApplication::translate("Issue", "Line %1: %2").arg(QString::number(finding.line), undefined_name_description(finding));
}

} // namespace ostrel
