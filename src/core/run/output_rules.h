#pragma once
// The rules both consoles apply to a program's output: the error pattern that marks a whole
// chunk as errors (the consoles take the colours from the theme), the tail of text after the last line break, and what counts as a prompt.
#include <QList>
#include <QString>

namespace ostrel {

// True when the error pattern matches anywhere in the chunk (case-insensitive, Unicode word
// boundaries).
bool is_error_chunk(const QString &chunk);
// A console's output split into lines, each coloured on its own: a line is an error line when
// the error pattern matches in it, when it is a shell's complaint ("ls: cannot access 'x': No
// such file or directory"), or when it belongs to a Python traceback (the header, the indented
// frame and source lines below it, and the first unindented line, the exception). Nothing else
// carries from one line to the next, so the lines a program printed before its traceback keep
// the normal colour however the pipe cut them into chunks.
class OutputColouring
{
public:
    struct Piece
    {
        QString text;
        bool error = false;
    };
    // The chunk as pieces of one colour each, in order; a line cut by the chunk's end is judged
    // on what of it has arrived so far.
    QList<Piece> split(const QString &chunk);
    // A new run or command starts.
    void reset();

private:
    bool _line_is_error(const QString &line);
    // The unfinished last line so far (at most MAX_LINE_TAIL characters of it).
    QString _line;
    bool _in_traceback = false;
};

// The longest line tail kept: a prompt is shorter than this.
inline constexpr qsizetype MAX_LINE_TAIL = 4096;
// The text after the last line break of `tail` followed by `chunk`, at most its last MAX_LINE_TAIL
// characters.
QString next_line_tail(const QString &tail, const QString &chunk);
// The tail trimmed of white space when it reads as a prompt (ends in ':', '?' or '>'), else empty.
QString prompt_in_tail(const QString &tail);

} // namespace ostrel
