/*
 * Turns the generated UTF-16 table into Qt lists on the first lookup and answers both public
 * functions from that one constant copy.
 */
#include "core/python/module_attributes.h"

#include <QHash>

namespace ostrel {

namespace {

// The generated table as Qt lists, made once and shared by every caller.
struct Lists
{
    QStringList modules;
    QHash<QString, QStringList> names;
};

const Lists &lists()
{
    // C++ runs a local static's initialiser once, even when several threads call first together.
    static const Lists made = [] {
        using namespace generated;
        Lists out;
        for (int i = 0; i < MODULE_ATTRIBUTE_TABLE_SIZE; ++i) {
            const ModuleAttributeTable &row = MODULE_ATTRIBUTE_TABLE[i];
            const QString module = QString::fromUtf16(row.module);
            QStringList names;
            names.reserve(row.count);
            for (int n = 0; n < row.count; ++n)
                names << QString::fromUtf16(row.names[n]);
            out.modules << module;
            out.names.insert(module, names);
        }
        // Only the modules are sorted here; each module's names keep their table order.
        out.modules.sort();
        return out;
    }();
    return made;
}

} // namespace

QStringList attribute_modules()
{
    return lists().modules;
}

QStringList module_attributes(QStringView module)
{
    // An unknown module gives an empty list, just like a row whose count is 0.
    return lists().names.value(module.toString());
}

} // namespace ostrel
