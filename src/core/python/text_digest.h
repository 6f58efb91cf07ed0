#pragma once
// TextDigest: a text's identity in 24 bytes, its length and two 64-bit hashes of it under two
// seeds drawn at random once per process. The analysis keeps digests in place of copies of the
// texts it has seen: two texts with equal digests are taken to be the same text. Different
// texts get equal digests by chance about once in 2^128 comparisons, and the random seeds keep a
// text from being made to match another on purpose.
#include <QHashFunctions>
#include <QRandomGenerator>
#include <QStringView>

namespace ostrel {

struct TextDigest
{
    qsizetype size = -1; // -1: no text
    size_t first = 0;
    size_t second = 0;

    static TextDigest of(QStringView text)
    {
        static const size_t seeds[2] = {size_t(QRandomGenerator::system()->generate64() | 1),
                                        size_t(QRandomGenerator::system()->generate64() | 1)};
        return {text.size(), qHash(text, seeds[0]), qHash(text, seeds[1])};
    }

    friend bool operator==(const TextDigest &a, const TextDigest &b)
    {
        return a.size == b.size && a.first == b.first && a.second == b.second;
    }
    friend bool operator!=(const TextDigest &a, const TextDigest &b) { return !(a == b); }
};

} // namespace ostrel
