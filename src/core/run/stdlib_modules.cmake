# The standard library's module names for is_standard_library_module, made at build time from the
# interpreter whose libpython ostrel_core embeds (OSTREL_BUILD_PYTHON, found by
# src/core/python/module_attributes.cmake, which is included first).
set(OSTREL_STDLIB_MODULES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/stdlib_modules.py)
set(OSTREL_STDLIB_MODULES_CPP ${CMAKE_BINARY_DIR}/generated/stdlib_modules_table.cpp)
add_custom_command(
    OUTPUT ${OSTREL_STDLIB_MODULES_CPP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${OSTREL_BUILD_PYTHON} -I -S ${OSTREL_STDLIB_MODULES_SCRIPT} ${OSTREL_STDLIB_MODULES_CPP}
    DEPENDS ${OSTREL_STDLIB_MODULES_SCRIPT} ${OSTREL_BUILD_PYTHON}
    COMMENT "Listing the standard library's modules with ${OSTREL_BUILD_PYTHON}"
    VERBATIM)
target_sources(ostrel_core PRIVATE ${OSTREL_STDLIB_MODULES_CPP})
