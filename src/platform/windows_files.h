#pragma once
// Windows file-system calls used by the core file operations. Header-only, so the non-visual
// library needs no Windows source of its own; on other systems this header declares nothing.
#ifdef _WIN32
#  include <windows.h>

#  include <string>

namespace ostrel::platform {

// Moves `from` to `to` without ever replacing an existing entry at `to` (no
// MOVEFILE_REPLACE_EXISTING); a change of letter case only names the same file and succeeds.
// Returns 0 on success, else the GetLastError() code.
inline unsigned long move_file_no_replace(const std::wstring &from, const std::wstring &to)
{
    if (MoveFileExW(from.c_str(), to.c_str(), 0))
        return 0;
    return GetLastError();
}

} // namespace ostrel::platform
#endif
