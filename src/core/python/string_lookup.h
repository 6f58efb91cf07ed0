#pragma once
// Hash and equality that let unordered containers keyed by QString be searched with a
// QStringView, so the analysis looks up slices of the text without copying them.
#include <QHashFunctions>
#include <QRandomGenerator>
#include <QStringView>

#include <cstddef>

namespace ostrel {

struct ViewHash
{
    using is_transparent = void;
    // FNV-1a over the UTF-16 units, then a final mix: the keys are identifiers, a few units long,
    // looked up once per token, for which Qt's general hash of a string costs several times more.
    // Its start is drawn at random once per process, so that a file cannot be written to make its
    // names collide.
    size_t operator()(QStringView s) const noexcept
    {
        static const quint64 seed = QRandomGenerator::system()->generate64();
        quint64 h = 0xcbf29ce484222325ull ^ seed;
        for (QChar c : s)
            h = (h ^ c.unicode()) * 0x100000001b3ull;
        h ^= h >> 32;
        return size_t(h);
    }
};

struct ViewEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

} // namespace ostrel
