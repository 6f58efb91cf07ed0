/*
 * Constructs the panel as a plain QWidget; the other definitions leave its state as the header
 * initialises it.
 */
#include "ui/explorer.h"

FileExplorer::FileExplorer(QWidget *parent) : QWidget(parent) {}

void FileExplorer::set_root_folder(const QString &) {}

void FileExplorer::set_error_count(const QString &, int) {}

void FileExplorer::populate_commands(QMainWindow *) {}

bool FileExplorer::commands_section_shown() const
{
    return false;
}

void FileExplorer::_toggle_commands_section() {}
