/*
 * Holds one Windows job object from construction to destruction: processes are opened by id and
 * put into it, can be ended together, and end at the latest when the destructor closes the handle.
 * A null _handle means that no job could be set up; the methods then do nothing and
 * has_processes() answers false.
 */
#include "platform/console_job.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace ostrel::platform {

#ifdef _WIN32

ConsoleJob::ConsoleJob()
{
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return;
    // Kill-on-close is accepted only through the extended structure; the zeroed fields set no
    // other limit.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        // A job that would not end its processes with Ostrel is no use.
        CloseHandle(job);
        return;
    }
    _handle = job;
}

ConsoleJob::~ConsoleJob()
{
    if (_handle)
        CloseHandle(static_cast<HANDLE>(_handle));
}

void ConsoleJob::assign(std::int64_t process_id)
{
    if (!_handle)
        return;
    // These are the two rights that assigning to a job requires. A process that cannot be opened
    // simply stays outside the job.
    HANDLE child = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, DWORD(process_id));
    if (!child)
        return;
    AssignProcessToJobObject(static_cast<HANDLE>(_handle), child);
    // Closing this handle does not take the process out of the job.
    CloseHandle(child);
}

void ConsoleJob::terminate()
{
    if (_handle)
        TerminateJobObject(static_cast<HANDLE>(_handle), 1);
}

bool ConsoleJob::has_processes() const
{
    if (!_handle)
        return false;
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
    if (!QueryInformationJobObject(static_cast<HANDLE>(_handle), JobObjectBasicAccountingInformation, &info,
                                   sizeof info, nullptr))
        return true; // unknown: keep the job, so that it is still ended at the close
    return info.ActiveProcesses != 0;
}

bool send_console_break(std::int64_t process_id)
{
    return GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, DWORD(process_id)) != 0;
}

#else

ConsoleJob::ConsoleJob() = default;
ConsoleJob::~ConsoleJob() = default;
void ConsoleJob::assign(std::int64_t) {}
void ConsoleJob::terminate() {}
bool ConsoleJob::has_processes() const
{
    return false;
}
bool send_console_break(std::int64_t)
{
    return false;
}

#endif

} // namespace ostrel::platform
