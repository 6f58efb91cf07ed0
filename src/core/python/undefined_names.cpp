#include "core/python/undefined_names.h"

#include "core/python/diagnostics.h"
#include "core/python/name_facts.h"
#include "core/python/parser_bridge.h"
#include "core/python/python_words.h"
#include "core/python/similarity.h"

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

bool has_surrogates(QStringView s)
{
    return std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.isSurrogate(); });
}

// The best candidate as best_close_match() picks it (candidate as a, word as b; of equal ratios the
// first), skipping candidates whose lengths alone keep the ratio below the cutoff.
QString best_match(const QString &word, const QStringList &candidates)
{
    const bool plain = !has_surrogates(word);
    const double length = double(word.size());
    const QString *best = nullptr;
    double best_ratio = 0.0;
    for (const QString &c : candidates) {
        if (plain && !has_surrogates(c)) {
            const double other = double(c.size());
            if (2.0 * std::min(length, other) / (length + other) < MATCH_CUTOFF)
                continue;
        }
        const double ratio = similarity_ratio(c, word);
        if (ratio >= MATCH_CUTOFF && ratio > best_ratio) {
            best = &c;
            best_ratio = ratio;
        }
    }
    return best ? *best : QString();
}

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
                // Whatever global or nonlocal names is taken as a module name, as bound.
                _declared[size_t(use.scope)].insert(use.id);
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
        QStringList candidates;
        bool only_comprehensions = true;
        for (int s = scope; s >= 0; s = _facts.scopes[s].parent) {
            const NameScope::Kind kind = _facts.scopes[s].kind;
            if (kind != NameScope::Class || s == scope || only_comprehensions)
                candidates += _ordered[size_t(s)];
            only_comprehensions = only_comprehensions && kind == NameScope::Comprehension;
        }
        candidates += python::python_builtin_names();
        const QString best = best_match(name, candidates);
        _suggestions.insert(key, best);
        return best;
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
    return find_undefined_names(text, python::name_facts(text));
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
        finding.name = use.id;
        if (use.line >= 1 && size_t(use.line) <= starts.size()) {
            const qsizetype from = starts[size_t(use.line - 1)] + use.start;
            if (from + (use.end - use.start) <= text.size())
                finding.name = text.mid(from, use.end - use.start);
        }
        finding.best_match = resolver.suggestion(use.id, use.scope);
        finding.value_position = use.kind == NameUse::Read && use.value_position;
        finding.builtin_typo = !is_python_builtin(use.id) && close_to_builtin(use.id) && !resolver.bound_anywhere(use.id);
        found.append(finding);
    }
    std::stable_sort(found.begin(), found.end(), [](const UndefinedName &a, const UndefinedName &b) {
        return a.line != b.line ? a.line < b.line : a.start < b.start;
    });
    return found;
}

QString undefined_name_message(const UndefinedName &finding)
{
    if (!finding.best_match.isEmpty())
        return QCoreApplication::translate("UndefinedNames", "Line %1: '%2' is not defined. Did you mean '%3'?")
            .arg(finding.line)
            .arg(finding.name, finding.best_match);
    if (finding.value_position)
        return QCoreApplication::translate("UndefinedNames",
                                           "Line %1: '%2' is not defined. If you meant the text, write \"%2\" in quotes.")
            .arg(finding.line)
            .arg(finding.name);
    return QCoreApplication::translate("UndefinedNames", "Line %1: '%2' is not defined.").arg(finding.line).arg(finding.name);
}

} // namespace ostrel
