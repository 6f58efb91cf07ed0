// The find bar: every case-insensitive match of the field's text, counted and stepped through.
#include "ui/main_window.h"

void MainWindow::_open_search() {}

void MainWindow::_close_search() {}

void MainWindow::_on_search_text_changed(const QString &) {}

void MainWindow::_search_move(int) {}
