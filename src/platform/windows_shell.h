#pragma once
// Windows shell calls for the application identity and the native taskbar icon.
// On other systems every function does nothing and reports no handle.
#include <cstdint>

namespace ostrel::platform {

// Sets the explicit application user model ID, so the taskbar groups our windows under it.
void set_app_user_model_id(const wchar_t *app_id);

// Loads the .ico at icon_path and applies it to the window's small, big and small2 icons.
// window_handle is the window's native handle (QWidget::winId) as a plain integer.
// Returns the loaded icon handle as an integer, or 0 when nothing was applied.
std::uintptr_t apply_taskbar_icon(std::uintptr_t window_handle, const wchar_t *icon_path);

// Releases a handle returned by apply_taskbar_icon.
void destroy_icon(std::uintptr_t icon_handle);

} // namespace ostrel::platform
