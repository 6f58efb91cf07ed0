#include "core/python/parse_pieces.h"

#include "core/python/string_lookup.h"
#include "core/python/tokenizer.h"

#include <QScopeGuard>

#include <memory>
#include <unordered_map>
#include <vector>

namespace ostrel {

namespace python {

namespace {

// Appends the facts of every piece to out in whole-tree breadth-first order: by depth, and at
// equal depth by piece, each piece's own order kept. remap(piece, index, fact) adjusts a copy
// just before it is appended.
template <typename Fact, typename Remap>
void join_by_depth(const QList<TreePiece> &pieces, QList<Fact> ParseTree::*list, QList<Fact> &out, Remap remap)
{
    int max_depth = -1;
    qsizetype total = 0;
    for (const TreePiece &piece : pieces) {
        for (const Fact &fact : piece.tree->*list)
            max_depth = std::max(max_depth, fact.depth);
        total += (piece.tree->*list).size();
    }
    out.reserve(out.size() + total);
    std::vector<std::vector<std::pair<int, qsizetype>>> by_depth(size_t(max_depth + 1));
    for (int p = 0; p < pieces.size(); ++p) {
        const QList<Fact> &facts = pieces[p].tree->*list;
        for (qsizetype i = 0; i < facts.size(); ++i)
            by_depth[size_t(facts[i].depth)].emplace_back(p, i);
    }
    for (const auto &level : by_depth) {
        for (const auto &[p, i] : level) {
            Fact fact = (pieces[p].tree->*list)[i];
            remap(p, i, fact);
            out.append(std::move(fact));
        }
    }
}

} // namespace

ParseTree join_trees(const QList<TreePiece> &pieces)
{
    ParseTree out;
    // Where each piece's definitions land: scopes and parents are indexes into that list.
    std::vector<std::vector<int>> new_index(size_t(pieces.size()));
    for (int p = 0; p < pieces.size(); ++p)
        new_index[size_t(p)].assign(size_t(pieces[p].tree->definitions.size()), -1);
    const auto scope_of = [&](int piece, int scope) { return scope < 0 ? -1 : new_index[size_t(piece)][size_t(scope)]; };
    const auto shift = [&](int piece) { return pieces[piece].first_line - 1; };

    // A parent lies one level up, so it has its new index before any child is placed.
    join_by_depth(pieces, &ParseTree::definitions, out.definitions, [&](int p, qsizetype i, Definition &d) {
        new_index[size_t(p)][size_t(i)] = int(out.definitions.size());
        d.first_line += shift(p);
        d.last_line += shift(p);
        d.parent = scope_of(p, d.parent);
    });
    join_by_depth(pieces, &ParseTree::names, out.names, [&](int p, qsizetype, NameRef &ref) {
        ref.line += shift(p);
        ref.scope = scope_of(p, ref.scope);
    });
    join_by_depth(pieces, &ParseTree::bindings, out.bindings,
                  [&](int p, qsizetype, Binding &binding) { binding.scope = scope_of(p, binding.scope); });
    join_by_depth(pieces, &ParseTree::imports, out.imports, [&](int p, qsizetype, ImportedName &imported) {
        imported.line += shift(p);
        imported.scope = scope_of(p, imported.scope);
    });
    return out;
}

} // namespace python

namespace {

// A piece ends at a top-level statement once it holds this many lines: small enough that a
// keystroke re-parses little, large enough that a cold pass pays little per-piece overhead.
constexpr int PIECE_LINES = 48;

// Lines where a new piece may start: a logical line at indentation level 0 and column 0 that
// does not continue the statement before it (else, elif, except, finally, or a def or class
// under a decorator). Line 1 always starts the first piece.
std::vector<int> piece_starts(const TokenizeResult &tokens)
{
    std::vector<int> starts{1};
    int level = 0;
    bool line_start = true;
    bool after_decorator = false;
    for (const Token &t : tokens.tokens) {
        switch (t.type) {
        case TokenType::INDENT: ++level; continue;
        case TokenType::DEDENT: --level; continue;
        case TokenType::NL:
        case TokenType::COMMENT: continue;
        case TokenType::NEWLINE: line_start = true; continue;
        case TokenType::ENDMARKER: return starts;
        default: break;
        }
        if (!line_start)
            continue;
        line_start = false;
        if (level != 0)
            continue;
        const QStringView word = t.type == TokenType::NAME ? tokens.text(t) : QStringView();
        const bool continues = after_decorator || word == QLatin1String("else") || word == QLatin1String("elif")
                               || word == QLatin1String("except") || word == QLatin1String("finally");
        if (!continues && t.start_col == 0 && t.start_line - starts.back() >= PIECE_LINES)
            starts.push_back(t.start_line);
        after_decorator = tokens.is_op(t, '@');
    }
    return starts;
}

// The trees of the pieces of the last pass, by their text. A keystroke changes one piece; the
// others come back from here. Only pieces that parsed are kept, and only those of the last pass
// that parsed completely, plus (after a pass that fell back to a whole parse, as while the user
// types through a syntax error) those of the passes before it, up to a bound.
class PieceCache
{
public:
    using Entry = std::shared_ptr<const python::ParseResult>;

    Entry parse(const QString &piece)
    {
        auto it = _current.find(piece);
        if (it != _current.end())
            return it->second;
        auto old = _previous.find(piece);
        Entry entry = old != _previous.end() ? old->second
                                             : std::make_shared<const python::ParseResult>(python::parse_python(piece));
        if (entry->parsed())
            _current.emplace(piece, entry);
        return entry;
    }
    // Ends a pass: what it did not use is dropped, unless it could not use every piece.
    void finish(bool complete)
    {
        if (!complete && _previous.size() + _current.size() <= PIECE_CACHE_LIMIT)
            _current.merge(_previous);
        _previous.swap(_current);
        _current.clear();
    }
    void clear()
    {
        _previous.clear();
        _current.clear();
    }

private:
    static constexpr size_t PIECE_CACHE_LIMIT = 4096;
    std::unordered_map<QString, Entry, ViewHash, ViewEqual> _previous;
    std::unordered_map<QString, Entry, ViewHash, ViewEqual> _current;
};

PieceCache &piece_cache()
{
    thread_local PieceCache cache;
    return cache;
}

// The parse of text (the analysed text: after any byte-order mark) through its pieces. When a
// piece fails, the text from that piece on is parsed at once, so that a syntax error is exactly
// the one CPython reports for the whole text: a failing piece alone may report another (an "if"
// at its end would miss the block that the next piece's first line fails to give).
} // namespace

python::ParseResult parse_in_pieces(const QString &text, const TokenizeResult &tokens, bool bom)
{
    PieceCache &cache = piece_cache();
    bool complete = false;
    const auto finish = qScopeGuard([&] { cache.finish(complete); });
    if (!tokens.ok())
        return python::parse_python(text);

    const std::vector<int> starts = piece_starts(tokens);
    const auto offset = [&](int line) {
        return line > tokens.line_count() ? int(text.size()) : std::max(0, tokens.line_start(line) - (bom ? 1 : 0));
    };
    std::vector<PieceCache::Entry> parsed;
    parsed.reserve(starts.size());
    QList<python::TreePiece> pieces;
    for (size_t i = 0; i < starts.size(); ++i) {
        const int from = offset(starts[i]);
        const int to = i + 1 < starts.size() ? offset(starts[i + 1]) : int(text.size());
        PieceCache::Entry entry = cache.parse(text.mid(from, to - from));
        if (entry->status == python::ParseResult::Unavailable)
            return *entry;
        if (!entry->parsed()) {
            // The statements before this piece parse on their own and cannot change what follows
            // them, so the whole text's error is that of the rest of it; blank lines in place of
            // the statements before keep every line number (the messages name lines too).
            return python::parse_python(QString(starts[i] - 1, QLatin1Char('\n')) + text.mid(from));
        }
        pieces.append({&entry->tree, starts[i]});
        parsed.push_back(std::move(entry));
    }
    complete = true;
    if (parsed.size() == 1)
        return *parsed.front();
    python::ParseResult result;
    result.status = python::ParseResult::Parsed;
    result.tree = python::join_trees(pieces);
    return result;
}

python::ParseResult parse_text_in_pieces(const QString &text)
{
    const TokenizeResult tokens = tokenize_python(text);
    const bool bom = text.startsWith(QChar(0xFEFF));
    return parse_in_pieces(bom ? text.mid(1) : text, tokens, bom);
}

void clear_parse_cache()
{
    piece_cache().clear();
}

} // namespace ostrel
