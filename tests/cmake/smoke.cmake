# The real program under Xvfb: its window must be mapped and painted in the dark theme.
add_test(NAME smoke_xvfb COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke_xvfb.sh $<TARGET_FILE:ostrel>)
set_tests_properties(smoke_xvfb PROPERTIES TIMEOUT 90)

# Debugging in the real window under a window manager: F5, F10, F10, F5 on a program whose lines
# each write a file; every file must appear exactly when its line has been stepped over.
add_test(NAME flow_xvfb_debug COMMAND ${CMAKE_SOURCE_DIR}/tests/flow_xvfb_debug.sh $<TARGET_FILE:ostrel>)
set_tests_properties(flow_xvfb_debug PROPERTIES TIMEOUT 120)

# The real window as a screen reader reads it over AT-SPI (pyatspi): names and roles of the main
# controls, named buttons, the explorer's counts, F8 and Shift+F8, and the Output's new lines.
add_test(NAME accessibility_xvfb COMMAND ${CMAKE_SOURCE_DIR}/tests/accessibility_xvfb.sh $<TARGET_FILE:ostrel>)
set_tests_properties(accessibility_xvfb PROPERTIES TIMEOUT 120)

# Return values in the real window: a recursive factorial stepped into, then Step Out three times,
# one return at a time, then to its end; screenshots show the "fact returned" rows when asked for.
add_test(NAME flow_xvfb_debug_returns COMMAND ${CMAKE_SOURCE_DIR}/tests/flow_xvfb_debug_returns.sh $<TARGET_FILE:ostrel>)
set_tests_properties(flow_xvfb_debug_returns PROPERTIES TIMEOUT 120)

# The shell after a run in the real window: Ctrl+R, F6 to the >>> prompt, len(x) answers, a
# function defined there is called, and a program ending in an exception keeps its names.
add_test(NAME flow_xvfb_shell COMMAND ${CMAKE_SOURCE_DIR}/tests/flow_xvfb_shell.sh $<TARGET_FILE:ostrel>)
set_tests_properties(flow_xvfb_shell PROPERTIES TIMEOUT 120)
