#include "core/python/packed_tree.h"

#include <QHash>

#include <algorithm>

namespace ostrel::python {

namespace {

enum List { DEFINITIONS, NAMES, BINDINGS, IMPORTS };

// Zigzag coding: small differences of either sign become small unsigned numbers.
quint64 zigzag(qint64 v)
{
    return (quint64(v) << 1) ^ quint64(v >> 63);
}

qint64 unzigzag(quint64 u)
{
    return qint64(u >> 1) ^ -qint64(u & 1);
}

// Appends unsigned numbers seven bits to a byte, the low bits first (LEB128).
class Writer
{
public:
    explicit Writer(std::vector<unsigned char> &out) : _out(out) {}

    void put(quint64 v)
    {
        while (v >= 0x80) {
            _out.push_back(static_cast<unsigned char>(v | 0x80));
            v >>= 7;
        }
        _out.push_back(static_cast<unsigned char>(v));
    }
    // value as its difference from before, which the reader knows.
    void put_after(int before, int value) { put(zigzag(qint64(value) - before)); }

private:
    std::vector<unsigned char> &_out;
};

} // namespace

// Reads one list of a packed tree fact by fact. Every field written as a difference is read back
// against the same field of the fact before, which the reader keeps as the writer did.
class PackedReader
{
public:
    PackedReader(const PackedTree &tree, int list)
        : _strings(&tree._strings), _p(tree._bytes.data() + tree._starts[list]), _left(tree._counts[list])
    {
        if (_left > 0)
            _depth = get_after(_depth);
    }

    bool done() const { return _left == 0; }
    // The depth of the next fact.
    int depth() const { return _depth; }
    // The index of the next fact in its list.
    qsizetype index() const { return _index; }

    void read(Definition &d)
    {
        d.depth = _depth;
        const quint64 head = get();
        d.name = string(head >> 2);
        d.kind = Definition::Kind(head & 3);
        d.first_line = _line = get_after(_line);
        d.last_line = get_after(d.first_line);
        d.parent = _scope = get_after(_scope);
        next();
    }
    void read(NameRef &ref)
    {
        ref.depth = _depth;
        const quint64 head = get();
        ref.id = string(head >> 2);
        ref.context = NameRef::Context(head & 3);
        ref.line = _line = get_after(_line);
        ref.start = get_after(0);
        ref.end = get_after(ref.start);
        ref.scope = _scope = get_after(_scope);
        next();
    }
    void read(Binding &binding)
    {
        binding.depth = _depth;
        const quint64 head = get();
        binding.name = string(head >> 3);
        binding.kind = Binding::Kind(head & 7);
        binding.scope = _scope = get_after(_scope);
        next();
    }
    void read(ImportedName &imported)
    {
        imported.depth = _depth;
        imported.dotted_name = string(get());
        const quint64 alias = get();
        imported.alias = alias ? std::optional<QString>(string(alias - 1)) : std::nullopt;
        imported.line = _line = get_after(_line);
        imported.scope = _scope = get_after(_scope);
        next();
    }

private:
    quint64 get()
    {
        quint64 v = 0;
        int shift = 0;
        unsigned char byte = 0;
        do {
            byte = *_p++;
            v |= quint64(byte & 0x7F) << shift;
            shift += 7;
        } while (byte & 0x80);
        return v;
    }
    int get_after(int before) { return int(before + unzigzag(get())); }
    const QString &string(quint64 i) const { return (*_strings)[qsizetype(i)]; }
    void next()
    {
        ++_index;
        if (--_left > 0)
            _depth = get_after(_depth);
    }

    const QList<QString> *_strings;
    const unsigned char *_p;
    qsizetype _left;
    qsizetype _index = 0;
    int _depth = 0;
    int _line = 0;
    int _scope = -1;
};

PackedTree::PackedTree(const ParseTree &tree, QSet<QString> *shared_names)
{
    QHash<QString, quint64> indexes;
    const auto string = [&](const QString &s) {
        auto it = indexes.constFind(s);
        if (it == indexes.constEnd()) {
            it = indexes.insert(s, quint64(_strings.size()));
            _strings.append(shared_names ? *shared_names->insert(s) : s);
        }
        return it.value();
    };
    _counts[DEFINITIONS] = tree.definitions.size();
    _counts[NAMES] = tree.names.size();
    _counts[BINDINGS] = tree.bindings.size();
    _counts[IMPORTS] = tree.imports.size();
    _bytes.reserve(size_t(_counts[DEFINITIONS] * 8 + _counts[NAMES] * 8 + _counts[BINDINGS] * 4 + _counts[IMPORTS] * 6));
    Writer w(_bytes);
    // The state the reader keeps, list by list: depth, line and scope of the fact before.
    int depth = 0;
    int line = 0;
    int scope = -1;
    const auto begin = [&](List list) {
        _starts[list] = qsizetype(_bytes.size());
        depth = 0;
        line = 0;
        scope = -1;
    };
    const auto put_depth = [&](int d) {
        Q_ASSERT(d >= depth); // breadth-first
        w.put_after(depth, d);
        depth = d;
    };

    begin(DEFINITIONS);
    for (const Definition &d : tree.definitions) {
        put_depth(d.depth);
        w.put(string(d.name) << 2 | quint64(d.kind));
        w.put_after(line, d.first_line);
        line = d.first_line;
        w.put_after(d.first_line, d.last_line);
        w.put_after(scope, d.parent);
        scope = d.parent;
    }
    begin(NAMES);
    for (const NameRef &ref : tree.names) {
        put_depth(ref.depth);
        w.put(string(ref.id) << 2 | quint64(ref.context));
        w.put_after(line, ref.line);
        line = ref.line;
        w.put_after(0, ref.start);
        w.put_after(ref.start, ref.end);
        w.put_after(scope, ref.scope);
        scope = ref.scope;
    }
    begin(BINDINGS);
    for (const Binding &binding : tree.bindings) {
        put_depth(binding.depth);
        w.put(string(binding.name) << 3 | quint64(binding.kind));
        w.put_after(scope, binding.scope);
        scope = binding.scope;
    }
    begin(IMPORTS);
    for (const ImportedName &imported : tree.imports) {
        put_depth(imported.depth);
        w.put(string(imported.dotted_name));
        w.put(imported.alias ? string(*imported.alias) + 1 : 0);
        w.put_after(line, imported.line);
        line = imported.line;
        w.put_after(scope, imported.scope);
        scope = imported.scope;
    }
    _bytes.shrink_to_fit();
    _strings.squeeze();
}

ParseTree PackedTree::unpack() const
{
    return join_trees({{this, 1}});
}

namespace {

// Reads the facts of one list of every piece in whole-tree breadth-first order: the shallowest
// next facts first, at equal depth piece by piece, each piece's own order kept. take(piece,
// reader) reads the reader's next fact. A piece's facts come by depth already, so this merges the
// pieces level by level without sorting anything.
template <typename Take>
void join_by_depth(const std::vector<PackedPiece> &pieces, List list, Take take)
{
    std::vector<std::pair<size_t, PackedReader>> active;
    active.reserve(pieces.size());
    for (size_t p = 0; p < pieces.size(); ++p) {
        PackedReader reader(*pieces[p].tree, list);
        if (!reader.done())
            active.emplace_back(p, reader);
    }
    while (!active.empty()) {
        int depth = active.front().second.depth();
        for (const auto &[p, reader] : active)
            depth = std::min(depth, reader.depth());
        for (auto &[p, reader] : active) {
            while (!reader.done() && reader.depth() <= depth)
                take(p, reader);
        }
        active.erase(std::remove_if(active.begin(), active.end(), [](const auto &a) { return a.second.done(); }),
                     active.end());
    }
}

} // namespace

ParseTree join_trees(const std::vector<PackedPiece> &pieces)
{
    ParseTree out;
    qsizetype counts[4] = {0, 0, 0, 0};
    for (const PackedPiece &piece : pieces) {
        counts[DEFINITIONS] += piece.tree->definition_count();
        counts[NAMES] += piece.tree->name_count();
        counts[BINDINGS] += piece.tree->binding_count();
        counts[IMPORTS] += piece.tree->import_count();
    }
    // Every fact is read straight into its place in the lists.
    out.definitions.resize(counts[DEFINITIONS]);
    out.names.resize(counts[NAMES]);
    out.bindings.resize(counts[BINDINGS]);
    out.imports.resize(counts[IMPORTS]);

    // Where each piece's definitions land: scopes and parents are indexes into that list.
    std::vector<std::vector<int>> new_index(pieces.size());
    for (size_t p = 0; p < pieces.size(); ++p)
        new_index[p].assign(size_t(pieces[p].tree->definition_count()), -1);
    const auto scope_of = [&](size_t piece, int scope) {
        return scope < 0 || size_t(scope) >= new_index[piece].size() ? -1 : new_index[piece][size_t(scope)];
    };
    const auto shift = [&](size_t piece) { return pieces[piece].first_line - 1; };

    // A parent lies one level up, so it has its new index before any child is placed.
    Definition *definition = out.definitions.data();
    join_by_depth(pieces, DEFINITIONS, [&](size_t p, PackedReader &reader) {
        new_index[p][size_t(reader.index())] = int(definition - out.definitions.data());
        Definition &d = *definition++;
        reader.read(d);
        d.first_line += shift(p);
        d.last_line += shift(p);
        d.parent = scope_of(p, d.parent);
    });
    NameRef *name = out.names.data();
    join_by_depth(pieces, NAMES, [&](size_t p, PackedReader &reader) {
        NameRef &ref = *name++;
        reader.read(ref);
        ref.line += shift(p);
        ref.scope = scope_of(p, ref.scope);
    });
    Binding *binding = out.bindings.data();
    join_by_depth(pieces, BINDINGS, [&](size_t p, PackedReader &reader) {
        Binding &b = *binding++;
        reader.read(b);
        b.scope = scope_of(p, b.scope);
    });
    ImportedName *imported = out.imports.data();
    join_by_depth(pieces, IMPORTS, [&](size_t p, PackedReader &reader) {
        ImportedName &i = *imported++;
        reader.read(i);
        i.line += shift(p);
        i.scope = scope_of(p, i.scope);
    });
    return out;
}

} // namespace ostrel::python
