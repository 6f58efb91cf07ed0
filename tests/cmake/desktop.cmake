# The desktop integration files, installed into a temporary prefix, must pass the freedesktop
# validators, and the icon must be there at every size.
string(REPLACE ";" " " ostrel_icon_size_words "${OSTREL_ICON_SIZES}")
add_test(NAME desktop_files
    COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop_files.sh ${CMAKE_BINARY_DIR} ${OSTREL_APP_ID}
            "${ostrel_icon_size_words}")
set_tests_properties(desktop_files PROPERTIES TIMEOUT 120)
