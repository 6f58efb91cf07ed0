/*
 * Turns two window shortcuts into moves round a ring of panes and draws a border over the pane in
 * use. No current index is stored: it is worked out from the application's focus widget whenever
 * it is needed. A move only enters a pane. The border follows from the focusChanged signal, so a
 * mouse click updates it as well as a key. _panes and _frames are filled in the same order and
 * share their indices.
 */
#include "ui/window/pane_focus.h"

#include "ui/window/theme.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QWidget>

namespace ostrel {

namespace {

constexpr int FRAME_WIDTH = 2;

// A border over a pane's edges that lets every mouse event through to the pane below.
class PaneFrame : public QWidget
{
public:
    explicit PaneFrame(QWidget *pane) : QWidget(pane)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        pane->installEventFilter(this);
        hide();
    }

protected:
    // Keeps the frame as large as its pane. Returning false lets the pane still receive its own
    // resize event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(theme_colour(ThemeColour::FocusFrame));
        pen.setWidth(FRAME_WIDTH);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // The pen is centred on the outline, so the rectangle is inset by half its width: in a
        // 100x50 pane it starts at 1,1 and measures 98x48, and the 2-pixel stroke ends exactly at
        // the edges.
        painter.drawRect(rect().adjusted(FRAME_WIDTH / 2, FRAME_WIDTH / 2, -FRAME_WIDTH / 2, -FRAME_WIDTH / 2));
    }
};

} // namespace

PaneFocus::PaneFocus(QWidget *window, const QList<Pane> &panes, QObject *parent) : QObject(parent), _panes(panes)
{
    auto *next = new QShortcut(QKeySequence(Qt::Key_F6), window);
    next->setObjectName(QStringLiteral("next_pane_shortcut"));
    connect(next, &QShortcut::activated, this, [this] { move(+1); });
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
    previous->setObjectName(QStringLiteral("previous_pane_shortcut"));
    connect(previous, &QShortcut::activated, this, [this] { move(-1); });
    for (const Pane &pane : std::as_const(_panes)) {
        auto *frame = new PaneFrame(pane.area);
        frame->setObjectName(pane.name + QStringLiteral("_focus_frame"));
        _frames.append(frame);
    }
    connect(qApp, &QApplication::focusChanged, this, &PaneFocus::_update_frame);
}

int PaneFocus::_index_of_focus() const
{
    const QWidget *focus = QApplication::focusWidget();
    for (int i = 0; focus && i < _panes.size(); ++i) {
        if (_panes.at(i).area == focus || _panes.at(i).area->isAncestorOf(focus))
            return i;
    }
    return -1;
}

QString PaneFocus::current_pane() const
{
    const int index = _index_of_focus();
    return index >= 0 ? _panes.at(index).name : QString();
}

void PaneFocus::move(int step)
{
    const int count = int(_panes.size());
    int from = _index_of_focus();
    // From outside every pane the way starts as if from the editor, the second pane.
    if (from < 0)
        from = count > 1 ? 1 : 0;
    // The last offset comes back to the starting pane, so it is entered again when no other is
    // reachable. An empty list skips the loop and the modulo by zero.
    for (int offset = 1; offset <= count; ++offset) {
        // The second modulo handles negative remainders: from pane 0 of 5 with step -1, -1 % 5 is
        // -1, and adding 5 gives pane 4.
        const int index = ((from + step * offset) % count + count) % count;
        const Pane &pane = _panes.at(index);
        if (pane.reachable && pane.reachable()) {
            pane.enter();
            return;
        }
    }
}

void PaneFocus::_update_frame()
{
    const int focused = _index_of_focus();
    for (int i = 0; i < _frames.size(); ++i) {
        QWidget *frame = _frames.at(i);
        // The frame is a child of its pane and is deleted with it, which leaves a null QPointer
        // here.
        if (!frame)
            continue;
        if (i == focused) {
            frame->setGeometry(frame->parentWidget()->rect());
            frame->raise();
            frame->show();
        } else {
            frame->hide();
        }
    }
}

} // namespace ostrel
