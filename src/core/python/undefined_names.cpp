#include "core/python/undefined_names.h"

#include "core/python/diagnostics.h"
#include "core/python/name_facts.h"
#include "core/python/parse_pieces.h"
#include "core/python/parser_bridge.h"
#include "core/python/python_words.h"
#include "core/python/similarity.h"
#include "core/python/text_digest.h"
#include "core/python/tokenizer.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace ostrel {

namespace {

constexpr double MATCH_CUTOFF = 0.75;

using python::NameFacts;
using python::NameScope;
using python::NameUse;

// The names every module sees without binding them.
const QSet<QString> &builtin_set()
{
    static const QSet<QString> names = [] {
        const QStringList &list = python::python_builtin_names();
        QSet<QString> set(list.cbegin(), list.cend());
        // A built-in on Windows that portable code names under a guard.
        set.insert(QStringLiteral("WindowsError"));
        return set;
    }();
    return names;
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

// What the cache keeps of one piece's facts, in a compact form: each distinct name once, all of
// them in one string, each binding and each use a small record naming it by its index. Kept for
// every piece of a large file, the facts as name_facts() gives them (a string per use, every use)
// would cost several times the text. A piece drops what can never change a finding whatever the other pieces hold:
// - a read guarded against NameError, and a guarded delete;
// - a read that a scope of the piece other than the module binds (or a built-in names), as
//   Resolver::visible() finds it there before it would look at the module;
// - a binding made again of a name its scope has bound already, as Resolver binds each name once.
// The order of what is kept is the order of the walk, bindings and uses apart: the resolver takes
// a scope's names in the order first bound, and the findings come out in text order.
struct PieceFacts
{
    struct Binding
    {
        int scope = 0;
        int name = 0; // an index into name_starts
        quint8 kind = NameUse::Bind; // Bind, Declare or AnnotationOnly
    };
    struct Use
    {
        int line = 0;
        int start = 0;
        int end = 0;
        int scope = 0;
        int name = 0;
        quint8 kind = NameUse::Read; // Read, Augmented or Delete
        bool value_position = false;
        bool guarded = false;
    };

    bool parsed = false;
    bool star_import = false;
    bool dynamic_names = false;
    bool module_getattr = false;
    std::vector<NameScope> scopes; // scopes[0] is the module
    QString name_chars;                 // the names, one after the other
    std::vector<quint32> name_starts{0}; // where each name starts in name_chars, and where the last ends
    std::vector<Binding> bindings;
    std::vector<Use> uses;

    explicit PieceFacts(const NameFacts &facts)
        : parsed(facts.parsed), star_import(facts.star_import), dynamic_names(facts.dynamic_names),
          module_getattr(facts.module_getattr), scopes(facts.scopes.cbegin(), facts.scopes.cend())
    {
        QHash<QString, int> index;
        const auto name_of = [&](const QString &id) {
            auto it = index.constFind(id);
            if (it == index.constEnd()) {
                it = index.insert(id, int(name_starts.size()) - 1);
                name_chars.append(id);
                name_starts.push_back(quint32(name_chars.size()));
            }
            return it.value();
        };
        // The names each scope binds, as Resolver::bind() puts them there.
        std::vector<std::vector<int>> bound(scopes.size());
        QSet<quint64> seen; // (kind, scope, name) of the bindings kept
        for (const NameUse &use : facts.uses) {
            if (use.kind != NameUse::Bind && use.kind != NameUse::Declare && use.kind != NameUse::AnnotationOnly)
                continue;
            const int name = name_of(use.id);
            const quint64 key = (quint64(use.kind) << 62) | (quint64(quint32(use.scope)) << 31) | quint64(quint32(name));
            if (seen.contains(key))
                continue;
            seen.insert(key);
            bindings.push_back({use.scope, name, quint8(use.kind)});
            if (use.kind == NameUse::Bind && use.scope > 0 && size_t(use.scope) < bound.size())
                bound[size_t(use.scope)].push_back(name);
        }
        for (std::vector<int> &names_bound : bound)
            std::sort(names_bound.begin(), names_bound.end());
        const auto visible_here = [&](const QString &id, int name, int scope) {
            if (builtin_set().contains(id))
                return true;
            bool only_comprehensions = true;
            for (int s = scope; s > 0; s = scopes[size_t(s)].parent) {
                const NameScope::Kind kind = scopes[size_t(s)].kind;
                if (kind == NameScope::Class) {
                    if (id == QLatin1String("__class__"))
                        return true;
                    if (s == scope && (id == QLatin1String("__module__") || id == QLatin1String("__qualname__")))
                        return true;
                    if (s != scope && !only_comprehensions)
                        continue;
                }
                const std::vector<int> &here = bound[size_t(s)];
                if (std::binary_search(here.cbegin(), here.cend(), name))
                    return true;
                only_comprehensions = only_comprehensions && kind == NameScope::Comprehension;
            }
            return false;
        };
        for (const NameUse &use : facts.uses) {
            if (use.kind != NameUse::Read && use.kind != NameUse::Augmented && use.kind != NameUse::Delete)
                continue;
            // An augmented target counts as bound somewhere for the misspelt built-in check.
            if (use.guarded && use.kind != NameUse::Augmented)
                continue;
            const int name = name_of(use.id);
            if (use.kind == NameUse::Read && visible_here(use.id, name, use.scope))
                continue;
            uses.push_back({use.line, use.start, use.end, use.scope, name, quint8(use.kind), use.value_position,
                            use.guarded});
        }
        name_chars.squeeze();
        name_starts.shrink_to_fit();
        bindings.shrink_to_fit();
        uses.shrink_to_fit();
    }

    // Name i, as a view of name_chars: valid while this piece is. A name that outlives the pass
    // (in a finding) is copied.
    QString name(int i) const
    {
        const quint32 from = name_starts[size_t(i)];
        return QString::fromRawData(name_chars.constData() + from, qsizetype(name_starts[size_t(i) + 1] - from));
    }
};

// The facts of the pieces of the last call, by the digest of their text: a keystroke changes one
// piece, the others come back from here. Only what the last call used is kept.
class PieceFactsCache
{
public:
    // The facts of text[from, from + size).
    const PieceFacts &facts(const QString &text, qsizetype from, qsizetype size)
    {
        const QStringView piece = QStringView(text).mid(from, size);
        const TextDigest key = TextDigest::of(piece);
        auto it = _current.find(key);
        if (it != _current.end())
            return it->second;
        auto old = _previous.find(key);
        if (old != _previous.end())
            return _current.insert(_previous.extract(old)).position->second;
        return _current.emplace(key, PieceFacts(python::name_facts(piece.toString()))).first->second;
    }
    void finish()
    {
        _previous.swap(_current);
        _current.clear();
    }

private:
    struct KeyHash
    {
        size_t operator()(const TextDigest &key) const noexcept { return key.first; }
    };
    using Map = std::unordered_map<TextDigest, PieceFacts, KeyHash>;
    Map _previous;
    Map _current;
};

PieceFactsCache &piece_facts_cache()
{
    thread_local PieceFactsCache cache;
    return cache;
}

// Appends the facts of a piece that starts on line first_line of the text: its module is the
// text's, its other scopes follow those there already, its lines shift to the text's.
void append_piece(NameFacts &out, const PieceFacts &piece, int first_line)
{
    const int base = int(out.scopes.size()) - 1;
    const auto scope = [base](int s) { return s <= 0 ? s : s + base; };
    for (size_t i = 1; i < piece.scopes.size(); ++i)
        out.scopes.append({piece.scopes[i].kind, scope(piece.scopes[i].parent)});
    for (const PieceFacts::Binding &binding : piece.bindings)
        out.uses.append({NameUse::Kind(binding.kind), piece.name(binding.name), scope(binding.scope), 0, 0, 0, false,
                         false});
    for (const PieceFacts::Use &use : piece.uses) {
        out.uses.append({NameUse::Kind(use.kind), piece.name(use.name), scope(use.scope),
                         use.line > 0 ? use.line + first_line - 1 : use.line, use.start, use.end, use.value_position,
                         use.guarded});
    }
    out.star_import = out.star_import || piece.star_import;
    out.dynamic_names = out.dynamic_names || piece.dynamic_names;
    out.module_getattr = out.module_getattr || piece.module_getattr;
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
    PieceFactsCache &cache = piece_facts_cache();
    const std::vector<int> starts = piece_start_lines(tokens);
    const auto offset = [&](int line) { return line > tokens.line_count() ? text.size() : qsizetype(tokens.line_start(line)); };
    std::vector<const PieceFacts *> pieces;
    pieces.reserve(starts.size());
    qsizetype scopes = 1;
    qsizetype uses = 0;
    bool parsed = true;
    for (size_t i = 0; i < starts.size() && parsed; ++i) {
        const qsizetype from = offset(starts[i]);
        const qsizetype to = i + 1 < starts.size() ? offset(starts[i + 1]) : text.size();
        pieces.push_back(&cache.facts(text, from, to - from));
        parsed = pieces.back()->parsed;
        scopes += qsizetype(pieces.back()->scopes.size()) - 1;
        uses += qsizetype(pieces.back()->bindings.size() + pieces.back()->uses.size());
    }
    NameFacts joined;
    joined.parsed = parsed;
    if (parsed) {
        joined.scopes.reserve(scopes);
        joined.uses.reserve(uses);
        joined.scopes.append({NameScope::Module, -1});
        for (size_t i = 0; i < pieces.size(); ++i)
            append_piece(joined, *pieces[i], starts[i]);
    }
    cache.finish();
    // A piece that fails alone, in a text that may still parse whole: ask the whole text.
    if (!joined.parsed)
        return find_undefined_names(text, python::name_facts(text));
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
