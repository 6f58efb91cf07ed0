#pragma once
// Parsing a text by pieces: runs of whole top-level statements, each parsed on its own and joined
// into the tree of the whole text. The trees of the pieces of the last pass are kept by their
// text, so a keystroke re-parses only the piece it changed. A text that does not parse is parsed
// from its first failing piece on, so its syntax error is exactly the one CPython reports for the
// whole text.
#include "core/python/parser_bridge.h"

namespace ostrel {

struct TokenizeResult;

namespace python {

// One piece of a text: a run of whole top-level statements that starts on line first_line of the
// text, parsed on its own (its tree's lines count from 1).
struct TreePiece
{
    const ParseTree *tree = nullptr;
    int first_line = 1;
};

// The tree of the whole text from the trees of its consecutive pieces: lines shifted to the
// text's, facts in the breadth-first order of the whole tree (level by level, and within a level
// piece by piece), scopes and parents renumbered. Top-level statements do not depend on each
// other, so this equals the tree of parsing the whole text at once.
ParseTree join_trees(const QList<TreePiece> &pieces);

} // namespace python

// The parse of text, the analysed text (after any byte-order mark), through its pieces; tokens
// are those of the editor's text (bom: it starts with a byte-order mark that text lacks).
python::ParseResult parse_in_pieces(const QString &text, const TokenizeResult &tokens, bool bom);

// The same for a text with its tokens still to make (tests).
python::ParseResult parse_text_in_pieces(const QString &text);

// Forgets the pieces of the last pass, so that the next pass parses everything (benchmarks).
void clear_parse_cache();

} // namespace ostrel
