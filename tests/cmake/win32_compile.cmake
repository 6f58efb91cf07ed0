# The Windows shell calls cannot run here: compile-check them with the mingw-w64 cross compiler.
find_program(MINGW_CXX x86_64-w64-mingw32-g++)
if(MINGW_CXX)
    add_test(NAME win32_compile
        COMMAND ${MINGW_CXX} -std=c++17 -Wall -Wextra -Werror -fsyntax-only -DNOMINMAX
                ${CMAKE_SOURCE_DIR}/src/platform/windows_shell.cpp)
else()
    # A set-up for building and running only (make run) goes without the cross compiler;
    # make test and make win32-check install it.
    message(STATUS "x86_64-w64-mingw32-g++ not found: the Windows compile checks are not registered")
endif()
