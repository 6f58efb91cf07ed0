# The Windows code of the program (py, cmd.exe native arguments, job objects, native file
# operations and reveal, os-release fallback, start-up) cannot run here: check that it compiles
# with the mingw-w64 cross compiler against the Qt headers (syntax only, nothing links;
# -Wno-attributes because those headers were configured for Linux, not for dllimport).
find_program(MINGW_CXX x86_64-w64-mingw32-g++)
if(MINGW_CXX)
    set(OSTREL_WIN32_QT_INCLUDES "")
    foreach(qt_target Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network)
        get_target_property(dirs ${qt_target} INTERFACE_INCLUDE_DIRECTORIES)
        foreach(dir ${dirs})
            if(NOT dir MATCHES "mkspecs")
                list(APPEND OSTREL_WIN32_QT_INCLUDES "-I${dir}")
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES OSTREL_WIN32_QT_INCLUDES)
    foreach(source src/core/run/runner.cpp src/core/run/console_process.cpp src/platform/console_job.cpp
                   src/core/run/shell_words.cpp src/ui/run/terminal.cpp src/core/run/debug_channel.cpp
                   src/core/files/file_manager.cpp src/core/files/file_operations.cpp src/core/update/update_checker.cpp
                   src/core/run/traceback_links.cpp src/ui/explorer/explorer.cpp src/main.cpp
                   src/platform/file_manager_reveal.cpp src/platform/session_reaper.cpp src/core/run/tool_process.cpp
                   src/core/run/python_environment.cpp src/core/run/package_manager.cpp
                   src/core/run/private_channel.cpp)
        get_filename_component(stem ${source} NAME_WE)
        add_test(NAME win32_compile_${stem}
            COMMAND ${MINGW_CXX} -std=c++20 -Wall -Wextra -Werror -fsyntax-only -DNOMINMAX
                    -Wno-attributes
                    -I${CMAKE_SOURCE_DIR}/src -I${CMAKE_BINARY_DIR}/generated ${OSTREL_WIN32_QT_INCLUDES}
                    ${CMAKE_SOURCE_DIR}/${source})
    endforeach()
endif()
