#include "ui/inline_output.h"

InlineInputOutput::InlineInputOutput(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
}
