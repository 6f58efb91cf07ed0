/*
 * A bare QWidget whose two methods accept calls without any effect.
 */
#include "ui/terminal.h"

TerminalPanel::TerminalPanel(QWidget *parent) : QWidget(parent) {}

void TerminalPanel::set_working_directory(const QString &) {}

void TerminalPanel::focus_input() {}
