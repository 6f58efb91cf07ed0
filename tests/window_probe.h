#pragma once
// Finds the window's and the explorer's parts by object name, the way a user reaches them: tests
// drive the program through these widgets and the public interface, never through private members.
#include "ui/editor/editor.h"
#include "ui/explorer/explorer.h"
#include "ui/run/inline_output.h"
#include "ui/run/terminal.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QFileSystemModel>
#include <QTreeView>
#include <QtTest>

using namespace ostrel;

// The named child of the given type; fails the lookup loudly when it is missing.
template<typename T>
T *part(const QObject &owner, const char *name)
{
    T *found = owner.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

inline CodeEditor *editor_of(const QObject &window) { return part<CodeEditor>(window, "editor"); }
inline FileExplorer *explorer_of(const QObject &window) { return part<FileExplorer>(window, "explorer"); }
inline InlineInputOutput *output_panel_of(const QObject &window) { return part<InlineInputOutput>(window, "output_panel"); }
inline TerminalPanel *terminal_panel_of(const QObject &window) { return part<TerminalPanel>(window, "terminal_panel"); }
inline QTreeView *tree_of(const QObject &explorer) { return part<QTreeView>(explorer, "explorer_tree"); }
// The explorer's file-system model. The tree shows it through a model of its own that adds the
// entries Qt cannot list: use view_index_of for indexes that go to the tree.
inline QFileSystemModel *model_of(const QObject &explorer)
{
    return explorer.findChild<QFileSystemModel *>();
}
// The tree's row for the file-system model's path.
inline QModelIndex view_index_of(const QObject &explorer, const QString &path)
{
    QTreeView *tree = tree_of(explorer);
    const QModelIndex index = model_of(explorer)->index(path);
    auto *proxy = tree ? qobject_cast<QAbstractProxyModel *>(tree->model()) : nullptr;
    return proxy ? proxy->mapFromSource(index) : index;
}

// The window's action with this text (a menu command), or null.
inline QAction *action_of(const QObject &window, const QString &text)
{
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Triggers the window's action with this text (a menu command), as a click on it does.
inline bool trigger_action(QObject &window, const QString &text)
{
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    }
    qWarning("no action %s", qPrintable(text));
    return false;
}
