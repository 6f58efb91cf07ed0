// The document commands: New File, Open File, Save, Save As, the unsaved-changes prompt,
// closing the window and the autosave snapshots.
#include "ui/main_window.h"

#include <QCloseEvent>

void MainWindow::new_file() {}

void MainWindow::open_file_dialog() {}

void MainWindow::open_file(const QString &) {}

void MainWindow::save_file() {}

void MainWindow::save_file_as() {}

void MainWindow::_maybe_autosave() {}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
}
