#pragma once
// LineNumberArea: the gutter lying over the editor's left margin. It holds no state of its own:
// its size and its painting come from the editor.
#include <QWidget>

namespace ostrel {

class CodeEditor;

class LineNumberArea : public QWidget
{
    Q_OBJECT
public:
    explicit LineNumberArea(CodeEditor *editor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    CodeEditor *_editor;
};

} // namespace ostrel
