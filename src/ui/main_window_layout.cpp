// Panel layout: minimising, maximising and restoring the panels, and the output's orientation.
// Every operation changes the layout state and re-applies the whole layout from it through
// _restore_layout, which also replaces splitter positions dragged by hand.
#include "ui/main_window.h"

#include "ui/editor.h"
#include "ui/explorer.h"
#include "ui/panel_icons.h"
#include "ui/terminal.h"

#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {
constexpr int EXPLORER_WIDTH = 220;
constexpr int TABS_BELOW = 260;
constexpr int TABS_RIGHT = 360;
constexpr int TABS_BELOW_MINIMIZED = 40;
constexpr int TABS_RIGHT_MINIMIZED = 80;
} // namespace

void MainWindow::_apply_layout_sizes()
{
    // The window's own size (menu and status bar included) is the measure, not the splitters'.
    // max(1, ...) keeps the editor from being collapsed in a small window: a request of 0 or less
    // would hide it inside the splitter.
    const int w = width();
    const int h = height();
    _main_splitter->setSizes({EXPLORER_WIDTH, std::max(1, w - EXPLORER_WIDTH)});
    const bool tabs_below = _editor_and_output->orientation() == Qt::Vertical;
    const int tabs = tabs_below ? (_bottom_minimized ? TABS_BELOW_MINIMIZED : TABS_BELOW)
                                : (_bottom_minimized ? TABS_RIGHT_MINIMIZED : TABS_RIGHT);
    _editor_and_output->setSizes({std::max(1, (tabs_below ? h : w) - tabs), tabs});
}

void MainWindow::_restore_layout()
{
    _maximized_pane.reset();
    _main_splitter->show();
    _editor_stack->show();
    // Every layout operation ends on the editor page, also when the welcome page was showing.
    _show_editor();
    _editor_container->show();
    editor->show();
    _editor_and_output->show();
    explorer->setVisible(!_explorer_minimized);
    _bottom_tabs->show();
    _bottom_tabs->setVisible(!_bottom_minimized);
    _bottom_tabs->tabBar()->show();
    _apply_layout_sizes();
}

void MainWindow::_minimize_bottom_panel()
{
    _bottom_minimized = true;
    _restore_layout();
    statusBar()->showMessage(QStringLiteral("Output and terminal minimized. Use View to show them."));
}

void MainWindow::_minimize_explorer()
{
    _explorer_minimized = true;
    _restore_layout();
    statusBar()->showMessage(QStringLiteral("Explorer minimized. Use View to show it."));
}

void MainWindow::_maximize_pane(const QString &pane)
{
    // The second press of a maximise button restores.
    if (_maximized_pane == pane) {
        _restore_layout();
        return;
    }
    const bool is_explorer = pane == QLatin1String("explorer");
    if (is_explorer)
        _explorer_minimized = false;
    else
        _bottom_minimized = false;
    _restore_layout();

    _maximized_pane = pane;
    _bottom_tabs->tabBar()->hide();
    if (is_explorer) {
        explorer->show();
        _editor_and_output->hide();
        _main_splitter->setSizes({width(), 0});
        return;
    }
    explorer->hide();
    _editor_container->hide();
    _bottom_tabs->show();
    const bool terminal = pane == QLatin1String("terminal");
    _bottom_tabs->setCurrentWidget(terminal ? static_cast<QWidget *>(terminal_panel) : _output_container);
    _editor_and_output->setSizes({0, height()});
    _main_splitter->setSizes({0, width()});
    if (terminal)
        terminal_panel->focus_input();
}

void MainWindow::_show_explorer()
{
    _restore_layout();
    _explorer_minimized = false;
    explorer->show();
}

void MainWindow::_show_bottom_panel(const QString &which)
{
    // The layout is re-applied while the flag still holds its old value: tabs shown from the
    // minimised state come back with the minimised share, enlarged to their minimum size.
    _restore_layout();
    _bottom_minimized = false;
    _bottom_tabs->show();
    const bool terminal = which != QLatin1String("output");
    _bottom_tabs->setCurrentWidget(terminal ? static_cast<QWidget *>(terminal_panel) : _output_container);
    if (terminal)
        terminal_panel->focus_input();
}

void MainWindow::_focus_terminal()
{
    _show_bottom_panel(QStringLiteral("terminal"));
}

void MainWindow::_restore_default_layout()
{
    _explorer_minimized = false;
    _bottom_minimized = false;
    _maximized_pane.reset();
    _restore_layout();
    explorer->show();
    // The explorer brings its key-shortcut section back only while a project is open.
    explorer->restore_commands_section();
}

void MainWindow::_toggle_output_orientation()
{
    const bool to_right = _output_orientation == QLatin1String("horizontal");
    _output_orientation = to_right ? QStringLiteral("vertical") : QStringLiteral("horizontal");
    _output_orientation_button->setIcon(panel_icon(to_right ? QStringLiteral("orient-left") : QStringLiteral("orient-right")));
    _output_orientation_button->setToolTip(to_right ? QStringLiteral("Move output to bottom")
                                                    : QStringLiteral("Move output to the right"));
    // "vertical" placement puts the tabs to the right: the splitter then lays out horizontally.
    _editor_and_output->setOrientation(to_right ? Qt::Horizontal : Qt::Vertical);
    _restore_layout();
}
