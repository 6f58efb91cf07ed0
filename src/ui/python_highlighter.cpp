/*
 * Attaches the highlighter to its document; highlightBlock sets no formats.
 */
#include "ui/python_highlighter.h"

PythonHighlighter::PythonHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

void PythonHighlighter::highlightBlock(const QString &) {}
