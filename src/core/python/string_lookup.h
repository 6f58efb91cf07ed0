#pragma once
// Hash and equality that let unordered containers keyed by QString be searched with a
// QStringView, so the analysis looks up slices of the text without copying them.
#include <QHashFunctions>
#include <QStringView>

#include <cstddef>

namespace ostrel {

struct ViewHash
{
    using is_transparent = void;
    size_t operator()(QStringView s) const noexcept { return qHash(s); }
};

struct ViewEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

} // namespace ostrel
