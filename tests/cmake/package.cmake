# The Debian package: built with CPack into a temporary folder, its contents listed with
# dpkg-deb, then unpacked (dpkg -x, no root needed) and the unpacked program started.
add_test(NAME debian_package
    COMMAND ${CMAKE_SOURCE_DIR}/tests/debian_package.sh ${CMAKE_BINARY_DIR} ${OSTREL_APP_ID}
            ${PROJECT_VERSION})
set_tests_properties(debian_package PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
