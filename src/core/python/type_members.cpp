/*
 * Converts the generated UTF-16 arrays into two hashes on the first lookup, then answers lookups
 * by type key or callable key from them. Both public functions go through tables(), so whichever
 * runs first pays for the whole conversion.
 */
#include "core/python/type_members.h"

#include <QHash>

namespace ostrel {

namespace {

// The generated tables as Qt values, made once and shared by every caller.
struct Tables
{
    QHash<QString, QStringList> types;
    QHash<QString, CallableInfo> callables;
};

const Tables &tables()
{
    // C++ runs this initialiser once even when threads race here; the others wait for it.
    static const Tables made = [] {
        using namespace generated;
        Tables out;
        for (int i = 0; i < TYPE_MEMBER_TABLE_SIZE; ++i) {
            const TypeMemberTable &row = TYPE_MEMBER_TABLE[i];
            QStringList names;
            names.reserve(row.count);
            for (int n = 0; n < row.count; ++n)
                names << QString::fromUtf16(row.names[n]);
            out.types.insert(QString::fromUtf16(row.type), names);
        }
        for (int i = 0; i < CALLABLE_TABLE_SIZE; ++i) {
            const GeneratedCallable &row = CALLABLE_TABLE[i];
            CallableInfo info;
            info.name = QString::fromUtf16(row.name);
            info.doc = QString::fromUtf16(row.doc);
            for (int n = 0; n < row.count; ++n) {
                const GeneratedParameter &p = row.parameters[n];
                // The generated number must follow the order of CallableParameter::Kind: 0 becomes
                // PositionalOnly, 3 KeywordOnly.
                info.parameters.append({QString::fromUtf16(p.name), QString::fromUtf16(p.text),
                                        CallableParameter::Kind(p.kind)});
            }
            out.callables.insert(QString::fromUtf16(row.key), info);
        }
        return out;
    }();
    return made;
}

} // namespace

QStringList type_member_names(QStringView type_key)
{
    return tables().types.value(type_key.toString());
}

const CallableInfo *find_callable(QStringView key)
{
    const auto &callables = tables().callables;
    const auto it = callables.constFind(key.toString());
    // The pointer refers into the static hash, which is never modified once built, so it stays
    // valid until the program's statics are destroyed.
    return it == callables.cend() ? nullptr : &*it;
}

} // namespace ostrel
