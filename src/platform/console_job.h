#pragma once
// Windows job objects for the consoles' children: every process a run or a terminal command
// starts is placed in a job that ends with its last handle (kill-on-close), so closing Ostrel,
// however it ends, ends them too, and a stop ends the whole tree at once.
// On other systems the class holds nothing and every call does nothing.
#include <cstdint>

namespace ostrel::platform {

class ConsoleJob
{
public:
    ConsoleJob();
    ~ConsoleJob();
    ConsoleJob(const ConsoleJob &) = delete;
    ConsoleJob &operator=(const ConsoleJob &) = delete;

    // Puts the process with this id, and so everything it starts from now on, into the job.
    void assign(std::int64_t process_id);
    // Ends every process in the job.
    void terminate();
    // True while at least one process of the job is alive.
    bool has_processes() const;

private:
    void *_handle = nullptr;
};

// Sends CTRL_BREAK to the console process group led by this process (a child started with a
// new process group). Returns false where that is not possible.
bool send_console_break(std::int64_t process_id);

} // namespace ostrel::platform
