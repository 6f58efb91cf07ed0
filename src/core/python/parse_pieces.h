#pragma once
// Parsing a text by pieces: runs of whole top-level statements, each parsed on its own and joined
// into the tree of the whole text. The trees of the pieces of the last pass are kept, packed, by
// their text, so a keystroke re-parses only the piece it changed. A text that does not parse is
// parsed from its first failing piece on, so its syntax error is exactly the one CPython reports
// for the whole text.
#include "core/python/parser_bridge.h"

#include <optional>
#include <vector>

namespace ostrel {

namespace python {
class CompactNameFacts;
}

struct TokenizeResult;

// The name facts (name_facts.h) of one piece of a text, gathered from the same parse as its tree.
struct PieceNames
{
    const python::CompactNameFacts *facts = nullptr; // valid until the next pass on the thread ends
    int first_line = 1;
};

// The parse of the text after any byte-order mark, through its pieces; tokens are those of text.
// With names, and when every piece parsed on its own, the pieces' name facts go there too, as
// piece_names() would give them.
python::ParseResult parse_in_pieces(const QString &text, const TokenizeResult &tokens,
                                    std::vector<PieceNames> *names = nullptr);

// The name facts of every piece of the text as parse_in_pieces() cuts it, the pieces of the last
// pass coming back from the same cache (so after parse_in_pieces() of the text, nothing is
// parsed again); none when a piece does not parse on its own or the interpreter is unavailable.
// The first piece is parsed without a byte-order mark: its line-1 columns count from after it.
std::optional<std::vector<PieceNames>> piece_names(const QString &text, const TokenizeResult &tokens);

// The same for a text with its tokens still to make (tests).
python::ParseResult parse_text_in_pieces(const QString &text);

// The first line of every piece of a text, by its tokens: line 1, then lines where a top-level
// statement begins that does not continue the one before, about every 48 lines.
std::vector<int> piece_start_lines(const TokenizeResult &tokens);

// Forgets the pieces of the last pass, so that the next pass parses everything (benchmarks).
void clear_parse_cache();

} // namespace ostrel
