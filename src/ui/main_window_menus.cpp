// The menu bar, the routing of Edit commands to the focused widget, and the line-number setting.
#include "ui/main_window.h"

#include "ui/editor.h"

void MainWindow::_build_menu_and_shortcuts() {}

void MainWindow::_edit_action(const QString &) {}

void MainWindow::_set_line_number_mode(const QString &mode, bool)
{
    editor->set_line_number_mode(mode);
}
