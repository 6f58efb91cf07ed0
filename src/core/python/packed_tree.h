#pragma once
// PackedTree: the facts of one parse tree in a few bytes each, as the analysis keeps the trees of
// a text's pieces between passes. Every distinct name is stored once; every fact is a run of
// variable-length integers, most of them differences from the fact before it in its list, so a
// fact takes about 6 bytes where a NameRef alone takes 48. Packing and unpacking change nothing:
// the unpacked tree equals the packed one fact for fact.
#include "core/python/parser_bridge.h"

#include <QSet>

#include <vector>

namespace ostrel::python {

class PackedTree
{
public:
    // tree's lists are in breadth-first order (as parse_python gives them): depths never fall.
    // With shared_names, each name is the copy held there (added when new), so that trees
    // packed with the same set share one copy of every name.
    explicit PackedTree(const ParseTree &tree, QSet<QString> *shared_names = nullptr);

    ParseTree unpack() const;

    qsizetype definition_count() const { return _counts[0]; }
    qsizetype name_count() const { return _counts[1]; }
    qsizetype binding_count() const { return _counts[2]; }
    qsizetype import_count() const { return _counts[3]; }
    // Every distinct name of the facts.
    const QList<QString> &names() const { return _strings; }

private:
    friend class PackedReader;

    QList<QString> _strings; // every distinct name of the facts, in order of first use
    std::vector<unsigned char> _bytes; // the four lists one after another
    qsizetype _counts[4] = {0, 0, 0, 0};
    qsizetype _starts[4] = {0, 0, 0, 0}; // where each list begins in _bytes
};

// One piece of a text: a run of whole top-level statements that starts on line first_line of the
// text, parsed on its own (its tree's lines count from 1).
struct PackedPiece
{
    const PackedTree *tree = nullptr;
    int first_line = 1;
};

// The tree of the whole text from the trees of its consecutive pieces: lines shifted to the
// text's, facts in the breadth-first order of the whole tree (level by level, and within a level
// piece by piece), scopes and parents renumbered. Top-level statements do not depend on each
// other, so this equals the tree of parsing the whole text at once.
ParseTree join_trees(const std::vector<PackedPiece> &pieces);

} // namespace ostrel::python
