// Help > Check for Updates: one check at a time on its own thread.
#include "ui/main_window.h"

void MainWindow::_update_ostrel() {}
