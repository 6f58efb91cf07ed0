#pragma once
// The fixed word lists shared by the highlighter, the diagnostics and the completion list.
#include <QStringList>

namespace ostrel {

// The 35 keywords, in character-code order.
extern const QStringList PYTHON_KEYWORDS;
// The 26 built-in names ("self" among them), in their fixed, unsorted order.
extern const QStringList PYTHON_BUILTINS;

bool is_python_keyword(QStringView word);
bool is_python_builtin(QStringView word);

} // namespace ostrel
