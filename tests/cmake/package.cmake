# The Debian package: built with CPack into a temporary folder, its contents listed with
# dpkg-deb and lintian, then unpacked (dpkg -x, no root needed) and the unpacked program started.
# The sanitizer build and a Debug build lack hardening flags (fortification needs the optimiser).
if(OSTREL_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(ostrel_hardened no)
else()
    set(ostrel_hardened yes)
endif()
add_test(NAME debian_package
    COMMAND ${CMAKE_SOURCE_DIR}/tests/debian_package.sh ${CMAKE_BINARY_DIR} ${OSTREL_APP_ID}
            ${PROJECT_VERSION} ${ostrel_hardened})
set_tests_properties(debian_package PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
