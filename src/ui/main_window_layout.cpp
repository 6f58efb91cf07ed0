// Panel layout: minimising, maximising and restoring the panels, and the output's orientation.
#include "ui/main_window.h"

void MainWindow::_restore_layout()
{
    _show_editor();
}

void MainWindow::_restore_default_layout() {}

void MainWindow::_minimize_explorer() {}

void MainWindow::_minimize_bottom_panel() {}

void MainWindow::_maximize_pane(const QString &) {}

void MainWindow::_show_explorer() {}

void MainWindow::_show_bottom_panel(const QString &) {}

void MainWindow::_toggle_output_orientation() {}

void MainWindow::_focus_terminal() {}
