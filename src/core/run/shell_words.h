#pragma once
// Word splitting for the terminal's own `cd`: the POSIX shell rules on Linux and macOS, and the
// plainer Windows rules, where quotes stay part of the word. Both return nothing for an unclosed quote.
#include <QString>
#include <QStringList>

#include <optional>

namespace ostrel {

// POSIX rules: blanks separate words; single quotes keep everything literally; double quotes keep
// everything but let a backslash escape ", \, $, ` and a line break; outside quotes a backslash
// escapes the next character. Quotes are removed, and quotes next to other text join it into one word.
std::optional<QStringList> split_posix_words(const QString &text);

// Windows rules: blanks separate words; a word that begins with a quote (" or ') runs to the
// matching quote and keeps both quote characters; a quote inside a word and every backslash are
// ordinary characters.
std::optional<QStringList> split_windows_words(const QString &text);

// The rules of the platform the program runs on.
std::optional<QStringList> split_shell_words(const QString &text);

// A leading "~" becomes the home folder and "~name" that user's home folder (on Windows, a folder
// named name beside the home folder). Anything else, and an unknown user, comes back unchanged.
QString expand_tilde(const QString &word);

} // namespace ostrel
