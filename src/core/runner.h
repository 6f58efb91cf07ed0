#pragma once
// PythonRunner: runs one Python file as a child process and reports its merged output and its end.
#include <QObject>
#include <QString>

class PythonRunner : public QObject
{
    Q_OBJECT
public:
    explicit PythonRunner(QObject *parent = nullptr);
    ~PythonRunner() override;

    bool is_running() const;

signals:
    void output_ready(const QString &text);
    void finished(int exit_code);
};
