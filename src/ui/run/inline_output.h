#pragma once
// InlineInputOutput: the read-only console view with an inline editable answer area, used by the
// Output tab and by the terminal. The answer area always runs from `_input_start` to the end of
// the document; output the owner appends while it is open goes in before the answer, never into
// it. The view never talks to a process: answers leave through `input_submitted`.
#include "ui/window/theme.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <optional>

namespace ostrel {

struct TracebackLocation;

// How output is laid into the document. A QTextDocument block costs a few microseconds to create,
// which a program printing a million lines turns into seconds, so consecutive output lines share
// a block, separated by line separators (U+2028; toPlainText and copying give "\n" for them).
// QPlainTextEdit lays out a whole block again on every insertion into it, so a block holds at
// most MAX_OUTPUT_BLOCK characters: a line that never ends continues in a further block, which
// the view shows as a wrapped line.
inline constexpr int MAX_OUTPUT_BLOCK = 10000;
inline constexpr int MAX_OUTPUT_BLOCK_LINES = 50;
// Lines per block for a view whose owner appends output in large batches (see set_batched_output).
inline constexpr int MAX_BATCHED_BLOCK_LINES = 200;

// The view keeps the newest output only: at most MAX_OUTPUT_LINES lines and MAX_OUTPUT_CHARS
// characters (32 MiB of text). Past either, the oldest whole blocks of lines are dropped, down to
// nine tenths of the limit so that dropping is rare, and a first line says how many are gone.
inline constexpr qsizetype MAX_OUTPUT_LINES = 100000;
inline constexpr qsizetype MAX_OUTPUT_CHARS = 16 * 1024 * 1024;

class InlineInputOutput : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit InlineInputOutput(QWidget *parent = nullptr);

    // Opens the answer area at the end of the document (or moves its start there, fixing what was
    // typed). Takes the keyboard focus when `take_focus` is true.
    void start_input(bool take_focus = true);
    // Opens an answer area at the end when none is open, leaving an open one and the focus alone.
    void ensure_input_open();
    // Closes the area after an answer: a non-empty answer gets a line break after it.
    void stop_input();
    // Closes the area without adding anything.
    void suspend_input();
    // Replaces the answer with `text` when an area is open.
    void replace_input(const QString &text);
    void set_interrupt_enabled(bool enabled) { _interrupt_enabled = enabled; }
    // For an owner that collects output and appends it in a few large batches: the blocks in the
    // middle of a batch then hold up to MAX_BATCHED_BLOCK_LINES lines, so far fewer blocks are
    // made, while the lines the view lays out after a batch stay in short blocks. The text reads
    // back the same either way.
    void set_batched_output(bool batched) { _batched_output = batched; }
    bool interrupt_enabled() const { return _interrupt_enabled; }
    // Output lines of Python's traceback form (File "<path>", line <n>) become links once the
    // line is complete: underlined, a hand pointer over them, and a click on one (a release
    // where the press was, selecting nothing) emits traceback_link_clicked. Off by default; the
    // text typed into the answer area is never a link.
    void set_traceback_links(bool enabled);
    // Appends text as a link to target (any text the owner chooses); a click on it emits
    // link_clicked with target, as a traceback link does.
    void append_link(const QString &text, const QString &target, ThemeColour colour);
    // Shows the text in `source`'s font, family and size, from now on: a font change of the source
    // (a zoom step, a style sheet applied to it) is followed.
    void follow_font_of(QWidget *source);

    // Inserts output in the theme's `colour`: before the answer when an area is open (the answer
    // and the caret within it move along), else at the end with the caret after it. The text
    // keeps its role: a theme change recolours it.
    void append_output(const QString &text, ThemeColour colour);

    bool input_open() const { return _input_start.has_value(); }
    // True when the document is empty or its last character ends a line.
    bool ends_with_line_break() const;
    // Where the open answer area starts (it runs to the end of the document); none when closed.
    std::optional<int> input_start() const { return _input_start; }
    // The answer typed so far, with "\n" for line breaks; empty when no area is open.
    QString input_text() const;
    void move_caret_to_input_end();

signals:
    void input_submitted(const QString &text);
    void interrupt_requested();
    void history_requested(int direction);
    // A traceback link was clicked: the path as Python printed it and the 1-based line.
    void traceback_link_clicked(const QString &path, int line);
    void link_clicked(const QString &target);

public slots:
    // Edit > Cut: cuts only a selection inside the answer; a selection reaching into the
    // output is copied and stays.
    void cut();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Paste, drop and input methods insert at the answer position only: the caret moves to the
    // end of the answer first when it, or the selection, reaches into the output before it.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Text typed or pasted into the answer from here on takes the theme's Answer colour.
    void _use_answer_colour();
    int _input_end() const;
    // True when the selection (or the caret) lies inside the open answer area.
    bool _selection_in_answer() const;
    // Drops the oldest output while the view holds more than the limits allow.
    void _drop_oldest_output();

    // --- traceback links
    // Formats the lines that `text`, just inserted at document position `at`, completed.
    void _mark_links(int at, const QString &text);
    // Takes the unfinished output line again from the document: the answer area moved or closed.
    // A line that holds a typed answer (left there as fixed text) never becomes a link.
    void _restart_link_line(bool holds_answer = false);
    // The link under a viewport point, or none.
    std::optional<TracebackLocation> _link_at(const QPoint &point) const;
    // The target of a link made by append_link under point; empty when there is none.
    QString _target_at(const QPoint &point) const;
    void _set_text_font(const QFont &font);
    // The text already shown takes the current theme's colours.
    void _recolour();

    // Line breaks in the output appended since the view was last emptied, and how many lines
    // were dropped from its top (the first block then says so).
    qsizetype _output_lines = 0;
    qsizetype _dropped_lines = 0;

    std::optional<int> _input_start;
    bool _interrupt_enabled = false;
    bool _batched_output = false;

    bool _traceback_links = false;
    // The output line not yet ended by a line break, while it may still become a location line
    // (its start matches the form so far and it is not overly long); none otherwise.
    std::optional<QString> _link_line;
    bool _appending = false;
    bool _recolouring = false;
    QPoint _press_position;
    bool _pressed_on_link = false;
    bool _hand_shown = false;
    QPointer<QWidget> _font_source;
};

} // namespace ostrel
