#pragma once
// TerminalPanel: the Terminal tab, running shell commands in the project folder.
#include <QWidget>

class TerminalPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TerminalPanel(QWidget *parent = nullptr);

    void set_working_directory(const QString &folder);
    void focus_input();

signals:
    void minimize_requested();
    void maximize_requested();
};
