#pragma once
// BlockData: the editor's own state of one line, the one QTextBlockUserData a block can carry.
// Everything that keeps something per line keeps it here, each in its own member, so that no user
// of the slot pushes another out. The document deletes it with its line.
#include "ui/editor/code_document_layout.h"

#include <QTextBlock>
#include <QTextBlockUserData>

namespace ostrel {

class BlockData final : public QTextBlockUserData
{
public:
    // The line's data, or null while nothing has been kept for it.
    static BlockData *of(const QTextBlock &block) { return dynamic_cast<BlockData *>(block.userData()); }
    // The line's data, made empty the first time it is asked for.
    static BlockData &ensure(QTextBlock block)
    {
        if (BlockData *data = of(block))
            return *data;
        auto *data = new BlockData;
        block.setUserData(data);
        return *data;
    }

    // The layout's record of the line's width (code_document_layout.cpp).
    CodeDocumentLayout::LineWidth width;
};

} // namespace ostrel
