# make install-user and make uninstall-user in a temporary HOME. Every install from the build
# folder (this one, desktop_files, and CPack's for debian_package) rewrites its install_manifest.txt,
# which the per-user install reads: they take turns.
add_test(NAME user_install
    COMMAND ${CMAKE_SOURCE_DIR}/tests/user_install.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${OSTREL_APP_ID}
            "${ostrel_icon_size_words}")
set_tests_properties(user_install PROPERTIES TIMEOUT 120)
set_tests_properties(user_install desktop_files debian_package PROPERTIES RESOURCE_LOCK ostrel_build_install)
