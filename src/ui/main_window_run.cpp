// Running the current file in the Output tab, and git push through the terminal.
#include "ui/main_window.h"

void MainWindow::run_file() {}

void MainWindow::stop_running() {}

void MainWindow::_run_or_stop() {}

void MainWindow::send_input(const QString &) {}

void MainWindow::_append_output(const QString &) {}

void MainWindow::_on_run_finished(int) {}

void MainWindow::_git_push() {}
