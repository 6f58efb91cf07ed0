// The completion popup of CodeEditor.
#include "ui/editor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStringListModel>

void CodeEditor::_setup_completion()
{
    // Made before the completer that reads it; apply_diagnostics() later refills this same model,
    // and skips that while the pointer is null.
    _completion_model = new QStringListModel(this);
    _positioning_completion_popup = false;
    _completer = new QCompleter(_completion_model, this);
    _completer->setWidget(this);
}

void CodeEditor::_reposition_completion_popup() {}
