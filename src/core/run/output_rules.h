#pragma once
// The rules both consoles apply to a program's output: the error pattern that colours a whole
// chunk red, the tail of text after the last line break, and what counts as a prompt.
#include <QString>

namespace ostrel {

inline constexpr const char *OUTPUT_ERROR_COLOR = "#ff0000";
inline constexpr const char *OUTPUT_NORMAL_COLOR = "#00ff00";

// True when the error pattern matches anywhere in the chunk (case-insensitive, Unicode word
// boundaries).
bool is_error_chunk(const QString &chunk);
// OUTPUT_ERROR_COLOR or OUTPUT_NORMAL_COLOR for the chunk.
QString output_color(const QString &chunk);
// The longest line tail kept: a prompt is shorter than this.
inline constexpr qsizetype MAX_LINE_TAIL = 4096;
// The text after the last line break of `tail` followed by `chunk`, at most its last MAX_LINE_TAIL
// characters.
QString next_line_tail(const QString &tail, const QString &chunk);
// The tail trimmed of white space when it reads as a prompt (ends in ':', '?' or '>'), else empty.
QString prompt_in_tail(const QString &tail);

} // namespace ostrel
