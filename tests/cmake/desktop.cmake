# The desktop integration files, installed into a temporary prefix, must pass the freedesktop
# validators, the icon must be there at every size and the listed screenshots in the repository.
string(REPLACE ";" " " ostrel_icon_size_words "${OSTREL_ICON_SIZES}")
add_test(NAME desktop_files
    COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop_files.sh ${CMAKE_BINARY_DIR} ${OSTREL_APP_ID}
            "${ostrel_icon_size_words}" ${CMAKE_SOURCE_DIR}/desktop/screenshots
            ${CMAKE_SOURCE_DIR}/translations)
set_tests_properties(desktop_files PROPERTIES TIMEOUT 120)
