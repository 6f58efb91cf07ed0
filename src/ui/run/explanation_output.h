#pragma once
// Ostrel's own lines in the Output view that point at a place in the code: the issues listed
// before a run and the explanation under the traceback a run ends with. Each starts with its
// place ("Line 3") as a link, drawn and clicked as a traceback's location is.
#include "ui/window/theme.h"

#include <QString>

#include <optional>
#include <utility>

namespace ostrel {

class InlineInputOutput;
struct ErrorExplanation;

// Ostrel's own words about the code are drawn in ThemeColour::ErrorText, apart from the
// program's own output and errors.

// A link target for a line of a file ("code:<line>:<path>"), and the file and line back from one.
QString code_line_target(const QString &path, int line);
std::optional<std::pair<QString, int>> code_line_of_target(const QString &target);

// Appends text and a line break; its first link_length characters are a link to target.
void append_linked_line(InlineInputOutput &view, const QString &text, qsizetype link_length, const QString &target,
                        ThemeColour colour);

// Appends the explanation: "Line <n>: <text>" (or "<file>, line <n>: " for another file of the
// project than `program`), its place a link to that line, and for a missing package the
// "Install <package>..." link on a line of its own. Nothing for an explanation without text.
void append_error_explanation(InlineInputOutput &view, const ErrorExplanation &explanation, const QString &program);

} // namespace ostrel
