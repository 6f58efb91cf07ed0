// Compiled into every build; the Windows calls exist only behind Q_OS_WIN / _WIN32.
// Kept free of Qt headers so that the cross compiler can check it on its own.
#include "windows_shell.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shobjidl.h>
#endif

namespace ostrel::platform {

#if defined(_WIN32)

void set_app_user_model_id(const wchar_t *app_id)
{
    SetCurrentProcessExplicitAppUserModelID(app_id);
}

std::uintptr_t apply_taskbar_icon(std::uintptr_t window_handle, const wchar_t *icon_path)
{
    HANDLE loaded = LoadImageW(nullptr, icon_path, IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
    if (loaded == nullptr)
        return 0;
    HWND window = reinterpret_cast<HWND>(window_handle);
    const WPARAM icon_types[] = {ICON_SMALL, ICON_BIG, ICON_SMALL2};
    for (WPARAM type : icon_types) {
        SendMessageW(window, WM_SETICON, type, reinterpret_cast<LPARAM>(loaded));
        const LRESULT applied = SendMessageW(window, WM_GETICON, type, 0);
        if (reinterpret_cast<HANDLE>(applied) != loaded) {
            DestroyIcon(static_cast<HICON>(loaded));
            return 0;
        }
    }
    return reinterpret_cast<std::uintptr_t>(loaded);
}

void destroy_icon(std::uintptr_t icon_handle)
{
    if (icon_handle != 0)
        DestroyIcon(reinterpret_cast<HICON>(icon_handle));
}

#else

void set_app_user_model_id(const wchar_t *) {}
std::uintptr_t apply_taskbar_icon(std::uintptr_t, const wchar_t *) { return 0; }
void destroy_icon(std::uintptr_t) {}

#endif

} // namespace ostrel::platform
