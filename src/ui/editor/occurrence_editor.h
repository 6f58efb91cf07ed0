#pragma once
// OccurrenceEditor: multi-occurrence editing, retyping every occurrence of a word at once. Taking
// a word (the selection, or the word at the caret) finds its occurrences and highlights them in
// the editor's occurrence layer; each typed character then goes into every occurrence, Backspace
// takes the last one out of all, and the mode ends when the typed text is empty again, on Escape,
// on any other edit and when the caret leaves the occurrences. The editor owns it and offers it
// every key first while it is active.
#include <QList>
#include <QObject>
#include <QString>

class QKeyEvent;

namespace ostrel {

class CodeEditor;

class OccurrenceEditor : public QObject
{
    Q_OBJECT
public:
    explicit OccurrenceEditor(CodeEditor *editor);

    bool active() const { return _active; }
    // Takes the selected text, or else the word at the caret, and turns the mode on (or starts it
    // over with that word). Nothing happens when there is no word.
    void take_word();
    // Writes one key into every occurrence; false for keys that keep their ordinary meaning.
    bool handle_key(QKeyEvent *event);
    // Leaves the mode and drops its highlights.
    void end();

signals:
    // The mode began or ended: the status line to show, empty when it ended.
    void status_changed(const QString &status);

private:
    void _highlight();
    void _on_document_edit(int position, int removed, int added);
    // Ends the mode when the caret stands in none of the occurrences.
    void _on_caret_moved();

    CodeEditor *_editor;
    bool _active = false;
    QString _word;
    QString _replacement;     // the text typed since the word was taken
    QList<int> _starts;       // where the occurrences started when the word was taken
    int _original_length = 0; // the word's
    bool _editing = false;    // the mode's own edit is going into the document
    QMetaObject::Connection _watch;
};

} // namespace ostrel
