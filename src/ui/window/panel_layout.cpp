#include "ui/window/panel_layout.h"

#include "ui/window/panel_icons.h"
#include "ui/run/terminal.h"

#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace ostrel {

namespace {
constexpr int EXPLORER_WIDTH = 220;
constexpr int TABS_BELOW = 260;
constexpr int TABS_RIGHT = 360;
constexpr int TABS_BELOW_MINIMIZED = 40;
constexpr int TABS_RIGHT_MINIMIZED = 80;
} // namespace

PanelLayout::PanelLayout(const Widgets &widgets, QObject *parent) : QObject(parent), _w(widgets)
{
}

void PanelLayout::_apply_sizes()
{
    // The window's own size (menu and status bar included) is the measure, not the splitters'.
    // max(1, ...) keeps the editor from being collapsed in a small window: a request of 0 or less
    // would hide it inside the splitter.
    const int w = _w.window->width();
    const int h = _w.window->height();
    _w.main_splitter->setSizes({EXPLORER_WIDTH, std::max(1, w - EXPLORER_WIDTH)});
    const bool tabs_below = _orientation == Orientation::Below;
    const int tabs = tabs_below ? (_bottom_minimized ? TABS_BELOW_MINIMIZED : TABS_BELOW)
                                : (_bottom_minimized ? TABS_RIGHT_MINIMIZED : TABS_RIGHT);
    _w.editor_and_output->setSizes({std::max(1, (tabs_below ? h : w) - tabs), tabs});
}

void PanelLayout::_set_current_tab(Pane tab)
{
    if (tab == Pane::Variables && _w.variables_page) {
        _w.bottom_tabs->setCurrentWidget(_w.variables_page);
        return;
    }
    const bool terminal = tab == Pane::Terminal;
    _w.bottom_tabs->setCurrentWidget(terminal ? static_cast<QWidget *>(_w.terminal) : _w.output_page);
    if (terminal)
        _w.terminal->focus_input();
}

void PanelLayout::apply()
{
    _maximized_pane.reset();
    _w.main_splitter->show();
    _w.editor_stack->show();
    // Every layout operation ends on the editor page, also when the welcome page was showing.
    _w.editor_stack->setCurrentWidget(_w.editor_page);
    _w.editor_page->show();
    _w.editor_and_output->show();
    _w.explorer->setVisible(!_explorer_minimized);
    _w.bottom_tabs->setVisible(!_bottom_minimized);
    _w.bottom_tabs->tabBar()->show();
    _apply_sizes();
}

void PanelLayout::minimize_bottom()
{
    _bottom_minimized = true;
    apply();
    emit message(tr("Output and terminal minimized. Use View to show them."));
}

void PanelLayout::minimize_explorer()
{
    _explorer_minimized = true;
    apply();
    emit message(tr("Explorer minimized. Use View to show it."));
}

void PanelLayout::toggle_maximized(Pane pane)
{
    if (_maximized_pane == pane) {
        apply();
        return;
    }
    if (pane == Pane::Explorer)
        _explorer_minimized = false;
    else
        _bottom_minimized = false;
    apply();

    _maximized_pane = pane;
    _w.bottom_tabs->tabBar()->hide();
    if (pane == Pane::Explorer) {
        _w.explorer->show();
        _w.editor_and_output->hide();
        _w.main_splitter->setSizes({_w.window->width(), 0});
        return;
    }
    _w.explorer->hide();
    _w.editor_page->hide();
    _w.bottom_tabs->show();
    _w.editor_and_output->setSizes({0, _w.window->height()});
    _w.main_splitter->setSizes({0, _w.window->width()});
    _set_current_tab(pane);
}

void PanelLayout::show_explorer()
{
    apply();
    _explorer_minimized = false;
    _w.explorer->show();
}

void PanelLayout::show_bottom(Pane tab)
{
    // The layout is re-applied while the flag still holds its old value: tabs shown from the
    // minimised state come back with the minimised share, enlarged to their minimum size.
    apply();
    _bottom_minimized = false;
    _w.bottom_tabs->show();
    _set_current_tab(tab == Pane::Explorer ? Pane::Output : tab);
}

void PanelLayout::restore_default()
{
    _explorer_minimized = false;
    _bottom_minimized = false;
    apply();
}

void PanelLayout::toggle_orientation()
{
    const bool to_right = _orientation == Orientation::Below;
    _orientation = to_right ? Orientation::Right : Orientation::Below;
    _w.orientation_button->setIcon(panel_icon(to_right ? QStringLiteral("orient-left") : QStringLiteral("orient-right")));
    _w.orientation_button->setToolTip(to_right ? tr("Move output to bottom")
                                               : tr("Move output to the right"));
    // Tabs to the right: the splitter then lays out horizontally.
    _w.editor_and_output->setOrientation(to_right ? Qt::Horizontal : Qt::Vertical);
    apply();
}

} // namespace ostrel
