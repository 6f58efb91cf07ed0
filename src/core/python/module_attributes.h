#pragma once
// The attribute names offered after "module." for the modules learners import most: every public
// name (one that does not begin with "_") of each, as the embedded interpreter's dir() gave them
// at build time, in character-code order. A module that could not be imported at build time (tkinter
// and turtle where Tk is missing) has an empty list.
#include <QStringList>
#include <QStringView>

namespace ostrel {

// The modules with a list, dotted ones ("os.path") included, in character-code order.
QStringList attribute_modules();

// The public names of module; empty for a module without a list.
QStringList module_attributes(QStringView module);

namespace generated {
// The build step's table (module_attributes.py writes it): one row per module.
struct ModuleAttributeTable
{
    const char16_t *module;
    const char16_t *const *names;
    int count;
};
extern const ModuleAttributeTable MODULE_ATTRIBUTE_TABLE[];
extern const int MODULE_ATTRIBUTE_TABLE_SIZE;
} // namespace generated

} // namespace ostrel
