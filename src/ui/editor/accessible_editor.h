#pragma once
// What a screen reader can read of the editor's painted marks. Qt's own interface of the text
// widget gives its text and caret, and its text attributes come from the characters' formats,
// never from the extra selections the issue underlines are drawn with; Qt 6.4's AT-SPI bridge has
// no announcement either. So the marks are read through properties the bridge passes with change
// events: the editor's accessible description holds the issue messages of the caret's line, and
// the gutter has an interface of its own whose description lists the lines in view with their
// issues, breakpoints and the debugger's stop.
// The gutter's text is worked out only when a reader asks for it, the editor's description only
// while a reader listens (QAccessible::isActive), so a keystroke without one costs nothing.
#include <QString>

class QWidget;

namespace ostrel {

class CodeEditor;

// Makes the gutters' accessible interface the one below; done once, by the first gutter.
void install_gutter_accessibility();

// The gutter's text for the lines first..last (1-based) of the editor: their issue messages,
// breakpoints and the debugger's stop, in line order.
QString gutter_description(const CodeEditor *editor, int first, int last);

// The caret moved or the marks changed: the editor's description follows the caret's line, and
// the gutter, when given (the marks changed), tells the reader its description changed.
void update_editor_accessibility(CodeEditor *editor, QWidget *gutter);

} // namespace ostrel
