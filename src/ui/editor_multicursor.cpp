// Multi-occurrence editing of CodeEditor: retype every occurrence of a word at once.
#include "ui/editor.h"

void CodeEditor::syntax_highlight_change() {}
