#pragma once
// Parsing a text by pieces: runs of whole top-level statements, each parsed on its own and joined
// into the tree of the whole text. The trees of the pieces of the last pass are kept, packed, by
// their text, so a keystroke re-parses only the piece it changed. A text that does not parse is
// parsed from its first failing piece on, so its syntax error is exactly the one CPython reports
// for the whole text.
#include "core/python/parser_bridge.h"

#include <vector>

namespace ostrel {

struct TokenizeResult;

// The parse of the text after any byte-order mark, through its pieces; tokens are those of text.
python::ParseResult parse_in_pieces(const QString &text, const TokenizeResult &tokens);

// The same for a text with its tokens still to make (tests).
python::ParseResult parse_text_in_pieces(const QString &text);

// The first line of every piece of a text, by its tokens: line 1, then lines where a top-level
// statement begins that does not continue the one before, about every 48 lines.
std::vector<int> piece_start_lines(const TokenizeResult &tokens);

// Forgets the pieces of the last pass, so that the next pass parses everything (benchmarks).
void clear_parse_cache();

} // namespace ostrel
