#include "core/runner.h"

PythonRunner::PythonRunner(QObject *parent) : QObject(parent) {}

PythonRunner::~PythonRunner() = default;

bool PythonRunner::is_running() const
{
    return false;
}
