// The project workspace: the projects folder, New Folder, Open Folder, Close Project and the
// recent-project file that reopens the last project at start.
#include "ui/main_window.h"

void MainWindow::new_folder() {}

void MainWindow::open_folder_dialog() {}

void MainWindow::close_project() {}

void MainWindow::load_recent_project() {}
