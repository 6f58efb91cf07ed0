#pragma once
// PaneFocus: the keyboard's way round the window's panes. F6 moves the focus to the next pane
// (Explorer, Editor, Output, Terminal, Variables, then round again) and Shift+F6 to the previous
// one; a pane that cannot be shown is skipped, a minimised one is shown first. The pane that
// holds the keyboard focus carries a visible frame.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace ostrel {

class PaneFocus : public QObject
{
    Q_OBJECT
public:
    struct Pane
    {
        QString name;
        // The widget the pane covers; the focus is in the pane while it is inside this widget.
        QWidget *area = nullptr;
        // True when the pane can take the focus now (shown, or minimised and able to come back).
        std::function<bool()> reachable;
        // Shows the pane when it is minimised or behind another tab, and gives it the focus.
        std::function<void()> enter;
    };

    // The shortcuts live on window; the panes in the order F6 visits them.
    PaneFocus(QWidget *window, const QList<Pane> &panes, QObject *parent = nullptr);

    // Moves to the next reachable pane (step +1) or the previous one (-1).
    void move(int step);
    // The pane that holds the keyboard focus, or an empty name.
    QString current_pane() const;

private:
    int _index_of_focus() const;
    void _update_frame();

    QList<Pane> _panes;
    // One frame per pane, drawn over its edges; only the focused pane's is shown.
    QList<QPointer<QWidget>> _frames;
};

} // namespace ostrel
