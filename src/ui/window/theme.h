#pragma once
// The program's dark theme: one application-wide style sheet, kept as a resource file.
#include <QString>

namespace ostrel {

// The style sheet text of the dark theme (":/theme/dark.qss").
QString dark_style_sheet();

} // namespace ostrel
