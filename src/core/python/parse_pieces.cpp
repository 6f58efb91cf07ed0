#include "core/python/parse_pieces.h"

#include "core/python/name_facts.h"
#include "core/python/packed_tree.h"
#include "core/python/text_digest.h"
#include "core/python/tokenizer.h"

#include <QScopeGuard>

#include <unordered_map>
#include <vector>

namespace ostrel {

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

// What the cache keeps of a piece that parsed: its tree, packed, and its name facts, compact,
// both from the one parse.
struct CachedPiece
{
    CachedPiece(const python::ParseTree &parsed, QSet<QString> *shared_names, const python::NameFacts &facts)
        : tree(parsed, shared_names), names(facts, &tree.names())
    {
    }
    CachedPiece(const CachedPiece &) = delete;
    CachedPiece &operator=(const CachedPiece &) = delete;
    python::PackedTree tree;
    python::CompactNameFacts names;
};

// The pieces of the last pass, by the digest of their text. A keystroke
// changes one piece; the others come back from here. Only pieces that parsed are kept, and only
// those of the last pass that parsed completely, plus (after a pass that fell back to a whole
// parse, as while the user types through a syntax error) those of the passes before it, up to a
// bound. The cache keeps no copy of any text: a digest (text_digest.h) stands for it.
class PieceCache
{
public:
    // The piece text[from, from + size), or null when it does not parse: failure then holds
    // its parse.
    const CachedPiece *parse(const QString &text, qsizetype from, qsizetype size, python::ParseResult &failure)
    {
        const QStringView piece = QStringView(text).mid(from, size);
        const TextDigest key = TextDigest::of(piece);
        auto it = _current.find(key);
        if (it != _current.end())
            return &it->second;
        auto old = _previous.find(key);
        if (old != _previous.end())
            return &_current.insert(_previous.extract(old)).position->second;
        python::NameFacts names;
        python::ParseResult parse = python::parse_python(piece.toString(), &names);
        if (!parse.parsed()) {
            failure = std::move(parse);
            return nullptr;
        }
        return &_current.try_emplace(key, parse.tree, &_names, names).first->second;
    }
    // Ends a pass: what it did not use is dropped, unless it could not use every piece.
    void finish(bool complete)
    {
        if (!complete && _previous.size() + _current.size() <= PIECE_CACHE_LIMIT)
            _current.merge(_previous);
        _previous.swap(_current);
        _current.clear();
        // Names of dropped pieces go once the set has doubled since it last held only live ones.
        if (size_t(_names.size()) > 2 * _live_names + NAMES_SLACK) {
            QSet<QString> live;
            for (const auto &[key, piece] : _previous) {
                for (const QString &name : piece.tree.names())
                    live.insert(name);
            }
            _names.swap(live);
            _live_names = size_t(_names.size());
        }
    }
    void clear()
    {
        _previous.clear();
        _current.clear();
        _names.clear();
        _live_names = 0;
    }

private:
    struct KeyHash
    {
        size_t operator()(const TextDigest &key) const noexcept { return key.first; }
    };
    using Map = std::unordered_map<TextDigest, CachedPiece, KeyHash>;

    static constexpr size_t PIECE_CACHE_LIMIT = 4096;
    static constexpr size_t NAMES_SLACK = 4096;
    Map _previous;
    Map _current;
    QSet<QString> _names; // one copy of every name of the kept pieces ("self" is in most)
    size_t _live_names = 0;
};

PieceCache &piece_cache()
{
    thread_local PieceCache cache;
    return cache;
}

} // namespace

namespace {

python::ParseResult result_of(const std::vector<python::PackedPiece> &pieces)
{
    python::ParseResult result;
    result.status = python::ParseResult::Parsed;
    result.tree = python::join_trees(pieces);
    return result;
}

} // namespace

// When a piece fails, the text from that piece on is parsed at once, so that a syntax error is
// exactly the one CPython reports for the whole text: a failing piece alone may report another
// (an "if" at its end would miss the block that the next piece's first line fails to give).

python::ParseResult parse_in_pieces(const QString &text, const TokenizeResult &tokens, std::vector<PieceNames> *names)
{
    if (names)
        names->clear();
    const qsizetype bom = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    PieceCache &cache = piece_cache();
    bool complete = false;
    const auto finish = qScopeGuard([&] { cache.finish(complete); });

    // A text that does not tokenize (a bracket or a string left open, a bad dedent) is cut at the
    // statements its tokens begin before the failure, as any other: the tokens up to there are
    // those of the text's beginning, which what follows cannot change. Its last piece runs to the
    // end. Parsed whole instead, every keystroke behind an open bracket cost a parse of the whole
    // text: a third of a second and 300 MB inside CPython at 100,000 lines.
    const std::vector<int> starts = piece_starts(tokens);
    const auto offset = [&](int line) {
        return line > tokens.line_count() ? text.size() : std::max<qsizetype>(bom, tokens.line_start(line));
    };
    std::vector<python::PackedPiece> pieces;
    pieces.reserve(starts.size());
    std::vector<PieceNames> piece_facts;
    if (names)
        piece_facts.reserve(starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        const qsizetype from = offset(starts[i]);
        const qsizetype to = i + 1 < starts.size() ? offset(starts[i + 1]) : text.size();
        python::ParseResult failure;
        const CachedPiece *piece = cache.parse(text, from, to - from, failure);
        if (!piece) {
            if (failure.status == python::ParseResult::Unavailable)
                return failure;
            // The statements before this piece parse on their own and cannot change what follows
            // them, so the whole text's error is that of the rest of it; blank lines in place of
            // the statements before keep every line number (the messages name lines too).
            QString rest(starts[i] - 1, QLatin1Char('\n'));
            rest += QStringView(text).mid(from);
            return python::parse_python(rest);
        }
        pieces.push_back({&piece->tree, starts[i]});
        if (names)
            piece_facts.push_back({&piece->names, starts[i]});
    }
    complete = true;
    if (names) {
        for (const PieceNames &piece : piece_facts) {
            if (!piece.facts->parsed())
                return result_of(pieces);
        }
        *names = std::move(piece_facts);
    }
    return result_of(pieces);
}

std::optional<std::vector<PieceNames>> piece_names(const QString &text, const TokenizeResult &tokens)
{
    const qsizetype bom = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    PieceCache &cache = piece_cache();
    bool complete = false;
    const auto finish = qScopeGuard([&] { cache.finish(complete); });
    const std::vector<int> starts = piece_starts(tokens);
    const auto offset = [&](int line) {
        return line > tokens.line_count() ? text.size() : std::max<qsizetype>(bom, tokens.line_start(line));
    };
    std::vector<PieceNames> pieces;
    pieces.reserve(starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        const qsizetype from = offset(starts[i]);
        const qsizetype to = i + 1 < starts.size() ? offset(starts[i + 1]) : text.size();
        python::ParseResult failure;
        const CachedPiece *piece = cache.parse(text, from, to - from, failure);
        if (!piece || !piece->names.parsed())
            return std::nullopt;
        pieces.push_back({&piece->names, starts[i]});
    }
    complete = true;
    return pieces;
}

std::vector<int> piece_start_lines(const TokenizeResult &tokens)
{
    return piece_starts(tokens);
}

python::ParseResult parse_text_in_pieces(const QString &text)
{
    return parse_in_pieces(text, tokenize_python(text));
}

void clear_parse_cache()
{
    piece_cache().clear();
}

} // namespace ostrel
