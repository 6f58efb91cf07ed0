# The real program under Xvfb: its window must be mapped and painted in the dark theme.
add_test(NAME smoke_xvfb COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke_xvfb.sh $<TARGET_FILE:ostrel>)
set_tests_properties(smoke_xvfb PROPERTIES TIMEOUT 90)
